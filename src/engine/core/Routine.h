#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

class Component;
struct RoutineState;

// A resumable routine: a C++20 coroutine owned by a component and stepped by
// the runtime once a frame. Write one as a member function returning Routine:
//
//   Engine::Routine Soldier::CoRespawn() {
//       co_await Engine::WaitForSeconds(3);
//       Revive();
//   }
//
// and start it with StartRoutine(CoRespawn()). Its first step runs inside the
// start call. A routine may co_await another Routine; a nested routine that
// finishes on its first step costs the caller no frame.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_Handle) m_Handle.destroy();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.done(); }
    Handle Release() { return std::exchange(m_Handle, {}); }

    // Awaiting a routine from inside another one runs it as a nested step.
    bool await_ready() const noexcept { return !m_Handle || m_Handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const {
        if (m_Handle && m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
    }

private:
    Handle m_Handle;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Condition };
    Kind kind = Kind::None;
    double until = 0;             // for the timed kinds
    std::int64_t afterFrame = 0;  // never resumed before the frame after this one
    std::function<bool()> condition;
};

// Awaitables. Each suspends the routine that awaits it.
struct WaitForSeconds {
    explicit WaitForSeconds(double seconds) : m_Seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
    double m_Seconds;
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double seconds) : m_Seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
    double m_Seconds;
};

// One frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// After this frame's render.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Tested at once, then once a frame until it holds.
//
// The condition may capture only trivially destructible things (this,
// pointers, numbers): GCC 12 destroys a lambda written inside a co_await
// expression twice, which frees what a shared_ptr or a string capture holds.
// To wait on shared state, poll: while (!*done) co_await NextFrame{};
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F condition) : m_Condition(std::move(condition)) {
        static_assert(std::is_trivially_destructible_v<F>,
                      "WaitUntil: capture only this, pointers or numbers (see the comment above)");
    }
    bool await_ready() const { return m_Condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
    std::function<bool()> m_Condition;
};

struct WaitWhile : WaitUntil {
    template <class F>
    explicit WaitWhile(F condition) : WaitUntil([condition]() { return !condition(); }) {}
};

// Identifies a started routine, for StopRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine
