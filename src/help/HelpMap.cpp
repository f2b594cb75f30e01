/*
 * Turns a RID into a place in the help file. A sorted table answers lookups by binary search, and
 * a RID without a topic falls back to the topic of its dialog. The functions in Help apply this to
 * one process-wide map and file path; until a path is set, every location comes out empty.
 */
#include "help/HelpMap.h"

#include <algorithm>

#include "language/Language.h"

namespace {
bool ByRid(const HelpTopicRow& a, const HelpTopicRow& b) {
    return a.rid < b.rid;
}
}  // namespace

void HelpMap::Build(std::span<const HelpTopicRow> rows) {
    rows_.assign(rows.begin(), rows.end());
    // The stable sort keeps the rows of one RID in the table's order, and
    // the first of them stays.
    std::stable_sort(rows_.begin(), rows_.end(), ByRid);
    // Unique drops only neighbours, so it relies on the sort: rows 7/a, 3/b, 7/c end as 3/b, 7/a.
    rows_.erase(std::unique(rows_.begin(), rows_.end(),
                            [](const HelpTopicRow& a, const HelpTopicRow& b) { return a.rid == b.rid; }),
                rows_.end());
}

const HelpTopicRow* HelpMap::Find(int rid) const {
    // The null topic is just a probe, since ByRid compares nothing but the RID.
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), HelpTopicRow{rid, nullptr}, ByRid);
    return it != rows_.end() && it->rid == rid ? &*it : nullptr;
}

std::optional<std::string> HelpMap::Topic(int rid) const {
    const HelpTopicRow* row = Find(rid);
    // A row with a null topic counts for Has but yields none here, so LocateTopic goes on to the
    // dialog's.
    if (!row || !row->topic) return std::nullopt;
    return std::string(row->topic);
}

HelpLocation LocateTopic(const HelpMap& map, const std::filesystem::path& helpFile, int rid, int dialogId) {
    if (helpFile.empty()) return {};
    std::optional<std::string> topic = map.Topic(rid);
    if (!topic) topic = map.Topic(MakeRID(0, dialogId, 0));
    if (!topic) return {};
    return {helpFile, *topic};
}

int ContextHelpRID(const HelpMap& map, int dialogId, int focusedId, int sub) {
    const int dialogRid = MakeRID(0, dialogId, 0);
    if (focusedId <= 0) return dialogRid;
    const int controlRid = MakeRID(sub, dialogId, focusedId);
    return map.Has(controlRid) ? controlRid : dialogRid;
}

namespace Help {

namespace {
std::filesystem::path& FilePath() {
    static std::filesystem::path path;
    return path;
}
HelpMap& Storage() {
    static HelpMap map;
    return map;
}
}  // namespace

HelpMap& Map() {
    // Emptiness is the only sign of an unbuilt map, so after UseTopicRows with no rows the next
    // call loads the program's table.
    if (Storage().Empty()) Storage().Build(HelpTopicTable());
    return Storage();
}

void UseTopicRows(std::span<const HelpTopicRow> rows) {
    Storage() = HelpMap{};
    Storage().Build(rows);
}

bool HasHelpTopic(int rid) {
    return Map().Has(rid);
}

void SetHelpFilePath(const std::filesystem::path& path) {
    FilePath() = path;
}

const std::filesystem::path& HelpFilePath() {
    return FilePath();
}

HelpLocation BuildHelpLocation(int rid, int dialogId) {
    return LocateTopic(Map(), HelpFilePath(), rid, dialogId);
}

}  // namespace Help
