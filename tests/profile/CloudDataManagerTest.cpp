/*
 * Drives the cloud copy of a profile against the games service's folder on disk, where a slot and
 * its metadata are ordinary files that the tests can write, read and compare. Requests answer
 * through callbacks: the fixture's helpers start one, let Settle run what is pending and hand back
 * how often either callback came and with what. Failures are produced by switching single service
 * operations to failing or by planting bytes in the slot. The later tests follow the hold on
 * writes that comes with a slot that could not be read.
 */
#include <gtest/gtest.h>

#include "app/Encryptor.h"
#include "engine/core/Json.h"
#include "profile/CloudDataManager.h"
#include "profile/ProfileTestSupport.h"

using namespace Tarvex;
using Engine::GamesService;

namespace {

class CloudData : public TestSupport::ProfileTest {
protected:
    struct Outcome {
        int successes = 0;
        int failures = 0;
        std::shared_ptr<PlayerData> data;
        // Set by a success that brought a null record, which tells an empty slot from a failed
        // load; a failure leaves it false.
        bool empty = false;
    };
    Outcome LoadMain() {
        Outcome o;
        CloudDataManager::Load(
            [&o](std::shared_ptr<PlayerData> d) {
                ++o.successes;
                o.empty = !d;
                o.data = std::move(d);
            },
            [&o] { ++o.failures; });
        // The callbacks hold references to the local o, so they have to be done by the time Settle
        // returns.
        Settle();
        return o;
    }
    Outcome SaveMain(const PlayerData& d) {
        Outcome o;
        CloudDataManager::Save(d, [&o] { ++o.successes; }, [&o] { ++o.failures; });
        Settle();
        return o;
    }
    std::filesystem::path Slot(const char* name) { return GamesService::CloudDir() / name; }
    void PutSlot(const std::string& bytes) { ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Slot("tv_save_1"), bytes)); }
};

} // namespace

