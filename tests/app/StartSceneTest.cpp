/*
 * Runs the start-up scene frame by frame against a profile file on disk and a cloud slot that is
 * itself a file, then judges the outcome by log lines, screens and both files. A test puts the two
 * copies in place first, wakes the managers, builds the scene with Visit and lets time pass with
 * Run. Most rules checked here concern which copy is played on, what is uploaded, and what is kept
 * aside when a copy is replaced or cannot be read. The last test goes through the pairings of
 * local and cloud state over two starts and searches the remaining files for each copy's progress.
 * Managers and services hold static state, so tests with several cases rebuild the fixture between
 * them.
 */
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "app/Encryptor.h"
#include "app/PrefsData.h"
#include "app/Utils.h"
#include "app/StartScene.h"
#include "app/view/ViewBase.h"
#include "app/view/ViewManager.h"
#include "engine/core/Time.h"
#include "profile/CloudDataManager.h"
#include "profile/EncipheredFile.h"
#include "profile/ProfilePurchase.h"
#include "profile/ProfileTestSupport.h"
#include "app/view/Dialog.h"
#include "engine/core/Runtime.h"

using namespace Tarvex;
using Engine::GamesService;

namespace StartSceneTesting {

// A screen for the tests; it can also play the limited-sale offer.
class ProbeView : public View::ViewBase, public ILimitedSaleOffer {
    ENGINE_COMPONENT(ProbeView)
public:
    // Counted, so that a test can tell one showing of the screen from a repeated one.
    void OnShow() override { ++m_Shown; }
    void OnLanguageChanged(const I18N::LanguageScheme&) override {}
    bool HasItemLeftToSale() const override { return m_ItemsLeft; }
    int m_Shown = 0;
    bool m_ItemsLeft = true;
};
ENGINE_REGISTER(ProbeView, View::ViewBase) {}

} // namespace StartSceneTesting

namespace {

using StartSceneTesting::ProbeView;

// Files, preferences and failing services belong before WakeManagers or Visit, since the managers
// read the profile as they come up. Run then supplies the frames in which the start-up proceeds.
class StartSceneTest : public TestSupport::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // The clock is moved before the accounting restarts. In the other order the jump to 1000
        // would fall inside the span being accounted.
        Engine::Time::State().simulatedReal = 1000;  // the run started a while ago
        PlayerDataManager::RestartPlayTimeAccounting();
    }

    // The managers of the run, as the scene brings them.
    void WakeManagers() {
        for (const char* name : {"PlayerDataManager", "AccountBookManager", "DeviceLogManager", "CloudDataManager",
                                 "SocialManager"}) {
            // The component is added by its registered name, which is also the name given to its
            // object.
            auto* object = Engine::CreateObject(name);
            object->AddComponent(name);
        }
    }
    // One visit of the scene "Start" with its screens.
    StartScene* Visit() {
        auto* root = Engine::CreateObject("StartScene");
        root->AddComponent<View::ViewManager>();
        m_Main = MakeView("MainView", root);
        m_Offer = MakeView("ItemDiscountView", root);
        m_ServerList = MakeView("ServerListView", root);
        m_Lobby = MakeView("ServerLobbyView", root);
        // The scene's fields are filled after AddComponent returns but before any frame is
        // stepped, so the screens are in place when Run lets the start-up proceed.
        auto* start = root->AddComponent<StartScene>();
        start->m_MainView = m_Main;
        start->m_ItemDiscountView = m_Offer;
        start->m_ServerListView = m_ServerList;
        start->m_ServerLobbyView = m_Lobby;
        // Several managers are not woken by these tests. Half a second of grace lets the start-up
        // give up on them well within the two seconds of a plain Run.
        start->m_ManagerGraceSeconds = 0.5f;
        m_Start = start;
        return start;
    }
    ProbeView* MakeView(const char* name, Engine::GameObject* root) {
        auto* object = Engine::CreateObject(name, &root->GetTransform());
        auto* view = object->AddComponent<ProbeView>();
        view->m_ViewObject = Engine::CreateObject(std::string(name) + "Content", &object->GetTransform());
        return view;
    }
    // Steps of 0.05 seconds: Run() makes 40 of them and Run(0.5f) makes 10. The cast drops any
    // part of a step left over.
    void Run(float seconds = 2) { Step(static_cast<int>(seconds / 0.05f), 0.05f); }

    // ASSERT_TRUE leaves only this helper, so after a failed write the test body still goes on,
    // with the failure recorded.
    void PutLocal(const PlayerData& d) {
        ASSERT_TRUE(EncipheredFile::Write(PlayerDataManager::FilePath(), d.ToJsonText()));
    }
    // Writes the slot's file directly, in the encrypted form that Cloud() reads back, so the cloud
    // can hold a save before the service is used at all.
    void PutCloud(const PlayerData& d) {
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(GamesService::CloudDir() / "tv_save_1",
                                                    Utility::Encryptor::Encrypt(d.ToJsonText())));
    }
    // Null means that the slot's file could not be read. The text is decrypted and parsed without
    // a check here, so this is for tests that expect a readable save.
    std::shared_ptr<PlayerData> Cloud() {
        auto bytes = Engine::FileSystem::Read(GamesService::CloudDir() / "tv_save_1");
        if (!bytes) return nullptr;
        return std::make_shared<PlayerData>(PlayerData::FromJsonText(Utility::Encryptor::Decrypt(*bytes)));
    }
    // Reads the file on disk, not the profile in memory, and dereferences the result at once. It
    // needs a profile that exists and can be read.
    PlayerData Local() {
        return *EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText);
    }
    // Play time decides which copy wins, while cash serves as a label that shows afterwards which
    // one did.
    static PlayerData Profile(int cash, double playTime) {
        PlayerData d = PlayerDataManager::CreateNewPlayerData();
        d.cash = cash;
        d.totalPlayTime = playTime;
        return d;
    }

    Engine::Handle<StartScene> m_Start;
    // Null until Visit, which replaces all four with the screens of the new scene.
    ProbeView* m_Main = nullptr;
    ProbeView* m_Offer = nullptr;
    ProbeView* m_ServerList = nullptr;
    ProbeView* m_Lobby = nullptr;
};

} // namespace

