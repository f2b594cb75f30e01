// Found first on the include path of the window-free libraries that may use
// wxWidgets' base and XML libraries: every wxWidgets header of the display
// libraries reaches "wx/gdicmn.h" or "wx/colour.h", so any of them stops the
// build here.
#error "this library is window-free: it may not include a wxWidgets window header"
