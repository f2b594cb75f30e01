#pragma once
// An item's accessor pair (ItemMap::GetX and ItemMap::SetX) as the getter and
// setter a page binds a combo box or check box with: the page reads and writes
// the stored value as it is, in the control's signed value type.
#include <cstdint>
#include <utility>

#include "image/CloneImage.h"
#include "settings/SettingsPage.h"

namespace Settings {

using ItemRead = std::uint32_t (*)(const CloneImage&);
using ItemWrite = int (*)(CloneImage&, std::uint32_t);

template <ItemRead Get, ItemWrite Set>
struct ItemBinding {
    static std::int32_t Read(const CloneImage& image) { return static_cast<std::int32_t>(Get(image)); }
    static void Write(CloneImage& image, std::int32_t value) { Set(image, static_cast<std::uint32_t>(value)); }
};

template <ItemRead Get, ItemWrite Set>
void BindItem(Getter& get, Setter& set) {
    get = &ItemBinding<Get, Set>::Read;
    set = &ItemBinding<Get, Set>::Write;
}

template <ItemRead Get, ItemWrite Set>
std::pair<Getter, Setter> ItemAccess() {
    return {&ItemBinding<Get, Set>::Read, &ItemBinding<Get, Set>::Write};
}

}  // namespace Settings