// With neither copy present, a new profile is created, tied to the signed-in user and uploaded.
// The frag grenade comes from the migration that follows, so finding it in the cloud as well shows
// that an upload also took place after the migration.
TEST_F(StartSceneTest, FirstStartUploadsTheNewProfileAndOpensTheMainScreen) {
    WakeManagers();
    Visit();
    Run();
    ASSERT_TRUE(m_Start->GameStarted()) << AllLog();
    EXPECT_TRUE(Said("Resolving Conflict"));
    EXPECT_TRUE(Said("Saving Initialized Data into Cloud..."));
    EXPECT_TRUE(Said("Upload Success"));
    // The id only as the top bar shows it: never whole in a log line.
    EXPECT_TRUE(Said("Authenticated Account. Saving User ID: " + Utils::ShortId(GamesService::UserId())));
    EXPECT_TRUE(Said("Current User ID: " + Utils::ShortId(GamesService::UserId())));
    // The id has to be long enough for its short form to differ from it. Otherwise the next check
    // could not tell a shortened id from a whole one.
    ASSERT_GE(GamesService::UserId().size(), 12u);
    EXPECT_FALSE(Said(GamesService::UserId()));
    EXPECT_TRUE(Said("Migration Completed."));
    // These four are the managers that WakeManagers leaves out, reported once the grace time is
    // over.
    EXPECT_TRUE(Logged("Start-up goes on without: AudioManager, GraphicManager, GameSettingManager, LanguageManager"));
    EXPECT_EQ(View::ViewManager::CurrentView(), m_Main);
    const PlayerData local = Local();
    EXPECT_EQ(local.LoginID, GamesService::UserId());
    EXPECT_TRUE(local.HasEquipment(Equipment::Grenade_Frag));  // migrated and saved
    auto cloud = Cloud();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->LoginID, local.LoginID);
    EXPECT_TRUE(cloud->HasEquipment(Equipment::Grenade_Frag));
}

TEST_F(StartSceneTest, AFailedUploadStillStarts) {
    WakeManagers();
    // Set before the scene exists, so the first upload of the start-up already meets the failure.
    GamesService::SetFailing(GamesService::Operation::CommitSlot, true);
    Visit();
    Run();
    EXPECT_TRUE(Said("Upload Failed"));
    EXPECT_TRUE(m_Start->GameStarted());
    EXPECT_TRUE(Said("Migration Completed."));
}

