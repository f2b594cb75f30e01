// The ALSA output loads the sound library itself when the first output is
// made; the program does not load it at start.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "tone/SamplePlayer.h"

namespace {

bool SoundLibraryLoaded() {
    void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

TEST(AlsaOutput, TheSoundLibraryIsLoadedWithTheFirstOutputAndOpenFailsOnlyWithAMessage) {
    EXPECT_FALSE(SoundLibraryLoaded()) << "nothing before the first output may load the sound library";

    auto output = MakeAlsaOutput(nullptr);
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(SoundLibraryLoaded());

    // A machine without a sound device refuses with a message; one with a
    // device opens it. Either way nothing is left open after Close.
    std::string error;
    const Wave::Format format;
    if (output->Open(format, error)) {
        EXPECT_TRUE(output->IsOpen());
        EXPECT_EQ(error, "");
    } else {
        EXPECT_FALSE(output->IsOpen());
        EXPECT_TRUE(error.rfind("No sound device can be opened: ", 0) == 0 ||
                    error.rfind("The sound device refuses the sample's format: ", 0) == 0)
            << error;
    }
    output->Close();
    EXPECT_FALSE(output->IsOpen());
}

}  // namespace
