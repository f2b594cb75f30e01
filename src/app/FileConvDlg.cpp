/*
 * Converts a clone image to another model in two modal steps that work on the same image by
 * reference. Step 1 writes the chosen model fields into it and opens step 2, which replaces areas
 * with the target's default data, as its check boxes direct. Control then returns to step 1, which
 * writes the fields again and may run a fix-up against the copy it took at the start. The image
 * changes before the user confirms, so its content counts only when `Run` answers true.
 */
#include "app/FileConvDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/DialogFrame.h"
#include "image/ChannelOps.h"
#include "image/ItemList.h"
#include "image/Model.h"
#include "language/Language.h"
#include "language/TextTables.h"
#include "ui/ListChoice.h"
#include "ui/MessageService.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"

namespace {
constexpr int kRidFileNotFound = 33053, kRidConvertCompleted = 32920;
constexpr int kRidChannelWord = MakeRID(0, FileConvModelDlg::IDD, 2103);

using Rows = std::vector<std::pair<int, std::string>>;

// The rows of a list, translated for the dialog's combo.
Rows ListRows(int dialogId, int comboId, ItemList list) {
    const std::vector<std::string> texts = LangTable::ApplyTextTable(MakeRID(0, dialogId, comboId), list);
    Rows rows;
    // The list stops at its size or at the ItemListEnd row, whichever comes first. A row without a
    // translated text keeps its built-in one.
    for (std::size_t i = 0; i < list.size() && list[i].value != ItemListEnd; ++i)
        rows.emplace_back(list[i].value, i < texts.size() ? texts[i] : std::string(list[i].text));
    return rows;
}

// Keeps the list index within 0 to 2: a product of 7, or the -1 of a combo without a selection,
// gives 2.
int ProductIndex(int product) {
    return product >= 0 && product < 3 ? product : 2;
}

Rows DisplayRows(int product) {
    const auto& list = TextTables::DisplayTypeLists[static_cast<std::size_t>(ProductIndex(product))];
    return ListRows(FileConvModelDlg::IDD, FileConvModelDlg::IDC_DISPLAY, list);
}

Rows KeyRows(int product) {
    const auto& list = TextTables::KeyTypeLists[static_cast<std::size_t>(ProductIndex(product))];
    return ListRows(FileConvModelDlg::IDD, FileConvModelDlg::IDC_KEY, list);
}

// 8 to 128 channels in steps of 8; the value is the count in units of 8.
Rows CapacityRows() {
    const std::string word = TextByRid(kRidChannelWord, "CH");
    Rows rows;
    for (int n = 1; n <= 16; ++n) rows.emplace_back(n, std::to_string(8 * n) + " " + word);
    return rows;
}

// The empty text for a value no row carries is what makes CurrentText look for a display type by
// its low nibble.
std::string TextOf(const Rows& rows, int value) {
    for (const auto& [v, text] : rows)
        if (v == value) return text;
    return {};
}

// Call this after LayOut has created the help button, because the pointer from FindWindow is used
// unchecked.
void EnableHelp(wxDialog* dialog, int buttonId, int dialogId) {
    const auto& hooks = UiHooks::Current();
    wxWindow* help = dialog->FindWindow(buttonId);
    // Without a topic test, the presence of `openHelp` alone enables the button.
    help->Enable(hooks.openHelp && (!hooks.hasHelpTopic || hooks.hasHelpTopic(MakeRID(0, dialogId, 0))));
    help->Bind(wxEVT_BUTTON, [dialog, dialogId](wxCommandEvent&) { UiUtil::ShowHelpForFocus(dialog, dialogId); });
    UiUtil::OnF1(*dialog, [dialog, dialogId] { UiUtil::ShowHelpForFocus(dialog, dialogId); });
}
}  // namespace

// ---- step 1 ----------------------------------------------------------------------------------

