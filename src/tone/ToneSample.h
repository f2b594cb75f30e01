#pragma once
// Plays a tone sample file of the "Tone_sample" folder on a player, telling
// the user when the file is missing, unreadable or the device cannot open.
#include <filesystem>
#include <memory>

#include "tone/SamplePlayer.h"

namespace ToneSample {
// A player whose output reports back on the event loop.
std::unique_ptr<SamplePlayer> MakePlayer();
// Loads and plays the file; pressed again on that file, pauses or resumes it.
void Play(SamplePlayer& player, const std::filesystem::path& path);
}  // namespace ToneSample
