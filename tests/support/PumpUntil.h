#pragma once
// Steps frames until a condition holds, for tests that talk to a real room
// server thread over real sockets. On a loaded machine the server and the
// sockets may need more frames than on an idle one, so the frame budget is
// only a floor: the wait also lasts a wall-clock grace period before it gives
// up. A condition that holds early returns at once, so passing tests are not
// slowed down.

#include <chrono>
#include <functional>
#include <thread>

namespace Testing {

template <class StepFn>
bool PumpUntil(const std::function<bool()>& done, StepFn&& step, int frames, std::chrono::microseconds pause,
               std::chrono::seconds grace = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + grace;
    for (int i = 0;; ++i) {
        if (done()) return true;
        if (i >= frames && std::chrono::steady_clock::now() >= deadline) return false;
        step();
        std::this_thread::sleep_for(pause);
    }
}

// Steps a number of frames so that whatever is on its way arrives, for at
// least a short wall-clock span: on a loaded machine the server thread may
// not have relayed a message within the frames alone.
template <class StepFn>
void SettleFor(StepFn&& step, int frames, std::chrono::microseconds pause,
               std::chrono::milliseconds least = std::chrono::milliseconds(100)) {
    const auto until = std::chrono::steady_clock::now() + least;
    for (int i = 0; i < frames || std::chrono::steady_clock::now() < until; ++i) {
        step();
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace Testing