FileConvModelDlg::FileConvModelDlg(wxWindow* parent, CloneImage& working, DefaultDataLoader loader)
    : AppDialog(parent, wxID_ANY, "File Convert"),
      working_(working),
      before_(working),
      loader_(std::move(loader)),
      current_(FileConvert::CurrentChoice(working)) {
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, IDC_GROUP, "Set the Convert Model"), wxVERTICAL);
    auto* grid = new wxFlexGridSizer(3, wxSize(12, 6));
    grid->AddGrowableCol(2);
    const char* labels[] = {"Freq. Band", "Product Type", "Max CH", "Display Type", "Key Type"};
    // The ids run in step with `labels`: i = 2 makes label 2003, current value 2803 and combo
    // 2103. A new row must keep all three sequences and the order of the texts aligned.
    for (int i = 0; i < 5; ++i) {
        grid->Add(new wxStaticText(box->GetStaticBox(), 2001 + i, labels[i]), wxSizerFlags().CenterVertical());
        grid->Add(new wxStaticText(box->GetStaticBox(), IDC_CURRENT_FIRST + i, "", wxDefaultPosition,
                                   wxSize(110, -1)),
                  wxSizerFlags().CenterVertical());
        grid->Add(new ListChoice(box->GetStaticBox(), IDC_BAND + i, wxSize(160, -1)),
                  wxSizerFlags().Expand());
    }
    box->Add(grid, wxSizerFlags(1).Expand().Border(wxALL, 8));
    DialogFrame::LayOut(*this, box, IDC_HELP, {{wxID_OK, "Next"}, {wxID_CANCEL, "Cancel"}});
    TranslateTexts(IDD);

    Fill(IDC_BAND, ListRows(IDD, IDC_BAND, TextTables::FrequencyBandList), current_.band);
    Fill(IDC_PRODUCT, ListRows(IDD, IDC_PRODUCT, TextTables::ProductTypeList), current_.product);
    Fill(IDC_CAPACITY, CapacityRows(), current_.capacity);
    // The display and key lists depend on the product, so they start from the image's own product
    // and are refilled when another is chosen.
    FillDependentLists(current_.product, current_.display, current_.keyType);
    for (int id = IDC_BAND; id <= IDC_KEY; ++id)
        if (auto* label = dynamic_cast<wxStaticText*>(FindWindow(IDC_CURRENT_FIRST + (id - IDC_BAND))))
            label->SetLabel(wxString::FromUTF8(CurrentText(id)));
    // The size is fitted after the texts are set, since the best size depends on them.
    Fit();

    Combo(IDC_PRODUCT)->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // The old display and key values may not exist for the new product, so -1 asks for no
        // selection. A combo left that way yields -1, and WriteChoice then leaves its field alone.
        FillDependentLists(Chosen().product, -1, -1);
    });
    // The handler does not skip the event, so the dialog's standard OK handling does not close it
    // and OnNext decides when step 1 ends.
    FindWindow(wxID_OK)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNext(); });
    EnableHelp(this, IDC_HELP, IDD);
}

// False covers a cancel in either step as well as default data that cannot be loaded.
bool FileConvModelDlg::Run(wxWindow* parent, CloneImage& working, DefaultDataLoader loader) {
    FileConvModelDlg dialog(parent, working, std::move(loader));
    return dialog.ShowModal() == wxID_OK;
}

wxChoice* FileConvModelDlg::Combo(int id) const {
    return dynamic_cast<wxChoice*>(FindWindow(id));
}

void FileConvModelDlg::Fill(int comboId, const Rows& rows, int select) {
    wxChoice* combo = Combo(comboId);
    combo->Clear();
    // `values` runs parallel to the combo's rows, so a row index finds its value in Chosen. Change
    // both together.
    auto& values = values_[comboId];
    values.clear();
    for (const auto& [value, text] : rows) {
        combo->Append(wxString::FromUTF8(text));
        values.push_back(value);
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == select) combo->SetSelection(static_cast<int>(i));
    // The display value packs two fields, the selector in the high nibble and the display type in
    // the low one, so it alone can match by half.
    if (comboId != IDC_DISPLAY) return;
    // An image whose channel-selector nibble no row carries shows the row of
    // its display type; left so, the nibble stays the image's own.
    displayFallbackRow_ = wxNOT_FOUND;
    // With `select` 0x25 and rows 0x05 and 0x15, both low nibbles match and the first row is
    // taken. The test for a negative value matters because -1 & 0x0F is 15, which could match a
    // real row.
    if (combo->GetSelection() == wxNOT_FOUND && select >= 0)
        for (std::size_t i = 0; i < values.size(); ++i)
            if ((values[i] & 0x0F) == (select & 0x0F)) {
                combo->SetSelection(static_cast<int>(i));
                displayFallbackRow_ = static_cast<int>(i);
                break;
            }
}

