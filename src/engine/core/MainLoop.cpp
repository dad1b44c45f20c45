#include "engine/core/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

int RunMainLoop(const LoopSettings& settings) {
    Runtime& rt = Runtime::Get();
    using Clock = std::chrono::steady_clock;
    if (settings.frameDt > 0) Time::State().simulatedRealtime = true;
    auto last = Clock::now();
    std::int64_t count = 0;
    while (!rt.QuitRequested() && (settings.frames <= 0 || count < settings.frames)) {
        float dt = settings.frameDt;
        if (dt <= 0) {
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        if (settings.frames > 0 && count == settings.frames - 1 && rt.KeepsLastFrame()) rt.RequestDrawnFrame();
        rt.Frame(dt);
        ++count;
        if (settings.frameDt <= 0 && settings.targetFps > 0) {
            const auto frameEnd = last + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(1.0 / settings.targetFps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    // A run that stopped on a quit request may have ended on a frame
    // without a picture.
    if (rt.KeepsLastFrame() && count > 0 && rt.LastDrawnFrame() != Time::FrameCount()) rt.DrawNow();
    rt.NotifyQuit();
    return 0;
}

} // namespace Engine
