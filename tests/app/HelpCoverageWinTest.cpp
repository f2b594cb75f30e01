// The help file covers the program: every control and grid column of the
// main window, of every dialog its menu opens and of the dialogs those open,
// on every radio variant, has a pair in the help map, and that pair names a
// topic and a section the compiled help file holds. The list of controls the
// help is written from (data/help/controls.tsv) is what the screens hold
// now: with ZT_HELP_CENSUS=<file> the test writes the controls it finds to
// that file; without it, a committed list that differs from the screens
// fails the test.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/timer.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "BuildPaths.h"
#include "HelpCensus.h"
#include "HelpSections.h"
#include "ItemPlaces.h"
#include "MainFrameFixture.h"
#include "alignment/ui/AlignmentMainDlg.h"
#include "alignment/ui/SignalGeneratorDlg.h"
#include "alignment/ui/SinglePointDlg.h"
#include "alignment/ui/SixteenPointDlg.h"
#include "alignment/ui/SquelchDlg.h"
#include "app/AboutDlg.h"
#include "app/FileConvDlg.h"
#include "app/FileDataDlg.h"
#include "app/MainPaneView.h"
#include "app/MenuCommands.h"
#include "app/PasswordPromptDlg.h"
#include "app/ShipMessageBox.h"
#include "channel/ChannelEditorRules.h"
#include "channel/ChannelFields.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelInfoDlg.h"
#include "channel/ChannelPopups.h"
#include "channel/GroupAllocationModel.h"
#include "channel/GroupGrid.h"
#include "help/ChmFile.h"
#include "help/HelpMap.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "help/RelatedItemPane.h"
#include "image/ChannelOps.h"
#include "image/Frequency.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/Model.h"
#include "profile/SettingsFile.h"
#include "serial/OperationView.h"
#include "settings/CustomCode.h"
#include "settings/KeyFunction.h"
#include "settings/SettingsDlg.h"
#include "tone/ToneSystemWindow.h"
#include "tone/TwoToneCodeSelectPopup.h"
#include "ui/GridText.h"
#include "ui/GridView.h"
#include "ui/HelpKeys.h"
#include "ui/ListChoice.h"
#include "ui/MessageService.h"
#include "ui/Restriction.h"

namespace fs = std::filesystem;

namespace {

// The command that refreshes the committed list of controls.
constexpr const char* kCensusCommand =
    "ZT_HELP_CENSUS=$PWD/data/help/controls.tsv scripts/own-display.sh build/tests/app_win_tests "
    "--gtest_filter=HelpCoverageTest.EveryControlOfEveryScreenHasASectionInTheHelpFile";

// Where the radio keeps what a settings dialog's controls write: each page
// names the item a control is bound to.
void AddSettingsPlaces(wxDialog* dialog, std::map<int, std::string>& places) {
    auto* settings = dynamic_cast<SettingsDlg*>(dialog);
    if (!settings) return;
    Settings::SettingsDialogModel& model = settings->Model();
    for (std::size_t p = 0; p < model.PageCount(); ++p) {
        const Settings::SettingsPage& page = model.Page(p);
        for (const Settings::FormControl& control : page.Form().Controls()) {
            const auto bound = page.Bound(control.id);
            wxWindow* window = settings->Control(control.id, p);
            const int rid = window ? ScreenTranslation::ControlRID(window) : 0;
            if (!bound.set || rid <= 0 || places.count(rid)) continue;
            const auto found = ItemPlaces::AsRecordField(ItemPlaces::Probe(settings->Image(), bound.set, bound.values));
            if (!found.empty() && found.size() <= 2) places[rid] = ItemPlaces::Encode(found);
        }
    }
}

// Where the radio keeps what the columns of a dialog's grid views write:
// each column's binding writes a value (or stores a text) into every record
// of a copy of the view's image.
void AddGridViewPlaces(wxWindow* window, std::map<int, std::string>& places) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) continue;
        auto* view = dynamic_cast<GridViewPanel*>(child);
        if (!view) {
            AddGridViewPlaces(child, places);
            continue;
        }
        const int rid = ScreenTranslation::ControlRID(&view->Grid());
        if (rid <= 0 || HelpKeys::GridKeyNames(view->Grid())) continue;
        const GridView::GridViewModel& model = view->Model();
        // The view's image, and images whose every record is in use or free
        // (a cell of a record not in use stores nothing).
        std::array<CloneImage, 3> bases{model.Image(), model.Image(), model.Image()};
        std::fill(bases[1].data(), bases[1].data() + CloneImage::Size, std::uint8_t{0x00});
        std::fill(bases[2].data(), bases[2].data() + CloneImage::Size, std::uint8_t{0xFF});
        const std::vector<std::string> texts{"",         "1",        "9",        "A",        "E",      "12345678",
                                             "EEEEEEEE", "99999999", "ABCDEFGH", "0123456789ABCDEF", "#*"};
        for (int col = 0; col < model.Cols(); ++col) {
            const GridView::ColumnBinding& binding = model.Spec().bindings[static_cast<std::size_t>(col)];
            if (!binding.write && !binding.store) continue;
            const auto write = [&](CloneImage& image, std::int32_t v) {
                for (int row = model.HeaderRows(); row < model.Rows(); ++row) {
                    const int record = model.RecordOf(row);
                    if (binding.store)
                        binding.store(image, record, texts[static_cast<std::uint32_t>(v) % texts.size()]);
                    else
                        binding.write(image, record, static_cast<std::uint32_t>(v));
                }
            };
            std::vector<std::int32_t> values{0, 1, 2, 3, 0x7F, 0xFF};
            if (binding.store)
                for (std::size_t t = 0; t < texts.size(); ++t) values.push_back(static_cast<std::int32_t>(t));
            const auto found = ItemPlaces::AsRecordField(ItemPlaces::Probe(bases, write, values));
            if (!found.empty()) places.try_emplace(rid + col * 10000000, ItemPlaces::Encode(found));
        }
    }
}

// Where the radio keeps what a settings control writes that the page keeps
// itself (its edits, its own check boxes and lists): the page opens on the
// image, the control takes one value after another as if the user chose
// them, and the page's save writes into copies of the image.
std::vector<std::string> EditTrials(const Settings::FormControl& control) {
    const PageControlSpec& spec = control.spec;
    const std::size_t digits = std::max<std::uint32_t>(spec.digits, 1);
    auto number = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return std::string(text);
    };
    switch (spec.kind) {
        case EditKind::Decimal:
        case EditKind::DecimalNumber:
        case EditKind::Frequency:
            if (spec.min == 0 && spec.max == 0) return {"1", "9"};
            return {number(spec.min), number(spec.max), number(std::floor((spec.min + spec.max) / 2))};
        case EditKind::Hex:
            return {"1", std::string(digits, 'F'), std::string(digits, 'A')};
        case EditKind::Dtmf:
            return {"1", std::string(digits, '#'), std::string(digits, '9')};
        case EditKind::NameTag:
        case EditKind::Ascii:
        case EditKind::Any:
            return {"A", std::string(digits, 'Z'), std::string(digits, 'M')};
        default:
            return {};
    }
}

