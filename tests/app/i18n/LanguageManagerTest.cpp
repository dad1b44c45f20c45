/*
 * Exercises the language manager against the shipped English texts and against small files written
 * for a single test. The fixture clears the dependency register and the preferences, remembers the
 * asset folder and puts it back at the end. A test prepares files and preferences first and calls
 * Spawn last, since the manager loads its texts while it is being added, without a Step. After
 * that the tests switch languages and read back the static texts, the stored preferences and the
 * log. English is the fallback throughout: for lacking keys, broken files and unknown stored
 * values.
 */
#include "app/i18n/LanguageManager.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "app/DependencyController.h"
#include "app/ProgramOptions.h"
#include "app/i18n/LanguageSchemeJson.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;
using namespace Tarvex::I18N;
namespace fs = std::filesystem;

namespace {

// Gives the dotted path of every value that is not an object, so {"game": {"close": "x"}, "tips":
// []} yields "game.close" and "tips". Lists count as one leaf whatever their length, and an empty
// section leaves no trace.
std::set<std::string> LeafPaths(const Engine::Json& j, const std::string& prefix = "") {
    std::set<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_object()) {
            auto sub = LeafPaths(*it, prefix + it.key() + ".");
            out.insert(sub.begin(), sub.end());
        } else {
            out.insert(prefix + it.key());
        }
    }
    return out;
}

} // namespace

class LanguageManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        DependencyController::Clear();
        Engine::Prefs::DeleteAll();
        m_OriginalAssets = Engine::Resources::AssetDir();
    }
    // The asset folder is a global setting, so it is restored before the scratch folder it may
    // point to is deleted. The error code keeps a failed removal from throwing out of the
    // teardown.
    void TearDown() override {
        Engine::Resources::SetAssetDir(m_OriginalAssets);
        RuntimeTest::TearDown();
        std::error_code ec;
        if (!m_Scratch.empty()) fs::remove_all(m_Scratch, ec);
    }
    // An asset folder with the real English texts and the given extra files.
    void UseAssets(const std::vector<std::pair<std::string, std::string>>& files) {
        m_Scratch = fs::temp_directory_path() / ("tarvex-texts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_Scratch / "Texts");
        // Overwriting lets a folder left behind by an aborted run be used again, where a plain
        // copy would throw.
        fs::copy_file(m_OriginalAssets / "Texts" / "us-en.json", m_Scratch / "Texts" / "us-en.json",
                      fs::copy_options::overwrite_existing);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        for (const auto& [name, text] : files) std::ofstream(m_Scratch / "Texts" / name) << text;
        Engine::Resources::SetAssetDir(m_Scratch);
    }
    LanguageManager* Spawn() { return Engine::CreateObject("LanguageManager")->AddComponent<LanguageManager>(); }

    fs::path m_OriginalAssets;
    fs::path m_Scratch;
};

TEST_F(LanguageManagerTest, EnglishTextsHoldExactlyTheKeySetWithEveryTextFilled) {
    const auto text = Engine::Resources::LoadText("Texts/us-en");
    ASSERT_TRUE(text);
    const Engine::Json file = Engine::Json::parse(*text);
    LanguageScheme scheme;
    const LanguageSchemeReadResult result = LanguageSchemeJson::Read(file, scheme);
    // Nothing missing and a read count equal to KeyCount cover the keys the record knows. The
    // comparison of leaf paths covers the other direction, since Read passes over names it does
    // not know.
    EXPECT_EQ(result.missing, 0u);
    EXPECT_TRUE(result.problems.empty());
    EXPECT_EQ(result.read, LanguageSchemeJson::KeyCount());
    EXPECT_EQ(LanguageSchemeJson::EmptyKeys(scheme), std::vector<std::string>{});
    // No member the record does not know (a misspelt key would be ignored).
    EXPECT_EQ(LeafPaths(file), LeafPaths(LanguageSchemeJson::Write(scheme)));
    EXPECT_GE(scheme.loading.tips.size(), 5u);
    EXPECT_EQ(scheme.Multiplayer.Diffilculty, "Difficulty");
}

TEST_F(LanguageManagerTest, FirstRunStoresEnglishLoadsItAndRegisters) {
    auto* manager = Spawn();
    EXPECT_EQ(LanguageManager::Instance(), manager);
    // The default of -1 tells a stored 0, which is English, from a value that was never written.
    EXPECT_EQ(Engine::Prefs::GetInt("Language", -1), 0);
    EXPECT_EQ(Engine::Prefs::GetInt("LanguageSet", -1), 1);
    EXPECT_EQ(LanguageManager::Language(), Language::English);
    EXPECT_EQ(LanguageManager::Data().game.missionCompleted, "Mission Complete");
    EXPECT_TRUE(DependencyController::IsLoaded("LanguageManager"));
    // A second manager gives way to the first.
    auto* second = Spawn();
    // The surplus manager leaves the scene with the step, so the count of one holds only after it.
    Step();
    EXPECT_EQ(LanguageManager::Instance(), manager);
    EXPECT_EQ(Engine::Runtime::Get().FindObjectsOfType<LanguageManager>().size(), 1u);
    (void)second;
}

TEST_F(LanguageManagerTest, SetLanguageStoresLoadsAndRaisesOnceWithTheNewTexts) {
    // The Korean file holds one good text, one number where a text belongs, and nothing else, so
    // translated, wrong and absent keys are seen together.
    UseAssets({{"ko-kr.json", R"({"game": {"missionCompleted": "임무 완료"}, "difficulty": {"hard": 7}})"}});
    auto* manager = Spawn();
    int raised = 0;
    std::string seen;
    // The listener copies a text out of its argument, which proves that the new texts are loaded
    // before the event is raised.
    manager->OnLanguageChanged().AddListener([&](const LanguageScheme& texts) {
        ++raised;
        seen = texts.game.missionCompleted;
    });
    manager->SetLanguage(Language::Korean);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, "임무 완료");
    EXPECT_EQ(Engine::Prefs::GetInt("Language"), 1);
    // Reading the preferences again drops values held only in memory, so the next check sees what
    // reached the disk.
    Engine::Prefs::Reload();  // saved to disk at once
    EXPECT_EQ(Engine::Prefs::GetInt("Language"), 1);
    // Texts the language lacks, or holds as the wrong kind, stay English.
    EXPECT_EQ(LanguageManager::Data().game.bodycount, "Bodycount");
    EXPECT_EQ(LanguageManager::Data().difficulty.hard, "Hard");
    EXPECT_TRUE(Logged("lack"));
    EXPECT_TRUE(Logged("difficulty.hard is not a text"));
}

TEST_F(LanguageManagerTest, MissingOrBrokenLanguageFilesFallBackToEnglish) {
    // Three ways to fail: Spanish has no file, the German JSON breaks off in the middle, and the
    // Japanese file is valid JSON but a list.
    UseAssets({{"de-de.json", "{\"game\": {\"missionCompleted\": "}, {"ja-jp.json", "[1, 2]"}});
    auto* manager = Spawn();
    for (Language language : {Language::Spanish, Language::German, Language::Japanese}) {
        // Cleared in each round, so a message from the previous language cannot satisfy the check
        // below.
        m_Logged.clear();
        manager->SetLanguage(language);
        // The choice itself stands although the texts come from English.
        EXPECT_EQ(LanguageManager::Language(), language);
        EXPECT_EQ(LanguageManager::Data().game.missionCompleted, "Mission Complete") << Engine::EnumName(language);
        EXPECT_FALSE(m_Logged.empty()) << Engine::EnumName(language);
    }
}

TEST_F(LanguageManagerTest, BrokenEnglishTextsLeaveEmptyTextsWithoutFailing) {
    UseAssets({});
    // Replaces the copy made by UseAssets, before the manager is created. With English unreadable
    // there is nothing left to fall back on, so texts are empty, yet the manager still registers
    // as loaded and whoever waits for it can go on.
    std::ofstream(m_Scratch / "Texts" / "us-en.json") << "not json";
    Spawn();
    EXPECT_EQ(LanguageManager::Data().game.missionCompleted, "");
    EXPECT_TRUE(Logged("English texts"));
    EXPECT_TRUE(DependencyController::IsLoaded("LanguageManager"));
}

TEST_F(LanguageManagerTest, StoredLanguageOutsideTheTenFallsBackToEnglish) {
    // Both values are stored beforehand, so the manager meets an earlier choice and not the empty
    // preferences of a first run.
    Engine::Prefs::SetInt("LanguageSet", 1);
    Engine::Prefs::SetInt("Language", 42);
    Spawn();
    EXPECT_TRUE(Logged("Language 42 doesn't support"));
    EXPECT_EQ(LanguageManager::Language(), Language::English);
    EXPECT_EQ(LanguageManager::Data().common.close, "Close");
    EXPECT_TRUE(DependencyController::IsLoaded("LanguageManager"));
    EXPECT_EQ(Engine::Prefs::GetInt("Language"), 42);  // the stored value is left alone
}

