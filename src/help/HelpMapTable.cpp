// The RID-to-topic table of the help file's index, generated with the help
// file from data/help: the pairs that keep topics of their own first, then
// one pair per screen and one per control and grid column of every screen.
#include "help/HelpMap.h"

namespace {
constexpr HelpTopicRow kRows[] = {
#include "HelpMapRows.inc"
};
}  // namespace

std::span<const HelpTopicRow> HelpTopicTable() {
    return kRows;
}
