/*
 * Keeps one active scene and replaces it with another built from JSON. LoadScene and
 * LoadSceneAsync only record a request in the shared State, which ProcessPending carries out
 * later, while LoadSceneNow switches at once. Each route ends in Switch, which tears down the old
 * scene, builds the new one and fires the events.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneBuilder.h"
#include "engine/storage/Resources.h"

namespace Engine {

namespace {
struct State {
    std::string active;
    std::string pending;
    std::shared_ptr<AsyncSceneLoad> async;
    std::map<std::string, std::shared_ptr<const Json>> registered;
    // Grows with each switch and is not set back by Reset, so scenes do not share an id.
    int nextSceneId = 2;
};

State& S() {
    static State state;
    return state;
}

// Registered scenes win over files of the same name. Files are read again on each call, so Exists
// costs a full load too.
std::shared_ptr<const Json> Data(const std::string& name) {
    auto& reg = S().registered;
    if (auto it = reg.find(name); it != reg.end()) return it->second;
    auto loaded = Resources::LoadJson("scenes/" + name);
    if (!loaded || !loaded->is_object()) return nullptr;
    return std::make_shared<const Json>(std::move(*loaded));
}

void Switch(const std::string& name, const Json& data) {
    Runtime& rt = Runtime::Get();
    // Copied because active is overwritten below; handlers of SceneUnloaded still see the old name
    // as active.
    const std::string old = S().active;
    rt.DestroySceneObjects(rt.ActiveSceneId());
    if (!old.empty()) SceneManager::SceneUnloaded().Invoke(old);
    rt.SetActiveSceneId(S().nextSceneId++);
    S().active = name;
    rt.BeginBuild();
    FieldContext ctx;
    const int sceneId = rt.ActiveSceneId();
    // For "FlagPole/Flag" the first root named FlagPole is asked for Flag; without a slash the
    // root itself is the result.
    ctx.find = [sceneId](const std::string& path) -> GameObject* {
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (GameObject* root : Runtime::Get().RootObjects(sceneId))
            if (root->Name() == first) return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
        return nullptr;
    };
    if (data.contains("objects") && data["objects"].is_array())
        for (const Json& spec : data["objects"]) SceneBuilder::BuildObject(spec, nullptr, ctx);
    // Waits for the whole list, since a reference may point to an object built later in it.
    SceneBuilder::ResolveReferences(ctx);
    rt.EndBuild();
    SceneManager::SceneLoaded().Invoke(name);
}
} // namespace

Event<const std::string&>& SceneManager::SceneUnloaded() {
    static Event<const std::string&> e;
    return e;
}

Event<const std::string&>& SceneManager::SceneLoaded() {
    static Event<const std::string&> e;
    return e;
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }

bool SceneManager::Exists(const std::string& name) { return Data(name) != nullptr; }

void SceneManager::Register(const std::string& name, Json data) {
    S().registered[name] = std::make_shared<const Json>(std::move(data));
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Log::Error(Str("Scene not found: ", name));
        return false;
    }
    S().pending = name;
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto data = Data(name);
    if (!data) {
        Log::Error(Str("Scene not found: ", name));
        return false;
    }
    Switch(name, *data);
    return true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->m_Name = name;
    if (!Exists(name)) {
        Log::Error(Str("Scene not found: ", name));
        // An unknown scene gives a load that is already done, with progress 0, so a caller waiting
        // on IsDone does not hang.
        load->m_Done = true;
        return load;
    }
    S().async = load;
    return load;
}

void SceneManager::ProcessPending() {
    auto& s = S();
    if (!s.pending.empty()) {
        // Emptied before the switch, so a LoadScene call made by a handler during it stays queued.
        const std::string name = std::exchange(s.pending, {});
        LoadSceneNow(name);
        return;
    }
    if (auto load = s.async) {
        // One stage per call: progress 0.3, then the data is read and progress is 0.9, and from
        // the third call on the switch waits for permission.
        switch (load->m_Stage) {
        case 0:
            load->m_Progress = 0.3f;
            load->m_Stage = 1;
            break;
        case 1:
            load->m_Data = Data(load->m_Name);
            load->m_Progress = 0.9f;
            load->m_Stage = 2;
            break;
        default:
            if (load->m_Allow) {
                // Cleared before Switch so that a new async load started by a handler is not lost.
                s.async.reset();
                if (load->m_Data) Switch(load->m_Name, *load->m_Data);
                load->m_Progress = 1.0f;
                load->m_Done = true;
            }
            break;
        }
    }
}

void SceneManager::Reset() {
    S().active.clear();
    S().pending.clear();
    S().async.reset();
    S().registered.clear();
}

} // namespace Engine