void AddProbedPlaces(wxDialog* dialog, std::map<int, std::string>& places) {
    auto* settings = dynamic_cast<SettingsDlg*>(dialog);
    if (!settings) return;
    Settings::SettingsDialogModel& model = settings->Model();
    const CloneImage base = settings->Image();
    const int mode = AppState::ServiceMode();
    for (std::size_t p = 0; p < model.PageCount(); ++p) {
        const std::vector<Settings::FormControl> controls = model.Page(p).Form().Controls();
        for (const Settings::FormControl& control : controls) {
            using Kind = Settings::ControlKind;
            if (control.kind != Kind::Combo && control.kind != Kind::Edit && control.kind != Kind::Check) continue;
            if (model.Page(p).Bound(control.id).set) continue;
            wxWindow* window = settings->Control(control.id, p);
            const int rid = window ? ScreenTranslation::ControlRID(window) : 0;
            if (rid <= 0 || places.count(rid)) continue;
            const std::vector<std::string> texts = EditTrials(control);
            const int trials = control.kind == Kind::Combo   ? static_cast<int>(control.rows.size())
                               : control.kind == Kind::Check ? 1
                                                             : static_cast<int>(texts.size());
            std::vector<std::int32_t> values;
            for (int t = 0; t < trials; ++t) values.push_back(t);
            const auto write = [&](CloneImage& image, std::int32_t trial) {
                if (trial < 0 || trial >= trials) return;
                model.Open(base, mode);
                Settings::SettingsPage& page = model.Page(p);
                Settings::SettingsForm& form = page.Form();
                if (control.kind == Kind::Combo) {
                    form.SelectIndex(control.id, trial);
                    page.Changed(control.id);
                } else if (control.kind == Kind::Check) {
                    form.SetChecked(control.id, !form.Checked(control.id));
                    page.Changed(control.id);
                } else {
                    form.SetText(control.id, texts[static_cast<std::size_t>(trial)]);
                    page.Edited(control.id);
                    page.Left(control.id);
                }
                page.Save(image);
            };
            auto found = ItemPlaces::Probe(base, write, values);
            found = ItemPlaces::AsRecordField(found);
            if (!found.empty() && found.size() <= 3) places[rid] = ItemPlaces::Encode(found);
        }
    }
    model.Open(base, mode);
}

// The opening states of a settings page's restriction table for the two
// models (restriction variants 0 and 1) in each service mode.
void AddSettingsStates(wxDialog* dialog, std::map<int, std::string>& states) {
    auto* settings = dynamic_cast<SettingsDlg*>(dialog);
    if (!settings) return;
    Settings::SettingsDialogModel& model = settings->Model();
    for (std::size_t p = 0; p < model.PageCount(); ++p) {
        const ControlRuleRow* rows = model.Page(p).RuleRows();
        for (; rows && rows->controlId != -1; ++rows) {
            wxWindow* window = settings->Control(rows->controlId, p);
            const int rid = window ? ScreenTranslation::ControlRID(window) : 0;
            if (rid <= 0 || states.count(rid)) continue;
            std::string text;
            bool any = false;
            for (const auto& [variant, name] : {std::pair{0, "610"}, std::pair{1, "640"}}) {
                text += std::string(text.empty() ? "" : " ") + name + ":";
                for (int mode = 0; mode < RestrictionServiceModes; ++mode) {
                    const int state = std::max(OpeningState(*rows, variant, mode), 0);
                    any = any || state != 0;
                    text += static_cast<char>('0' + state);
                }
            }
            if (any) states[rid] = text;
        }
    }
}

// What a control shows, as the help tells a default: a list's choice, a
// box's tick, an edit's text; empty for other controls and for none.
std::string ShownValue(wxWindow* w) {
    if (auto* check = dynamic_cast<wxCheckBox*>(w)) return check->GetValue() ? "ticked" : "clear";
    if (auto* combo = dynamic_cast<wxComboBox*>(w))
        return HelpCensus::Clean(combo->HasFlag(wxCB_READONLY) ? combo->GetStringSelection() : combo->GetValue(),
                                 false);
    if (auto* choice = dynamic_cast<wxChoice*>(w)) return HelpCensus::Clean(choice->GetStringSelection(), false);
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(w)) return std::to_string(spin->GetValue());
    if (auto* text = dynamic_cast<wxTextCtrl*>(w)) {
        const std::string value = HelpCensus::Clean(text->GetValue(), false);
        return value.empty() ? "(empty)" : value;
    }
    return {};
}

// The values a dialog shows when it opens on a default data file, by the
// variant of that file.
void AddShownValues(wxWindow* window, int variant, std::map<int, std::map<int, std::string>>& initial) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (HelpCensus::IsHelpControl(child) && child->IsShown()) {
            const int rid = ScreenTranslation::ControlRID(child);
            if (const std::string value = ShownValue(child); rid > 0 && !value.empty())
                initial[rid].try_emplace(variant, value);
        }
        AddShownValues(child, variant, initial);
    }
}

// One text when every default file shows the same, else one per model when
// each model's files agree ("610=a|640=b"); empty otherwise.
std::string InitialText(const std::map<int, std::string>& byVariant) {
    std::map<std::string, std::set<std::string>> byModel;
    std::set<std::string> all;
    for (const auto& [variant, value] : byVariant) {
        byModel[variant < 3 ? "610" : "640"].insert(value);
        all.insert(value);
    }
    if (all.size() == 1) return *all.begin();
    std::string text;
    for (const auto& [model, values] : byModel) {
        if (values.size() != 1) return {};
        text += (text.empty() ? "" : "|") + model + "=" + *values.begin();
    }
    return text;
}

