/*
 * Connects the player to the application: its buffer reports go through the wxWidgets event loop,
 * and failures to load or open become warnings for the user.
 */
#include "tone/ToneSample.h"

#include <wx/app.h>

#include "language/Language.h"
#include "ui/MessageService.h"

namespace ToneSample {

std::unique_ptr<SamplePlayer> MakePlayer() {
    return std::make_unique<SamplePlayer>(MakeWaveOutput([](std::function<void()> f) {
        // CallAfter runs the report in a later pass of the event loop; without an application
        // object the report is dropped.
        if (wxTheApp) wxTheApp->CallAfter(std::move(f));
    }));
}

void Play(SamplePlayer& player, const std::filesystem::path& path) {
    // The same sample pressed again pauses it while it plays, and resumes it
    // once paused.
    const bool again = player.LoadedFile() == path && (player.IsPlaying() || player.IsPaused());
    if (!again) {
        switch (player.LoadWave(path)) {
            case SamplePlayer::Load::Ok:
                break;
            case SamplePlayer::Load::Missing:
                ShowMessage(GetRIDText(33062) + path.string(), {}, MsgStyle::Ok | MsgStyle::IconWarning);
                return;
            case SamplePlayer::Load::Invalid:
                ShowMessage(player.LoadError() + "\n" + path.string(), {},
                            MsgStyle::Ok | MsgStyle::IconWarning);
                return;
        }
    }
    // Play also returns false with an empty DeviceError, when nothing is loaded or the device is
    // already open; no message is shown then.
    if (!player.PauseResume() && !player.DeviceError().empty())
        ShowMessage(player.DeviceError(), {}, MsgStyle::Ok | MsgStyle::IconWarning);
}

}  // namespace ToneSample
