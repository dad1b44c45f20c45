#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Engine {

// A background scene load. Progress rises to 0.9 while the scene is read and
// stays there until activation is allowed; the scene then replaces the
// active one at the end of that frame and the load is done (progress 1).
class AsyncSceneLoad {
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    void SetAllowSceneActivation(bool allow) { m_Allow = allow; }

private:
    friend class SceneManager;
    std::string m_Name;
    float m_Progress = 0;
    bool m_Done = false;
    bool m_Allow = true;
    int m_Stage = 0;
    std::shared_ptr<const Json> m_Data;
};

// Scenes are data files assets/scenes/NAME.json:
//   { "objects": [ object spec, ... ] }   (see SceneBuilder)
// One scene is active at a time; objects marked to survive scene changes
// stay. The unloaded notification of the old scene always fires before any
// object of the next scene wakes.
class SceneManager {
public:
    // Switches at the end of the current frame. False for an unknown scene.
    static bool LoadScene(const std::string& name);
    // Switches now (boot and tests).
    static bool LoadSceneNow(const std::string& name);
    static std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveSceneName();
    static bool Exists(const std::string& name);
    // Adds or replaces a scene in memory (tests, tools).
    static void Register(const std::string& name, Json data);

    // Fired with the name of the scene that was unloaded / loaded.
    static Event<const std::string&>& SceneUnloaded();
    static Event<const std::string&>& SceneLoaded();

    // Called by the runtime at the end of every frame.
    static void ProcessPending();
    // Forgets the active scene and pending loads (tests).
    static void Reset();
};

} // namespace Engine
