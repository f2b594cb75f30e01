/*
 * Holds the one pointer, handed out by reference so callers can set it as well as read it.
 */
#include "alignment/AlignmentLink.h"

namespace AlignmentLink {

RadioCommands*& Shared() {
    static RadioCommands* shared = nullptr;
    return shared;
}

}  // namespace AlignmentLink
