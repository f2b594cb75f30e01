#pragma once
// What is per program, not per image, that the other window folders read:
// the modes, the radio-link settings read at start-up, the ship-mode folder
// options and the data file named on the command line. What belongs to the
// open image lives in the document (ImageDocument).
#include <string>

namespace AppState {

// 0 normal, 1 "(E)", 2 "(M)", 3 "(SP)", 4 the unattended factory/ship mode.
int& AppMode();
// 0 normal, 1 "Engineer Mode", 2 "Manufacture Mode".
int& ServiceMode();

struct RadioLink {
    std::string port;   // device path; empty when none is configured
    int cableType = 1;  // 1 none, 2 "QLV-10", 3 "QLV-10/S", 4 "QLV-12"
    int baudRate = 38400;
    // Whether the user kept a rate (Configure's OK); until then the rate in
    // force is the one the port's cable takes (PortConfiguration::UnchosenRate).
    bool rateChosen = true;
    int RateInForce() const;
};
RadioLink& Link();

// The ship mode's folder options; ModelInfoFolder and ResultFolder end in a
// separator when not empty.
struct FolderOptions {
    std::string cxx, html, modelInfo, result;
};
FolderOptions& Folders();

// The data file named on the command line (empty when none): the ship mode
// starts its sequence only with one and reopens it after a failed write.
std::string& CommandLineDataFile();

}  // namespace AppState
