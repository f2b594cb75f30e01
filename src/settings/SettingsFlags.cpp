/*
 * Hands out one process-lifetime int, initially zero, by reference.
 */
#include "settings/SettingsFlags.h"

namespace Settings {

int& SerialStepFlag() {
    static int flag = 0;
    return flag;
}

}  // namespace Settings
