#include "profile/PlayerDataManager.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Prefs.h"
#include "profile/AccountBookManager.h"
#include "profile/CloudDataManager.h"
#include "profile/DeviceLogManager.h"
#include "profile/EncipheredFile.h"
#include "profile/LedgerSync.h"
#include "profile/ProfilePurchase.h"
#include "profile/PromotionType.h"
#include "profile/ProfileClock.h"
#include "profile/ProfileRepair.h"

namespace Tarvex {

ENGINE_REGISTER(PlayerDataManager, Engine::Component) {
    c.Method("InvokeDataLoadedEventWithDelay", &PlayerDataManager::InvokeDataLoadedEventWithDelay);
}

PlayerDataManager* PlayerDataManager::m_Instance = nullptr;

const std::array<PerkType, 15> PlayerDataManager::m_PerkTypes = [] {
    std::array<PerkType, 15> types{};
    for (int i = 0; i < 15; ++i) types[static_cast<std::size_t>(i)] = static_cast<PerkType>(i);
    return types;
}();

namespace {

PlayerData& Current() {
    static PlayerData data;
    return data;
}

// Real seconds since start at the last save; play time is added from here.
double& LastAccounted() {
    static double at = 0;
    return at;
}

struct LoadState {
    bool unconfirmedFallback = false;
    bool fileLeftAlone = false;
    bool keepAsideBeforeSave = false;
    bool lastSaveFailed = false;
    bool loadedFromFile = false;
    bool repairUnsaved = false;  // the load mended the profile; saved once the book is in step
    PlayerDataManager::LoadProblem problem;
};
LoadState& State() {
    static LoadState state;
    return state;
}

// The fallback flag outlives the run: a later start that again cannot read
// the cloud copy must not upload the stand-in profile either.
constexpr const char* FallbackKey = "ProfileFallbackUnconfirmed";

void SetUnconfirmedFallback(bool on) {
    State().unconfirmedFallback = on;
    if (on)
        Engine::Prefs::SetInt(FallbackKey, 1);
    else
        Engine::Prefs::DeleteKey(FallbackKey);
    Engine::Prefs::Save();
}

} // namespace

PlayerData& PlayerDataManager::SavedData() { return Current(); }

void PlayerDataManager::SetSavedData(PlayerData data) {
    const auto active = ActivePerkType();
    // The count of saves is this device's: a copy from elsewhere continues it.
    data.saveSeq = std::max(data.saveSeq, Current().saveSeq);
    Current() = std::move(data);
    RebindActivePerk(active);
}

void PlayerDataManager::ReplaceSavedData(PlayerData data, std::string_view reason) {
    if (IsSaveFileExists()) {
        const auto copy = EncipheredFile::CopyAside(FilePath(), reason);
        if (copy.empty())
            Engine::Log::Error("Could not keep a copy of the profile file before replacing it.");
        else
            Engine::Log::Info(Engine::Str("The replaced profile was kept as ", copy.filename().string(), "."));
    }
    // The player's own choice, or the cloud copy read at start-up: the new
    // profile no longer stands in for an unread one, and the file it
    // replaces was kept above.
    ConfirmFallback("the profile was replaced");
    State().keepAsideBeforeSave = false;
    ProfileRepair::Repair(data);
    SetSavedData(std::move(data));
    Save();
}

PlayerDataManager::LoadProblem PlayerDataManager::TakeLoadProblem() { return std::exchange(State().problem, {}); }

bool PlayerDataManager::IsUnconfirmedFallback() { return State().unconfirmedFallback; }

void PlayerDataManager::ConfirmFallback(std::string_view why) {
    if (!State().unconfirmedFallback) return;
    SetUnconfirmedFallback(false);
    Engine::Log::Info(Engine::Str("The new profile may now be copied to the cloud (", why, ")."));
}

bool PlayerDataManager::IsFileLeftAlone() { return State().fileLeftAlone; }

bool PlayerDataManager::LoadedFromFile() { return State().loadedFromFile; }

void PlayerDataManager::SaveRepairIfPending() {
    if (!std::exchange(State().repairUnsaved, false)) return;
    Engine::Log::Info("Saving the profile mended at load.");
    Save();
}

bool PlayerDataManager::LastSaveFailed() { return State().lastSaveFailed; }

void PlayerDataManager::ResetLoadState() {
    State() = LoadState{};
    Current().saveSeq = 0;
}

std::vector<std::string> PlayerDataManager::DataFileNames() {
    return {FilePath().filename().string(), AccountBookManager::FilePath().filename().string(),
            DeviceLogManager::FilePath().filename().string(), Engine::Prefs::FilePath().filename().string()};
}

std::optional<PerkType> PlayerDataManager::ActivePerkType() {
    if (!GlobalData::ActivePerk) return std::nullopt;
    return GlobalData::ActivePerk->perkType;
}

void PlayerDataManager::RebindActivePerk(std::optional<PerkType> type) {
    if (!type) return;
    auto& perks = Current().perks;
    auto it = std::find_if(perks.begin(), perks.end(), [&type](const PerkData& p) { return p.perkType == *type; });
    GlobalData::ActivePerk = it == perks.end() ? nullptr : &*it;
}

std::filesystem::path PlayerDataManager::FilePath() { return Engine::FileSystem::DataDir() / "userdata"; }

void PlayerDataManager::RestartPlayTimeAccounting() { LastAccounted() = Engine::Time::RealtimeSinceStartup(); }

bool PlayerDataManager::Save() {
    LoadState& state = State();
    if (state.fileLeftAlone) {
        if (!state.lastSaveFailed)
            Engine::Log::Warning("The profile is not saved: its file could not be opened and is left as it is. "
                                 "Progress of this run is kept in memory only.");
        state.lastSaveFailed = true;
        return false;
    }
    if (state.keepAsideBeforeSave && IsSaveFileExists()) {
        // The file holds values the profile in memory could not keep: it is
        // the only copy of them, so it goes aside before being written over.
        const auto copy = EncipheredFile::CopyAside(FilePath(), "damaged");
        if (copy.empty()) {
            Engine::Log::Error("The profile is not saved: its file has values that could not be read back as they "
                               "stood, and keeping a copy of it failed.");
            state.lastSaveFailed = true;
            return false;
        }
        Engine::Log::Warning(Engine::Str("The profile file had values that could not be kept as they stood; "
                                         "the file as it was is kept as ", copy.filename().string(), "."));
    }
    state.keepAsideBeforeSave = false;
    PlayerData& data = Current();
    const double now = Engine::Time::RealtimeSinceStartup();
    data.totalPlayTime += std::max(0.0, now - LastAccounted());
    LastAccounted() = std::max(now, LastAccounted());
    data.lastUpdatedTime = PlayerData::SerializeDateTime(ProfileClock::Now());
    // This save's number, and the ledger entries stamped with it.
    data.saveSeq += 1;
    AccountBook tail = LedgerSync::EntriesOf(AccountBookManager::AccountBook(), data.saveSeq);
    std::swap(data.ledgerTail, tail);
    const std::string json = data.ToJsonText();
    const bool ok = EncipheredFile::Write(FilePath(), json);
    if (!ok) {
        // Memory stays as the file is.
        data.saveSeq -= 1;
        std::swap(data.ledgerTail, tail);
    }
    if (ok)
        Engine::Log::Debug(Engine::Str("Profile saved (", json.size(), " bytes of JSON)."));
    else if (!state.lastSaveFailed)
        Engine::Log::Error("The profile could not be saved; the file on disk is unchanged.");
    state.lastSaveFailed = !ok;
    return ok;
}

bool PlayerDataManager::Load() {
    auto loaded = EncipheredFile::LoadRecord<PlayerData>(FilePath(), "Profile", PlayerData::FromJsonText);
    LoadState& state = State();
    switch (loaded.outcome) {
    case EncipheredFile::Outcome::Loaded: break;
    case EncipheredFile::Outcome::Missing: return false;
    case EncipheredFile::Outcome::Damaged:
        state.problem = {LoadProblem::Kind::Damaged, loaded.keptAs.filename().string(), loaded.problem};
        return false;
    case EncipheredFile::Outcome::Unopenable:
        state.fileLeftAlone = true;
        state.problem = {LoadProblem::Kind::Unopenable, "", loaded.problem};
        return false;
    }
    state.fileLeftAlone = false;
    state.loadedFromFile = true;
    state.keepAsideBeforeSave = loaded.record->m_ValuesNotKept > 0;
    SetSavedData(std::move(*loaded.record));
    // A mended profile is saved after the account book is brought in step
    // with it: a save now would number the book's unsaved entries as saved.
    if (ProfileRepair::Repair(Current())) state.repairUnsaved = true;
    if (m_Instance) m_Instance->Invoke("InvokeDataLoadedEventWithDelay", 0.1f);
    return true;
}

void PlayerDataManager::InvokeDataLoadedEventWithDelay() { m_OnDataLoaded.Invoke(Current()); }

bool PlayerDataManager::IsSaveFileExists() { return Engine::FileSystem::Exists(FilePath()); }

void PlayerDataManager::RemoveSaveFile() {
    std::error_code ec;
    std::filesystem::remove(FilePath(), ec);
}

Engine::DateTime PlayerDataManager::GetLastUpdatedTime() {
    return PlayerData::ConvertSerializedDateTime(Current().lastUpdatedTime);
}

void PlayerDataManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    ResetLoadState();
    State().unconfirmedFallback = Engine::Prefs::GetInt(FallbackKey, 0) == 1;
    // Interrupted writes of an earlier run leave their temporary files.
    const int removed = Engine::FileSystem::RemoveTemporaryFiles(Engine::FileSystem::DataDir(), DataFileNames());
    if (removed > 0)
        Engine::Log::Info(Engine::Str("Removed ", removed, " temporary file(s) left by interrupted saves."));
    if (!IsSaveFileExists()) {
        Engine::Log::Info("No Save File Found. Create New One.");
        SetSavedData(CreateNewPlayerData());
        if (Save()) Engine::Log::Info("New Save File Created.");
    }
    if (Load()) {
        Engine::Log::Info("Data Loaded from Disk.");
        Engine::Log::Debug(Engine::Str("Profile cash at start-up: ", Current().cash));
    } else {
        StartWithNewProfile();
    }
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
    LedgerSync::ReconcileAtStart();
    m_SaveLoop = Engine::CommandLine::Has("--test-save-loop");
    m_TestLoop = Engine::CommandLine::Value("--test-loop").value_or("");
}