// The copy with the longer total play time wins, and on a tie the local one stays. With 100 local
// and 500 in the cloud, cash becomes 2 in both places. With 300 on each side it stays 1, and the
// cloud's 2 is overwritten by the upload.
TEST_F(StartSceneTest, ResolvesLocalAgainstCloudByTotalPlayTime) {
    struct Case {
        const char* name;
        double local, cloud;
        const char* said;
        int expectedCash;
    };
    for (const Case& c : {Case{"cloud behind", 500, 100, "Sync Completed, start Game.", 1},
                          Case{"cloud ahead", 100, 500, "Local Data is outdated. Saving into local.", 2},
                          Case{"equal", 300, 300, "No Conflict Found.", 1}}) {
        SCOPED_TRACE(c.name);
        // The framework sets up and tears down only once per test, so each case ends the current
        // round and begins a new one. The calls stay paired, because the framework's own TearDown
        // closes the last round.
        TearDown();
        SetUp();
        PutLocal(Profile(1, c.local));
        PutCloud(Profile(2, c.cloud));
        WakeManagers();
        Visit();
        Run();
        ASSERT_TRUE(m_Start->GameStarted()) << AllLog();
        EXPECT_TRUE(Said(c.said)) << AllLog();
        EXPECT_TRUE(Said(Engine::Str("Total Play Time(Local): ", c.local)));
        EXPECT_TRUE(Said(Engine::Str("Total Play Time(Cloud): ", c.cloud)));
        EXPECT_EQ(Local().cash, c.expectedCash);
        EXPECT_EQ(Cloud()->cash, c.expectedCash);  // the start-up upload
        // Only a local file that lost to the cloud is set aside, so one copy is expected for 100
        // against 500 and none for the other two cases.
        EXPECT_EQ(DataFiles("userdata.replaced-").size(), c.cloud > c.local ? 1u : 0u);
    }
}

TEST_F(StartSceneTest, TheReplacedLocalProfileIsKeptAsACopy) {
    PutLocal(Profile(1, 100));
    // Raw bytes, taken before any manager wakes. The copy therefore has to be made from the file
    // as it was, before migration or a save alters it.
    const auto before = *Engine::FileSystem::Read(PlayerDataManager::FilePath());
    PutCloud(Profile(2, 500));
    WakeManagers();
    Visit();
    Run();
    const auto copies = DataFiles("userdata.replaced-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(*Engine::FileSystem::Read(copies[0]), before);
}

TEST_F(StartSceneTest, ADamagedLocalProfileIsBroughtBackFromTheCloud) {
    // This text is no enciphered profile, so loading fails and the file is moved to a name
    // starting with "userdata.damaged-". The cloud save then takes its place.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(PlayerDataManager::FilePath(), "damaged!\n"));
    PutCloud(Profile(4242, 9000));
    WakeManagers();
    Visit();
    Run();
    ASSERT_TRUE(m_Start->GameStarted());
    EXPECT_EQ(DataFiles("userdata.damaged-").size(), 1u);
    EXPECT_EQ(Local().cash, 4242);
    // The restored profile must be both on disk and in memory. If only the file were right, the
    // next save would write the wrong profile over it.
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 4242);
}

TEST_F(StartSceneTest, FailedSignInStartsWithTheLocalProfile) {
    PutLocal(Profile(77, 10));
    // The second value makes sign-in fail, while the cloud folder stays the same as usual.
    GamesService::Configure({m_Root / "cloud", false});
    WakeManagers();
    Visit();
    Run();
    ASSERT_TRUE(m_Start->GameStarted());
    EXPECT_TRUE(Said("Failed to authenticate. StartGame with Local Storage"));
    EXPECT_FALSE(Said("Resolving Conflict"));
    EXPECT_TRUE(Said("Migration Completed."));
    EXPECT_EQ(Local().cash, 77);
    // Migration does not depend on the cloud: the local profile keeps its cash of 77 and still
    // gains the grenade.
    EXPECT_TRUE(Local().HasEquipment(Equipment::Grenade_Frag));
}

// A slot that holds something unreadable is not the same as an empty one. The start-up goes on
// with the local profile but must leave the slot's bytes exactly as they are, because they may be
// the only trace of another save.
TEST_F(StartSceneTest, AnUnreadableCloudCopyIsNotOverwrittenAtStartUp) {
    PutLocal(Profile(1, 10));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(GamesService::CloudDir() / "tv_save_1", "QUJDREVGR0g="));
    WakeManagers();
    Visit();
    Run();
    ASSERT_TRUE(m_Start->GameStarted());
    EXPECT_TRUE(Said("Failed to get cloud data, just pass conflict resolving."));
    EXPECT_EQ(*Engine::FileSystem::Read(GamesService::CloudDir() / "tv_save_1"), "QUJDREVGR0g=");
}