TEST_F(LanguageManagerTest, NameLookups) {
    Spawn();
    EXPECT_EQ(LanguageManager::GetGameModeName(GameMode::Stronghold), "Stronghold");
    EXPECT_EQ(LanguageManager::GetGameModeName(GameMode::PilotRescueZ), "Pilot Rescue Z");
    // Modes without a name of their own give "Unknown" and a log entry, and do not throw.
    for (GameMode mode : {GameMode::ShootingRange, GameMode::Tutorial, GameMode::None}) {
        m_Logged.clear();
        EXPECT_EQ(LanguageManager::GetGameModeName(mode), "Unknown");
        EXPECT_TRUE(Logged("Invalid Game Mode: "));
    }
    EXPECT_EQ(LanguageManager::GetDifficultyName(Difficulty::Nightmare), "Nightmare");
    EXPECT_EQ(LanguageManager::GetDifficultyName(Difficulty::None), "Unknown");
    EXPECT_TRUE(Logged("Invalid Difficulty: None"));
    EXPECT_EQ(LanguageManager::GetPerkName(PerkType::Support), "Support");
    EXPECT_EQ(LanguageManager::GetPerkName(PerkType::AssaultRecon), "Assault Recon");
    try {
        // Perks behave differently from modes and difficulties: a value outside the enum throws,
        // and the message carries its number. FAIL returns from the test if the call comes back
        // normally.
        LanguageManager::GetPerkName(static_cast<PerkType>(15));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid Perk Type: 15");
    }
}

TEST_F(LanguageManagerTest, ListenersOfDestroyedOwnersAreNotCalled) {
    auto* manager = Spawn();
    auto* screen = Engine::CreateObject("Screen");
    int calls = 0;
    // Passing the screen ties the listener to that object's life.
    manager->OnLanguageChanged().AddListener(*screen, [&](const LanguageScheme&) { ++calls; });
    // Raises the event even though English is already the current language, which accounts for the
    // one expected call.
    manager->SetLanguage(Language::English);
    Engine::Destroy(screen);
    // The destruction has to be carried out before the next change, or the listener might still
    // count as alive.
    Step();
    manager->SetLanguage(Language::English);
    EXPECT_EQ(calls, 1);
}

TEST_F(LanguageManagerTest, EveryLanguageHasAResourceName) {
    std::set<std::string> names;
    // A set drops duplicates, so ten names also mean that no two languages share a file.
    for (Language language : Engine::AllEnumValues<Language>()) names.insert(*LanguageResource(language));
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(*LanguageResource(Language::Taiwan), "Texts/zh-tw");
    // The ten languages are numbered from 0, so 10 is the first value past the end and must give
    // no name.
    EXPECT_FALSE(LanguageResource(static_cast<Language>(10)));
}

TEST_F(LanguageManagerTest, LanguageFlagStartsInTheLanguageWithoutStoringIt) {
    UseAssets({{"ja-jp.json", R"({"game": {"missionCompleted": "任務完了"}})"}});
    Engine::Prefs::SetInt("Language", static_cast<int>(Language::German));
    Engine::Prefs::SetInt("LanguageSet", 1);
    // Written to disk because the test reloads the preferences at the end to see whether the flag
    // changed them.
    Engine::Prefs::Save();
    std::string error;
    Tarvex::ProgramOptions::Define();
    // An unknown code is refused with a message that names the option, and the valid code
    // afterwards must still be accepted.
    ASSERT_FALSE(Tarvex::ProgramOptions::ParseAndApply({"--language", "xx-yy"}, error));
    EXPECT_NE(error.find("--language"), std::string::npos) << error;
    ASSERT_TRUE(Tarvex::ProgramOptions::ParseAndApply({"--language", "ja-jp"}, error)) << error;
    Spawn();
    // The forced language is static and would reach into later tests. It can be cleared here
    // because the manager has already read it during Spawn.
    LanguageManager::ForceLanguage(std::nullopt);
    Tarvex::ProgramOptions::Define();
    EXPECT_EQ(LanguageManager::Language(), Language::Japanese);
    EXPECT_EQ(LanguageManager::Data().game.missionCompleted, "任務完了");
    // The stored German must survive: the flag counts for this run and is not saved.
    Engine::Prefs::Reload();
    EXPECT_EQ(Engine::Prefs::GetInt("Language"), static_cast<int>(Language::German));
}
