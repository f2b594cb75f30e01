/*
 * Lets the user choose a radio variant and loads its default data file into the document. The
 * boxes start from the document's current image; a band or display change rebuilds the hidden
 * keypad box through KeypadFor, so that its value fits the display. On OK, TryOk passes the four
 * box values to DefaultFileFor, which writes them into a scratch header and has Model name the
 * file. The document is replaced only after the file is found and the question about unsaved
 * changes is settled.
 */
#include "app/FileNewDlg.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/AppTables.h"
#include "app/DialogFrame.h"
#include "app/ImageDocument.h"
#include "image/ItemListLookup.h"
#include "image/ItemMap.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "language/Language.h"
#include "language/StringTable.h"
#include "language/TextTables.h"
#include "ui/ListChoice.h"
#include "ui/MessageService.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"

namespace FileNew {

// The shared lists of the New dialog.
const ItemList BandList{TextTables::NewFrequencyBandList};
const ItemList ProductList{TextTables::NewProductTypeList};
const ItemList LcdList{TextTables::NewDisplayTypeList};
const ItemList KeypadList{TextTables::NewKeyTypeList};

// Band type 4 with frequency type 3 gives 0x83 (131), and with one not listed 0x80 (128). An
// unknown band type gives 0x62 (98), as type 3 mostly does.
int BandCode(int bandType, int frequencyType) {
    switch (bandType) {
        case 1:
            return frequencyType == 1 ? 0x21 : 0x20;
        case 3:
            return frequencyType == 10 ? 0x6A : 0x62;
        case 4:
            if (frequencyType == 3 || frequencyType == 7 || frequencyType == 8 || frequencyType == 10)
                return 0x80 + frequencyType;
            return 0x80;
        default:
            return 0x62;
    }
}

int BandCode(const CloneImage& image) {
    return BandCode(Model::BandType(image), Model::FrequencyType(image));
}

// Display 0 offers only keypad 0, display 2 only keypad 1. For other displays the position is the
// keypad value minus one, except that value 0 picks position 1, which is keypad 2. With nothing
// chosen, -1 becomes -2, which OnSelectionChange does not accept as a position.
KeypadChoice KeypadFor(int lcdValue, int keypadValue) {
    if (lcdValue == 0) return {{0}, 0};
    if (lcdValue == 2) return {{1}, 0};
    return {{1, 2}, keypadValue == 0 ? 1 : keypadValue - 1};
}

std::string DefaultFileFor(int bandValue, int productValue, int lcdValue, int keypadValue) {
    if (keypadValue == -1) keypadValue = 3;
    // One band value stands for two header fields, band type and frequency type; the band table
    // splits it.
    const auto& band = AppTables::FindBand(bandValue);
    // A header made as the document's start-up makes it.
    CloneImage header;
    ItemMap::SetProductType(header, static_cast<std::uint32_t>(productValue));
    ItemMap::SetSafetyType(header, 0);
    ItemMap::WriteImageField(ItemMap::HardwareItem::VariantNibble, header, 0, 0, 0);
    ItemMap::SetBandType(header, static_cast<std::uint32_t>(band.bandType));
    ItemMap::SetFrequencyType(header, static_cast<std::uint32_t>(band.frequencyType));
    ItemMap::SetKeypadType(header, static_cast<std::uint32_t>(keypadValue));
    ItemMap::SetDisplayType(header, static_cast<std::uint32_t>(lcdValue));
    // The variant code is read back out of the header, so the fields must be set before this.
    return Model::DefaultDataFileName(Model::VariantCodeFromImage(header), false);
}

}  // namespace FileNew

namespace {
constexpr int kRidSaveChanges = 102;
constexpr int kRidNoDefaultFile = 33304;
}

