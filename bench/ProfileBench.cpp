// Cost of saving and loading a large profile (every item owned, every perk
// and skill levelled) and of a money change against a ledger of 10,000
// entries, which rewrites the whole account book.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "profile/AccountBookManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/Skill.h"

using namespace Tarvex;

namespace {

void UseScratchFolder() {
    // The folder is created once per process, on the first call, and its name holds the process id
    // so that two runs at the same time do not write over each other's files.
    static const auto dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("tarvex-profile-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    Engine::Log::SetConsole(false);
    Engine::FileSystem::SetDataDir(dir);
}

PlayerData LargeProfile() {
    PlayerData d = PlayerDataManager::CreateNewPlayerData();
    // A new profile may already own items; clearing the list first means the loop adds each one
    // exactly once.
    d.ownedEquipment.clear();
    for (Equipment e : Engine::AllEnumValues<Equipment>()) {
        if (e == Equipment::None) continue;
        d.ownedEquipment.push_back(e);
        d.CreateWeaponUpgradeGroup(e);
    }
    // Each perk keeps its own type and has its other three values overwritten, so the saved
    // numbers are long ones and not zeros.
    for (auto& p : d.perks) p = {p.perkType, 50, 12345, 5};
    for (Skill s : Engine::AllEnumValues<Skill>())
        if (s != Skill::None) d.SetSkillLevel(s, 10);
    for (auto& u : d.characterUpgrades) u.Level = 10;
    for (int i = 0; i < 50; ++i) d.BannedUsers.push_back("banned-user-" + std::to_string(i));
    d.totalPlayTime = 123456.75;
    return d;
}

AccountBook LargeLedger(int entries) {
    AccountBook book;
    for (int i = 0; i < entries; ++i) {
        // Even entries go to c and odd ones to g, so 10,000 entries give 5,000 in each. The
        // amounts cycle from 100 to 149 while the last argument keeps growing, so neighbouring
        // entries differ.
        auto t = AccountBook::CreateTransaction(TransactionType::GameClearReward, 100 + i % 50, 1000 + i);
        (i % 2 ? book.g : book.c).push_back(t);
    }
    return book;
}

void BM_SaveLargeProfile(benchmark::State& state) {
    UseScratchFolder();
    PlayerDataManager::SetSavedData(LargeProfile());
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataManager::Save());
    // The first counter is the size of the profile as JSON text in memory, the second the size of
    // the file that the last Save left on disk.
    state.counters["json_bytes"] = static_cast<double>(PlayerDataManager::SavedData().ToJsonText().size());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(PlayerDataManager::FilePath()));
}
BENCHMARK(BM_SaveLargeProfile)->Unit(benchmark::kMillisecond);

void BM_LoadLargeProfile(benchmark::State& state) {
    UseScratchFolder();
    PlayerDataManager::SetSavedData(LargeProfile());
    // Load needs a file to read, so the large profile is written once before timing starts.
    PlayerDataManager::Save();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataManager::Load());
    state.counters["owned"] = static_cast<double>(PlayerDataManager::SavedData().ownedEquipment.size());
}
BENCHMARK(BM_LoadLargeProfile)->Unit(benchmark::kMillisecond);

void BM_MoneyChangeWithLedger(benchmark::State& state) {
    UseScratchFolder();
    PlayerDataManager::SetSavedData(LargeProfile());
    AccountBookManager::SetAccountBook(LargeLedger(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 10);
        // The removal is not part of a money change, so it stays outside the timing. Without it
        // the ledger would grow with the iteration count and later iterations would cost more than
        // early ones.
        state.PauseTiming();
        AccountBookManager::AccountBook().c.pop_back();  // keep the size steady
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(AccountBookManager::FilePath()));
}
BENCHMARK(BM_MoneyChangeWithLedger)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LoadLedger(benchmark::State& state) {
    UseScratchFolder();
    AccountBookManager::SetAccountBook(LargeLedger(static_cast<int>(state.range(0))));
    // Written once, untimed, so that each Load reads the same ledger file.
    AccountBookManager::Save();
    for (auto _ : state) benchmark::DoNotOptimize(AccountBookManager::Load());
}
BENCHMARK(BM_LoadLedger)->Arg(10000)->Unit(benchmark::kMillisecond);

// The end of a battle: a money change and a profile save.
void BM_BattleEndSave(benchmark::State& state) {
    UseScratchFolder();
    PlayerDataManager::SetSavedData(LargeProfile());
    AccountBookManager::SetAccountBook(LargeLedger(10000));
    for (auto _ : state) {
        // Both writes are timed together: the money change against a ledger of 10,000 entries,
        // then the save of the whole profile.
        PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 10);
        PlayerDataManager::Save();
        state.PauseTiming();
        AccountBookManager::AccountBook().c.pop_back();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BattleEndSave)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