void PlayerDataManager::Update() {
    if ((!m_SaveLoop && m_TestLoop.empty()) || m_Instance != this) return;
    // Most of the frame is spent saving, so a kill mostly lands mid-save.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_SaveLoop ? 250 : 100);
    do {
        if (m_SaveLoop) {
            Current().AddCash(TransactionType::GameClearReward, 1);
            Save();
        } else {
            RunTestLoopStep();
        }
    } while (std::chrono::steady_clock::now() < until);
    // Once a frame the cloud copy too, so that kills also land in its writes.
    if (!m_TestLoop.empty()) CloudDataManager::Save(Current());
}

void PlayerDataManager::RunTestLoopStep() {
    PlayerData& data = Current();
    if (m_TestLoop == "purchase") {
        // A purchase through the sellers' one path, and a reward when short.
        static int round = 0;
        const bool gold = ++round % 3 == 0;
        ProfileChange buy;
        buy.Type = TransactionType::PurchaseSkill;
        buy.Currency = gold ? PurchaseCurrency::Gold : PurchaseCurrency::Cash;
        buy.Price = [gold](const PlayerData&) { return gold ? 2 : 75; };
        buy.Offered = [](const PlayerData&) { return true; };
        buy.Apply = [](PlayerData& d) { d.totalGamePlayed += 1; };
        if (data.cash < 75 || data.gold < 2) {
            ProfileChange reward;
            reward.Type = TransactionType::DailyMission;
            reward.Free = true;
            reward.Offered = [](const PlayerData&) { return true; };
            reward.Apply = [](PlayerData&) {};
            reward.RewardCash = 1000;
            reward.RewardGold = 20;
            ProfilePurchase::Commit(reward);
        }
        ProfilePurchase::Commit(buy);
    } else if (m_TestLoop == "reward") {
        // The end of a battle: the reward, a level-up's bonus now and then, then one save.
        static int battles = 0;
        data.AddCash(TransactionType::GameClearReward, 137);
        if (++battles % 4 == 0) data.AddCash(TransactionType::LevelupReward, 500);
        data.totalGamePlayed += 1;
        Save();
    } else if (m_TestLoop == "code") {
        // A built-in promotion code: marked used, paid in cash and gold, saved.
        const auto type = Promotion::PromotionType::WelcomePromotion;
        auto& used = data.usedPromotionCodes;
        used.erase(std::remove(used.begin(), used.end(), type), used.end());
        used.push_back(type);
        data.AddCash(TransactionType::RewardCodePromotion, 1500);
        data.AddGold(TransactionType::RewardCodePromotion, 30);
        Save();
    }
}

