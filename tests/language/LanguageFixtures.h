#pragma once
// Small language files the tests write themselves.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "image/TestHost.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"

namespace LanguageFixtures {

// Japanese: the language dialog (621), the progress dialog's state texts,
// the New dialog's band list (one RID, two rows), one channel grid header
// (the TAG and Pri columns under the header's one RID, the pane's caption
// and the Lock Out list of the grid), the menu bar and the File drop-down, the
// About box, and the common words "Hz", "kHz" and "Enable" (with a print text).
inline constexpr const char* Japanese = R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="ja" screenfont="Sans" printfont="Serif">
  <Dialog621>
    <RID_6210000><base>Language</base><string>言語</string></RID_6210000>
    <RID_6213202><base>Language File</base><string>言語ファイル</string></RID_6213202>
    <RID_6212802><base>Language File</base><string>言語ファイル名</string></RID_6212802>
    <RID_6212402><base>Default</base><string>既定(&amp;D)</string></RID_6212402>
  </Dialog621>
  <Dialog607>
    <RID_32907><base>Now, Uploading... Please Wait.</base><string>アップロード中です。</string></RID_32907>
    <RID_32908><base>Now, Downloading... Please Wait.</base><string>ダウンロード中です。</string></RID_32908>
    <RID_33052><base>Please wait...</base><string>お待ちください...</string></RID_33052>
  </Dialog607>
  <Dialog603>
    <RID_6032101><base>VHF</base><string>VHF帯</string></RID_6032101>
    <RID_6032101><base>UHF A</base><string>UHF帯 A</string></RID_6032101>
  </Dialog603>
  <Dialog134>
    <RID_1341063><base>TAG</base><string>タグ</string></RID_1341063>
    <RID_1341063><base>Pri</base><string>優先</string><print>優先(印刷)</print></RID_1341063>
    <RID_1340000><base>CH DATA</base><string>チャンネル</string><print>チャンネル(印刷)</print></RID_1340000>
    <RID_1343309><base>-</base><string>なし</string></RID_1343309>
    <RID_1343309><base>BC</base><string>話中</string></RID_1343309>
  </Dialog134>
  <Menu>
    <RID_66000><base>&amp;File</base><string>ファイル(&amp;F)</string></RID_66000>
    <RID_66010><base>&amp;Open...</base><string>開く(&amp;O)...</string></RID_66010>
    <RID_66010><base>&amp;Language</base><string>言語(&amp;L)</string></RID_66010>
  </Menu>
  <Dialog100>
    <RID_1000000><base>About Pardex</base><string>Pardexについて</string></RID_1000000>
    <RID_1011001><base>Freq. Band</base><string>周波数帯</string><print>周波数帯(印刷)</print></RID_1011001>
  </Dialog100>
  <Common>
    <RID_70003><base>Enable</base><string>有効</string><print>有効(印刷)</print></RID_70003>
    <RID_70006><base>Hz</base><string>ヘルツ</string></RID_70006>
    <RID_70007><base>kHz</base><string>キロヘルツ</string></RID_70007>
  </Common>
</Language>
)";

// Russian: selects the Cyrillic name-tag rule.
inline constexpr const char* Russian = R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="ru">
  <Strings>
    <RID_57344><base>Pardex</base><string>Пардекс</string></RID_57344>
  </Strings>
</Language>
)";

// A text as a language file's element content. A reader turns a line break
// "\r\n" into "\n": the carriage return goes as a character reference.
inline std::string XmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '\r')
            out += "&#13;";
        else
            out += c;
    }
    return out;
}

// A pseudo-language, as translation teams use to find texts that do not
// follow the language: every text wrapped in markers and lengthened by
// about a third, so that a text shown without the markers has no way to
// the language, and a cut-off one shows its missing end marker.
inline constexpr const char* PseudoOpen = "\u00AB";   // «
inline constexpr const char* PseudoClose = "\u00BB";  // »
inline std::string PseudoText(std::string_view base) {
    return PseudoOpen + std::string(base) + std::string((base.size() + 2) / 3, '~') + PseudoClose;
}
// A text the pseudo-language reached: marked at both ends (spaces around
// stay). A text without a letter (numbers, signs, frequencies) counts as
// reached: it is data, not words.
inline bool PseudoReached(std::string_view text) {
    bool letter = false;
    for (const char c : text) letter = letter || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return true;
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    const std::string_view trimmed = text.substr(first, last - first + 1);
    const std::string_view open = PseudoOpen, close = PseudoClose;
    return trimmed.size() >= open.size() + close.size() && trimmed.substr(0, open.size()) == open &&
           trimmed.substr(trimmed.size() - close.size()) == close;
}
// The pseudo-language file of the texts given to Add.
class PseudoLanguage {
  public:
    void Add(int rid, std::string_view base) {
        const auto first = base.find_first_not_of(' ');
        if (first == std::string_view::npos) return;
        // The file's base is compared with the shown text without its spaces.
        const std::string_view trimmed = base.substr(first, base.find_last_not_of(' ') - first + 1);
        entries_ += "    <RID_" + std::to_string(rid) + "><base>" + XmlEscaped(trimmed) + "</base><string>" +
                    XmlEscaped(PseudoText(trimmed)) + "</string></RID_" + std::to_string(rid) + ">\n";
    }
    std::string Xml() const {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language xml:lang=\"en-us\">\n  <All>\n" +
               entries_ + "  </All>\n</Language>\n";
    }

  private:
    std::string entries_;
};

inline std::filesystem::path Write(const std::filesystem::path& folder, const std::string& name,
                                   const std::string& text) {
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A German file of `groups` (groups of RID_<n> entries) in force for the
// life of the object; the settings it writes go to a folder of its own and
// the program's own texts come back at the end.
class ScopedLanguage {
  public:
    explicit ScopedLanguage(const std::string& groups) {
        SetProfilePath(dir_.path() / "settings.xml");
        const std::string text =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language xml:lang=\"de\">\n" + groups + "</Language>\n";
        loaded_ = Lang::LoadLanguage(Write(dir_.path(), "de.xml", text));
    }
    ~ScopedLanguage() {
        Lang::LoadLanguage({});
        SetProfilePath({});
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    bool Loaded() const { return loaded_; }

  private:
    TempDir dir_;
    bool loaded_ = false;
};

}  // namespace LanguageFixtures
