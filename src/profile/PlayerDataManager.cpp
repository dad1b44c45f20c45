#include "profile/PlayerDataManager.h"

#include <algorithm>
#include <system_error>

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"
#include "profile/CloudDataManager.h"
#include "profile/EncipheredFile.h"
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

} // namespace

PlayerData& PlayerDataManager::SavedData() { return Current(); }

void PlayerDataManager::SetSavedData(PlayerData data) {
    const auto active = ActivePerkType();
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
    ProfileRepair::Repair(data);
    SetSavedData(std::move(data));
    Save();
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
    PlayerData& data = Current();
    const double now = Engine::Time::RealtimeSinceStartup();
    data.totalPlayTime += std::max(0.0, now - LastAccounted());
    LastAccounted() = std::max(now, LastAccounted());
    data.lastUpdatedTime = PlayerData::SerializeDateTime(ProfileClock::Now());
    const std::string json = data.ToJsonText();
    const bool ok = EncipheredFile::Write(FilePath(), json);
    if (ok)
        Engine::Log::Debug(Engine::Str("Profile saved (", json.size(), " bytes of JSON)."));
    else
        Engine::Log::Error("The profile could not be saved; the file on disk is unchanged.");
    return ok;
}

bool PlayerDataManager::Load() {
    auto data = EncipheredFile::Load<PlayerData>(FilePath(), "Profile", PlayerData::FromJsonText);
    if (!data) return false;
    SetSavedData(std::move(*data));
    if (ProfileRepair::Repair(Current())) Save();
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
    if (!IsSaveFileExists()) {
        Engine::Log::Info("No Save File Found. Create New One.");
        SetSavedData(CreateNewPlayerData());
        Save();
        Engine::Log::Info("New Save File Created.");
    }
    if (!Load()) {
        // The unreadable file was kept aside. Go on with a new profile; the
        // start-up's cloud check brings back a cloud copy with more play time.
        Engine::Log::Warning("Starting with a new profile.");
        SetSavedData(CreateNewPlayerData());
        Save();
        Invoke("InvokeDataLoadedEventWithDelay", 0.1f);
    }
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
    Engine::Log::Info("Data Loaded from Disk.");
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
