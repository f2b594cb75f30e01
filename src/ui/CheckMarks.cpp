/*
 * Installs or removes one screen-wide GTK style provider that points check and radio marks at
 * ready-made pictures. UsePrerendered hooks the theme and monitor signals once, and each signal
 * runs Refresh, which weighs theme, scale and available resources against the current state. That
 * state is the single pointer inForce, which InForce also reads. It is all plain static data
 * without locking, so it belongs on the GTK thread.
 */
#include "ui/CheckMarks.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>

namespace CheckMarks {

namespace {

constexpr const char* kAssets = "/org/gtk/libgtk/theme/Adwaita/assets/";
constexpr const char* kPictures[] = {"check-symbolic.symbolic.png", "dash-symbolic.symbolic.png",
                                     "bullet-symbolic.symbolic.png"};

// The theme's own rules with its fallback pictures, in the theme's order (an
// undecided box that is also ticked shows the dash).
std::string StyleSheet() {
    const struct {
        const char* node;
        const char* picture;
    } rules[] = {{"check:checked", kPictures[0]},
                 {"check:indeterminate", kPictures[1]},
                 {"radio:checked", kPictures[2]},
                 {"radio:indeterminate", kPictures[1]}};
    std::string sheet;
    for (const auto& rule : rules)
        sheet.append(rule.node)
            .append(" { -gtk-icon-source: -gtk-recolor(url(\"resource://")
            .append(kAssets)
            .append(rule.picture)
            .append("\")); }\n");
    return sheet;
}

// The provider in force on the default screen; null while GTK draws the marks its own way.
GtkCssProvider* inForce = nullptr;

// One missing picture is enough to give up the whole sheet, so marks of the two kinds are not
// mixed.
bool PicturesPresent() {
    for (const char* picture : kPictures)
        if (!g_resources_get_info((std::string(kAssets) + picture).c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr,
                                  nullptr, nullptr))
            return false;
    return true;
}

// Starts from 1, so a display that reports no monitors counts as unscaled.
int LargestScale(GdkScreen* screen) {
    GdkDisplay* display = gdk_screen_get_display(screen);
    int largest = 1;
    for (int i = 0, n = gdk_display_get_n_monitors(display); i < n; ++i)
        if (GdkMonitor* monitor = gdk_display_get_monitor(display, i))
            largest = std::max(largest, gdk_monitor_get_scale_factor(monitor));
    return largest;
}

std::string SettingTheme(GdkScreen* screen) {
    gchar* name = nullptr;
    // The property getter hands over a newly allocated string, hence the g_free after copying;
    // null becomes an empty name.
    g_object_get(gtk_settings_get_for_screen(screen), "gtk-theme-name", &name, nullptr);
    std::string theme = name ? name : "";
    g_free(name);
    return theme;
}

// Acts only where the wanted and the current state differ, so repeated signals neither stack
// providers nor release one twice.
void Refresh() {
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return;
    const bool fit =
        PicturesFit(ThemeInUse(std::getenv("GTK_THEME"), SettingTheme(screen)), LargestScale(screen)) &&
        PicturesPresent();
    if (fit && !inForce) {
        GtkCssProvider* provider = gtk_css_provider_new();
        const std::string sheet = StyleSheet();
        // On failure inForce stays null, and the next Refresh tries again.
        if (!gtk_css_provider_load_from_data(provider, sheet.c_str(), -1, nullptr)) {
            g_object_unref(provider);
            return;
        }
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  static_cast<guint>(Priority()));
        // Keeps the reference from gtk_css_provider_new; the removal branch below gives it back.
        inForce = provider;
    } else if (!fit && inForce) {
        gtk_style_context_remove_provider_for_screen(screen, GTK_STYLE_PROVIDER(inForce));
        g_object_unref(inForce);
        inForce = nullptr;
    }
}

}  // namespace

void UsePrerendered() {
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return;
    // Set only once a screen exists, so a call made before that does not use up the one chance to
    // connect.
    static bool following = false;
    if (!following) {
        following = true;
        // The plus turns each lambda into a plain function pointer for G_CALLBACK. That cast hides
        // the parameter list from the compiler, so it must match the signal's by hand.
        auto again = +[](GObject*, GParamSpec*, gpointer) { Refresh(); };
        auto changed = +[](GdkScreen*, gpointer) { Refresh(); };
        g_signal_connect(gtk_settings_get_for_screen(screen), "notify::gtk-theme-name", G_CALLBACK(again), nullptr);
        g_signal_connect(screen, "monitors-changed", G_CALLBACK(changed), nullptr);
    }
    Refresh();
}

bool InForce() { return inForce != nullptr; }

int Priority() { return GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1; }

std::string ThemeInUse(const char* gtkThemeVariable, const std::string& setting) {
    if (gtkThemeVariable && *gtkThemeVariable) {
        std::string name = gtkThemeVariable;
        // "Adwaita:dark" becomes "Adwaita"; ":dark" leaves nothing, and the setting decides.
        if (const auto colon = name.find(':'); colon != std::string::npos) name.erase(colon);
        if (!name.empty()) return name;
    }
    return setting;
}

bool PicturesFit(const std::string& theme, int largestScale) {
    return (theme == "Adwaita" || theme == "Adwaita-dark") && largestScale == 1;
}

}  // namespace CheckMarks
