/*
 * Advances the game one frame at a time and carries out, at fixed points in that frame, work that
 * callbacks asked for earlier. Components live in m_Components, with a parallel byte array of
 * callback flags that lets the fixed, update and late-update loops skip idle ones. Starts,
 * destroys, routines and delayed calls wait in lists of their own, which Frame drains in order.
 * Because a callback may add or remove nearly anything, the loops go by index, lists are moved out
 * before they are walked, and removed entries are blanked or marked first and compacted later.
 * ProcessDestroys is where queued objects and components are freed.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Longest step the simulation sees. A frame that really took 2 seconds advances unscaled time by a
// third of a second, so a stall does not make everything jump.
constexpr float kMaxDeltaTime = 1.0f / 3.0f;
// Limits the catch-up in RunFixedSteps, so slow fixed steps cannot make each following frame
// slower still.
constexpr int kMaxFixedStepsPerFrame = 8;
} // namespace

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

void Runtime::LogFailure(const char* what, const Component* c, const char* message) {
    Log::Error(Str(c ? c->ClassName() : std::string("?"), ".", what, " failed: ", message));
}

// The index must be taken before the push: DestroyNow uses m_RuntimeIndex to find the owning slot
// without a search. With a parent, the object takes over the parent's scene, persistence and
// active state, which replaces the active scene set first.
GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* o = object.get();
    o->m_SceneId = m_ActiveSceneId;
    o->m_RuntimeIndex = m_Objects.size();
    m_Objects.push_back(std::move(object));
    if (parent) {
        o->m_Transform.m_Parent = parent;
        parent->m_Children.push_back(&o->m_Transform);
        o->m_Persistent = parent->GetGameObject().m_Persistent;
        o->m_SceneId = parent->GetGameObject().m_SceneId;
        o->m_ActiveInHierarchy = parent->GetGameObject().ActiveInHierarchy();
    }
    return o;
}

// Searches in m_Objects order. DestroyNow fills gaps with the last object, so among objects of the
// same name the first match need not be the oldest.
GameObject* Runtime::FindObject(const std::string& name) const {
    for (auto& o : m_Objects)
        if (o->ActiveInHierarchy() && o->Name() == name) return o.get();
    return nullptr;
}

GameObject* Runtime::FindWithTag(const std::string& tag) const {
    for (auto& o : m_Objects)
        if (o->ActiveInHierarchy() && o->Tag() == tag) return o.get();
    return nullptr;
}

// A negative sceneId asks for the persistent roots. A persistent root is left out of its own
// scene's list even though it keeps that scene id, which is how it escapes DestroySceneObjects.
std::vector<GameObject*> Runtime::RootObjects(int sceneId) const {
    std::vector<GameObject*> out;
    for (auto& o : m_Objects)
        if (!o->Parent() && (sceneId < 0 ? o->m_Persistent : (!o->m_Persistent && o->m_SceneId == sceneId)))
            out.push_back(o.get());
    return out;
}

// Only queues: nothing is freed before ProcessDestroys. A delayed request does not set
// m_DestroyPending, so an immediate Destroy can still overtake it; the timed entry holds a handle,
// which Frame tests before use.
void Runtime::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        // Counted in game time: at game time 10 with a delay of 2 the entry falls due in the first
        // frame whose game time reaches 12.
        m_TimedDestroy.push_back({object, Time::GameTime() + delaySeconds});
        return;
    }
    if (object->m_DestroyPending) return;
    object->m_DestroyPending = true;
    m_PendingDestroy.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component || component->m_Destroyed) return;
    m_PendingComponentDestroy.emplace_back(component);
}

// Marks the whole tree from its root down, even when given a child, because scene unloading looks
// at roots while CreateObject copies the flag from whichever object is the parent.
void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = &object->GetTransform().Root()->GetGameObject();
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->m_Persistent = true;
        for (Transform* c : o->GetTransform().Children()) stack.push_back(&c->GetGameObject());
    }
}

// Needs a fully constructed component: inside a base class constructor typeid would report the
// base type and choose the wrong callbacks. Both pushes belong together, since m_Components and
// m_ComponentCallbacks share one index.
void Runtime::RegisterComponent(Component* c) {
    // The class's own description tells which callbacks it has; a class
    // without one of its own (no ENGINE_COMPONENT) gets every call.
    const ClassInfo& info = c->GetClass();
    c->m_Callbacks = info.type && typeid(*c) == *info.type ? info.callbacks : std::uint8_t{ClassInfo::CallsAll};
    c->m_RuntimeIndex = m_Components.size();
    m_Components.push_back(c);
    // The frame loops see a component's per-frame callbacks once it has
    // started, and while it is active and enabled (they skip one that is
    // not): the many pooled objects cost them no read of the component itself.
    m_ComponentCallbacks.push_back(LiveCallbacks(c));
}

std::uint8_t Runtime::LiveCallbacks(const Component* c) const {
    return c->m_Started && !c->m_Destroyed && c->IsActiveAndEnabled() ? c->m_Callbacks : std::uint8_t{0};
}

// Tests eight flags at once by repeating the callback bit in every byte of the mask. With 12
// flags, i = 1 and a match at 10, bytes 1 to 8 are clear, i becomes 9, too few remain for another
// block, and the byte loop returns 10.
std::size_t Runtime::NextCalling(std::uint8_t callback, std::size_t i) const {
    const std::size_t n = m_ComponentCallbacks.size();
    const std::uint8_t* flags = m_ComponentCallbacks.data();
    const std::uint64_t mask = 0x0101010101010101ull * callback;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t eight;
        // memcpy because flags + i need not be aligned for a 64-bit read. Byte order does not
        // matter, as the mask is the same in each byte.
        std::memcpy(&eight, flags + i, sizeof eight);
        if (eight & mask) break;
    }
    for (; i < n; ++i)
        if (flags[i] & callback) return i;
    return n;
}

// The index alone is not enough: a component that is not registered may carry a number that
// belongs to another one, so the slot must hold this very pointer.
void Runtime::RefreshCallbacks(const Component* c) {
    if (c->m_RuntimeIndex < m_Components.size() && m_Components[c->m_RuntimeIndex] == c)
        m_ComponentCallbacks[c->m_RuntimeIndex] = LiveCallbacks(c);
}

// Blanks the slot instead of erasing it, because a frame loop may be standing on an index right
// now. The flag byte keeps its old value, which is why those loops test for null; ProcessDestroys
// closes the gaps.
void Runtime::UnregisterComponent(Component* c) {
    if (c->m_RuntimeIndex < m_Components.size() && m_Components[c->m_RuntimeIndex] == c) {
        m_Components[c->m_RuntimeIndex] = nullptr;
        m_ComponentsDirty = true;
    }
    std::erase(m_PendingStart, c);
    std::erase(m_PendingAwake, c);
}

// Awake runs once in a component's life, even if it is disabled. OnEnable and the start request
// also need m_Enabled, which is read again after each callback because the callback may have
// changed it.
void Runtime::ActivateComponent(Component* c) {
    if (c->m_Destroyed) return;
    if (!c->m_Awoken) {
        c->m_Awoken = true;
        Guard("Awake", c, [c] { c->Awake(); });
        // Awake may have destroyed the component or switched its object off. m_Awoken stays set,
        // so a later activation goes straight on to OnEnable.
        if (c->m_Destroyed || !c->m_GameObject->ActiveInHierarchy()) return;
    }
    if (c->m_Enabled && !c->m_EnableCalled) {
        c->m_EnableCalled = true;
        Guard("OnEnable", c, [c] { c->OnEnable(); });
    }
    // May add a component that is already waiting, for instance when it is switched off and on
    // again. RunPendingStarts copes with the duplicates.
    if (!c->m_Started && c->m_Enabled) m_PendingStart.push_back(c);
}

// m_EnableCalled pairs each OnDisable with an earlier OnEnable. Routines are stopped after the
// callback, so one started in OnDisable ends too. Delayed calls are not cancelled here and keep
// firing while the component is inactive.
void Runtime::DeactivateComponent(Component* c) {
    if (c->m_EnableCalled) {
        c->m_EnableCalled = false;
        Guard("OnDisable", c, [c] { c->OnDisable(); });
    }
    if (c->m_RoutineCount > 0) StopRoutines(*c);
}

void Runtime::EndBuild() {
    // Only the outermost call goes on: from depth 2 the first EndBuild leaves 1 and returns, the
    // second reaches 0 and wakes the components. A call without a matching BeginBuild does
    // nothing.
    if (m_BuildDepth == 0 || --m_BuildDepth > 0) return;
    // Moved out first, because an Awake may itself build something and add to m_PendingAwake.
    auto pending = std::move(m_PendingAwake);
    m_PendingAwake.clear();
    for (Component* c : pending)
        if (!c->m_Destroyed && c->m_GameObject->ActiveInHierarchy()) ActivateComponent(c);
}

void Runtime::RunPendingStarts() {
    if (m_PendingStart.empty()) return;
    auto pending = std::move(m_PendingStart);
    m_PendingStart.clear();
    for (Component* c : pending) {
        if (c->m_Started || c->m_Destroyed) continue;
        // Switched off meanwhile: activating or enabling it asks for its start again, so inactive pooled
        // objects do not wait here, checked every step.
        if (!c->IsActiveAndEnabled()) continue;
        // Set before Start runs, so that a second entry in the list is skipped and re-enabling
        // inside Start does not queue it again. A Start that throws still counts as done.
        c->m_Started = true;
        RefreshCallbacks(c);
        Guard("Start", c, [c] { c->Start(); });
    }
    // Starts requested while these ran wait for the next call; each component
    // once, in the order they were asked for (never in address order, which
    // would make a run depend on where the heap put its objects).
    std::unordered_set<const Component*> seen;
    // insert reports false for a pointer seen before, so the requests A, B, A become A, B.
    std::erase_if(m_PendingStart, [&seen](const Component* c) { return !seen.insert(c).second; });
}

void Runtime::SetDrawOnDemand(bool on, bool keepLastFrame) {
    m_DrawOnDemand = on;
    m_KeepLastFrame = keepLastFrame;
}

// The old skip state is put back rather than cleared, since this may be called from within a
// render phase that is not drawing.
void Runtime::DrawNow() {
    const bool skipping = m_SkipDrawing;
    m_SkipDrawing = false;
    RunPhase(FramePhase::Render);
    m_SkipDrawing = skipping;
    m_LastDrawnFrame = Time::FrameCount();
}

int Runtime::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    const int id = m_NextHandlerId++;
    m_PhaseHandlers.push_back({id, phase, std::move(handler)});
    return id;
}

// During a running phase this takes effect from the next run: RunPhase works on a copy, so a
// handler removed by an earlier one is still called this time.
void Runtime::RemovePhaseHandler(int id) {
    std::erase_if(m_PhaseHandlers, [id](const PhaseHandler& h) { return h.id == id; });
}

bool Runtime::HasPhaseHandler(int id) const {
    for (auto& h : m_PhaseHandlers)
        if (h.id == id) return true;
    return false;
}

void Runtime::RunPhase(FramePhase phase) {
    // Copy: a handler may add or remove handlers. The copies' lists are kept
    // from frame to frame (one per depth: a handler may run a phase itself).
    static std::deque<std::vector<std::function<void()>>> lists;
    // Nesting level of the running phases, which picks the list to use. A deque keeps references
    // to its elements valid when a deeper call appends another list; a vector could move them
    // under the outer loop.
    static std::size_t depth = 0;
    if (depth == lists.size()) lists.emplace_back();
    std::vector<std::function<void()>>& handlers = lists[depth];
    handlers.clear();
    for (auto& h : m_PhaseHandlers)
        if (h.phase == phase) handlers.push_back(h.fn);
    // Lowers the depth again on every way out of the function, and drops the copied handlers
    // together with whatever they captured while keeping the list's storage.
    struct Nested {
        std::vector<std::function<void()>>& list;
        Nested(std::vector<std::function<void()>>& l) : list(l) { ++depth; }
        ~Nested() {
            --depth;
            list.clear();
        }
    } nested{handlers};
    for (auto& fn : handlers) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(Str("Frame handler failed: ", e.what()));
        }
    }
}

void Runtime::RunFixedSteps() {
    auto& clock = Time::State();
    m_FixedAccumulator += clock.delta;
    int steps = 0;
    // The test on delta keeps a stopped clock (scale 0) from running steps out of time left over
    // from earlier frames.
    while (m_FixedAccumulator >= clock.fixedDelta && clock.delta > 0) {
        m_FixedAccumulator -= clock.fixedDelta;
        // The ninth step is not run: the backlog is thrown away, so after a long frame physics
        // falls behind game time instead of trying to catch up.
        if (++steps > kMaxFixedStepsPerFrame) {
            m_FixedAccumulator = 0;
            break;
        }
        clock.inFixed = true;
        // The flags sit side by side: skipping a component reads no component.
        for (std::size_t i = NextCalling(ClassInfo::CallsFixedUpdate, 0); i < m_Components.size();
             i = NextCalling(ClassInfo::CallsFixedUpdate, i + 1)) {
            Component* c = m_Components[i];
            // The slot may have been blanked by a destroy while its flag was still set.
            if (!c) continue;
            if (!c->m_Started || c->m_Destroyed || !c->IsActiveAndEnabled()) continue;
            Guard("FixedUpdate", c, [c] { c->FixedUpdate(); });
        }
        RunPhase(FramePhase::Physics);
        clock.inFixed = false;
    }
}

void Runtime::Frame(float unscaledDeltaSeconds) {
    auto& clock = Time::State();
    // A negative time counts as zero. Simulated real time gets this full value, while the game
    // clocks get the capped one.
    const float raw = std::max(0.0f, unscaledDeltaSeconds);
    if (clock.simulatedRealtime) clock.simulatedReal += raw;
    clock.frame += 1;
    clock.unscaledDelta = std::min(raw, kMaxDeltaTime);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaled += clock.unscaledDelta;
    clock.game += clock.delta;

    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Network);
    RunPendingStarts();
    RunFixedSteps();
    // Again, so that components which asked to start during the fixed steps have had Start before
    // their first Update.
    RunPendingStarts();

    for (std::size_t i = NextCalling(ClassInfo::CallsUpdate, 0); i < m_Components.size();
         i = NextCalling(ClassInfo::CallsUpdate, i + 1)) {
        Component* c = m_Components[i];
        if (!c) continue;
        if (!c->m_Started || c->m_Destroyed || !c->IsActiveAndEnabled()) continue;
        Guard("Update", c, [c] { c->Update(); });
    }
    StepRoutines(false);
    StepInvokes();
    for (std::size_t i = NextCalling(ClassInfo::CallsLateUpdate, 0); i < m_Components.size();
         i = NextCalling(ClassInfo::CallsLateUpdate, i + 1)) {
        Component* c = m_Components[i];
        if (!c) continue;
        if (!c->m_Started || c->m_Destroyed || !c->IsActiveAndEnabled()) continue;
        Guard("LateUpdate", c, [c] { c->LateUpdate(); });
    }
    RunPhase(FramePhase::Animation);
    const bool draw = !m_DrawOnDemand || m_DrawRequested;
    // Cleared before the render phase, so a request made while drawing counts for the next frame.
    m_DrawRequested = false;
    // The render handlers are called either way; they learn through DrawingSkipped that they
    // should not draw.
    m_SkipDrawing = !draw;
    RunPhase(FramePhase::Render);
    m_SkipDrawing = false;
    if (draw) m_LastDrawnFrame = clock.frame;
    StepRoutines(true);

    // Timed destroys whose time has come join this frame's destroys.
    const double now = Time::GameTime();
    for (auto it = m_TimedDestroy.begin(); it != m_TimedDestroy.end();) {
        if (it->at <= now) {
            if (GameObject* o = it->object.Get()) Destroy(o);
            it = m_TimedDestroy.erase(it);
        } else {
            ++it;
        }
    }
    ProcessDestroys();
    SceneManager::ProcessPending();
    RunPhase(FramePhase::FrameEnd);
}

// --- Routines ---------------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = m_NextRoutineId++;
    state->owner = &owner;
    state->ownerRaw = &owner;
    state->root = routine.Release();
    state->leaf = state->root;
    state->root.promise().state = state.get();
    RoutineState* s = state.get();
    m_RoutineById[s->id] = s;
    m_Routines.push_back(std::move(state));
    owner.m_RoutineCount += 1;
    const RoutineHandle handle{s->id};
    // The state is held by pointer, so s stays valid if this step starts further routines and
    // m_Routines grows.
    ResumeRoutine(*s);  // the first step runs inside the start call
    return handle;
}

void Runtime::ResumeRoutine(RoutineState& s) {
    // Cleared before resuming, because the coroutine sets its next wait while it runs.
    s.wait = {};
    s.running = true;
    // The leaf is what gets resumed, but only the end of the root ends the routine.
    s.leaf.resume();
    s.running = false;
    if (s.root.done()) {
        if (s.root.promise().error) {
            try {
                std::rethrow_exception(s.root.promise().error);
            } catch (const std::exception& e) {
                Log::Error(Str("Routine of ", s.owner ? s.owner->ClassName() : std::string("?"), " failed: ", e.what()));
            } catch (...) {
                Log::Error("Routine failed");
            }
        }
        s.stopped = true;
    }
    if (s.stopped) FinishRoutine(s);
}

// Frees the coroutine and takes it off its owner's count. The RoutineState itself stays in
// m_Routines with an empty root until StepRoutines erases it, so loops over the list are not
// disturbed.
void Runtime::FinishRoutine(RoutineState& s) {
    if (!s.root) return;
    // A coroutine must not be destroyed while it is executing, as happens when a routine stops
    // itself. ResumeRoutine sees the mark afterwards and finishes it.
    if (s.running) {
        s.stopped = true;  // finished by the scheduler once its step returns
        return;
    }
    // The state is emptied before destroy, since destructors of the coroutine's locals may call
    // back in here; the test on root then returns at once.
    auto root = s.root;
    s.root = {};
    s.leaf = {};
    m_RoutineById.erase(s.id);
    if (Component* owner = s.owner.Get()) owner->m_RoutineCount -= 1;
    root.destroy();
}

// An id that has already finished is no longer in the map, so stopping it again has no effect.
void Runtime::StopRoutine(RoutineHandle handle) {
    auto it = m_RoutineById.find(handle.id);
    if (it == m_RoutineById.end()) return;
    it->second->stopped = true;
    FinishRoutine(*it->second);
}

void Runtime::StopRoutines(Component& owner) {
    if (owner.m_RoutineCount <= 0) return;
    for (auto& s : m_Routines)
        if (s->root && s->ownerRaw == &owner) {
            s->stopped = true;
            FinishRoutine(*s);
        }
}

// Called twice a frame: once after Update for all waits but EndOfFrame, and once after rendering
// for EndOfFrame alone.
void Runtime::StepRoutines(bool endOfFrame) {
    const std::int64_t frame = Time::FrameCount();
    const double game = Time::GameTime();
    const double real = Time::RealtimeSinceStartup();
    // Index loop: routines started during the loop are appended and have
    // already taken their first step.
    const std::size_t count = m_Routines.size();
    for (std::size_t i = 0; i < count && i < m_Routines.size(); ++i) {
        RoutineState& s = *m_Routines[i];
        if (!s.root || s.stopped) continue;
        const RoutineWait& w = s.wait;
        // A wait with afterFrame 10 is passed over during the whole of frame 10 and can be met
        // from frame 11 on.
        if (frame <= w.afterFrame) continue;
        bool ready = false;
        switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: ready = !endOfFrame; break;
        case RoutineWait::Kind::GameSeconds: ready = !endOfFrame && game >= w.until; break;
        case RoutineWait::Kind::RealSeconds: ready = !endOfFrame && real >= w.until; break;
        case RoutineWait::Kind::EndOfFrame: ready = endOfFrame; break;
        case RoutineWait::Kind::Condition:
            if (!endOfFrame) {
                try {
                    ready = w.condition && w.condition();
                } catch (const std::exception& e) {
                    Log::Error(Str("Routine condition failed: ", e.what()));
                    // A condition that throws ends its routine; otherwise it would be asked again,
                    // and might fail again, each frame.
                    s.stopped = true;
                    FinishRoutine(s);
                    continue;
                }
            }
            break;
        }
        if (ready) ResumeRoutine(s);
    }
    std::erase_if(m_Routines, [](const std::unique_ptr<RoutineState>& s) { return !s->root; });
}

// --- Delayed calls ------------------------------------------------------------

void Runtime::ScheduleInvoke(Component& target, const std::string& method, float delay, float repeat) {
    if (!target.GetClass().FindMethod(method)) {
        Log::Error(Str("Invoke: no method ", method, " on ", target.ClassName()));
        return;
    }
    m_Invokes.push_back({&target, method, Time::GameTime() + std::max(0.0f, delay), repeat, false});
}

void Runtime::CancelInvoke(const Component& target, const std::string* method) {
    // Only marks the entries, as this may be called from a method that StepInvokes is running. A
    // null method cancels every call of the target.
    for (auto& inv : m_Invokes)
        if (inv.target.Get() == &target && (!method || inv.method == *method)) inv.cancelled = true;
}

bool Runtime::IsInvoking(const Component& target, const std::string& method) const {
    for (auto& inv : m_Invokes)
        if (!inv.cancelled && inv.target.Get() == &target && inv.method == method) return true;
    return false;
}

void Runtime::StepInvokes() {
    const double now = Time::GameTime();
    // Calls scheduled by the methods run here lie beyond count and wait for the next frame, even
    // with no delay.
    const std::size_t count = m_Invokes.size();
    for (std::size_t i = 0; i < count && i < m_Invokes.size(); ++i) {
        if (m_Invokes[i].cancelled || m_Invokes[i].at > now) continue;
        Component* c = m_Invokes[i].target.Get();
        // Copied, because the called method may schedule more and so move the entries of
        // m_Invokes.
        const std::string method = m_Invokes[i].method;
        if (m_Invokes[i].repeat > 0) {
            // Counted from the planned time, so repeats do not drift. With at 1.0, repeat 0.1 and
            // now 1.35 it fires once and is next due at 1.1, catching up by one call per frame.
            m_Invokes[i].at += m_Invokes[i].repeat;
        } else {
            // Marked as done before the call, so IsInvoking no longer counts it and the method can
            // schedule itself afresh.
            m_Invokes[i].cancelled = true;
        }
        if (!c || c->m_Destroyed) {
            m_Invokes[i].cancelled = true;
            continue;
        }
        c->CallMethod(method);
    }
    std::erase_if(m_Invokes, [](const PendingInvoke& inv) { return inv.cancelled || !inv.target; });
}

// --- Destroying -----------------------------------------------------------------

void Runtime::DestroyComponentNow(Component* c) {
    if (c->m_Destroyed) return;
    DeactivateComponent(c);
    c->m_Destroyed = true;
    c->m_GameObject->ForgetLookups();
    m_ComponentGeneration += 1;
    if (c->m_Awoken) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    // A second time, for routines that OnDestroy itself started.
    if (c->m_RoutineCount > 0) StopRoutines(*c);
    CancelInvoke(*c, nullptr);
    UnregisterComponent(c);
}

void Runtime::DestroyNow(GameObject* root) {
    // Collect the subtree first; callbacks must not see half-freed objects.
    std::vector<GameObject*> subtree{root};
    // The list grows while it is walked, so parents always come before their children; walking it
    // backwards below therefore frees children first.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->GetTransform().Children()) subtree.push_back(&child->GetGameObject());
    for (GameObject* o : subtree) {
        o->m_DestroyPending = true;
        for (auto& c : o->m_Components) DestroyComponentNow(c.get());
    }
    root->GetTransform().Detach();
    // Free leaves first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        const std::size_t index = o->m_RuntimeIndex;
        if (index >= m_Objects.size() || m_Objects[index].get() != o) continue;
        std::unique_ptr<GameObject> doomed = std::move(m_Objects[index]);
        // The last object fills the gap: removing index 1 of 5 moves the object from 4 to 1, and
        // its stored index must follow.
        if (index != m_Objects.size() - 1) {
            m_Objects[index] = std::move(m_Objects.back());
            m_Objects[index]->m_RuntimeIndex = index;
        }
        m_Objects.pop_back();
        // The children collected above are already freed at this point, so the pointers to them
        // are dropped before the object itself goes.
        doomed->GetTransform().m_Children.clear();
        doomed->GetTransform().m_Parent = nullptr;
    }
}

void Runtime::ProcessDestroys() {
    // Destroys requested by OnDestroy callbacks are handled in the same pass.
    while (!m_PendingDestroy.empty() || !m_PendingComponentDestroy.empty()) {
        // Moved out, because OnDestroy may queue more; the outer loop repeats until both lists
        // stay empty.
        auto components = std::move(m_PendingComponentDestroy);
        m_PendingComponentDestroy.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c) continue;
            GameObject* o = c->m_GameObject;
            DestroyComponentNow(c);
            auto& list = o->m_Components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(m_PendingDestroy);
        m_PendingDestroy.clear();
        for (auto& h : objects)
            if (GameObject* o = h.Get()) DestroyNow(o);
    }
    if (m_ComponentsDirty) {
        // Closes the gaps only now, and renumbers what is left: A, null, C becomes A, C, and C's
        // index changes from 2 to 1. Order is kept, so callbacks still run in the order of
        // registration.
        std::erase(m_Components, nullptr);
        m_ComponentCallbacks.resize(m_Components.size());
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            m_Components[i]->m_RuntimeIndex = i;
            m_ComponentCallbacks[i] = LiveCallbacks(m_Components[i]);
        }
        m_ComponentsDirty = false;
    }
}

// RootObjects returns a copy, and the roots are only queued inside the loop. ProcessDestroys then
// handles everything else that was already waiting too.
void Runtime::DestroySceneObjects(int sceneId) {
    for (GameObject* root : RootObjects(sceneId)) {
        root->m_DestroyPending = true;
        m_PendingDestroy.emplace_back(root);
    }
    ProcessDestroys();
}

void Runtime::NotifyPause(bool paused) {
    // Reaches inactive and disabled components as well, as long as they have been awoken. The size
    // is read each time round because a callback may add components.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i];
        if (!c || !c->m_Awoken || c->m_Destroyed) continue;
        Guard("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
    }
}

void Runtime::NotifyQuit() {
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i];
        if (!c || !c->m_Awoken || c->m_Destroyed) continue;
        Guard("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
    }
}

// Destroys through the normal path first, so callbacks run while the runtime still works, and then
// empties the lists. The id counters go on counting, so a handle kept from before does not match
// something new; the draw-on-demand settings also stay.
void Runtime::Reset() {
    std::vector<GameObject*> roots;
    for (auto& o : m_Objects)
        if (!o->Parent()) roots.push_back(o.get());
    for (GameObject* r : roots) {
        // Roots already marked are waiting in the queue and must not be added twice.
        if (!r->m_DestroyPending) {
            r->m_DestroyPending = true;
            m_PendingDestroy.emplace_back(r);
        }
    }
    ProcessDestroys();
    m_Objects.clear();
    m_Components.clear();
    m_ComponentCallbacks.clear();
    m_PendingStart.clear();
    m_PendingAwake.clear();
    m_PendingDestroy.clear();
    m_PendingComponentDestroy.clear();
    m_TimedDestroy.clear();
    for (auto& s : m_Routines)
        if (s->root) {
            s->root.destroy();
            s->root = {};
        }
    m_Routines.clear();
    m_RoutineById.clear();
    m_Invokes.clear();
    m_PhaseHandlers.clear();
    LayerChanged.RemoveAllListeners();
    m_BuildDepth = 0;
    m_ActiveSceneId = 1;
    m_ComponentsDirty = false;
    m_QuitRequested = false;
    m_FixedAccumulator = 0;
    m_DrawRequested = false;
    m_LastDrawnFrame = 0;
    Time::Reset();
}

} // namespace Engine
