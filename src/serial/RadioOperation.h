#pragma once
// The radio operations the runner (OperationRunner) offers, and the
// request that asks it for one. An operation keeps its number: results,
// logs and tests name operations by it.
#include "image/CloneImage.h"
#include "image/ImageChoices.h"
#include "serial/RadioItems.h"

enum class RadioOperation : int {
    Upload = 0,                    // reads the radio into the image
    Download = 1,                  // writes the image into the radio
    AlignmentRead = 8,             // reads with alignment backup, then loads the specification's channels
    AlignmentWrite = 9,            // the radio's channels back from the backup with the tuned alignment
    AlignmentRestore = 10,         // the backup's alignment and channels back
    RadioDataRecovery = 11,        // repairs the first damaged area of the radio's data
    AdjReturn = 12,                // the tuned alignment block back to the factory copy
    AlignItemsWithPage14 = 19,     // the alignment items of one alignment dialog, with flash page 14,
    AlignItemsWithReference = 20,  // the same for the reference-frequency dialog,
    AlignItems = 21,               // and without page 14; all three over an open alignment connection
};

inline constexpr int Number(RadioOperation operation) {
    return static_cast<int>(operation);
}

// How Upload and Download use the programming connection.
enum class Continuation {
    // They start it (power-on), end it and report their result.
    None,
    // An operation in progress holds it open: no power-on, no closing, no
    // result and no view close.
    Continued,
    // The same, and Upload does not ask for the radio's password again.
    ContinuedNoPassword,
};

// One radio operation, asked of the runner. It is never made without the
// image the operation works on: the operation changes that image only when
// it succeeds (the repairs of the radio never change it).
struct OperationRequest {
    OperationRequest(RadioOperation op, CloneImage& working) : operation(op), image(working) {}

    RadioOperation operation;
    CloneImage& image;
    // The document's programming password: when it is the radio's, the radio
    // is not asked for. None known unless given.
    RadioItems::Password password;
    // Upload and Download inside another operation; the runner itself only
    // starts operations that begin their own connection.
    Continuation continuation = Continuation::None;
    struct Options {
        // The write of an alignment backup (the recovery after a failed
        // alignment): a radio whose default data file is not the image's is
        // written only after the user's OK.
        bool recovery = false;
        // The unattended ship mode has applied a model information file: the
        // write also covers the serial-number and alignment word ranges.
        bool unattendedPrepared = false;
        // The document's choice, per MDC1200 system, of whose primary id the
        // radio keeps.
        Mdc1200OverWrite mdc1200OverWrite{};
    } options;
};
