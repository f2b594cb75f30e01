// An empty source for targets that need one: a library whose sources all
// moved to its window-free part, and the test programs' precompiled headers.
