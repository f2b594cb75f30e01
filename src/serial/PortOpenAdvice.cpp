/*
 * Turns the errno of a failed port open into text for the user, with the cause on the first line
 * and the remedy on the next. An empty port name is answered before the error is looked at, and a
 * permission error looks up the group owning the device node so that the suggested command names
 * it.
 */
#include "serial/PortOpenAdvice.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

// The group that owns the device node; "dialout" when it cannot be told.
std::string OwningGroup(const std::string& port) {
    struct stat st {};
    if (::stat(port.c_str(), &st) == 0) {
        // A group id without an entry gives null and falls through to the default name.
        if (const group* g = ::getgrgid(st.st_gid); g && g->gr_name && *g->gr_name) return g->gr_name;
    }
    return "dialout";
}

}  // namespace

std::string PortOpenAdvice(const std::string& port, int error) {
    if (port.empty()) return "No serial port is chosen.\nChoose the radio's port under File > Configure.";
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return port +
                   " does not exist.\nPlug in the programming cable, or choose its port under File > "
                   "Configure.";
        case EACCES:
        case EPERM: {
            const std::string group = OwningGroup(port);
            return "You have no permission to use " + port + ".\nAdd your user to the group \"" + group +
                   "\" that owns the port (for example: sudo usermod -aG " + group +
                   " $USER), then log out and log in again.";
        }
        case EBUSY:
            return port + " is in use by another program.\nClose that program, then try again.";
        default:
            return {};
    }
}
