#pragma once
// Reading the radio into an image (Upload, operation 0) and writing an image
// into the radio (Download, operation 1), with the checks around them. Both
// run on the runner's worker thread and report through its view.
//
// The caller's image changes only when the operation succeeds: a failed or
// cancelled operation leaves it exactly as it was.
#include <functional>

#include "image/CloneImage.h"
#include "serial/RadioOperation.h"
#include "serial/TransferList.h"

class OperationRunner;

namespace RadioTransfer {

// Reads every word entry, then every page, into `image` (word w at byte 2w,
// page p at (p+1) x 1,024), adding progress units as it goes.
bool ReadBlocks(OperationRunner& runner, CloneImage& image, const TransferList::Lists& lists);
// Writes the lists between the completion markers: word 511 = FF FF first,
// 5A A5 after everything else has been written.
bool WriteBlocks(OperationRunner& runner, const CloneImage& image, const TransferList::Lists& lists);
bool WriteBlocksNoMarker(OperationRunner& runner, const CloneImage& image,
                         const TransferList::Lists& lists);

// Upload's identity check of EEPROM words 0-5.
bool CheckRadioModel(OperationRunner& runner);
// The radio's band and frequency type equal the image's.
bool BandCheck(const CloneImage& radio, const CloneImage& image);
// The radio's frequency range covers the image's.
bool RangeCheck(const CloneImage& radio, const CloneImage& image);
// The radio's programming password: none, the document's digits, or asked.
bool CheckRadioPassword(OperationRunner& runner, const RadioItems::Password& document);

// The operations on `request.image`, with the request's continuation.
bool Upload(OperationRunner& runner, const OperationRequest& request);
// A recovery write (request.options.recovery) of an alignment backup into
// the very radio it was read from gives that radio back everything the
// alignment's read wrote into it: its own words 20-47 and 288-415 and flash
// page 14 as well as the channel pages every write sends. Into another radio
// it writes as any Download, keeping that radio's alignment.
bool Download(OperationRunner& runner, const OperationRequest& request);

// Told of a radio once a Download that began its own connection has written
// into it: the radio as read before the write (its header words 0-19 and
// page 8). The alignment retires that radio's backups then. Set once at
// start-up; none by default.
using WrittenHook = std::function<void(const CloneImage& radio)>;
void SetRadioWrittenHook(WrittenHook hook);

}  // namespace RadioTransfer
