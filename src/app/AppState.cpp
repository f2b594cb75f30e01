/*
 * Keeps the process-wide state in function-local statics, made on the first call; callers get
 * references, so an assignment through one is seen by the next reader.
 */
#include "app/AppState.h"

#include "serial/PortConfiguration.h"

namespace AppState {

int& AppMode() {
    static int mode = 0;
    return mode;
}

int& ServiceMode() {
    static int mode = 0;
    return mode;
}

int RadioLink::RateInForce() const {
    return rateChosen ? baudRate : PortConfiguration::UnchosenRate(cableType, baudRate);
}

RadioLink& Link() {
    static RadioLink link;
    return link;
}

FolderOptions& Folders() {
    static FolderOptions folders;
    return folders;
}

std::string& CommandLineDataFile() {
    static std::string file;
    return file;
}

}  // namespace AppState