void FileConvModelDlg::FillDependentLists(int product, int display, int keyType) {
    Fill(IDC_DISPLAY, DisplayRows(product), display);
    Fill(IDC_KEY, KeyRows(product), keyType);
}

FileConvert::ModelChoice FileConvModelDlg::Chosen() const {
    auto value = [this](int id) {
        const int row = Combo(id)->GetSelection();
        const auto it = values_.find(id);
        if (row == wxNOT_FOUND || it == values_.end() || row >= static_cast<int>(it->second.size())) return -1;
        // A current value of 0x25 shown on row 0x05 is answered as 0x25, so writing the choice
        // does not clear the selector nibble.
        if (id == IDC_DISPLAY && row == displayFallbackRow_) return current_.display;
        return it->second[static_cast<std::size_t>(row)];
    };
    // The order must follow the members of ModelChoice, as the values are assigned by position.
    return {value(IDC_BAND), value(IDC_PRODUCT), value(IDC_CAPACITY), value(IDC_DISPLAY), value(IDC_KEY)};
}

// Works from `current_`, read once at construction, so the texts still describe the original model
// after OnNext has written to the image.
std::string FileConvModelDlg::CurrentText(int comboId) const {
    switch (comboId) {
        case IDC_BAND:
            return TextOf(ListRows(IDD, IDC_BAND, TextTables::FrequencyBandList), current_.band);
        case IDC_PRODUCT:
            return TextOf(ListRows(IDD, IDC_PRODUCT, TextTables::ProductTypeList), current_.product);
        case IDC_CAPACITY:
            return TextOf(CapacityRows(), current_.capacity);
        case IDC_DISPLAY: {
            const Rows rows = DisplayRows(current_.product);
            std::string text = TextOf(rows, current_.display);
            // Follows the fallback of Fill, so the label and the preselected row name the same
            // display type.
            for (const auto& [value, row] : rows)
                if (text.empty() && (value & 0x0F) == (current_.display & 0x0F)) text = row;
            return text;
        }
        case IDC_KEY:
            return TextOf(KeyRows(current_.product), current_.keyType);
        default:
            return {};
    }
}

// Changes of band and product are judged by comparing this text with CurrentText. A band that no
// row carries gives an empty text on both sides and counts as unchanged until a row is picked.
std::string FileConvModelDlg::ChosenText(int comboId) const {
    const int row = Combo(comboId)->GetSelection();
    return row == wxNOT_FOUND ? std::string() : std::string(Combo(comboId)->GetString(row).utf8_str());
}

void FileConvModelDlg::OnNext() {
    {
        // The choice must be in the image first, because the variant code that names the default
        // data file is read from it.
        FileConvert::WriteChoice(working_, Chosen());
        FileConvDataDlg data(this, working_, *this, loader_);
        CloneImage scratch;
        const std::string name = Model::DefaultDataFileName(Model::VariantCodeFromImage(working_), false);
        // This load is a trial whose result is discarded; it reports a missing file before step 2
        // appears. OnOk loads the data again.
        if (name.empty() || !loader_ || !loader_(name, scratch)) {
            ShowMessage(TextByRid(kRidFileNotFound, "File Not Found"), std::string(GetTitle().utf8_str()),
                        MsgStyle::Ok | MsgStyle::IconWarning);
            EndModal(wxID_CANCEL);
            return;
        }
        const int result = data.ShowModal();
        if (result == wxID_OK) {
            // Step 2 has copied default areas over the image, which may include model fields, so
            // the choice is written once more.
            FileConvert::WriteChoice(working_, Chosen());
            if (ChosenText(IDC_BAND) == CurrentText(IDC_BAND))
                CloneImageOps::FixUpAfterModelConversion(working_, before_);
            EndModal(wxID_OK);
            return;
        }
        // Step 1 stays open with its combos as they were, and the next press of Next builds a new
        // step 2 with a freshly computed change level.
        if (result == FileConvDataDlg::ID_RETURN) return;  // back to step 1
        EndModal(wxID_CANCEL);
        return;
    }
}

// ---- step 2 ----------------------------------------------------------------------------------