// A settings page names each control's caption itself: the census takes it
// from there rather than from the layout, which may flow a table's rows
// into columns. A number as caption (a table's row) is named with the
// heading line above it. A label the layout gave that begins with the
// caption (a column heading after it) stays.
void AddSettingsLabels(wxDialog* dialog, std::map<int, HelpCensus::Row>& rows, std::set<int>& done) {
    auto* settings = dynamic_cast<SettingsDlg*>(dialog);
    if (!settings) return;
    Settings::SettingsDialogModel& model = settings->Model();
    for (std::size_t p = 0; p < model.PageCount(); ++p) {
        const Settings::SettingsPage& page = model.Page(p);
        const Settings::SettingsForm& form = page.Form();
        auto caption = [&form](int id) {
            const Settings::FormControl* control = id ? form.Find(id) : nullptr;
            return control && control->kind == Settings::ControlKind::Label
                       ? HelpCensus::Clean(wxString::FromUTF8(control->caption))
                       : std::string();
        };
        std::string heading;
        for (const Settings::LayoutRow& line : page.Layout()) {
            if (line.controlId == 0 && line.beside.empty()) {
                heading = caption(line.labelId);
                continue;
            }
            std::string shown = caption(line.labelId);
            std::vector<int> ids{line.controlId};
            ids.insert(ids.end(), line.beside.begin(), line.beside.end());
            for (const int id : ids) {
                if (const std::string text = caption(id); !text.empty()) {
                    shown = text;
                    continue;
                }
                wxWindow* window = settings->Control(id, p);
                const int rid = window ? ScreenTranslation::ControlRID(window) : 0;
                const auto it = rows.find(rid);
                if (shown.empty() || it == rows.end() || !done.insert(rid).second) continue;
                HelpCensus::Row& row = it->second;
                if (row.kind != "choice" && row.kind != "edit" && row.kind != "number") continue;
                const std::string label =
                    HelpCensus::IsCaption(shown) || heading.empty() ? shown : heading + " " + shown;
                if (row.label.rfind(label, 0) != 0) row.label = label;
            }
        }
    }
}

// The channel fields: each channel's record holds them; the grid column and
// the channel editor's control that show a field share its place. The
// bandwidth and the name tag have setters of their own, and so have the
// columns whose cells open a dialog (sub-audio, ANI, signalling number).
void AddChannelPlaces(const CloneImage& image, std::map<int, std::string>& places) {
    using Write = std::function<void(CloneImage&, int, std::int32_t)>;
    // Sub-audio codes low and high, of each type and polarity; -1 all bits.
    auto subAudio = [](std::int32_t v) {
        if (v < 0) return Channel::SubAudio{3, -1, 1};
        return Channel::SubAudio{static_cast<int>(v & 3), (v & 4) ? 100 : 1, static_cast<int>(v >> 3 & 1)};
    };
    const std::pair<int, Write> own[] = {
        {ChannelGridCells::Col::Bandwidth, [](CloneImage& copy, int channel, std::int32_t v) {
             Channel::SetBandwidth(copy, channel, v & 3);
         }},
        {ChannelGridCells::Col::Tag, [](CloneImage& copy, int channel, std::int32_t v) {
             Channel::SetTag(copy, channel, v == 0 ? std::string(8, ' ') : std::string(8, static_cast<char>('A' + (v & 15))));
         }},
        {ChannelGridCells::Col::DecodeSubAudio, [subAudio](CloneImage& copy, int channel, std::int32_t v) {
             Channel::SetRxSubAudio(copy, channel, subAudio(v));
         }},
        {ChannelGridCells::Col::EncodeSubAudio, [subAudio](CloneImage& copy, int channel, std::int32_t v) {
             Channel::SetTxSubAudio(copy, channel, subAudio(v).type, subAudio(v).code);
         }},
        // The ANI dialog: its type, its MDC1200 table and its monitor.
        {ChannelGridCells::Col::Ani, [](CloneImage& copy, int channel, std::int32_t v) {
             const auto value = static_cast<std::uint32_t>(v);
             ItemMap::SetChannelAniType(copy, channel, value);
             ItemMap::SetChannelMdc1200Ani(copy, channel, value);
             ItemMap::SetChannelAniMonitor(copy, channel, value);
         }},
        {ChannelGridCells::Col::SignalingNumber, [](CloneImage& copy, int channel, std::int32_t v) {
             ItemMap::SetChannelSignalingNo(copy, channel, static_cast<std::uint32_t>(v));
         }},
    };
    // A frequency is a word of the synthesiser, which the radio keeps per
    // channel: a few frequencies near the first channel's.
    const double rx = CalcPLLFrequency::ChannelFrequency(&image, 0, DirectionRx);
    const double steps[] = {-1.0, 1.0, 0.0125, 0.5};
    const std::pair<int, Write> frequencies[] = {
        {ChannelGridCells::Col::RxFrequency, [&](CloneImage& copy, int channel, std::int32_t v) {
             if (v >= 0 && v < 4) Channel::SetRxFrequency(copy, channel, rx + steps[v]);
         }},
        {ChannelGridCells::Col::TxFrequency, [&](CloneImage& copy, int channel, std::int32_t v) {
             if (v >= 0 && v < 4) Channel::SetTxFrequency(copy, channel, rx + steps[v], false);
         }},
    };
    const int editors[] = {ChannelEditor::Id::RxFrequency, ChannelEditor::Id::TxFrequency};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& [column, write] = frequencies[i];
        const auto found = ItemPlaces::ProbeRecord(image, write, {0, 1, 2, 3});
        if (found.empty()) continue;
        places.try_emplace(MakeRID(column, ChannelGridCells::DialogId, ChannelGridCells::GridControlId),
                           ItemPlaces::Encode(found));
        places.try_emplace(MakeRID(0, ChannelEditor::DialogId, editors[i]), ItemPlaces::Encode(found));
    }
    for (const auto& [column, write] : own)
        if (const auto found = ItemPlaces::ProbeRecord(image, write, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
            !found.empty()) {
            places.try_emplace(MakeRID(column, ChannelGridCells::DialogId, ChannelGridCells::GridControlId),
                               ItemPlaces::Encode(found));
            const int editor = column == ChannelGridCells::Col::Tag         ? ChannelEditor::Id::Tag
                               : column == ChannelGridCells::Col::Bandwidth ? ChannelEditor::Id::Bandwidth
                                                                            : -1;
            if (editor >= 0) places.try_emplace(MakeRID(0, ChannelEditor::DialogId, editor), ItemPlaces::Encode(found));
        }
    for (const ChannelFields::Field& field : ChannelFields::Fields()) {
        if (!field.set) continue;
        std::vector<std::int32_t> values;
        if (field.list)
            for (const ST_DISPDATA& row : *field.list) {
                if (row.value == ItemListEnd) break;
                values.push_back(row.value);
            }
        const auto found = ItemPlaces::ProbeRecord(
            image, [&field](CloneImage& copy, int channel, std::int32_t v) { field.set(copy, channel, v); }, values);
        if (found.empty()) continue;
        if (field.column >= 0)
            places.try_emplace(MakeRID(field.column, ChannelGridCells::DialogId, ChannelGridCells::GridControlId),
                               ItemPlaces::Encode(found));
        if (field.controlId >= 0)
            places.try_emplace(MakeRID(0, ChannelEditor::DialogId, field.controlId), ItemPlaces::Encode(found));
    }
}