TEST_F(CloudData, WithoutASignedInUserEveryRequestFailsAtOnceExactlyOnce) {
    int failures = 0, successes = 0;
    PlayerData d;
    CloudDataManager::Save(d, [&] { ++successes; }, [&] { ++failures; });
    CloudDataManager::CreateSnapshot(d, [&] { ++successes; }, [&] { ++failures; });
    CloudDataManager::Load([&](std::shared_ptr<PlayerData>) { ++successes; }, [&] { ++failures; });
    CloudDataManager::LoadSnapshot([&](std::shared_ptr<PlayerData>) { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(failures, 4);  // before any frame
    Settle();
    // Counted again after Settle, so a failure that was queued as well as called at once would
    // show up as a fifth.
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(Engine::FileSystem::Exists(Slot("tv_save_1")));
}

TEST_F(CloudData, ANeverWrittenSlotLoadsAsNoRecord) {
    SignIn();
    const auto o = LoadMain();
    EXPECT_EQ(o.successes, 1);
    EXPECT_EQ(o.failures, 0);
    EXPECT_TRUE(o.empty);
}

TEST_F(CloudData, SaveWritesTheEncipheredProfileWithItsTotalPlayTime) {
    SignIn();
    PlayerData d = PlayerDataManager::CreateNewPlayerData();
    d.cash = 4321;
    d.totalPlayTime = 7384.5;
    const auto saved = SaveMain(d);
    EXPECT_EQ(saved.successes, 1);
    const auto bytes = *Engine::FileSystem::Read(Slot("tv_save_1"));
    EXPECT_EQ(Utility::Encryptor::Decrypt(bytes), d.ToJsonText());
    const auto meta = Engine::Json::parse(*Engine::FileSystem::Read(Slot("tv_save_1.meta.json")));
    EXPECT_DOUBLE_EQ(meta["playedTimeSeconds"].get<double>(), 7384.5);
    // rfind with position 0 can match at the start alone, so a result of 0 means that the text
    // begins with this; what follows is left open.
    EXPECT_EQ(meta["description"].get<std::string>().rfind("Saved game at : ", 0), 0u);
    // Nothing logs the profile's JSON.
    EXPECT_FALSE(Said("4321"));
    EXPECT_TRUE(Said("Saving game data: "));

    const auto loaded = LoadMain();
    ASSERT_TRUE(loaded.data);
    EXPECT_EQ(loaded.data->cash, 4321);
    // A copy of its own.
    loaded.data->cash = 1;
    EXPECT_EQ(d.cash, 4321);
}

TEST_F(CloudData, SnapshotSlotIsSeparateAndSaveWorksWithoutCallbacks) {
    SignIn();
    PlayerData a, b;
    a.cash = 1;
    b.cash = 2;
    // Both writes are requested before Settle runs, so this also shows that two pending requests
    // do not mix: 1 has to end up in the main slot and 2 in the snapshot slot.
    CloudDataManager::Save(a);
    CloudDataManager::CreateSnapshot(b);
    Settle();
    std::shared_ptr<PlayerData> snap;
    CloudDataManager::LoadSnapshot([&](std::shared_ptr<PlayerData> d) { snap = d; });
    Settle();
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->cash, 2);
    EXPECT_EQ(LoadMain().data->cash, 1);
    const auto meta = Engine::Json::parse(*Engine::FileSystem::Read(Slot("tv_snapshot_1.meta.json")));
    EXPECT_EQ(meta["description"].get<std::string>().rfind("Snapshot created at : ", 0), 0u);
}

TEST_F(CloudData, APlainJsonSlotOfAnOlderVersionLoadsAndTheNextSaveEnciphersIt) {
    SignIn();
    // A slot written without enciphering: deciphering it fails, and the manager then falls back to
    // reading the bytes as JSON, which the log line checked below reports.
    PutSlot(R"({"cash": 55, "totalPlayTime": 12.0})");
    const auto o = LoadMain();
    ASSERT_TRUE(o.data);
    EXPECT_EQ(o.data->cash, 55);
    EXPECT_TRUE(Said("FormatException Catched, possible old data format"));
    SaveMain(*o.data);
    EXPECT_NO_THROW(Utility::Encryptor::Decrypt(*Engine::FileSystem::Read(Slot("tv_save_1"))));
}

TEST_F(CloudData, EveryKindOfReadErrorEndsInTheFailureCallbackOnce) {
    SignIn();
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The planted bytes differ from case to case. That matters, because the same damaged bytes met
    // by a second load count as an empty slot and end in success, as
    // ADamagedSlotIsKeptAsideOnceAndGivenUpWhenFoundAgain shows.
    const std::vector<Case> cases = {
        {"not base64, not json", [&] { PutSlot("hello there"); }},
        {"base64 that does not decipher", [&] { PutSlot("QUJDREVGR0g="); }},
        {"other pass phrase", [&] { PutSlot(Utility::Encryptor::Encrypt("{}", "another phrase")); }},
        {"deciphers to non-json", [&] { PutSlot(Utility::Encryptor::Encrypt("{ broken")); }},
        {"deciphers to a json array", [&] { PutSlot(Utility::Encryptor::Encrypt("[1]")); }},
        {"open fails", [&] { GamesService::SetFailing(GamesService::Operation::OpenSlot, true); }},
        {"read fails", [&] { GamesService::SetFailing(GamesService::Operation::ReadSlot, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A readable slot is put down first, so the two service failures have good content behind
        // them and fail because of the switch alone.
        PutSlot(Utility::Encryptor::Encrypt("{}"));
        c.arrange();
        const auto o = LoadMain();
        EXPECT_EQ(o.failures, 1);
        EXPECT_EQ(o.successes, 0);
        // Both switches are cleared whatever the case was, or one that was set would carry over
        // into the next case.
        GamesService::SetFailing(GamesService::Operation::OpenSlot, false);
        GamesService::SetFailing(GamesService::Operation::ReadSlot, false);
    }
}

TEST_F(CloudData, FailedWritesCallTheFailureCallbackAndLeaveTheSlot) {
    SignIn();
    PlayerData first;
    first.cash = 1;
    ASSERT_EQ(SaveMain(first).successes, 1);
    // The two operations stop a save at different stages, at opening the slot and at committing
    // it. After both, the slot must still hold cash 1, not 2.
    for (auto op : {GamesService::Operation::OpenSlot, GamesService::Operation::CommitSlot}) {
        GamesService::SetFailing(op, true);
        PlayerData second;
        second.cash = 2;
        const auto o = SaveMain(second);
        EXPECT_EQ(o.failures, 1);
        EXPECT_EQ(o.successes, 0);
        // Loading opens the slot too, so the switch has to be off again before the check at the
        // end.
        GamesService::SetFailing(op, false);
    }
    EXPECT_EQ(LoadMain().data->cash, 1);
}

// Save has to take its own copy before it returns: the profile is changed to 20 and then destroyed
// before Settle runs, and 10 is what must arrive.
TEST_F(CloudData, TheProfileIsTakenAsItIsAtTheCall) {
    SignIn();
    auto d = std::make_unique<PlayerData>();
    d->cash = 10;
    CloudDataManager::Save(*d);
    d->cash = 20;
    d.reset();
    Settle();
    EXPECT_EQ(LoadMain().data->cash, 10);
}

// A main slot that could not be read is not written over, at this start or
// a later one, until a read succeeds; the snapshot slot is not held back.
TEST_F(CloudData, AnUnreadSlotIsNotWrittenOverUntilItIsRead) {
    SignIn();
    PlayerData theirs = PlayerDataManager::CreateNewPlayerData();
    theirs.totalPlayTime = 2000;
    PutSlot(Utility::Encryptor::Encrypt(theirs.ToJsonText()));
    const std::string before = *Engine::FileSystem::Read(Slot("tv_save_1"));
    // The slot's content is good here and just the reading fails, unlike the damaged slot of the
    // next test.
    GamesService::SetFailing(GamesService::Operation::ReadSlot, true);
    EXPECT_EQ(LoadMain().failures, 1);
    GamesService::SetFailing(GamesService::Operation::ReadSlot, false);
    EXPECT_TRUE(CloudDataManager::IsCopyUnread());
    const PlayerData fresh = PlayerDataManager::CreateNewPlayerData();
    // The service works again at this point, so the refusal comes from the manager's own hold and
    // not from a failing operation.
    EXPECT_EQ(SaveMain(fresh).failures, 1);
    EXPECT_EQ(*Engine::FileSystem::Read(Slot("tv_save_1")), before);
    int snapshots = 0;
    CloudDataManager::CreateSnapshot(fresh, [&] { ++snapshots; });
    Settle();
    EXPECT_EQ(snapshots, 1);
    // A later start (the manager wakes again) still holds it back.
    CloudDataManager::ResetState();
    Engine::CreateObject("CloudDataManager")->AddComponent<CloudDataManager>();
    EXPECT_TRUE(CloudDataManager::IsCopyUnread());
    EXPECT_EQ(SaveMain(fresh).failures, 1);
    // Read at last: the conflict rules take it from here, and writes go ahead.
    const auto read = LoadMain();
    ASSERT_EQ(read.successes, 1);
    EXPECT_EQ(read.data->totalPlayTime, 2000);
    EXPECT_FALSE(CloudDataManager::IsCopyUnread());
    EXPECT_EQ(SaveMain(fresh).successes, 1);
}

// The first meeting with damaged bytes fails the load, puts a copy of them among the data files
// and holds back saves. The second answers with success and a null record, which lifts the hold
// without making another copy.
TEST_F(CloudData, ADamagedSlotIsKeptAsideOnceAndGivenUpWhenFoundAgain) {
    SignIn();
    PutSlot("QUJDREVGR0g=");
    EXPECT_EQ(LoadMain().failures, 1);
    EXPECT_TRUE(CloudDataManager::IsCopyUnread());
    // This is an ASSERT because the next line takes element 0.
    ASSERT_EQ(DataFiles("userdata.cloud-damaged-").size(), 1u);
    EXPECT_EQ(*Engine::FileSystem::Read(DataFiles("userdata.cloud-damaged-")[0]), "QUJDREVGR0g=");
    EXPECT_EQ(SaveMain(PlayerDataManager::CreateNewPlayerData()).failures, 1);
    // The same bytes again (its copy is safe): the slot counts as empty.
    const auto again = LoadMain();
    EXPECT_EQ(again.successes, 1);
    EXPECT_TRUE(again.empty);
    EXPECT_FALSE(CloudDataManager::IsCopyUnread());
    EXPECT_EQ(DataFiles("userdata.cloud-damaged-").size(), 1u);
}

TEST_F(CloudData, TheCloudFoldersInterruptedWritesAreRemovedAtStart) {
    for (const char* name : {"tv_save_1.tmp123", "tv_save_1.meta.json.tmp9", "account.json.tmp44"})
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(GamesService::CloudDir() / name, "half"));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(GamesService::CloudDir() / "notes.tmpx", "not ours"));
    // The clearing up belongs to the component's start: there is no sign-in, and Settle is not
    // called between adding it and the checks.
    Engine::CreateObject("CloudDataManager")->AddComponent<CloudDataManager>();
    // Four files were planted and 3 are counted, so notes.tmpx is neither removed nor reported.
    EXPECT_TRUE(Said("Removed 3 temporary file(s) left by interrupted cloud writes."));
    EXPECT_TRUE(Engine::FileSystem::Exists(GamesService::CloudDir() / "notes.tmpx"));
    EXPECT_FALSE(Engine::FileSystem::Exists(GamesService::CloudDir() / "tv_save_1.tmp123"));
}