FileNewDlg::FileNewDlg(wxWindow* parent, ImageDocument& document)
    : AppDialog(parent, wxID_ANY, "New"), document_(document), image_(document.Image()) {
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, IDC_GROUP, "Select Radio Type"), wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, wxSize(10, 6));
    grid->AddGrowableCol(1);
    struct Row {
        int label;
        const char* text;
        int combo;
    };
    constexpr Row rows[] = {{IDC_PRODUCT_LABEL, "&Product Type", IDC_PRODUCT},
                            {IDC_BAND_LABEL, "&Freq. Band", IDC_BAND},
                            {IDC_LCD_LABEL, "&LCD Type", IDC_LCD},
                            {IDC_KEYPAD_LABEL, "&Keypad Type", IDC_KEYPAD}};
    for (const Row& row : rows) {
        grid->Add(new wxStaticText(box->GetStaticBox(), row.label, row.text),
                  wxSizerFlags().CenterVertical());
        // The boxes are children of the static box; Box still finds them because FindWindow
        // searches all descendants.
        auto* choice = new ListChoice(box->GetStaticBox(), row.combo, wxSize(160, -1));
        grid->Add(choice, wxSizerFlags().Expand());
    }
    box->Add(grid, wxSizerFlags(1).Expand().Border(wxALL, 8));
    DialogFrame::LayOut(*this, box, IDC_HELP, {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}});

    TranslateTexts(IDD);
    // The product type is not offered.
    for (int id : {IDC_PRODUCT_LABEL, IDC_PRODUCT}) {
        FindWindow(id)->Hide();
        FindWindow(id)->Disable();
    }
    UiUtil::FillComboFromTable(*Box(IDC_BAND), FileNew::BandList, FileNew::BandCode(image_));
    // Filled although hidden, because OnSelectionChange and TryOk read its value.
    UiUtil::FillComboFromTable(*Box(IDC_PRODUCT), FileNew::ProductList, Model::ProductType(image_));
    UiUtil::FillComboFromTable(*Box(IDC_LCD), FileNew::LcdList, Model::DisplayType(image_));
    UiUtil::FillComboFromTable(*Box(IDC_KEYPAD), FileNew::KeypadList, Model::KeypadType(image_));
    // The keypad follows the display; it is never chosen by hand.
    for (int id : {IDC_KEYPAD_LABEL, IDC_KEYPAD}) FindWindow(id)->Hide();
    // A translated row may be wider than the boxes' usual width.
    for (int id : {IDC_BAND, IDC_LCD}) {
        wxChoice* choice = Box(id);
        // A cached best size may predate the added rows; dropping it makes GetBestSize measure
        // them, and the maximum keeps a box from becoming narrower than its earlier minimum.
        choice->InvalidateBestSize();
        choice->SetMinSize(wxSize(std::max(choice->GetMinSize().x, choice->GetBestSize().x), -1));
    }
    Fit();

    Box(IDC_BAND)->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelectionChange(); });
    Box(IDC_LCD)->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelectionChange(); });
    // The event is not skipped, so a false answer from TryOk leaves the dialog open.
    FindWindow(wxID_OK)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryOk(); });
    // The button is offered only when the help can show this dialog's topic.
    const auto& hooks = UiHooks::Current();
    // The openHelp hook alone is enough when there is no hasHelpTopic hook to ask.
    FindWindow(IDC_HELP)->Enable(hooks.openHelp &&
                                 (!hooks.hasHelpTopic || hooks.hasHelpTopic(MakeRID(0, IDD, 0))));
    FindWindow(IDC_HELP)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The hook is looked up again at the click, so one removed since the dialog opened is not
        // called.
        if (auto& open = UiHooks::Current().openHelp) open(this, MakeRID(0, IDD, 0));
    });
}

// Gives null for an id that is not a choice box; Value dereferences the result, so only box ids
// may be passed there.
wxChoice* FileNewDlg::Box(int id) const {
    return dynamic_cast<wxChoice*>(FindWindow(id));
}

int FileNewDlg::Value(int id, ItemList list) const {
    return UiUtil::GetComboValue(*Box(id), list);
}

void FileNewDlg::OnSelectionChange() {
    const int product = Value(IDC_PRODUCT, FileNew::ProductList);
    const int lcd = Value(IDC_LCD, FileNew::LcdList);
    // Read before Clear, which drops the selection that KeypadFor needs.
    const int keypad = Value(IDC_KEYPAD, FileNew::KeypadList);
    if (product == 2) {
        wxChoice* box = Box(IDC_KEYPAD);
        box->Clear();
        const auto choice = FileNew::KeypadFor(lcd, keypad);
        std::vector<std::string> rows;
        for (int value : choice.values) rows.emplace_back(FindNameById(FileNew::KeypadList, value));
        for (const std::string& row : ScreenTranslation::RowsForControl(box, rows))
            box->Append(wxString::FromUTF8(row));
        if (choice.selection >= 0 && choice.selection < static_cast<int>(box->GetCount()))
            box->SetSelection(choice.selection);
    }
    for (int id : {IDC_KEYPAD, IDC_KEYPAD_LABEL}) FindWindow(id)->Hide();
    Box(IDC_PRODUCT)->Disable();
}

bool FileNewDlg::TryOk() {
    const std::string name =
        FileNew::DefaultFileFor(Value(IDC_BAND, FileNew::BandList), Value(IDC_PRODUCT, FileNew::ProductList),
                                Value(IDC_LCD, FileNew::LcdList), Value(IDC_KEYPAD, FileNew::KeypadList));
    // Nothing is asked for a variant there is nothing to load for.
    std::error_code missing;
    // The error_code overload makes a failing file lookup count as no file instead of throwing.
    if (name.empty() || !std::filesystem::is_regular_file(document_.DataFilePath(name), missing)) {
        ShowMessage(TextByRid(kRidNoDefaultFile, BuiltinText(kRidNoDefaultFile)), {},
                    MsgStyle::Ok | MsgStyle::IconWarning);
        return false;
    }
    if (document_.IsModified()) {
        const int answer = ShowMessage(TextByRid(kRidSaveChanges, "Do you want to save changes ?"), {},
                                       MsgStyle::YesNoCancel | MsgStyle::IconWarning);
        // The answer No passes both tests, and the load below then replaces the changed image.
        if (answer == MsgAnswer::Cancel) return false;
        // The document is replaced only once its changes are written.
        if (answer == MsgAnswer::Yes && !document_.OnFileSave()) return false;
    }
    if (name.empty() || document_.LoadDefaultFile(name) != 1) return false;
    // EndModal is valid only for a dialog run with ShowModal; otherwise just the return code is
    // set, for a caller that reads it.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
    return true;
}