// Group Allocation's cells by help key: what the dialog writes for a cell
// of each kind, in every group and position (the member lists, the in-use
// and scan flags of their channels, the tags, the priority positions).
void AddGroupAllocationPlaces(const CloneImage& image, std::map<int, std::string>& places) {
    using namespace GroupAllocationModel;
    using Write = std::function<void(CloneImage&, std::int32_t)>;
    const auto value = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
    const std::pair<int, Write> keys[] = {
        {1, [](CloneImage& copy, std::int32_t v) {
             for (int g = 0; g < Groups; ++g) ItemMap::SetGroupTag(copy, g, std::string(8, static_cast<char>('A' + (v & 15))));
         }},
        {2, [&](CloneImage& copy, std::int32_t v) {
             for (int g = 0; g < Groups; ++g) ItemMap::SetGroupScanFlag(copy, g, value(v));
         }},
        {3, [&](CloneImage& copy, std::int32_t v) {
             for (int g = 0; g < Groups; ++g)
                 for (int p = 0; p < Positions; ++p) ItemMap::WriteIndexedItem(copy, g, p, value(v));
             for (int c = 0; c < Channels; ++c) ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, copy, c, value(v) & 1);
         }},
        {4, [](CloneImage& copy, std::int32_t v) {
             for (int c = 0; c < Channels; ++c) Channel::SetTag(copy, c, std::string(8, static_cast<char>('A' + (v & 15))));
         }},
        {5, [&](CloneImage& copy, std::int32_t v) {
             for (int c = 0; c < Channels; ++c) ItemMap::SetChannelScanGroupBit(copy, c, value(v));
         }},
        {6, [&](CloneImage& copy, std::int32_t v) {
             for (int g = 0; g < Groups; ++g) ItemMap::SetPriorityChannel(copy, g, value(v));
         }},
    };
    for (const auto& [key, write] : keys) {
        const auto found = ItemPlaces::AsRecordField(ItemPlaces::Probe(image, write, {0, 1, 2, 3, 0x7F, 0xFF}));
        if (!found.empty()) places.try_emplace(MakeRID(key, DialogId, GridId), ItemPlaces::Encode(found));
    }
}

// Buttons of a dialog that open further screens: the census presses each
// once (the image editor's address jump).
struct Opener {
    int dialogId;
    int buttonId;
};
constexpr Opener kOpeners[] = {{FileDataDlg::IDD, FileDataDlg::IDC_JUMP}, {FileConvModelDlg::IDD, wxID_OK}};

// Answers every modal dialog that opens: takes its controls (and where the
// radio keeps what they write), opens the screens it leads to, then cancels
// it.
class DialogSweeper : public wxTimer {
  public:
    DialogSweeper(std::map<int, HelpCensus::Row>& rows, std::map<int, std::string>& places)
        : rows_(rows), places_(places) {
        Start(40);
    }
    // The variant of the default data file open while the settings dialogs
    // are swept (-1: none, or another screen).
    int variant = -1;
    std::map<int, std::map<int, std::string>> initial;
    std::map<int, std::string> states;
    void Notify() override {
        // A dialog that ended by itself (its next step was cancelled) is gone.
        auto open = [](wxDialog* dialog) {
            return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), dialog) != wxTopLevelWindows.end() &&
                   dialog->IsShown() && dialog->IsModal();
        };
        std::erase_if(seen_, [&](wxDialog* d) { return !open(d); });
        std::erase_if(pressed_, [&](wxDialog* d) { return !open(d); });
        // The dialog on top: the one opened last.
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
            auto* dialog = dynamic_cast<wxDialog*>(*it);
            if (!dialog || !dialog->IsShown() || !dialog->IsModal()) continue;
            if (seen_.insert(dialog).second) {
                // A settings dialog builds a tab's controls as the tab is first shown.
                if (auto* settings = dynamic_cast<SettingsDlg*>(dialog)) settings->BuildAllPages();
                HelpCensus::Collect(dialog, rows_);
                AddSettingsLabels(dialog, rows_, labelled_);
                AddSettingsPlaces(dialog, places_);
                AddProbedPlaces(dialog, places_);
                AddGridViewPlaces(dialog, places_);
                AddSettingsStates(dialog, states);
                if (variant >= 0) AddShownValues(dialog, variant, initial);
                ++opened;
            }
            const int dialogId = ScreenTranslation::ScreenRID(dialog) / 10000 % 1000;
            for (const Opener& opener : kOpeners) {
                auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(opener.buttonId));
                if (opener.dialogId != dialogId || !button || !pressed_.insert(dialog).second) continue;
                // The screen it opens is modal: opened from the event loop,
                // not from here; the sweep goes on once it is open.
                Stop();
                dialog->CallAfter([this, button] {
                    Start(40);
                    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                    click.SetEventObject(button);
                    button->ProcessWindowEvent(click);
                });
                return;
            }
            seen_.erase(dialog);
            pressed_.erase(dialog);
            dialog->EndModal(wxID_CANCEL);
            return;
        }
    }
    int opened = 0;
    // The settings controls whose captions the census took from their pages.
    std::set<int>& Labelled() { return labelled_; }

  private:
    std::map<int, HelpCensus::Row>& rows_;
    std::map<int, std::string>& places_;
    std::set<wxDialog*> seen_, pressed_;
    std::set<int> labelled_;
};

bool OpensDialog(CommandKind kind) {
    switch (kind) {
        case CommandKind::FileConvert:
        case CommandKind::CommonDialog:
        case CommandKind::MarketingShip:
        case CommandKind::SignalingDialog:
        case CommandKind::GroupAllocation:
        case CommandKind::Configure:
        case CommandKind::VisibleItems:
        case CommandKind::Language:
            return true;
        default:
            return false;
    }
}

// The page of a topic path "a\b.htm#name", and whether it holds the anchor.
std::string CheckTopic(const ChmFile& file, const std::string& topic) {
    const std::string page = topic.substr(0, topic.find('#'));
    const auto text = file.Read(page);
    if (!text) return "no page " + page;
    if (topic.find('#') == std::string::npos) return {};
    const std::string anchor = topic.substr(topic.find('#') + 1);
    if (text->find("name=\"" + anchor + "\"") == std::string::npos) return "no section " + topic;
    return {};
}

// The texts a channel grid column's cells take, from the grid's column table.
void AddChannelColumnChoices(std::map<int, HelpCensus::Row>& rows) {
    for (int col = 0; col < ChannelGridCells::ColumnCount; ++col) {
        const auto it = rows.find(MakeRID(col, ChannelGridCells::DialogId, ChannelGridCells::GridControlId));
        const ItemList list = ChannelGridCells::Spec(col).list;
        if (it == rows.end() || list.empty()) continue;
        std::string detail;
        for (const ST_DISPDATA& row : list) {
            if (row.value == ItemListEnd) break;
            detail += (detail.empty() ? "" : "|") + HelpCensus::Clean(wxString::FromUTF8(row.text), false);
        }
        it->second.detail = detail;
    }
}

// The group grid has no way in from the main window, and the related-items
// pane shows only in a service mode; each is made as a pane of its own.
void CollectPane(wxWindow* parent, PaneBaseDlg* pane, int templateId, std::map<int, HelpCensus::Row>& rows) {
    ASSERT_TRUE(pane->CreatePane(parent, templateId));
    HelpCensus::Collect(pane->GetParent(), rows);
    pane->Destroy();
}

