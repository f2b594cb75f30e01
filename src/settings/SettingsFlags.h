#pragma once
// A program-wide flag of the settings dialogs (what they keep for the open
// image is the document's: ImageChoices).
namespace Settings {

// The ship automation's serial step: the Marketing dialog then asks only
// for the serial number.
int& SerialStepFlag();

}  // namespace Settings
