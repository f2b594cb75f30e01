#pragma once
// What the settings tests do to a page model as the user does it in the
// dialog: pick a listed row, press OK, and read back what was written.
#include <gtest/gtest.h>

#include <string>

#include "image/CloneImage.h"
#include "settings/SettingsPage.h"

namespace SettingsTest {

// The image `page` writes over a copy of `image`.
inline CloneImage SavedBy(Settings::SettingsPage& page, const CloneImage& image) {
    CloneImage saved = image;
    page.Save(saved);
    return saved;
}

// The image OK writes over a copy of `image`; OK must pass its checks.
inline CloneImage ConfirmedBy(Settings::SettingsDialogModel& dialog, const CloneImage& image) {
    CloneImage saved = image;
    EXPECT_TRUE(dialog.Confirm(saved));
    return saved;
}

// OK as the dialog runs it on one page: the check, then the save.
inline bool Ok(Settings::SettingsPage& page, CloneImage& saved) {
    if (!page.Validate()) return false;
    page.Save(saved);
    return true;
}

// Whether a pick is told to the page, so that its dependent rules run.
enum class Tell { Page, Nobody };

// Selects the row of combo box `id` that reads `text`.
inline void Pick(Settings::SettingsPage& page, int id, const std::string& text, Tell tell) {
    const auto& rows = page.Form().Find(id)->rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].text == text) {
            page.Form().SelectIndex(id, static_cast<int>(i));
            if (tell == Tell::Page) page.Changed(id);
            return;
        }
    FAIL() << "no row " << text << " in " << id;
}

}  // namespace SettingsTest
