// The marks of ticked check boxes and chosen radio buttons, drawn from the
// theme's pre-rendered pictures: they look as the theme's own, their style
// sheet outranks the theme, and they give way under another theme.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "WinTestUtil.h"
#include "ui/CheckMarks.h"

namespace {

TEST(CheckMarks, ThemeInUseAndWhetherThePicturesFit) {
    struct Case {
        const char* variable;  // GTK_THEME, null when unset
        const char* setting;   // gtk-theme-name
        const char* theme;
        int scale;
        bool fit;
    };
    const Case cases[] = {
        {nullptr, "Adwaita", "Adwaita", 1, true},
        {"", "Adwaita", "Adwaita", 1, true},
        {"Adwaita:dark", "HighContrast", "Adwaita", 1, true},
        {nullptr, "Adwaita-dark", "Adwaita-dark", 1, true},
        {"HighContrast", "Adwaita", "HighContrast", 1, false},
        {":dark", "Adwaita", "Adwaita", 1, true},
        {nullptr, "Adwaita", "Adwaita", 2, false},
        {nullptr, "Yaru", "Yaru", 1, false},
        {nullptr, "", "", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable ? c.variable : "(unset)") + " / " + c.setting);
        const std::string theme = CheckMarks::ThemeInUse(c.variable, c.setting);
        EXPECT_EQ(theme, c.theme);
        EXPECT_EQ(CheckMarks::PicturesFit(theme, c.scale), c.fit);
    }
}

// Switches GTK's animations off for a test's life: a changed style would
// otherwise reach the screen in steps.
struct NoAnimations {
    GtkSettings* settings = gtk_settings_get_default();
    gboolean was = TRUE;
    NoAnimations() {
        g_object_get(settings, "gtk-enable-animations", &was, nullptr);
        g_object_set(settings, "gtk-enable-animations", FALSE, nullptr);
    }
    ~NoAnimations() { g_object_set(settings, "gtk-enable-animations", was, nullptr); }
};

// The frame's pixels as the X server has them, once GTK has laid it out and
// painted it again.
GdkPixbuf* Painted(wxWindow* frame) {
    WaitToolkitLayout(frame);
    GdkWindow* window = gtk_widget_get_window(frame->GetHandle());
    return gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
}

// The largest difference of one channel of one pixel; nullopt when the sizes differ.
std::optional<int> LargestDifference(GdkPixbuf* a, GdkPixbuf* b) {
    const int width = gdk_pixbuf_get_width(a), height = gdk_pixbuf_get_height(a);
    if (width != gdk_pixbuf_get_width(b) || height != gdk_pixbuf_get_height(b) ||
        gdk_pixbuf_get_n_channels(a) != gdk_pixbuf_get_n_channels(b))
        return std::nullopt;
    const int channels = gdk_pixbuf_get_n_channels(a);
    int largest = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                const int one = gdk_pixbuf_get_pixels(a)[y * gdk_pixbuf_get_rowstride(a) + x * channels + c];
                const int two = gdk_pixbuf_get_pixels(b)[y * gdk_pixbuf_get_rowstride(b) + x * channels + c];
                largest = std::max(largest, std::abs(one - two));
            }
    return largest;
}

