// Included at the end of a test source that includes Xlib: its macros (None,
// True, Status ...) would otherwise reach the sources compiled after it in
// the same batch, where they break enumerators and constants of those names.
// No include guard: each such source ends with it.
#undef None
#undef Bool
#undef Status
#undef True
#undef False
#undef Success
#undef Always
#undef CurrentTime
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut
#undef Expose
#undef DestroyAll
