/*
 * Drives the runtime frame by frame with either a fixed step or measured time, then finishes the
 * run. Only the measured mode sleeps between frames. After the loop come a final draw if one is
 * due, the clock report and, last, the quit notification.
 */
#include "engine/core/MainLoop.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
long long MonotonicNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
} // namespace

int RunMainLoop(const LoopSettings& settings) {
    Runtime& rt = Runtime::Get();
    using Clock = std::chrono::steady_clock;
    if (settings.frameDt > 0) Time::State().simulatedRealtime = true;
    auto last = Clock::now();
    std::int64_t count = 0;
    long long firstEnd = 0, lastEnd = 0;
    while (!rt.QuitRequested() && (settings.frames <= 0 || count < settings.frames)) {
        float dt = settings.frameDt;
        if (dt <= 0) {
            // The time since the previous frame began, including its sleep; the first frame gets
            // nearly zero.
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        // Must come before Frame, and count is not yet raised: with frames = 10 this fires at
        // count 9.
        if (settings.frames > 0 && count == settings.frames - 1 && rt.KeepsLastFrame()) rt.RequestDrawnFrame();
        rt.Frame(dt);
        ++count;
        if (settings.reportClock) {
            lastEnd = MonotonicNanoseconds();
            if (count == 1) firstEnd = lastEnd;
        }
        if (settings.frameDt <= 0 && settings.targetFps > 0) {
            // Measured from the frame's start, so work eats into the wait: at 50 fps a 5 ms frame
            // sleeps about 15 ms, and one over 20 ms does not sleep.
            const auto frameEnd = last + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(1.0 / settings.targetFps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    // A run that stopped on a quit request may have ended on a frame
    // without a picture.
    if (rt.KeepsLastFrame() && count > 0 && rt.LastDrawnFrame() != Time::FrameCount()) rt.DrawNow();
    if (settings.reportClock) {
        std::printf("frame-clock %lld %lld %lld\n", static_cast<long long>(count), firstEnd, lastEnd);
        std::fflush(stdout);
    }
    rt.NotifyQuit();
    return 0;
}

} // namespace Engine