// Ticked, disabled, undecided and chosen boxes look the same with the
// pre-rendered marks as with the theme's own rules, which draw them from the
// SVG pictures; a toolkit whose pictures drifted from its drawings fails here.
TEST(CheckMarksWin, LookAsTheThemeDrawsThem) {
    ASSERT_TRUE(CheckMarks::InForce());
    NoAnimations still;
    TestFrame f;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* ticked = new wxCheckBox(f.frame, wxID_ANY, "Ticked");
    ticked->SetValue(true);
    auto* disabled = new wxCheckBox(f.frame, wxID_ANY, "Disabled");
    disabled->SetValue(true);
    disabled->Disable();
    auto* undecided = new wxCheckBox(f.frame, wxID_ANY, "Undecided", wxDefaultPosition, wxDefaultSize, wxCHK_3STATE);
    undecided->Set3StateValue(wxCHK_UNDETERMINED);
    auto* chosen = new wxRadioButton(f.frame, wxID_ANY, "Chosen", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    chosen->SetValue(true);
    auto* other = new wxRadioButton(f.frame, wxID_ANY, "Disabled and chosen", wxDefaultPosition, wxDefaultSize,
                                    wxRB_GROUP);
    other->SetValue(true);
    other->Disable();
    for (wxWindow* box : {static_cast<wxWindow*>(ticked), static_cast<wxWindow*>(disabled),
                          static_cast<wxWindow*>(undecided), static_cast<wxWindow*>(chosen),
                          static_cast<wxWindow*>(other)})
        sizer->Add(box, 0, wxALL, 4);
    f.frame->SetSizer(sizer);
    f.frame->Layout();
    GdkPixbuf* pictures = Painted(f.frame);

    // The theme's own rules, above the pictures' sheet.
    const std::string assets = "url(\"resource:///org/gtk/libgtk/theme/Adwaita/assets/";
    const auto rule = [&assets](const char* selector, const char* mark) {
        return std::string(selector) + " { -gtk-icon-source: image(-gtk-recolor(" + assets + mark +
               ".svg\")), -gtk-recolor(" + assets + mark + ".symbolic.png\"))); }\n";
    };
    const std::string theme = rule("check:checked", "check-symbolic") + rule("check:indeterminate", "dash-symbolic") +
                              rule("radio:checked", "bullet-symbolic") + rule("radio:indeterminate", "dash-symbolic");
    GtkCssProvider* drawn = gtk_css_provider_new();
    ASSERT_TRUE(gtk_css_provider_load_from_data(drawn, theme.c_str(), -1, nullptr));
    GdkScreen* screen = gdk_screen_get_default();
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(drawn),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    GdkPixbuf* drawings = Painted(f.frame);
    gtk_style_context_remove_provider_for_screen(screen, GTK_STYLE_PROVIDER(drawn));
    g_object_unref(drawn);

    ASSERT_TRUE(pictures && drawings);
    const auto difference = LargestDifference(pictures, drawings);
    ASSERT_TRUE(difference.has_value());
    // A translucent colour (the disabled marks) rounds a level or two of 255 apart.
    EXPECT_LE(*difference, 2);
    g_object_unref(pictures);
    g_object_unref(drawings);
}

// Red pixels in the frame's picture.
int RedPixels(GdkPixbuf* shot) {
    const int channels = gdk_pixbuf_get_n_channels(shot), stride = gdk_pixbuf_get_rowstride(shot);
    int red = 0;
    for (int y = 0; y < gdk_pixbuf_get_height(shot); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(shot); ++x) {
            const guchar* p = gdk_pixbuf_get_pixels(shot) + y * stride + x * channels;
            if (p[0] > 200 && p[1] < 60 && p[2] < 60) ++red;
        }
    return red;
}

// A style sheet at the marks' priority outranks the theme's rules for the
// same box: under the theme, the marks would never be used.
TEST(CheckMarksWin, SheetAtTheirPriorityOutranksTheTheme) {
    NoAnimations still;
    TestFrame f;
    auto* box = new wxCheckBox(f.frame, wxID_ANY, "Ticked");
    box->SetValue(true);
    GdkPixbuf* before = Painted(f.frame);

    GtkCssProvider* red = gtk_css_provider_new();
    ASSERT_TRUE(gtk_css_provider_load_from_data(
        red, "check, check:checked { background-image: none; background-color: rgb(255, 0, 0); }", -1, nullptr));
    GdkScreen* screen = gdk_screen_get_default();
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(red),
                                              static_cast<guint>(CheckMarks::Priority()));
    GdkPixbuf* after = Painted(f.frame);
    gtk_style_context_remove_provider_for_screen(screen, GTK_STYLE_PROVIDER(red));
    g_object_unref(red);

    ASSERT_TRUE(before && after);
    EXPECT_EQ(RedPixels(before), 0);
    EXPECT_GE(RedPixels(after), 50) << "the theme's box stayed: the sheet is under the theme";
    g_object_unref(before);
    g_object_unref(after);
}

// Under another theme GTK draws the marks its own way; back on Adwaita the
// pictures are in force again.
TEST(CheckMarksWin, GiveWayUnderAnotherTheme) {
    const char* variable = std::getenv("GTK_THEME");
    if (variable && *variable) GTEST_SKIP() << "GTK_THEME names the theme: " << variable;
    ASSERT_TRUE(CheckMarks::InForce()) << "the test display has Adwaita at scale 1";
    GtkSettings* settings = gtk_settings_get_default();
    gchar* was = nullptr;
    g_object_get(settings, "gtk-theme-name", &was, nullptr);

    g_object_set(settings, "gtk-theme-name", "HighContrast", nullptr);
    ProcessQueued();
    EXPECT_FALSE(CheckMarks::InForce());
    g_object_set(settings, "gtk-theme-name", was, nullptr);
    ProcessQueued();
    EXPECT_TRUE(CheckMarks::InForce());
    g_free(was);
}

}  // namespace
