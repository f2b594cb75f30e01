#include "app/PardexApp.h"

wxIMPLEMENT_APP_NO_MAIN(PardexApp);

// The command line is read before the toolkit starts: the usage text and a
// wrong option need no display.
int main(int argc, char** argv) {
    if (const auto code = PardexApp::CheckCommandLine(argc, argv)) return *code;
    return wxEntry(argc, argv);
}
