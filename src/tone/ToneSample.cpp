#include "tone/ToneSample.h"

#include <wx/app.h>

#include "language/Language.h"
#include "ui/MessageService.h"

namespace ToneSample {

std::unique_ptr<CPhrase> MakePlayer() {
    return std::make_unique<CPhrase>(MakeWaveOutput([](std::function<void()> f) {
        if (wxTheApp) wxTheApp->CallAfter(std::move(f));
    }));
}

void Play(CPhrase& player, const std::filesystem::path& path) {
    // The same sample pressed again pauses it while it plays, and resumes it
    // once paused.
    const bool again = player.LoadedFile() == path && (player.IsPlaying() || player.IsPaused());
    if (!again) {
        switch (player.LoadWave(path)) {
            case CPhrase::Load::Ok:
                break;
            case CPhrase::Load::Missing:
                ShowMessage(GetRIDText(33062) + path.string(), {}, MsgStyle::Ok | MsgStyle::IconWarning);
                return;
            case CPhrase::Load::Invalid:
                ShowMessage(player.LoadError() + "\n" + path.string(), {},
                            MsgStyle::Ok | MsgStyle::IconWarning);
                return;
        }
    }
    if (!player.PauseResume() && !player.DeviceError().empty())
        ShowMessage(player.DeviceError(), {}, MsgStyle::Ok | MsgStyle::IconWarning);
}

}  // namespace ToneSample
