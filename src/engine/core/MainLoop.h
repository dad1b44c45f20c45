#pragma once
#include <cstdint>

namespace Engine {

struct LoopSettings {
    std::int64_t frames = 0;  // stop after this many frames; 0 runs until quit
    float frameDt = 0;        // simulated seconds per frame, as fast as possible; 0 = real time
    float targetFps = 60;     // pacing of a real-time run without vertical sync
    // Prints, when the loop ends, the monotonic clock at the end of its first
    // and last frames ("frame-clock N FIRST LAST", nanoseconds) to stdout, so
    // a benchmark that started the process can tell start-up and frame costs.
    bool reportClock = false;
};

// Runs frames until the runtime is asked to quit or the frame count is
// reached, then sends the quit notification. Returns the exit status.
int RunMainLoop(const LoopSettings& settings);

} // namespace Engine
