#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace Tarvex {

// The boot scene's object: lives for the whole run and loads the first
// scene ("Start", or the one named by --scene). When it goes, the run ends.
class SceneBoot : public Engine::Component {
    ENGINE_COMPONENT(SceneBoot)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The folders of the source tree whose .json files --scene may open by
    // path, e.g. "tests/scenes/WidgetGallery.json".
    static constexpr const char* SceneFolders[] = {"assets/scenes", "tests/scenes"};
    // Whether --scene was given a path rather than a scene name.
    static bool IsScenePath(const std::string& argument);
    // Makes the scene file at the relative path under root loadable and
    // returns its scene name; nothing (and why in error) for a path outside
    // the scene folders, a missing file or one that is not a scene.
    static std::optional<std::string> OpenSceneFile(const std::string& path, const std::filesystem::path& root,
                                                    std::string& error);

    std::string m_FirstScene = "Start";
};

} // namespace Tarvex
