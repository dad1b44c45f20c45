/*
 * Moves control between nested routines and records what a suspended one waits for. All routines
 * in a chain share one state, whose leaf is the innermost handle to resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        if (p.state) p.state->leaf = p.parent;
        // Returning the handle resumes the parent at once, without waiting for a frame; an
        // outermost routine hands control back to its resumer instead.
        return p.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    auto& child = m_Handle.promise();
    child.parent = caller;
    // Passed down before the child runs, so that its own waits reach the shared state.
    child.state = caller.promise().state;
    if (child.state) child.state->leaf = m_Handle;
    return m_Handle;
}

namespace {
void SetWait(Routine::Handle h, RoutineWait wait) {
    if (RoutineState* s = h.promise().state) {
        // Overwrites the 0 the callers pass, so a wait made in frame 7 resumes in frame 8 at the
        // earliest.
        wait.afterFrame = Time::FrameCount();
        s->wait = std::move(wait);
    }
}
} // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, {RoutineWait::Kind::GameSeconds, Time::GameTime() + m_Seconds, 0, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, {RoutineWait::Kind::RealSeconds, Time::RealtimeSinceStartup() + m_Seconds, 0, {}});
}

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, {RoutineWait::Kind::NextFrame, 0, 0, {}}); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, {RoutineWait::Kind::EndOfFrame, 0, 0, {}});
    // End-of-frame waits resume in the frame they were made in.
    if (RoutineState* s = h.promise().state) s->wait.afterFrame = Time::FrameCount() - 1;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    SetWait(h, {RoutineWait::Kind::Condition, 0, 0, m_Condition});
}

} // namespace Engine
