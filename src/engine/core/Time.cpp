/*
 * Holds the one shared Clock that the time getters read and the setters clamp. Real time comes
 * from a steady clock, or from the Clock itself when simulated.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace Engine {

namespace {
// Taken during static initialisation, not at the first query.
const auto g_ProcessStart = std::chrono::steady_clock::now();
}

Time::Clock& Time::State() {
    static Clock clock;
    return clock;
}

void Time::Reset() {
    // The simulation mode outlives a reset, but the simulated time itself goes back to 0.
    const bool simulated = State().simulatedRealtime;
    State() = Clock{};
    State().simulatedRealtime = simulated;
}

float Time::DeltaTime() { return State().inFixed ? State().fixedDelta : State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::GameTime() { return State().game; }
double Time::UnscaledTime() { return State().unscaled; }
float Time::TimeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return State().fixedDelta; }
// The floor keeps the step above zero, so code that divides by it or counts steps with it can rely
// on that.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDelta = std::max(0.0001f, seconds); }
std::int64_t Time::FrameCount() { return State().frame; }

double Time::RealtimeSinceStartup() {
    if (State().simulatedRealtime) return State().simulatedReal;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_ProcessStart).count();
}

} // namespace Engine