// The alignment dialogs, each kind on the image (their buttons would talk
// to a radio; their controls are there without one).
template <class Collect>
void CollectAlignmentScreens(wxWindow* parent, CloneImage& image, Collect& collect) {
    const AlignmentMainDlg::ViewFactory noViews;
    {
        AlignmentMainDlg main(parent, image, "census.adx", nullptr, noViews);
        collect(main);
    }
    for (int kind : {0, 1}) {
        MaxDeviationDlg maxDev(parent, image, kind, nullptr, noViews);
        collect(maxDev);
        CtcssDeviationDlg ctcss(parent, image, kind, nullptr, noViews);
        collect(ctcss);
        DcsDeviationDlg dcs(parent, image, kind, nullptr, noViews);
        collect(dcs);
    }
    for (int kind : {0, 1, 2, 3}) {
        TxPowerDlg power(parent, image, kind, nullptr, noViews);
        collect(power);
    }
    {
        RxSensitivityDlg rxTune(parent, image, nullptr, noViews);
        collect(rxTune);
        ReferenceFrequencyDlg frequency(parent, image, nullptr, noViews);
        collect(frequency);
        SeqToneDeviationDlg seqTone(parent, image, nullptr, noViews);
        collect(seqTone);
        DtmfDeviationDlg dtmf(parent, image, nullptr, noViews);
        collect(dtmf);
        SquelchDlg squelch(parent, image, nullptr, noViews);
        collect(squelch);
        Tuning::Request request;
        RxTuneSearchDlg search(parent, image, 0, request, nullptr);
        collect(search);
        RxTuneResultDlg result(parent, request);
        collect(result);
    }
    for (int item = 0; item < 8; ++item) {
        SquelchTuneDlg squelchSearch(parent, image, item, nullptr);
        collect(squelchSearch);
        SquelchResultDlg squelchResult(parent, image, item, Squelch::Levels{});
        collect(squelchResult);
    }
}

// Screens that no menu command of the dialog kinds opens: the New dialog,
// the About box, the progress window of the radio operations, the password prompt, the
// channel grid's cell windows, the 2-tone code list, the alignment dialogs
// and the image editor of the service modes (with its address jump).
void CollectOtherScreens(MainFrame* frame, std::map<int, HelpCensus::Row>& rows, std::set<int>& labelled,
                         std::map<int, std::string>& places) {
    wxCommandEvent newCommand(wxEVT_MENU, WxCommandId(Cmd::New));
    frame->ProcessWindowEvent(newCommand);
    RealInput::Settle(20);
    if (auto view = Screens::Radio().makeView(frame)) {
        if (auto* window = dynamic_cast<wxWindow*>(view.get())) {
            window->InitDialog();
            HelpCensus::Collect(window, rows);
        }
    }
    {
        AboutDlg about(frame);
        about.InitDialog();
        HelpCensus::Collect(&about, rows);
    }
    {
        PasswordPromptDlg prompt(frame);
        prompt.InitDialog();
        HelpCensus::Collect(&prompt, rows);
    }
    CloneImage image = frame->Document().Image();
    // The channel grid's cell windows and the channel information dialog.
    auto collect = [&rows](wxDialog& dialog) {
        dialog.InitDialog();
        if (auto* settings = dynamic_cast<SettingsDlg*>(&dialog)) settings->BuildAllPages();
        HelpCensus::Collect(&dialog, rows);
    };
    {
        ChannelInfoDlg info(frame, image, 0);
        collect(info);
    }
    {
        ChannelAniDlg ani(frame, image, 0);
        collect(ani);
    }
    for (int kind : {1, 2}) {
        ChannelListPopup popup(frame, image, 0, kind);
        collect(popup);
    }
    for (int direction : {0, 1}) {
        ChannelSubAudioDlg codes(frame, image, 0, direction);
        collect(codes);
    }
    {
        TwoToneCodeSelectPopup tones(frame, image, 0, 7);
        collect(tones);
    }
    CollectAlignmentScreens(frame, image, collect);
    // The custom type code of the Marketing window (its button shows in the
    // service modes), the key functions of mobile radios, the ship mode's
    // message box and the related-items pane of the service modes.
    {
        CustomCode::Block block{};
        CustomCodeEditDlg code(frame, block);
        collect(code);
    }
    {
        SettingsDlg mobileKeys(frame, KeyFunctionMobileDlg::MakeDialog(), image);
        collect(mobileKeys);
        AddSettingsLabels(&mobileKeys, rows, labelled);
        AddSettingsPlaces(&mobileKeys, places);
    }
    {
        ShipMessageBox ship(frame, "Ship", "Writing", {});
        collect(ship);
    }
    ASSERT_NO_FATAL_FAILURE(CollectPane(frame, new RelatedItemPane(RelatedItemPane::ProgramFile({})),
                                        RelatedItemPane::IDD, rows));
    AppState::AppMode() = 1;
    if (Screens::ImageEditor()) Screens::ImageEditor()(frame, image);
    AppState::AppMode() = 0;
    RealInput::Settle(20);
}

// F1 in the main window asks for a pane's control by its own RID, and
// where that has no topic under the main window's dialog (101), except in
// the channel grid pane: the census keeps that second RID as an alias.
constexpr int kMainDialog = 101;
int MainWindowF1Rid(int rid) {
    const int dialog = rid / 10000 % 1000;
    return dialog == ChannelGridCells::DialogId ? rid : MakeRID(0, kMainDialog, rid % 10000);
}

void CollectMainWindow(MainFrame* frame, std::map<int, HelpCensus::Row>& rows) {
    // The help pane builds its page view with the first page it shows; the
    // census counts the view as the user has it from then on.
    if (auto* help = dynamic_cast<HelpTopicsPane*>(frame->MainView()->HelpPane())) help->View();
    std::map<int, HelpCensus::Row> own;
    HelpCensus::Collect(frame, own);
    for (const auto& [rid, row] : own) {
        rows.insert({rid, row});
        const int asked = MainWindowF1Rid(rid);
        if (asked != rid && !own.count(asked))
            rows.insert({asked, HelpCensus::Row{asked, row.screen, "alias", "", std::to_string(rid), "", "", ""}});
    }
}

class HelpCoverageTest : public MainFrameFixture {
  protected:
    // The main window as after start-up, with the help file the build makes.
    void OpenWithHelp() {
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        Help::SetHelpFilePath(fs::path(BuildPaths::BinaryDir()) / "bin" / HelpFileName);
        ASSERT_NO_FATAL_FAILURE(ShowFrame(wxSize(1300, 740)));
    }
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
};

