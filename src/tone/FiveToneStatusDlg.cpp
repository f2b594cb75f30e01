/*
 * Builds the dialog that lists the status numbers 0 to 99 and renders the same numbers as a
 * two-table printout. MakeDialog creates one page object per block of 20 numbers, and both Edit
 * and the printout start from it, so captions and control numbers agree on screen and paper. The
 * pages share one rule table of alternating caption and tag entries, and the printout cuts its
 * rows out of that table by position. Page order and rule order therefore have to stay in step
 * with the arithmetic in RenderPage.
 */
#include "tone/FiveToneStatusDlg.h"

#include <array>

#include "language/Language.h"
#include "settings/SettingsDlg.h"
#include "settings/SettingsPrint.h"
#include "ui/Restriction.h"

using namespace Settings;

namespace {

constexpr PageControlSpec TagSpec(int row) {
    return {static_cast<std::uint32_t>(FiveToneStatusDlg::IDC_TAG0 + row), 8, 0, 0, EditKind::NameTag, 0};
}

// The caption and the tag of one status number share a state array, which
// puts them on one printed line; no state ever restricts them.
constexpr std::uint8_t kRowStates[FiveToneStatusDlg::RowsPerPage][15] = {};
// Rule 2 * i is the caption and rule 2 * i + 1 the tag of row i, so row 10 starts at rule 20.
// RenderPage steps into the table with the same factor of two.
constexpr auto kStatusRules = [] {
    std::array<ControlRuleRow, 2 * FiveToneStatusDlg::RowsPerPage + 1> rows{};
    for (int i = 0; i < FiveToneStatusDlg::RowsPerPage; ++i) {
        rows[static_cast<std::size_t>(2 * i)] = {FiveToneStatusDlg::IDC_CAPTION0 + i, 0, kRowStates[i]};
        rows[static_cast<std::size_t>(2 * i + 1)] = {FiveToneStatusDlg::IDC_TAG0 + i, 1, kRowStates[i]};
    }
    // The 41st entry ends the list, which is handed on as a bare pointer without a length.
    rows.back() = {-1, 0, nullptr};
    return rows;
}();

// Two tables of 50 status numbers, "(#0-49)" and "(#50-99)", each line the
// status caption and its tag; the third page is split between them.
class StatusPrint : public SettingsPrint {
  public:
    static constexpr int PerTable = 50, PerHalfPage = FiveToneStatusDlg::RowsPerPage / 2;

    explicit StatusPrint(const CloneImage& image) : SettingsPrint(FiveToneStatusDlg::MakeDialog(), image) {}

    std::string& RenderPage(std::string& out, PrintContext context) override {
        // Each call renders one table, counted by pass_: 0 gives 0-49 and 1 gives 50-99.
        if (pass_ > 1) {
            out += InvalidPageText;
            return out;
        }
        const int first = pass_ * PerTable;
        const std::string numbers =
            " (#" + std::to_string(first) + "-" + std::to_string(first + PerTable - 1) + ")";
        title_ = FiveToneStatusDlg::Caption + numbers;
        printTitle_ =
            LangTable::TranslateRow(MakeRID(0, FiveToneStatusDlg::IDD, 0), FiveToneStatusDlg::Caption) +
            numbers;
        HtmlTag table(out, "table", "width=\"100%\"");
        GridToHtml(out, context, 2);
        // Goes in tens because 50 is not a multiple of the 20 numbers on a page. Number 40 selects
        // page 2 from rule 0, and number 50 the same page from rule 20.
        for (int n = first; n < first + PerTable; n += PerHalfPage) {
            SettingsPage& page = SelectPage(static_cast<std::size_t>(n / FiveToneStatusDlg::RowsPerPage));
            const ControlRuleRow* rows = page.PrintRows() + 2 * (n % FiveToneStatusDlg::RowsPerPage);
            FormRowsHtml(out, context, 2, rows, 2 * PerHalfPage);
        }
        table.Close();
        ++pass_;
        return out;
    }
    // Empty until RenderPage has run, then the title of the table rendered last.
    std::string WindowText() const override { return title_; }
    std::string PrintTitle() const override { return printTitle_; }

  protected:
    PrintCache& ClassCache() override { return CacheOf<StatusPrint>(); }

  private:
    int pass_ = 0;
    std::string title_;
    std::string printTitle_;
};

}  // namespace

// With first 20, row 5 gives "2&5" and row 12 gives "32(&C)". Letters take over at row 10 because
// the last digits repeat there, which keeps the 20 mnemonics of a page distinct.
std::string FiveToneStatusDlg::RowCaption(int first, int row) {
    const int n = first + row;
    if (row >= 10) return std::to_string(n) + "(&" + static_cast<char>('A' + row - 10) + ")";
    if (n < 10) return "&" + std::to_string(n);
    return std::to_string(n / 10) + "&" + std::to_string(n % 10);
}

FiveToneStatusPage::FiveToneStatusPage(int first)
    : SettingsPage(
          FiveToneStatusDlg::IDD_PAGE,
          "#" + std::to_string(first) + "-" + std::to_string(first + FiveToneStatusDlg::RowsPerPage - 1)),
      first_(first) {}

void FiveToneStatusPage::Build() {
    SetRuleRows(kStatusRules.data());
    for (int row = 0; row < FiveToneStatusDlg::RowsPerPage; ++row)
        AddEdit(FiveToneStatusDlg::IDC_CAPTION0 + row, FiveToneStatusDlg::RowCaption(first_, row),
                TagSpec(row));
}

void FiveToneStatusPage::AfterRules() {
    // Nothing would keep a typed tag: the boxes are read-only.
    for (int row = 0; row < FiveToneStatusDlg::RowsPerPage; ++row)
        Form().Enable(FiveToneStatusDlg::IDC_TAG0 + row, false);
}

std::unique_ptr<SettingsDialogModel> FiveToneStatusDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    for (int p = 0; p < PageCount; ++p)
        pages.push_back(std::make_unique<FiveToneStatusPage>(p * RowsPerPage));
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, true}, std::move(pages));
}

bool FiveToneStatusDlg::Edit(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, MakeDialog());
}

std::unique_ptr<PrintableScreen> FiveToneStatusDlg::Print(const CloneImage& image) {
    return std::make_unique<StatusPrint>(image);
}
