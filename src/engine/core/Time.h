#pragma once
#include <cstdint>

namespace Engine {

// Frame time of the run. Game time is scaled by the time scale; unscaled and
// real time are not. The runtime advances it; everything else only reads it.
class Time {
public:
    static float DeltaTime();          // scaled delta of this frame (fixed delta inside fixed steps)
    static float UnscaledDeltaTime();
    static double GameTime();          // game clock: sum of scaled deltas
    static double UnscaledTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Real seconds since the process started; never pauses.
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();

    // Runtime side.
    struct Clock {
        double game = 0, unscaled = 0;
        float delta = 0, unscaledDelta = 0;
        float scale = 1, fixedDelta = 0.02f;
        std::int64_t frame = 0;
        bool inFixed = false;
        // When set, real time is simulated (headless fixed-dt runs and tests).
        bool simulatedRealtime = false;
        double simulatedReal = 0;
    };
    static Clock& State();
    static void Reset();
};

} // namespace Engine
