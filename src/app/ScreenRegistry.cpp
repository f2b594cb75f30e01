/*
 * Holds the functions that open screens in one registry for the whole program, filled at start-up
 * and looked up when a command or pane needs one. Registering again under the same key or slot
 * replaces the earlier function, and an empty function counts as not registered. Accessors such as
 * Print return references into the registry, so a caller has to test for an empty function before
 * calling.
 */
#include "app/ScreenRegistry.h"

#include <algorithm>
#include <map>

namespace Screens {

namespace {

struct Registry {
    std::map<int, Dialog> dialogs;
    PlainDialog configure;
    VisibleItemsDialog visibleItems;
    ImageDialog imageEditor;
    PrintCommand print;
    std::map<int, MiddlePaneEntry> middlePanes;
    SidePanes side;
    RadioLink radio;
    ShipMode ship;
};

// Built on the first call, so a registration made during static initialisation of another file
// still finds it ready.
Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterDialog(int commandId, Dialog dialog) {
    Get().dialogs[commandId] = std::move(dialog);
}

void RegisterDialog(int commandId, ImageDialog dialog) {
    // Wrapping an empty function would give a non-empty lambda, which HasDialog would report as a
    // screen and which would throw when run.
    if (!dialog) {
        RegisterDialog(commandId, Dialog{});
        return;
    }
    RegisterDialog(commandId, [dialog = std::move(dialog)](wxWindow* parent, CloneImage& working,
                                                           ImageChoices&) { return dialog(parent, working); });
}

bool HasDialog(int commandId) {
    const auto it = Get().dialogs.find(commandId);
    return it != Get().dialogs.end() && it->second;
}

std::vector<int> DialogIds() {
    std::vector<int> ids;
    for (const auto& [id, dialog] : Get().dialogs)
        if (dialog) ids.push_back(id);
    return ids;
}

bool RunDialog(int commandId, wxWindow* parent, CloneImage& working, ImageChoices& choices) {
    // The check also keeps the [] below from adding an empty entry for an unknown id.
    if (!HasDialog(commandId)) return false;
    // A copy of the function, so a dialog may register screens while it runs.
    const Dialog dialog = Get().dialogs[commandId];
    return dialog(parent, working, choices);
}

void RegisterConfigure(PlainDialog dialog) {
    Get().configure = std::move(dialog);
}
bool HasConfigure() {
    return static_cast<bool>(Get().configure);
}
bool RunConfigure(wxWindow* parent) {
    // Copied for the same reason as in RunDialog; an empty function gives false.
    const PlainDialog dialog = Get().configure;
    return dialog && dialog(parent);
}

void RegisterVisibleItems(VisibleItemsDialog dialog) {
    Get().visibleItems = std::move(dialog);
}
const VisibleItemsDialog& VisibleItems() {
    return Get().visibleItems;
}

void RegisterImageEditor(ImageDialog dialog) {
    Get().imageEditor = std::move(dialog);
}
const ImageDialog& ImageEditor() {
    return Get().imageEditor;
}

void RegisterPrint(PrintCommand command) {
    Get().print = std::move(command);
}
const PrintCommand& Print() {
    return Get().print;
}

void RegisterMiddlePane(int paneKind, int templateId, PaneFactory factory) {
    Get().middlePanes[paneKind] = MiddlePaneEntry{templateId, std::move(factory)};
}

const MiddlePaneEntry* MiddlePane(int paneKind) {
    const auto it = Get().middlePanes.find(paneKind);
    // The pointer stays valid while other kinds are added, since map nodes do not move, but not
    // after ClearAll.
    return it != Get().middlePanes.end() && it->second.make ? &it->second : nullptr;
}

std::vector<int> MiddlePaneKinds() {
    std::vector<int> kinds;
    for (const auto& [kind, entry] : Get().middlePanes)
        if (entry.make) kinds.push_back(kind);
    return kinds;
}

void RegisterSidePanes(SidePanes panes) {
    Get().side = std::move(panes);
}
const SidePanes& Side() {
    return Get().side;
}

// Replaces the whole link, so to add an operation, copy Radio(), extend the copy and register it.
void RegisterRadioLink(RadioLink link) {
    Get().radio = std::move(link);
}
const RadioLink& Radio() {
    return Get().radio;
}

bool HasRadioOperation(RadioOperation operation) {
    const RadioLink& link = Get().radio;
    // Without a progress view no operation is offered, listed or not.
    if (!link.makeView) return false;
    if (operation == RadioOperation::Upload || operation == RadioOperation::Download) return true;
    return std::find(link.extraOperations.begin(), link.extraOperations.end(), operation) !=
           link.extraOperations.end();
}

void RegisterShipMode(ShipMode ship) {
    Get().ship = std::move(ship);
}
const ShipMode& Ship() {
    return Get().ship;
}

void ClearAll() {
    Get() = Registry{};
}

}  // namespace Screens
