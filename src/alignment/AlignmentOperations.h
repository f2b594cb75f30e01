#pragma once
// The alignment data operations of the radio link, run by the operation
// runner (OperationRunner) behind its progress view:
//   8  alignment read: reads the whole radio, saves the backup file, and
//      loads the specification file's channels into the radio, which stays
//      in its alignment connection;
//   9  alignment write: gives the radio its own channels back from the
//      backup together with the tuned alignment;
//   10 alignment restore: puts the backup's alignment and channels back;
//   19, 20, 21: the alignment items of one alignment dialog (19 and 20 with
//      flash page 14) into a radio in its alignment connection.
// Every write goes between the completion markers: until it has finished,
// the radio's word 511 reads FF FF, and a failed write says so.
#include <string>

#include "image/CloneImage.h"
#include "serial/RadioOperation.h"
#include "serial/TransferList.h"

class OperationView;
class RadioCommands;
class OperationRunner;

namespace AlignmentOperations {

inline constexpr int ResultCompleted = 38;  // "Alignment is completed!"
inline constexpr int ResultNoChannel = 14;  // "There is no enable CH."
inline constexpr int TitleAlignment = 6;

inline constexpr int RidSpecMissing = 33055;
inline constexpr const char* TextSpecMissing =
    "File Not Found!\nThere is no corresponding alignment file.\nUpdate the Pardex PC programming software.";

// Adds operations 8, 9, 10, 19, 20 and 21 to the runner (once, at start-up).
void Register();

// The operations themselves, on the request's image. They change the image
// only when they succeed. Operation 8 leaves its backup file's name (without
// folder) as the runner's status text; operations 9 and 10, given that name
// as the runner's status text, name the backup when they fail.
bool AlignmentRead(OperationRunner& runner, const OperationRequest& request);
bool AlignmentWrite(OperationRunner& runner, const OperationRequest& request);
bool AlignmentRestore(OperationRunner& runner, const OperationRequest& request);
bool AlignItemsWrite(OperationRunner& runner, const OperationRequest& request);

// Runs operation 19, 20 or 21 on `image` over the alignment dialogs' shared
// command object; true when it succeeded.
bool RunAlignItemsWrite(RadioOperation operation, CloneImage& image, RadioCommands& shared,
                        OperationView& view);

// The image operation 8 writes: the specification's channels and settings
// merged with the radio's own hardware page and alignment. `radio` takes the
// specification's channel pages (0-7) on the way.
CloneImage MergeSpecification(CloneImage& radio, CloneImage spec);

// What each operation writes.
TransferList::Lists WriteLists(RadioOperation operation);

}  // namespace AlignmentOperations