TEST_F(StartSceneTest, LaterVisitsSkipSignInAndTheCloudCheckButStillSave) {
    WakeManagers();
    Visit();
    Run();
    ASSERT_TRUE(m_Start->GameStarted());
    // Only the scene is destroyed. The managers and their static state live on, which is what
    // makes the next Visit a later one and not a new start.
    Engine::Destroy(&m_Start->GetGameObject());
    Step();
    // Changed in memory only, without a save. Finding 31 in both files afterwards shows that the
    // second start-up wrote them.
    PlayerDataManager::SavedData().cash = 31;  // a battle's reward
    // Drops the first visit's lines, so the messages expected to be absent are looked for in the
    // second visit alone.
    m_Lines.clear();
    Visit();
    Run();
    ASSERT_TRUE(m_Start->GameStarted());
    EXPECT_FALSE(Said("Resolving Conflict"));
    EXPECT_FALSE(Said("Authentication:"));
    EXPECT_TRUE(Said("Migration Completed."));
    EXPECT_EQ(Local().cash, 31);
    EXPECT_EQ(Cloud()->cash, 31);
}

TEST_F(StartSceneTest, StartGameRunsOnce) {
    WakeManagers();
    Visit();
    Run();
    // Run has already started the game, so both of these calls are repeats and must neither
    // migrate nor show the main screen again.
    m_Start->StartGame();
    m_Start->StartGame();
    EXPECT_EQ(CountSaid("Migration Completed."), 1);
    EXPECT_EQ(m_Main->m_Shown, 1);
}

TEST_F(StartSceneTest, TheLongLoadingHintAppearsOnlyWhileStartUpIsStillRunning) {
    // Without the cloud manager start-up cannot go on.
    for (const char* name : {"PlayerDataManager", "SocialManager"}) Engine::CreateObject(name)->AddComponent(name);
    Visit();
    auto* hint = Engine::CreateObject("Hint");
    m_Start->m_LongLoadingHelperText = hint;
    // The hint is still hidden at 19 seconds and visible at 21, which places its moment between
    // the two.
    Run(19);
    EXPECT_FALSE(m_Start->LongLoadingHintShown());
    Run(2);
    EXPECT_TRUE(m_Start->LongLoadingHintShown());
    EXPECT_FALSE(m_Start->GameStarted());

    TearDown();
    SetUp();
    WakeManagers();
    Visit();
    // Runs past the moment at which the hint appeared above, but this time with a start-up that
    // has finished.
    Run(25);
    EXPECT_TRUE(m_Start->GameStarted());
    EXPECT_FALSE(m_Start->LongLoadingHintShown());
}

// The offer is due from a count of 5. Counts of 5 and 7 open it and go back to 0, while 4 is too
// early and stays 4. A count of 6 with nothing left to sell stays 6, so the offer remains due for
// a later start.
TEST_F(StartSceneTest, TheLimitedSaleOpensWhenDueAndSomethingIsLeft) {
    struct Case {
        int count;
        bool itemsLeft;
        bool opens;
        int countAfter;
    };
    for (const Case& c : {Case{5, true, true, 0}, Case{7, true, true, 0}, Case{4, true, false, 4},
                          Case{6, false, false, 6}}) {
        SCOPED_TRACE(c.count);
        TearDown();
        SetUp();
        PrefsData::SetLimitedSaleCount(c.count);
        WakeManagers();
        Visit();
        // Visit creates the offer with items left, so the case's value has to be set after it and
        // before the first frame.
        m_Offer->m_ItemsLeft = c.itemsLeft;
        Run();
        ASSERT_TRUE(m_Start->GameStarted());
        // The offer lies over the main screen as a popup and does not replace it, so CurrentView
        // is the main screen in every case.
        EXPECT_EQ(View::ViewManager::Instance()->PopupView() == m_Offer, c.opens);
        EXPECT_EQ(PrefsData::LimitedSaleCount(), c.countAfter);
        EXPECT_EQ(View::ViewManager::CurrentView(), m_Main);
    }
}