TEST_F(HelpCoverageTest, EveryControlOfEveryScreenHasASectionInTheHelpFile) {
    ASSERT_NO_FATAL_FAILURE(OpenFrame());
    ASSERT_NO_FATAL_FAILURE(ShowFrame(wxSize(1300, 740)));
    std::map<int, HelpCensus::Row> rows;
    std::map<int, std::string> places;
    DialogSweeper sweeper(rows, places);
    // The firmware version edit of the information pane shows only in
    // Manufacture Mode; it goes in first, as the control its id names.
    AppState::ServiceMode() = 2;
    frame->RefreshAllPanes();
    CollectMainWindow(frame, rows);
    AppState::ServiceMode() = 0;
    frame->RefreshAllPanes();
    for (const auto& variant : Model::VariantTable) {
        ASSERT_EQ(frame->Document().OpenDocument((program / variant.fileName).string()), 1) << variant.fileName;
        frame->RefreshAllPanes();
        RealInput::Settle(60);
        CollectMainWindow(frame, rows);
        ASSERT_NO_FATAL_FAILURE(
            CollectPane(frame, new GroupListGrid(frame->Document().EditImage()), GroupListGrid::IDD, rows));
        for (const CommandRow& command : CommandTable()) {
            if (!OpensDialog(command.kind)) continue;
            const bool settings =
                command.kind == CommandKind::CommonDialog || command.kind == CommandKind::SignalingDialog;
            sweeper.variant = settings ? Model::VariantCodeFromImage(frame->Document().Image()) : -1;
            frame->RunCommand(command.id);
            RealInput::Settle(20);
        }
        sweeper.variant = -1;
    }
    CollectOtherScreens(frame, rows, sweeper.Labelled(), places);
    sweeper.Stop();
    AddChannelColumnChoices(rows);
    AddChannelPlaces(frame->Document().Image(), places);
    AddGroupAllocationPlaces(frame->Document().Image(), places);
    for (const auto& [rid, place] : places)
        if (const auto it = rows.find(rid); it != rows.end()) it->second.place = place;
    for (const auto& [rid, byVariant] : sweeper.initial)
        if (const auto it = rows.find(rid); it != rows.end()) it->second.initial = InitialText(byVariant);
    for (const auto& [rid, text] : sweeper.states)
        if (const auto it = rows.find(rid); it != rows.end()) it->second.states = text;
    EXPECT_GT(sweeper.opened, 30);

    if (const char* census = std::getenv("ZT_HELP_CENSUS")) {
        std::ofstream out(census);
        HelpCensus::Write(out, rows);
        return;
    }
    // The committed list is the screens' own: a control added, changed or
    // gone since it was written shows here.
    const auto differences = HelpCensus::Differences(
        HelpCensus::Read((fs::path(BuildPaths::SourceDir()) / "data" / "help" / "controls.tsv").string()), rows);
    if (!differences.empty()) {
        std::string shown;
        for (std::size_t i = 0; i < differences.size() && i < 40; ++i) shown += differences[i] + "\n";
        ADD_FAILURE() << "data/help/controls.tsv differs from the program's screens in " << differences.size()
                      << " lines:\n"
                      << shown << "Refresh it from the screens (then rebuild):\n    " << kCensusCommand;
    }

    const auto file = ChmFile::Open(fs::path(BuildPaths::BinaryDir()) / "bin" / HelpFileName);
    ASSERT_TRUE(file) << "the build compiles the help file into the program folder";
    int missing = 0;
    for (const auto& [rid, row] : rows) {
        const auto topic = Help::Map().Topic(rid);
        if (!topic) {
            ADD_FAILURE() << "no help map pair for RID " << rid << " (" << row.screen << ": " << row.kind << " \""
                          << row.label << "\")";
            ++missing;
            continue;
        }
        const std::string fault = CheckTopic(*file, *topic);
        EXPECT_EQ(fault, "") << "RID " << rid;
    }
    std::printf("help coverage: %zu controls and columns, %d without a pair\n", rows.size(), missing);
}


using HelpSections::ExpectedAnchor;
using HelpSections::SectionInView;

// The help window of the last F1 covers the window below and holds the
// keyboard until it goes.
void CloseHelpWindow() {
    if (HelpViewer* viewer = HelpViewer::Current()) {
        viewer->Destroy();
        RealInput::WaitFor([] { return HelpViewer::Current() == nullptr; });
        RealInput::Settle(50);
    }
}

// F1 with the keyboard focus on `control`; true when the help window shows
// the control's section.
// A null control: F1 where the focus is.
bool F1ShowsSection(wxWindow* control, int rid, std::string& shown) {
    const std::string anchor = ExpectedAnchor(rid);
    if (anchor.empty()) return false;
    CloseHelpWindow();
    if (control && !RealInput::Focus(control)) {
        shown = "no focus";
        return false;
    }
    // An F1 that went astray on a loaded display (no help window after ten
    // seconds) is pressed again; a help window on the wrong section is not.
    for (int attempt = 0; attempt < 3 && !HelpViewer::Current(); ++attempt) {
        if (attempt > 0) {
            std::fprintf(stderr, "F1 opened no help window in 10 s: pressed again\n");
            if (control) RealInput::Focus(control);
        }
        wxUIActionSimulator().Char(WXK_F1);
        RealInput::WaitFor([] { return HelpViewer::Current() != nullptr; }, 10000);
    }
    const bool ok = RealInput::WaitFor([&] {
        HelpViewer* viewer = HelpViewer::Current();
        return viewer && viewer->Html()->GetOpenedAnchor().utf8_string() == anchor &&
               SectionInView(*viewer->Html(), anchor);
    });
    HelpViewer* viewer = HelpViewer::Current();
    shown = viewer ? viewer->Html()->GetOpenedPage().utf8_string() + " #" +
                         viewer->Html()->GetOpenedAnchor().utf8_string()
                   : "no help window";
    if (viewer && !ok && viewer->Html()->GetOpenedAnchor().utf8_string() == anchor) shown += " out of view";
    return ok;
}

// Up to three controls of a window that take the focus: the first, one in
// the middle and the last, with their RIDs.
std::vector<std::pair<wxWindow*, int>> Sample(wxWindow* window, int (*asked)(int) = nullptr) {
    std::vector<std::pair<wxWindow*, int>> all;
    std::function<void(wxWindow*)> walk = [&](wxWindow* parent) {
        for (wxWindow* child : parent->GetChildren()) {
            if (child->IsTopLevel() || dynamic_cast<GridControl*>(child)) continue;
            int rid = ScreenTranslation::ControlRID(child);
            if (asked && rid > 0) rid = asked(rid);
            if (HelpCensus::IsHelpControl(child) && rid > 0 && child->IsShownOnScreen() && child->IsEnabled() &&
                child->AcceptsFocus() && !ExpectedAnchor(rid).empty())
                all.emplace_back(child, rid);
            walk(child);
        }
    };
    walk(window);
    if (all.size() <= 3) return all;
    return {all.front(), all[all.size() / 2], all.back()};
}

