#pragma once
// The marks inside ticked check boxes and chosen radio buttons.
//
// GTK 3's built-in Adwaita theme draws them from small SVG pictures that it
// recolours to the box's text colour, and it reads and renders the SVG anew
// (through librsvg, about 14 million instructions) each time a box's style is
// worked out: a dialog with 16 ticked boxes spent half of its opening there.
// The theme ships each mark rendered at its drawn size as well, as a symbolic
// PNG (its own fallback), which recolours the same way, paints the same
// pixels at scale 1 and costs a small fraction of that.
#include <string>

namespace CheckMarks {

// From now on, while the theme in use is the built-in Adwaita (light or dark)
// and every monitor has scale 1, marks are drawn from the pre-rendered
// pictures; under another theme or at a larger scale, where the pictures
// would be enlarged, GTK draws them its own way. Follows changes of theme and
// of monitors. Calling it again changes nothing.
void UsePrerendered();

// Whether the pre-rendered marks are in force now.
bool InForce();

// The priority of their style sheet among GTK's style providers: just above
// the theme (which GTK 3 adds at the settings' priority), under the
// program's and the user's own style sheets.
int Priority();

// The name of the theme GTK draws with: GTK_THEME's (`gtkThemeVariable`,
// null when unset), without its ":variant", when it names one; otherwise the
// "gtk-theme-name" setting.
std::string ThemeInUse(const char* gtkThemeVariable, const std::string& setting);

// Whether the pictures fit: the theme is Adwaita or Adwaita-dark and the
// largest monitor scale is 1.
bool PicturesFit(const std::string& theme, int largestScale);

}  // namespace CheckMarks
