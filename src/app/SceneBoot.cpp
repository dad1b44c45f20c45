#include "app/SceneBoot.h"

#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace Tarvex {

ENGINE_REGISTER(SceneBoot, Engine::Component) { c.Field("m_FirstScene", &SceneBoot::m_FirstScene); }

void SceneBoot::Awake() { Engine::Runtime::Get().DontDestroyOnLoad(&GetGameObject()); }

void SceneBoot::Start() {
    std::string scene = m_FirstScene;
    if (auto named = Engine::CommandLine::Value("--scene")) scene = *named;
    if (!Engine::SceneManager::LoadScene(scene)) {
        Engine::Log::Error(Engine::Str("Cannot load the first scene ", scene));
        Engine::Runtime::Get().RequestQuit();
    }
}

void SceneBoot::OnDestroy() { Engine::Runtime::Get().RequestQuit(); }

} // namespace Tarvex
