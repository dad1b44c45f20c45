#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Engine {

// The platform layers hook into the frame at these points.
enum class FramePhase {
    Input,      // first: poll input devices
    Network,    // dispatch the network message queue
    Physics,    // after the FixedUpdate callbacks of each fixed step
    Animation,  // after LateUpdate: animation and transform copies
    Render,     // draw the frame
    FrameEnd,   // after end-of-frame routines and deferred destroys
};

// The frame loop and the owner of every game object. One per process.
//
// Frame order: input, network queue, fixed steps (FixedUpdate, physics),
// Update, routines and delayed calls, LateUpdate, animation, render,
// end-of-frame routines, deferred destroys, then a pending scene change.
class Runtime {
public:
    static Runtime& Get();

    // Objects. A created object is active and belongs to the active scene.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Destroyed at the end of the frame (or after the delay in game seconds);
    // until then it still counts, as do its children.
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    // The object (a root) survives scene changes.
    void DontDestroyOnLoad(GameObject* object);

    // Every active and enabled component of a type, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : m_Components)
            if (c && !c->m_Destroyed && c->IsActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : m_Components)
            if (c && !c->m_Destroyed && c->IsActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    // First active object with that name.
    GameObject* FindObject(const std::string& name) const;
    // First active object with that tag ("MainCamera").
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> RootObjects(int sceneId) const;
    std::size_t ObjectCount() const { return m_Objects.size(); }
    // Changes whenever a component is added to or destroyed on any object
    // (caches of who has which component compare it).
    std::uint64_t ComponentGeneration() const { return m_ComponentGeneration; }

    // While building a scene or template, Awake and OnEnable wait until the
    // outermost EndBuild, so fields and references are set first.
    void BeginBuild() { ++m_BuildDepth; }
    void EndBuild();

    // Runs one frame with this much real time passed.
    void Frame(float unscaledDeltaSeconds);
    // Phase handlers run in the order they were added.
    int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(int id);
    bool HasPhaseHandler(int id) const;

    // Drawing on demand (headless runs, where nobody looks at most frames):
    // while on, the render phase draws only in frames that asked for it;
    // everything else in a frame runs as always, so the simulation is the
    // same. With keepLastFrame the main loop draws the last frame of a run
    // (the one a screenshot takes). Off by default: every frame draws.
    void SetDrawOnDemand(bool on, bool keepLastFrame = false);
    bool KeepsLastFrame() const { return m_DrawOnDemand && m_KeepLastFrame; }
    // The next render phase draws (a test or tool that wants a picture).
    void RequestDrawnFrame() { m_DrawRequested = true; }
    // True inside a render phase that does not draw: drawers return at once.
    bool DrawingSkipped() const { return m_SkipDrawing; }
    // The last frame whose render phase drew (0 before any).
    std::int64_t LastDrawnFrame() const { return m_LastDrawnFrame; }
    // Runs the render phase now, drawing: the picture of a frame that ended
    // without one (the loop stopped before its last frame drew).
    void DrawNow();

    // Application notifications from the platform.
    void NotifyPause(bool paused);
    void NotifyQuit();
    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }

    // Fired when an object's layer changes.
    Event<GameObject&> LayerChanged;

    // The scene new objects belong to.
    int ActiveSceneId() const { return m_ActiveSceneId; }
    void SetActiveSceneId(int id) { m_ActiveSceneId = id; }
    // Destroys at once, with callbacks, every object of a scene (not the
    // persistent ones).
    void DestroySceneObjects(int sceneId);
    // Destroys everything and clears all state (tests and shutdown).
    void Reset();

    // Routine bookkeeping (used by Component).
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Component& owner);
    std::size_t RoutineCount() const { return m_Routines.size(); }

    // Delayed calls (used by Component).
    void ScheduleInvoke(Component& target, const std::string& method, float delay, float repeat);
    void CancelInvoke(const Component& target, const std::string* method);
    bool IsInvoking(const Component& target, const std::string& method) const;

    // Runs fn, logging an exception instead of letting it out.
    template <class F>
    static void Guard(const char* what, const Component* c, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogFailure(what, c, e.what());
        } catch (...) {
            LogFailure(what, c, "unknown exception");
        }
    }
    static void LogFailure(const char* what, const Component* c, const char* message);

private:
    Runtime() = default;
    friend class GameObject;
    friend class Component;
    friend struct RoutineState;

    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    // The frame loops' flags of a component: its callbacks while it has
    // started and is active and enabled, else none. Called whenever one of
    // those changes, so that the many inactive pooled objects cost the loops
    // no read of the component itself.
    void RefreshCallbacks(const Component* c);
    std::uint8_t LiveCallbacks(const Component* c) const;
    // The first component from index i on whose flags hold the callback (the
    // count of components when none does). Most flags are clear: they are
    // read eight at a time.
    std::size_t NextCalling(std::uint8_t callback, std::size_t i) const;
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void RunPendingStarts();
    void RunFixedSteps();
    void StepRoutines(bool endOfFrame);
    void StepInvokes();
    void ProcessDestroys();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void RunPhase(FramePhase phase);
    void ResumeRoutine(RoutineState& state);
    void FinishRoutine(RoutineState& state);

    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<Component*> m_Components;
    std::vector<std::uint8_t> m_ComponentCallbacks;  // the callbacks of each, same order
    std::vector<Component*> m_PendingStart;
    std::vector<Component*> m_PendingAwake;
    std::vector<Handle<GameObject>> m_PendingDestroy;
    std::vector<Handle<Component>> m_PendingComponentDestroy;
    struct TimedDestroy {
        Handle<GameObject> object;
        double at;
    };
    std::vector<TimedDestroy> m_TimedDestroy;
    std::vector<std::unique_ptr<RoutineState>> m_Routines;
    std::unordered_map<std::uint64_t, RoutineState*> m_RoutineById;
    std::uint64_t m_NextRoutineId = 1;
    struct PendingInvoke {
        Handle<Component> target;
        std::string method;
        double at;
        float repeat;
        bool cancelled;
    };
    std::vector<PendingInvoke> m_Invokes;
    struct PhaseHandler {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<PhaseHandler> m_PhaseHandlers;
    int m_NextHandlerId = 1;
    int m_BuildDepth = 0;
    int m_ActiveSceneId = 1;
    bool m_ComponentsDirty = false;
    std::uint64_t m_ComponentGeneration = 1;
    bool m_DrawOnDemand = false;
    bool m_KeepLastFrame = false;
    bool m_DrawRequested = false;
    bool m_SkipDrawing = false;
    std::int64_t m_LastDrawnFrame = 0;
    bool m_QuitRequested = false;
    double m_FixedAccumulator = 0;
};

// The state of one started routine.
struct RoutineState {
    std::uint64_t id = 0;
    Handle<Component> owner;
    Component* ownerRaw = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
};

// Shortcuts.
inline GameObject* CreateObject(std::string name, Transform* parent = nullptr) {
    return Runtime::Get().CreateObject(std::move(name), parent);
}
inline void Destroy(GameObject* object, float delaySeconds = 0) { Runtime::Get().Destroy(object, delaySeconds); }
inline void Destroy(Component* component) { Runtime::Get().Destroy(component); }

} // namespace Engine
