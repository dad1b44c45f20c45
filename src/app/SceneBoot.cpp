/*
 * Chooses the first scene of the run, loads it, and asks the program to quit when that fails or
 * the boot object goes away. Start takes m_FirstScene unless --scene names another; an argument
 * that looks like a path first goes through OpenSceneFile, which checks it and gives back a plain
 * scene name. From there on both kinds are loaded by name through SceneManager.
 */
#include "app/SceneBoot.h"

#include "app/SceneLoader.h"

#include "engine/core/CommandLine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

namespace Tarvex {

namespace fs = std::filesystem;

ENGINE_REGISTER(SceneBoot, Engine::Component) { c.Field("m_FirstScene", &SceneBoot::m_FirstScene); }

namespace {

// Compares whole path parts, not characters, so tests/scenes2/a.json is not inside tests/scenes.
// The folder itself does not count either: at least one part must be left over after it.
bool Inside(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return p != path.end();
}

} // namespace

bool SceneBoot::IsScenePath(const std::string& argument) {
    // "Start" is a name, while "Gallery.json" and "tests/Gallery" are both taken as paths.
    return argument.find('/') != std::string::npos || fs::path(argument).extension() == ".json";
}

std::optional<std::string> SceneBoot::OpenSceneFile(const std::string& path, const fs::path& root,
                                                    std::string& error) {
    const fs::path relative(path);
    // These first checks look at the text alone and come before any disk access. A path that fails
    // them never gets a folder and so ends in the error below.
    bool safe = !path.empty() && relative.is_relative() && relative.extension() == ".json";
    for (const auto& part : relative)
        if (part == ".." || part == ".") safe = false;
    const char* folder = nullptr;
    for (const char* candidate : SceneFolders)
        if (safe && Inside(relative, candidate)) folder = candidate;
    if (!folder) {
        error = "a scene path is a .json file under assets/scenes or tests/scenes: " + path;
        return std::nullopt;
    }
    // Links must not lead out of the scene folder either.
    std::error_code ec;
    const fs::path file = fs::canonical(root / relative, ec);
    // Both sides are resolved so that the comparison works on real locations. canonical also fails
    // for a path that does not exist, which leaves ec set and leads to the "no scene file" error.
    const fs::path base = ec ? fs::path() : fs::canonical(root / folder, ec);
    if (ec || !fs::is_regular_file(file, ec)) {
        error = "no scene file " + path;
        return std::nullopt;
    }
    if (!Inside(file, base)) {
        error = "the scene file lies outside " + std::string(folder) + ": " + path;
        return std::nullopt;
    }
    // Folders and extension are dropped: tests/scenes/WidgetGallery.json becomes WidgetGallery.
    const std::string name = relative.stem().string();
    // The game's own scenes are not registered here; their name is enough for Start to load them.
    if (std::string(folder) == "assets/scenes") return name;
    if (Engine::SceneManager::Exists(name)) {
        error = "a test scene may not replace the game's scene " + name;
        return std::nullopt;
    }
    auto text = Engine::FileSystem::Read(file);
    Engine::Json data;
    try {
        // If the file could not be read, data stays null and is turned down by the object check
        // below.
        if (text) data = Engine::Json::parse(*text);
    } catch (const std::exception& e) {
        error = "the scene file " + path + " is not valid JSON: " + e.what();
        return std::nullopt;
    }
    if (!data.is_object() || !data.contains("objects")) {
        error = "the file " + path + " holds no scene";
        return std::nullopt;
    }
    Engine::SceneManager::Register(name, std::move(data));
    return name;
}

void SceneBoot::Awake() { Engine::Runtime::Get().DontDestroyOnLoad(&GetGameObject()); }

void SceneBoot::Start() {
    std::string scene = m_FirstScene;
    if (auto named = Engine::CommandLine::Value("--scene")) {
        scene = *named;
        if (IsScenePath(scene)) {
            // The source tree holds the assets folder and the test scenes.
            std::string error;
            const auto opened = OpenSceneFile(scene, Engine::Resources::AssetDir().parent_path(), error);
            if (!opened) {
                Engine::Log::Error(Engine::Str("Cannot open the scene ", scene, ": ", error));
                Engine::Runtime::Get().RequestQuit();
                return;
            }
            scene = *opened;
        }
    }
    // When the loading screen itself is the first scene, no target has been set, so SceneLoader is
    // told to stay on it. This must happen before the scene loads and its routine runs.
    if (scene == SceneLoader::LoadingSceneName) SceneLoader::SetHoldForPreview(true);
    if (!Engine::SceneManager::LoadScene(scene)) {
        Engine::Log::Error(Engine::Str("Cannot load the first scene ", scene));
        Engine::Runtime::Get().RequestQuit();
    }
}

void SceneBoot::OnDestroy() { Engine::Runtime::Get().RequestQuit(); }

} // namespace Tarvex