// The lists of a window that are the toolkit's own choice control: the
// toolkit never reports their focus, so F1 there shows the window's topic
// (a combo box's focus is in its text box, which it reports).
std::vector<std::string> ListsWithoutFocus(wxWindow* window) {
    std::vector<std::string> found;
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (dynamic_cast<wxChoice*>(child) && !dynamic_cast<wxComboBox*>(child) && !dynamic_cast<ListChoice*>(child))
            found.push_back("the list " + std::to_string(child->GetId()) + " reports no focus");
        for (std::string& fault : ListsWithoutFocus(child)) found.push_back(std::move(fault));
    }
    return found;
}

// Runs `body` on the modal dialog that `open` shows, then cancels it.
class OnModalDialog : public wxTimer {
  public:
    explicit OnModalDialog(std::function<void(wxDialog&)> body) : body_(std::move(body)) { Start(60); }
    void Notify() override {
        if (done || busy_) return;
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
            auto* dialog = dynamic_cast<wxDialog*>(*it);
            if (!dialog || !dialog->IsShown() || !dialog->IsModal()) continue;
            busy_ = true;
            RealInput::Settle(60);
            body_(*dialog);
            done = true;
            dialog->EndModal(wxID_CANCEL);
            busy_ = false;
            return;
        }
    }
    bool done = false;

  private:
    std::function<void(wxDialog&)> body_;
    bool busy_ = false;
};

// Runs `body` on the modal dialog that `open` shows, then cancels it; the
// faults `body` found.
using Faults = std::vector<std::string>;
Faults FaultsInDialog(const std::function<void()>& open, const std::function<void(wxDialog&, Faults&)>& body) {
    Faults faults;
    OnModalDialog script([&](wxDialog& dialog) { body(dialog, faults); });
    open();
    if (!script.done) faults.push_back("no dialog opened");
    return faults;
}

// The control of `window` that its screen knows by `rid`.
wxWindow* ControlByRid(wxWindow* window, int rid) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (HelpCensus::IsHelpControl(child) && ScreenTranslation::ControlRID(child) == rid) return child;
        if (wxWindow* found = ControlByRid(child, rid)) return found;
    }
    return nullptr;
}

// The title of the section a topic path ("page.htm#anchor") names in the
// compiled help file.
std::string SectionTitle(const std::string& topic) {
    const auto file = ChmFile::Open(fs::path(BuildPaths::BinaryDir()) / "bin" / HelpFileName);
    const auto hash = topic.find('#');
    if (!file || hash == std::string::npos) return {};
    std::string page = topic.substr(0, hash);
    std::replace(page.begin(), page.end(), '\\', '/');
    const auto text = file->Read(page);
    const std::string mark = "name=\"" + topic.substr(hash + 1) + "\"></a>";
    const auto at = text ? text->find(mark) : std::string::npos;
    if (at == std::string::npos) return {};
    const auto from = at + mark.size();
    return text->substr(from, text->find("</h3>", from) - from);
}

// F1 where the user's own keys and clicks put the focus shows the section of
// that control: the firmware version of the information pane (Manufacture
// Mode) once showed the group name tag of another window, and the lists of
// Configure and of the alignment window, whose focus the toolkit does not
// report, the top of their window's page.
TEST_F(HelpCoverageTest, F1WhereTheUserPutTheFocusShowsThatControlsSection) {
    ASSERT_NO_FATAL_FAILURE(OpenWithHelp());
    const int firmwareRid = MakeRID(0, kMainDialog, 2301);
    AppState::ServiceMode() = 2;
    frame->RefreshAllPanes();
    RealInput::Settle(60);
    wxWindow* firmware = ControlByRid(frame, firmwareRid);
    ASSERT_TRUE(firmware && firmware->IsShownOnScreen());
    RealInput::Click(firmware);
    std::string shown;
    EXPECT_TRUE(F1ShowsSection(nullptr, firmwareRid, shown)) << "FW Version shows " << shown;
    EXPECT_EQ(SectionTitle(Help::Map().Topic(firmwareRid).value_or("")), "FW Version");
    CloseHelpWindow();
    AppState::ServiceMode() = 0;
    frame->RefreshAllPanes();

    CloneImage image = frame->Document().Image();
    const struct {
        const char* what;
        std::function<void()> open;
        std::function<void(wxDialog&)> focus;  // real keys
        int rid;
    } cases[] = {
        {"Configure", [this] { frame->RunCommand(Cmd::Configure); },
         [](wxDialog&) { RealInput::Key('B', wxMOD_ALT); }, MakeRID(0, 602, 2102)},
        {"Alignment",
         [&] {
             AlignmentMainDlg dialog(frame, image, "help.adx", nullptr, {});
             dialog.ShowModal();
         },
         [](wxDialog& dialog) {
             // From the Help button back to the list before it.
             RealInput::Focus(dialog.FindWindow(AlignmentMainDlg::IDC_HELP));
             RealInput::Key(WXK_TAB, wxMOD_SHIFT);
         },
         MakeRID(0, AlignmentMainDlg::IDD, AlignmentMainDlg::IDC_UNIT)},
    };
    for (const auto& c : cases) {
        const Faults faults = FaultsInDialog(c.open, [&](wxDialog& dialog, Faults& found) {
            c.focus(dialog);
            std::string section;
            if (!F1ShowsSection(nullptr, c.rid, section)) found.push_back("F1 shows " + section);
            CloseHelpWindow();
        });
        for (const std::string& fault : faults) ADD_FAILURE() << c.what << ": " << fault;
    }
}

