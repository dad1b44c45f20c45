#pragma once
#include <functional>
#include <string>

namespace Engine {

enum class AdvertResult { Finished, Skipped, Failed };

// The rewarded-video service, played by a local stand-in: a full-screen
// panel with a short countdown and a close button. Closing after the
// countdown reports Finished, before it Skipped. Where nobody can press the
// button (headless runs, or no widget layer to draw it) the advert closes
// itself when the countdown ends. Results arrive on the main thread.
class AdvertService {
public:
    struct Settings {
        bool Available = true;
        float CountdownSeconds = 5;
        bool CloseWhenDone = false;  // close by itself at the end of the countdown
    };
    static void Configure(Settings settings);
    static const Settings& Config();
    static void Initialize(const std::string& gameId);
    static bool IsInitialized();

    static bool IsReady(const std::string& placementId);
    // Answers Failed (next frame) when not ready or already showing.
    static void Show(const std::string& placementId, std::function<void(AdvertResult)> done);
    static bool IsShowing();
    static float SecondsLeft();
    // The close button of the panel.
    static void Close();

    // Tests: the next adverts fail to play.
    static void SetFailing(bool failing);
    static void Reset();
};

} // namespace Engine