FileConvDataDlg::FileConvDataDlg(wxWindow* parent, CloneImage& working, const FileConvModelDlg& model,
                                 DefaultDataLoader loader)
    : AppDialog(parent, wxID_ANY, "File Convert"),
      working_(working),
      loader_(std::move(loader)),
      changeLevel_(FileConvert::ChangeLevel(
          model.ChosenText(FileConvModelDlg::IDC_BAND) != model.CurrentText(FileConvModelDlg::IDC_BAND),
          model.ChosenText(FileConvModelDlg::IDC_PRODUCT) !=
              model.CurrentText(FileConvModelDlg::IDC_PRODUCT))) {
    // The change level is settled by now: 1 for no change, 2 for a new product type, 3 for a new
    // band, 4 for both.
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, "Select the Convert Data"), wxVERTICAL);
    box->Add(new wxCheckBox(box->GetStaticBox(), IDC_COMMON, "Common Settings"), wxSizerFlags().Border(wxALL, 4));
    box->Add(new wxStaticText(box->GetStaticBox(), IDC_NOTE, "(Except to Hardware Data etc.)"),
             wxSizerFlags().Border(wxLEFT, 28));
    box->Add(new wxCheckBox(box->GetStaticBox(), IDC_SIGNALING, "Signaling Settings"),
             wxSizerFlags().Border(wxALL, 4));
    // A doubled ampersand shows as one; a single one would mark a keyboard shortcut.
    box->Add(new wxCheckBox(box->GetStaticBox(), IDC_CHANNELS, "CH && Group && Scan List"),
             wxSizerFlags().Border(wxALL, 4));
    DialogFrame::LayOut(*this, box, IDC_HELP, {{IDC_RETURN, "Return"}, {wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}});
    TranslateTexts(IDD);
    // A new band always takes the channels and groups of the default data.
    if (changeLevel_ >= 3) Box(IDC_CHANNELS)->Disable();
    // The boxes start unchecked, so this first call disables OK.
    UpdateOk();
    Fit();

    for (int id : {IDC_COMMON, IDC_SIGNALING, IDC_CHANNELS})
        Box(id)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateOk(); });
    FindWindow(wxID_OK)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    // Ends with a code of its own, which OnNext tells apart from OK and Cancel.
    FindWindow(IDC_RETURN)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(ID_RETURN); });
    EnableHelp(this, IDC_HELP, IDD);
}

wxCheckBox* FileConvDataDlg::Box(int id) const {
    return dynamic_cast<wxCheckBox*>(FindWindow(id));
}

// At least one group must be kept. With a new band the channels box is disabled and unchecked, so
// one of the other two has to be chosen.
void FileConvDataDlg::UpdateOk() {
    FindWindow(wxID_OK)->Enable(Box(IDC_COMMON)->GetValue() || Box(IDC_SIGNALING)->GetValue() ||
                                Box(IDC_CHANNELS)->GetValue());
}

void FileConvDataDlg::OnOk() {
    CloneImage defaults;
    // Zeroed first, so any byte the loader leaves unwritten is copied as 0.
    std::fill(defaults.data(), defaults.data() + CloneImage::Size, std::uint8_t{0});
    const std::string name = Model::DefaultDataFileName(Model::VariantCodeFromImage(working_), false);
    // On failure no default area has been copied, and the Cancel result also ends step 1.
    if (name.empty() || !loader_ || !loader_(name, defaults)) {
        EndModal(wxID_CANCEL);
        return;
    }
    // A checked box keeps the user's settings; a disabled channels box counts as unchecked.
    const FileConvert::Boxes boxes{Box(IDC_COMMON)->GetValue(), Box(IDC_SIGNALING)->GetValue(),
                                   Box(IDC_CHANNELS)->IsEnabled() && Box(IDC_CHANNELS)->GetValue()};
    // At level 1 with just Common checked, the general settings at 0x2520 to 0x25AC stay, while
    // the signaling and channel areas come from the defaults.
    FileConvert::ApplyRegions(working_, defaults, boxes, changeLevel_);
    ShowMessage(TextByRid(kRidConvertCompleted, "File Convert is Completed."), std::string(GetTitle().utf8_str()),
                MsgStyle::Ok);
    // The conversion is not finished here: on this result OnNext rewrites the model fields and,
    // for an unchanged band, runs the fix-up.
    EndModal(wxID_OK);
}