// The Group Allocation grid asks a cell's topic by what the cell holds: a
// group's tag, its Group Scan mark, and a member's channel, name tag, "SC"
// and "P", in whichever group; F1 shows the section of that kind of cell.
TEST_F(HelpCoverageTest, F1InTheGroupAllocationGridShowsTheSectionOfTheCellsKind) {
    ASSERT_NO_FATAL_FAILURE(OpenWithHelp());
    using namespace GroupAllocationModel;
    // Cells of each kind, in the first and the second group.
    const struct {
        int row, col, key;
    } cells[] = {
        {TagRow, 1, 1},           {GroupScanRow, 6, 2},     {FirstPositionRow, 1, 3}, {FirstPositionRow + 2, 7, 4},
        {FirstPositionRow, 3, 5}, {FirstPositionRow, 9, 6}, {HeadingRow, 2, 4},
    };
    const auto open = [this] { frame->RunCommand(Cmd::GroupAllocation); };
    const Faults faults = FaultsInDialog(open, [&](wxDialog& dialog, Faults& found) {
        auto* grid = dynamic_cast<GridControl*>(dialog.FindWindow(1013));
        if (!grid) return found.push_back("no grid");
        for (const auto& cell : cells) {
            const int rid = MakeRID(cell.key, 601, 1013);
            const auto topic = Help::Map().Topic(rid);
            const TitleCell title = HelpKeyTitle(cell.key);
            const std::string expected = CellText(*grid, title.row, title.col);
            if (!topic || SectionTitle(*topic) != expected) {
                found.push_back("RID " + std::to_string(rid) + ": the help names it \"" +
                                 (topic ? SectionTitle(*topic) : std::string("no pair")) + "\", not \"" + expected +
                                 "\"");
                continue;
            }
            CloseHelpWindow();
            RealInput::ClickCell(*grid, cell.row, cell.col);
            if (!RealInput::WaitFor([&] { return grid->GetRow() == cell.row && grid->GetCol() == cell.col; })) {
                found.push_back("cell " + std::to_string(cell.row) + "," + std::to_string(cell.col) + " not reached");
                continue;
            }
            std::string shown;
            if (!F1ShowsSection(nullptr, rid, shown))
                found.push_back("cell " + std::to_string(cell.row) + "," + std::to_string(cell.col) + " shows " +
                                 shown + " for RID " + std::to_string(rid));
        }
    });
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The help row of the 5-tone window follows the cursor through the set-up
// view, a pane of a template of its own: each column shows its section.
TEST_F(HelpCoverageTest, TheToneWindowsHelpRowFollowsTheSetUpViewsColumns) {
    ASSERT_NO_FATAL_FAILURE(OpenWithHelp());
    const auto open = [this] { frame->RunCommand(Cmd::FiveToneSystem); };
    const Faults faults = FaultsInDialog(open, [&](wxDialog& dialog, Faults& found) {
        auto* window = dynamic_cast<ToneSystemWindow*>(&dialog);
        if (!window || !window->View(0)) return found.push_back("no 5-tone window");
        RealInput::Click(window->FindWindow(ToneSystemWindow::IDC_HELP));
        if (!RealInput::WaitFor([&] { return window->HelpVisible() && window->HelpTopics()->IsShownOnScreen(); }))
            return found.push_back("the help row does not show");
        GridControl& grid = window->View(0)->Grid();
        for (int col = 1; col < std::min(grid.GetCols(), 7); ++col) {
            const std::string anchor = ExpectedAnchor(MakeRID(col, 625, grid.GetId()));
            if (anchor.empty()) {
                found.push_back("column " + std::to_string(col) + " has no section");
                continue;
            }
            RealInput::ClickCell(grid, grid.GetFixedRows(), col);
            auto shown = [&] { return window->HelpTopics()->View()->GetOpenedAnchor().utf8_string(); };
            if (!RealInput::WaitFor([&] { return shown() == anchor; }))
                found.push_back("column " + std::to_string(col) + " shows #" + shown() + ", not #" + anchor);
        }
    });
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// F1 in the main window: on the channel grid's cells and on the panes'
// controls.
TEST_F(HelpCoverageTest, F1InTheMainWindowShowsTheSectionOfTheFocusedItem) {
    ASSERT_NO_FATAL_FAILURE(OpenWithHelp());
    GridControl* grid = frame->MainView()->ChannelGrid();
    ASSERT_TRUE(grid);
    for (int col : {0, 3, ChannelGridCells::Col::RxFrequency, ChannelGridCells::Col::Squelch}) {
        RealInput::ClickCell(*grid, grid->GetFixedRows(), col);
        ASSERT_TRUE(RealInput::WaitFor([&] { return grid->GetCol() == col; })) << col;
        std::string shown;
        EXPECT_TRUE(F1ShowsSection(nullptr, MakeRID(col, ChannelGridCells::DialogId,
                                                                  ChannelGridCells::GridControlId), shown))
            << "column " << col << ": " << shown;
        // The help window must not cover the next cell.
        CloseHelpWindow();
    }
    int pressed = 0;
    for (auto [control, rid] : Sample(frame, &MainWindowF1Rid)) {
        std::string shown;
        ++pressed;
        EXPECT_TRUE(F1ShowsSection(control, rid, shown)) << "RID " << rid << " shows " << shown;
    }
    EXPECT_GT(pressed, 0);
    for (const std::string& fault : ListsWithoutFocus(frame)) ADD_FAILURE() << fault;
    if (HelpViewer* viewer = HelpViewer::Current()) viewer->Destroy();
}

// The help pane follows the keyboard through the channel grid: each column
// shows its own section, and the time from the key to the pane's paint is
// logged.
TEST_F(HelpCoverageTest, TheHelpPaneFollowsTheFocusThroughTheChannelGrid) {
    WriteProfileInt("HelpScreen", "Visible", 1);
    ASSERT_NO_FATAL_FAILURE(OpenWithHelp());
    auto* help = dynamic_cast<HelpTopicsPane*>(frame->MainView()->HelpPane());
    GridControl* grid = frame->MainView()->ChannelGrid();
    ASSERT_TRUE(help && grid);
    ASSERT_TRUE(RealInput::WaitFor([&] { return help->IsShownOnScreen(); }));

    using Clock = std::chrono::steady_clock;
    // The view paints on after the test, while the fixture takes the window
    // down: the handler keeps what it writes alive itself.
    const auto paintedAt = std::make_shared<Clock::time_point>();
    Clock::time_point& painted = *paintedAt;
    help->View()->Bind(wxEVT_PAINT, [paintedAt](wxPaintEvent& event) {
        *paintedAt = Clock::now();
        event.Skip();
    });
    RealInput::ClickCell(*grid, grid->GetFixedRows(), 0);
    ASSERT_TRUE(RealInput::WaitFor([&] { return grid->GetCol() == 0; }));
    std::vector<double> ms;
    int col = 0, checked = 0;
    wxUIActionSimulator sim;
    while (checked < 12) {
        const int before = col;
        painted = {};
        const auto pressed = Clock::now();
        sim.Char(WXK_RIGHT);
        if (!RealInput::WaitFor([&] { return grid->GetCol() != before; }, 1500)) break;
        col = grid->GetCol();
        const std::string anchor = ExpectedAnchor(MakeRID(col, ChannelGridCells::DialogId, ChannelGridCells::GridControlId));
        ASSERT_FALSE(anchor.empty()) << col;
        EXPECT_TRUE(RealInput::WaitFor([&] {
            return help->View()->GetOpenedAnchor().utf8_string() == anchor && painted != Clock::time_point{};
        })) << "column " << col << " shows " << help->View()->GetOpenedPage() << " #" << help->View()->GetOpenedAnchor();
        if (painted != Clock::time_point{})
            ms.push_back(std::chrono::duration<double, std::milli>(painted - pressed).count());
        ++checked;
    }
    EXPECT_GE(checked, 8);
    ASSERT_FALSE(ms.empty());
    std::sort(ms.begin(), ms.end());
    std::printf("help pane: key to paint over %zu columns: median %.1f ms, slowest %.1f ms\n", ms.size(),
                ms[ms.size() / 2], ms.back());
}

}  // namespace
