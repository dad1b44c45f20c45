/*
 * Drives the account book and the device log through their files on disk: first creation,
 * trimming, recovery from damage and the shape of the stored text. Adding a manager component
 * makes it create or load its file and register itself, while the static calls also work without a
 * component. The fixture supplies the captured output, the list of data files and the clock behind
 * the expected date.
 */
#include <gtest/gtest.h>

#include "app/Encryptor.h"
#include "profile/ProfileTestSupport.h"

using namespace Tarvex;

namespace {

class Ledgers : public TestSupport::ProfileTest {};

// The number goes into ServerName alone, so a test can tell from the name which battles were kept
// and in what order.
MultiplayerGameHistory Battle(int n) {
    MultiplayerGameHistory h;
    h.ServerName = "room " + std::to_string(n);
    h.GameMode = GameMode::Siege;
    h.Difficulty = Difficulty::Hard;
    h.PlayedUsers.push_back({"id", "Nick", "nick@example.com", "dev", PerkType::Support, 2, 33});
    return h;
}

} // namespace

TEST_F(Ledgers, FirstWakeCreatesBothFilesAndRegisters) {
    Engine::CreateObject("AccountBookManager")->AddComponent<AccountBookManager>();
    Engine::CreateObject("DeviceLogManager")->AddComponent<DeviceLogManager>();
    EXPECT_TRUE(Said("No Account Book Found. Create New One."));
    EXPECT_TRUE(Said("New Account Book Created."));
    EXPECT_TRUE(Said("Account Book Loaded from Disk."));
    EXPECT_TRUE(Said("No Device Log Found. Create New One."));
    EXPECT_TRUE(Said("Device Log Loaded from Disk."));
    EXPECT_TRUE(AccountBookManager::IsFileExists());
    EXPECT_TRUE(DeviceLogManager::IsFileExists());
    EXPECT_TRUE(DependencyController::IsLoaded(std::vector<std::string>{"AccountBookManager", "DeviceLogManager"}));
}

TEST_F(Ledgers, DeviceLogKeepsTheTwentyLatestBattlesOnDisk) {
    // One battle more than the log keeps: room 1 drops off the front, leaving room 2 to room 21.
    for (int i = 1; i <= 21; ++i) DeviceLogManager::AddNewMultiplayerGameHistory(Battle(i));
    // Empties the log in memory, so the list checked below can have come from the file alone.
    DeviceLogManager::SetDeviceLog({});
    ASSERT_TRUE(DeviceLogManager::Load());
    const auto& list = DeviceLogManager::DeviceLog().MultiplayerGameHistory;
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list.front().ServerName, "room 2");
    EXPECT_EQ(list.back().ServerName, "room 21");
    EXPECT_EQ(list.back().PlayedUsers[0].PerkLevel, 33);
    EXPECT_EQ(list.back().Difficulty, Difficulty::Hard);
    // E-mail addresses stay inside the enciphered file.
    EXPECT_EQ(Engine::FileSystem::Read(DeviceLogManager::FilePath())->find("example.com"), std::string::npos);
}

TEST_F(Ledgers, DamagedLedgersAreKeptAsideAndStartAfresh) {
    // The first text is neither enciphered nor JSON. The second deciphers, but to JSON cut off
    // inside an array, so reading fails at a later step.
    for (const std::string& bad : {std::string("%%%"), Utility::Encryptor::Encrypt("{\"c\": [")}) {
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(AccountBookManager::FilePath(), bad));
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(DeviceLogManager::FilePath(), bad));
        // Drops the objects and registrations of the previous round; otherwise IsLoaded could be
        // true without this round's components.
        Engine::Runtime::Get().Reset();
        DependencyController::Clear();
        Engine::CreateObject("AccountBookManager")->AddComponent<AccountBookManager>();
        Engine::CreateObject("DeviceLogManager")->AddComponent<DeviceLogManager>();
        EXPECT_TRUE(DependencyController::IsLoaded("AccountBookManager"));
        EXPECT_TRUE(DependencyController::IsLoaded("DeviceLogManager"));
        EXPECT_TRUE(AccountBookManager::Load());
        EXPECT_TRUE(DeviceLogManager::Load());
    }
    // Two rounds leave two copies per ledger, so the second copy must not overwrite the first.
    EXPECT_EQ(DataFiles("ab.damaged-").size(), 2u);
    EXPECT_EQ(DataFiles("dlog.damaged-").size(), 2u);
    EXPECT_TRUE(Logged("Account book file could not be read"));
    EXPECT_TRUE(Logged("Device log file could not be read"));
}

TEST_F(Ledgers, AccountBookKeepsItsShortKeysInOrder) {
    AccountBookManager::AccountBook().CreateCashTransaction(TransactionType::GameClearReward, 10, 10);
    // Looking up keys would not notice a changed order, so the raw text is compared. Its first 14
    // characters run from the opening brace to the month.
    EXPECT_EQ(AccountBookManager::AccountBook().ToJsonText().substr(0, 14), "{\"c\":[{\"t\":\"03");
    const auto json = Engine::Json::parse(AccountBookManager::AccountBook().ToJsonText());
    EXPECT_EQ(json["c"][0]["y"], 50);
    EXPECT_EQ(json["c"][0]["t"], "03/10/2024 15:30:00");
    EXPECT_TRUE(json["g"].is_array());
}