// After a damaged local file the game plays on with a fallback profile. A slot that was never
// written cannot lose anything, so the fallback is uploaded and counts as confirmed. A slot that
// exists but cannot be read keeps its bytes, and the fallback stays unconfirmed.
TEST_F(StartSceneTest, ADamagedProfileIsUploadedOnlyOnceTheCloudCopyWasReadAndThePlayerIsToldOnce) {
    struct Case {
        const char* name;
        const char* cloudBytes;  // null: never written
        bool uploaded;
    };
    for (const Case& c : {Case{"cloud never written", nullptr, true}, Case{"cloud unreadable", "QUJDREVGR0g=", false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The message to the player is counted below, so lines from the previous case must not add
        // to it.
        m_Lines.clear();
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(PlayerDataManager::FilePath(), "damaged!\n"));
        if (c.cloudBytes) {
            ASSERT_TRUE(Engine::FileSystem::WriteAtomic(GamesService::CloudDir() / "tv_save_1", c.cloudBytes));
        }
        Engine::CreateObject("LanguageManager")->AddComponent("LanguageManager");
        WakeManagers();
        Visit();
        Run();
        ASSERT_TRUE(m_Start->GameStarted()) << AllLog();
        EXPECT_EQ(PlayerDataManager::IsUnconfirmedFallback(), !c.uploaded);
        if (c.uploaded) {
            EXPECT_TRUE(Said("Saving Initialized Data into Cloud..."));
            ASSERT_TRUE(Cloud());
            EXPECT_EQ(Cloud()->LoginID, GamesService::UserId());
        } else {
            EXPECT_EQ(*Engine::FileSystem::Read(GamesService::CloudDir() / "tv_save_1"), c.cloudBytes);
        }
        // Told once, naming the file it was kept under; the question about the
        // cloud save only while that is unconfirmed.
        const std::string keptAs = DataFiles("userdata.damaged-").at(0).filename().string();
        EXPECT_EQ(CountSaid("Your saved progress could not be read. It was kept as \"" + keptAs + "\""), 1)
            << AllLog();
        EXPECT_EQ(Said("Let the new profile replace it?"), !c.uploaded);
    }
}

// The two times differ only in the fourth decimal, yet the cloud wins by it. Six significant
// digits, the default of a C++ stream, would show both as 1.23457e+06 and make the decision look
// baseless in the log.
TEST_F(StartSceneTest, PlayTimesAreLoggedWithEveryDigit) {
    PutLocal(Profile(1, 1234567.891));
    PutCloud(Profile(2, 1234567.8912));
    WakeManagers();
    Visit();
    Run();
    EXPECT_TRUE(Said("Total Play Time(Local): 1234567.891")) << AllLog();
    EXPECT_TRUE(Said("Total Play Time(Cloud): 1234567.8912"));
    EXPECT_TRUE(Said("Local Data is outdated. Saving into local."));
}

namespace {

// The profile file is refused to this process while it lives (as root, by
// acting as another file-system user).
class FileRefused {
public:
    explicit FileRefused(std::filesystem::path path) : m_Path(std::move(path)) {
        // Done before the switch of user, while this process may still change the file's
        // permissions.
        std::filesystem::permissions(m_Path, std::filesystem::perms::none);
        // Root is not held back by permission bits, so clearing them is not enough there. The
        // file-system user belongs to the calling thread, so only file access from this thread is
        // refused.
        if (::geteuid() == 0) ::setfsuid(65534);
    }
    ~FileRefused() {
        // The user comes back first, because the other user may not change the permissions of
        // root's file. setfsuid leaves the effective user alone, so this test still recognises
        // root.
        if (::geteuid() == 0) ::setfsuid(0);
        std::filesystem::permissions(m_Path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }

private:
    std::filesystem::path m_Path;
};

} // namespace

// Every pairing of what the local file and the cloud slot hold, over two
// starts with a battle and a purchase after each: the better copy wins or
// both are kept, and no progress of either is lost.
TEST_F(StartSceneTest, NoCopysProgressIsLostWhateverTheTwoCopiesHold) {
    // Inside this test the two enums hide the fixture's functions Local() and Cloud(), hence the
    // qualified call to StartSceneTest::Local() further down.
    enum class Local { Good, Damaged, Unopenable, Missing };  // what the local file holds
    enum class Cloud { Good, Damaged, UnreadableOnce, Missing, Newer, Older };
    // Both name lists follow the order of the enums, since the loops turn one index into both the
    // state and its name. A new state needs an entry here and a higher loop bound.
    const char* localNames[] = {"good", "damaged", "unopenable for one start", "missing"};
    const char* cloudNames[] = {"good", "damaged", "unreadable for one start", "missing", "newer", "older"};
    // Markers of each copy's own progress, found again in whatever file keeps it.
    constexpr int LocalKills = 111, CloudKills = 222;
    std::string table;
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 6; ++c) {
            const auto local = static_cast<Local>(l);
            const auto cloud = static_cast<Cloud>(c);
            SCOPED_TRACE(std::string("local ") + localNames[l] + ", cloud " + cloudNames[c]);
            TearDown();
            SetUp();
            const std::string damagedBytes = "damaged!\n", damagedCloud = "QUJDREVGR0g=";
            PlayerData mine = Profile(1000, 500);
            mine.totalHumanKills = LocalKills;
            if (local == Local::Good || local == Local::Unopenable) PutLocal(mine);
            if (local == Local::Damaged) {
                ASSERT_TRUE(Engine::FileSystem::WriteAtomic(PlayerDataManager::FilePath(), damagedBytes));
            }
            // By default the cloud is ahead, with a play time of 2000 against 500. This also holds
            // for the slot that is unreadable for one start, so that copy should win once it can
            // be read.
            PlayerData theirs = Profile(5000, 2000);
            if (cloud == Cloud::Older) theirs = Profile(200, 100);
            theirs.totalHumanKills = CloudKills;
            // Copied after the markers are set, so both copies carry the local kills and count as
            // the same progress.
            if (cloud == Cloud::Good) theirs = mine;  // in step with the local copy
            const bool cloudHasProfile = cloud != Cloud::Damaged && cloud != Cloud::Missing;
            if (cloudHasProfile) PutCloud(theirs);
            if (cloud == Cloud::Damaged) {
                ASSERT_TRUE(Engine::FileSystem::WriteAtomic(GamesService::CloudDir() / "tv_save_1", damagedCloud));
            }
            // A copy that holds nothing readable has no progress to keep.
            const bool localHasProfile = local == Local::Good || local == Local::Unopenable;

            for (int start = 0; start < 2; ++start) {
                SCOPED_TRACE(start == 0 ? "first start" : "second start");
                // Imitates a new process: objects and static state are cleared while the files
                // under m_Root stay. TearDown and SetUp would not do here, because the second
                // start must find what the first one left.
                Engine::Runtime::Get().Reset();
                DependencyController::Clear();
                SocialManager::ResetForTests();
                GamesService::Reset();
                GamesService::Configure({m_Root / "cloud", true});
                AccountBookManager::SetAccountBook({});
                PlayerDataManager::ResetLoadState();
                PlayerDataManager::SetSavedData({});
                CloudDataManager::ResetState();
                Engine::Prefs::Reload();
                // Set after the service was reset and configured, and lifted again for the second
                // start.
                GamesService::SetFailing(GamesService::Operation::ReadSlot, cloud == Cloud::UnreadableOnce && start == 0);
                {
                    // The refusal ends with this block. It covers the moment at which the manager
                    // comes up and reads the profile, but not the saves that follow.
                    std::optional<FileRefused> refused;
                    if (local == Local::Unopenable && start == 0) refused.emplace(PlayerDataManager::FilePath());
                    Engine::CreateObject("PlayerDataManager")->AddComponent("PlayerDataManager");
                }
                for (const char* name : {"AccountBookManager", "DeviceLogManager", "CloudDataManager", "SocialManager"})
                    Engine::CreateObject(name)->AddComponent(name);
                Visit();
                Run();
                ASSERT_TRUE(m_Start->GameStarted()) << AllLog();
                // A question to the player may still be open. It is closed without choosing an
                // answer, so the rest of the start runs with the matter undecided.
                View::Dialog::CloseAll();
                // A battle's reward, saved and sent to the cloud as the result scene does.
                PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 100);
                // Saved locally first, then sent to the cloud. The half second afterwards gives
                // the upload frames in which to finish.
                PlayerDataManager::Save();
                CloudDataManager::Save(PlayerDataManager::SavedData());
                Run(0.5f);
                // A purchase.
                ProfileChange buy;
                // The simplest purchase that leaves a mark: it is offered to everyone, costs 10
                // and raises the number of games played. The kills stay untouched, as they
                // identify the copies.
                buy.Type = TransactionType::PurchaseSkill;
                buy.Price = [](const PlayerData&) { return 10; };
                buy.Offered = [](const PlayerData&) { return true; };
                buy.Apply = [](PlayerData& d) { d.totalGamePlayed += 1; };
                ProfilePurchase::Commit(buy);
                Run(0.5f);
                Engine::Destroy(&m_Start->GetGameObject());
                Step();
            }
            GamesService::SetFailing(GamesService::Operation::ReadSlot, false);

            // Every file that may keep a copy: the profile, its copies aside, the cloud slot.
            std::vector<std::string> kept;
            std::vector<std::string> holdings;
            for (auto& e : std::filesystem::directory_iterator(m_Root / "data")) {
                const std::string name = e.path().filename().string();
                if (name.rfind("userdata", 0) != 0) continue;
                // The profile itself is not listed as kept aside, but its content still counts
                // among the holdings below.
                if (name != "userdata") {
                    // "userdata.<kind>-<time>"
                    std::string kind = name.substr(9);
                    // Cuts at the first hyphen that is followed by a digit, so a kind may contain
                    // hyphens of its own. "damaged-12" stops at index 7 and becomes "damaged".
                    for (std::size_t i = 0; i + 1 < kind.size(); ++i)
                        if (kind[i] == '-' && std::isdigit(static_cast<unsigned char>(kind[i + 1]))) {
                            kind.resize(i);
                            break;
                        }
                    kept.push_back(kind);
                }
                holdings.push_back(Engine::FileSystem::Read(e.path()).value_or(""));
            }
            const std::string cloudBytes = Engine::FileSystem::Read(GamesService::CloudDir() / "tv_save_1").value_or("");
            holdings.push_back(cloudBytes);
            // A copy is recognised by its exact number of kills. Its play time may have grown,
            // because the starts above play on with it, so only a smaller value counts as lost
            // progress. Just the first line of a file is decrypted, or the whole content if it has
            // no line break.
            auto keeps = [&holdings](int kills, double playTime) {
                for (const auto& bytes : holdings) {
                    auto text = Utility::Encryptor::TryDecrypt(std::string(bytes.substr(0, bytes.find('\n'))));
                    if (!text.Ok()) continue;
                    try {
                        const PlayerData d = PlayerData::FromJsonText(text.Text);
                        if (d.totalHumanKills == kills && d.totalPlayTime >= playTime) return true;
                    } catch (const std::exception&) {
                    }
                }
                return false;
            };
            // Damaged content cannot be recognised by its progress, so it has to survive byte for
            // byte.
            auto holdsBytes = [&holdings](const std::string& raw) {
                for (const auto& bytes : holdings)
                    if (bytes == raw) return true;
                return false;
            };
            if (localHasProfile) {
                EXPECT_TRUE(keeps(LocalKills, mine.totalPlayTime)) << AllLog();
            }
            // This includes the older cloud save: with 100 against 500 it loses, yet its 222 kills
            // must still be found in some file.
            if (cloudHasProfile) {
                EXPECT_TRUE(keeps(theirs.totalHumanKills, theirs.totalPlayTime)) << AllLog();
            }
            if (local == Local::Damaged) {
                EXPECT_TRUE(holdsBytes(damagedBytes));
            }
            if (cloud == Cloud::Damaged) {
                EXPECT_TRUE(holdsBytes(damagedCloud));
            }
            // The copy played on now is the one with the most play.
            const PlayerData now = StartSceneTest::Local();
            if (cloud == Cloud::Newer || cloud == Cloud::UnreadableOnce) {
                EXPECT_EQ(now.totalHumanKills, CloudKills);
            }
            // With a readable local profile and a cloud that is older, damaged or empty, play must
            // have continued on the local one.
            if (localHasProfile && (cloud == Cloud::Older || cloud == Cloud::Damaged || cloud == Cloud::Missing)) {
                EXPECT_EQ(now.totalHumanKills, LocalKills);
            }
            // A directory is listed in no particular order, so sorting keeps the printed rows
            // comparable between runs.
            std::sort(kept.begin(), kept.end());
            std::string row = std::string(localNames[l]) + " / " + cloudNames[c] + ": kept aside {";
            for (const auto& k : kept) row += " " + k;
            table += row + " }\n";
        }
    // Printed for the reader only; no check depends on the table.
    std::cout << table;
}
