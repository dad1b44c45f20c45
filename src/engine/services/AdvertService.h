#pragma once
#include <functional>
#include <string>

namespace Engine {

enum class AdvertResult { Finished, Skipped, Failed };

// The rewarded-video service, played by a local stand-in: a full-screen
// panel with a short countdown and a close button. Closing after the
// countdown reports Finished, before it Skipped. With CloseWhenDone the
// advert closes itself when the countdown ends, unless a panel that a player
// can press is attached (headless runs attach none). Results arrive on the
// main thread.
class AdvertService {
public:
    struct Settings {
        bool Available = true;
        float CountdownSeconds = 5;
        bool CloseWhenDone = false;  // close by itself at the end of the countdown, when no panel waits
    };
    static void Configure(Settings settings);
    static const Settings& Config();
    static void Initialize(const std::string& gameId);

    static bool IsReady(const std::string& placementId);
    // Answers Failed (next frame) when not ready or already showing.
    static void Show(const std::string& placementId, std::function<void(AdvertResult)> done);
    static bool IsShowing();
    static float SecondsLeft();
    // The close button of the panel.
    static void Close();
    // A pressable panel shows the advert: adverts then wait for its close
    // button even with CloseWhenDone. Counted; each attach needs a detach.
    static void AttachPanel();
    static void DetachPanel();
    static bool HasPanel();

    // Tests: the next adverts fail to play.
    static void SetFailing(bool failing);
    static void Reset();
};

} // namespace Engine
