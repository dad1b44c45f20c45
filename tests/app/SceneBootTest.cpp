/*
 * Checks that SceneBoot tells scene paths from scene names and opens scene files only from the two
 * scene folders of a source tree. The fixture builds such a tree in the temporary directory, with
 * good, broken and misplaced files, and registers the game's Start. Open hands a path and this
 * root to OpenSceneFile, which returns the scene's name, or nothing and a reason in m_Error.
 * SceneManager can then load the scene by that name.
 */
#include "app/SceneBoot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneManager.h"
#include "support/RuntimeTest.h"

using Tarvex::SceneBoot;
namespace fs = std::filesystem;

namespace {

// A small source tree: the game's scene folder, the test scenes and a file
// outside both.
class SceneBootPaths : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's tree.
        m_Root = fs::temp_directory_path() / ("tarvex-sceneboot-" + std::to_string(::getpid()));
        // A run that ended before TearDown may have left a tree here, and create_symlink throws
        // when the link already exists.
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "assets/scenes");
        fs::create_directories(m_Root / "tests/scenes");
        Write("assets/scenes/Start.json", R"({"objects": []})");
        Write("tests/scenes/Gallery.json", R"({"objects": [{"name": "Shelf"}]})");
        // Has the name of a game scene but an object which that scene lacks, so a replaced Start
        // would give itself away.
        Write("tests/scenes/Start.json", R"({"objects": [{"name": "Impostor"}]})");
        Write("tests/scenes/Broken.json", "{not json");
        Write("tests/scenes/Plain.json", R"({"name": "no objects"})");
        Write("Secret.json", R"({"objects": []})");
        // The path itself looks allowed; only following the link shows where it leads.
        fs::create_symlink(m_Root / "Secret.json", m_Root / "tests/scenes/Link.json");
        Engine::SceneManager::Register("Start", Engine::Json::parse(R"({"objects": []})"));
    }
    void TearDown() override {
        fs::remove_all(m_Root);
        RuntimeTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(m_Root / path) << text; }
    std::optional<std::string> Open(const std::string& path) {
        m_Error.clear();
        return SceneBoot::OpenSceneFile(path, m_Root, m_Error);
    }
    fs::path m_Root;
    std::string m_Error;
};

} // namespace

TEST(SceneBootArgument, PathsAreToldFromNames) {
    EXPECT_FALSE(SceneBoot::IsScenePath("Loading"));
    EXPECT_FALSE(SceneBoot::IsScenePath("ArtGallery"));
    EXPECT_TRUE(SceneBoot::IsScenePath("tests/scenes/WidgetGallery.json"));
    // With no folder in front, the .json ending alone makes it a path.
    EXPECT_TRUE(SceneBoot::IsScenePath("WidgetGallery.json"));
}

TEST_F(SceneBootPaths, ATestSceneIsRegisteredUnderItsName) {
    EXPECT_EQ(Open("tests/scenes/Gallery.json"), "Gallery");
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Gallery"));
    EXPECT_NE(Engine::Runtime::Get().FindObject("Shelf"), nullptr);
    // A game scene named by its path is the game's own.
    EXPECT_EQ(Open("assets/scenes/Start.json"), "Start");
}

TEST_F(SceneBootPaths, NothingOutsideTheSceneFoldersOpens) {
    // Dot segments are refused even where they lead back to a real scene, as in
    // tests/scenes/./Gallery.json. The folder tests/scenesX shares only its first letters with an
    // allowed one.
    for (const char* path : {"Secret.json", "../Secret.json", "tests/scenes/../../Secret.json",
                             "tests/scenes/./Gallery.json", "tests/../tests/scenes/Gallery.json",
                             "/etc/passwd.json", "src/app/SceneBoot.json", "tests/scenes", "tests/scenes/",
                             "tests/scenes/Gallery.txt", "tests/scenesX/Gallery.json", ""}) {
        EXPECT_FALSE(Open(path)) << path;
        EXPECT_NE(m_Error, "") << path;
    }
    // A link inside the folder that leads out of it.
    EXPECT_FALSE(Open("tests/scenes/Link.json"));
    // The text is checked so that a refusal for another cause, such as a missing file, does not
    // pass.
    EXPECT_NE(m_Error.find("outside"), std::string::npos) << m_Error;
}

TEST_F(SceneBootPaths, BrokenMissingOrShadowingFilesAreRefused) {
    // One file is absent, one is not JSON, and one is valid JSON without an "objects" list.
    for (const char* path : {"tests/scenes/Missing.json", "tests/scenes/Broken.json", "tests/scenes/Plain.json"}) {
        EXPECT_FALSE(Open(path)) << path;
        EXPECT_NE(m_Error, "") << path;
    }
    // A test scene may not take the place of the game's "Start".
    EXPECT_FALSE(Open("tests/scenes/Start.json"));
    // A refusal is not enough: the Start registered in SetUp must also still be the one that
    // loads.
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Start"));
    EXPECT_EQ(Engine::Runtime::Get().FindObject("Impostor"), nullptr);
}