void PlayerDataManager::StartWithNewProfile() {
    LoadState& state = State();
    SetSavedData(CreateNewPlayerData());
    switch (state.problem.kind) {
    case LoadProblem::Kind::None:
        // No file, and none could be written either.
        Engine::Log::Warning("Started with a new profile that could not be saved to disk.");
        break;
    case LoadProblem::Kind::Damaged:
        // Until the cloud copy is read (the start-up's check brings back one
        // with more play time) or the player accepts the new profile, it must
        // not replace the cloud copy.
        SetUnconfirmedFallback(true);
        Save();
        Engine::Log::Warning(Engine::Str("Started with a new profile: the profile file could not be read and was kept "
                                         "aside as ", state.problem.keptAs.empty() ? std::string("(it could not be moved)") : state.problem.keptAs,
                                         "."));
        break;
    case LoadProblem::Kind::Unopenable:
        SetUnconfirmedFallback(true);
        Engine::Log::Warning(Engine::Str("Started with a new profile held in memory only: the profile file cannot be "
                                         "opened (", state.problem.reason, "); nothing is written over it."));
        break;
    }
    Invoke("InvokeDataLoadedEventWithDelay", 0.1f);
}

void PlayerDataManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

void PlayerDataManager::ApplyCheat() {
    PlayerData& data = Current();
    data.Cheated = true;
    for (auto& perk : data.perks) {
        perk.exp = 0;
        perk.level = 0;
        perk.tier = 0;
    }
    data.ForceSetCash(TransactionType::Cheat, 0);
    data.ForceSetGold(TransactionType::Cheat, 0);
    data.skills.clear();
    data.ownedEquipment.clear();
    data.weaponUpgrades.clear();
    data.characterUpgrades = CreateInitialCharacterUpgrades();
    data.perkEquipment = CreateInitialPerkEquipment();
    data.playableContent = CreateInitialPlayableContent();
    Migrate();
    Save();
    CloudDataManager::Save(Current());
}

} // namespace Tarvex
