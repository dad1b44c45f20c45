/*
 * Runs the base defence mode from scene start to the HUD. The host makes the HQ, bases and shops
 * and tells the guests which network object belongs to which group; both sides count what they
 * have bound, and CoStartGame holds the battle until the counts are complete. After that only the
 * host runs waves, income, repair and production, while guests receive resources and wave number
 * through the state stream. Group 0 is the HQ throughout, and group i + 1 belongs to base i.
 */
#include "modes/warfare/Stronghold.h"

#include <algorithm>
#include <cmath>

#include "app/ColorUtil.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/EscapeManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidBaseController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "modes/warfare/StrongholdCommandIconArt.h"
#include "modes/warfare/StrongholdMonitorArt.h"
#include "modes/warfare/StrongholdCourse.h"
#include "modes/warfare/SinglePlayRespawn.h"
#include "modes/warfare/StrongholdShops.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// A cached handle to the running mode, set in OnAwake or on the first successful lookup by
// Current.
Engine::Handle<Stronghold> Stronghold::m_Current;

ENGINE_REGISTER(Stronghold, GameModeBase) {
    using S = Stronghold;
    c.Field("m_HQIcon", &S::m_HQIcon);
    c.Field("m_HQHPText", &S::m_HQHPText);
    c.Field("m_BaseIcons", &S::m_BaseIcons);
    c.Field("m_BaseTexts", &S::m_BaseTexts);
    c.Field("m_BaseAnimators", &S::m_BaseAnimators);
    c.Field("m_CommandPanel", &S::m_CommandPanel);
    c.Field("m_CloseCommandPanelButton", &S::m_CloseCommandPanelButton);
    c.Field("m_CommandPanelTitleText", &S::m_CommandPanelTitleText);
    c.Field("m_CommandPanelResourcesText", &S::m_CommandPanelResourcesText);
    c.Field("m_CommandPanelProductionButton", &S::m_CommandPanelProductionButton);
    c.Field("m_CommandPanelUpgradesButton", &S::m_CommandPanelUpgradesButton);
    c.Field("m_CommandPanelItemContainer", &S::m_CommandPanelItemContainer);
    c.Field("m_CommandPanelItemTemplate", &S::m_CommandPanelItemTemplate);
    c.Field("m_ErrorPanel", &S::m_ErrorPanel);
    c.Field("m_ErrorText", &S::m_ErrorText);
    c.Field("m_CloseErrorButton", &S::m_CloseErrorButton);
    c.Field("m_AllySpawnPoint", &S::m_AllySpawnPoint);
    c.Field("m_ResourcesText", &S::m_ResourcesText);
    c.Field("m_OpenCommandPanelButton", &S::m_OpenCommandPanelButton);
    c.Field("m_WarningMessage", &S::m_WarningMessage);
    c.Field("m_ErrorMessage", &S::m_ErrorMessage);
    c.Field("m_WaveText", &S::m_WaveText);
    c.Field("m_EnemySpawnPoint", &S::m_EnemySpawnPoint);
    c.Field("m_HQSpawnPoint", &S::m_HQSpawnPoint);
    c.Field("m_BaseSpawnPoints", &S::m_BaseSpawnPoints);
    c.Field("m_UnlockShopCreators", &S::m_UnlockShopCreators);
    c.Field("m_BarricadeShopCreators", &S::m_BarricadeShopCreators);
    c.Field("m_SentryShopCreators", &S::m_SentryShopCreators);
    c.Field("m_RocketSentryShopCreators", &S::m_RocketSentryShopCreators);
    // Every call the host sends the mode.
    c.Remote("SyncHQ", &S::SyncHQ, Engine::CallPolicy::HostOnly);
    // These names are the strings given to Net::Call, so renaming a handler means changing both
    // places. The argument order in each call must match the method's parameters as well.
    c.Remote("SyncBase", &S::SyncBase, Engine::CallPolicy::HostOnly);
    c.Remote("SyncBaseShop", &S::SyncBaseShop, Engine::CallPolicy::HostOnly);
    c.Remote("ShowWarningMessage", &S::ShowWarningMessage, Engine::CallPolicy::HostOnly);
    c.Remote("SyncWaveStartCounter", &S::SyncWaveStartCounter, Engine::CallPolicy::HostOnly);
    c.Remote("SyncWaveComplete", &S::SyncWaveComplete, Engine::CallPolicy::HostOnly);
    c.Remote("SyncPrepareNextWave", &S::SyncPrepareNextWave, Engine::CallPolicy::HostOnly);
    c.Remote("SyncBaseBreach", &S::SyncBaseBreach, Engine::CallPolicy::HostOnly);
    c.Remote("GameClear", &S::GameClear, Engine::CallPolicy::HostOnly);
    c.Remote("MissionFail", &S::MissionFail, Engine::CallPolicy::HostOnly);
}

namespace {

const I18N::LanguageSchemeGame& GameTexts() { return I18N::LanguageManager::Data().game; }

// Accepts null, so optional scene objects need no check by the caller, and leaves an object alone
// when it is already in the wanted state.
void Show(Engine::GameObject* o, bool shown) {
    if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}

}  // namespace

Stronghold::Stronghold()
    : m_BaseIdleColor(ColorUtil::HexToColor("#00C0FF")),
      m_BaseEngagingColor(ColorUtil::HexToColor("#FF9B00")),
      m_BaseBreachedColor(ColorUtil::HexToColor("#FF0500")),
      m_AllyUnitColor(ColorUtil::HexToColor("00FFA9")),
      m_EnemyUnitColor(ColorUtil::HexToColor("000000")) {
    using C = StrongholdCommand;
    // Builds the per-tab command lists in table order, with each listed command at level 0.
    for (const StrongholdCommandInfo& row : StrongholdCommands()) {
        // This command gets neither a level entry nor a place in a tab, although
        // GetPlayerRespawnTime still asks for its level.
        if (row.command == C::UpgradePlayerRespawnTime) continue;
        m_CommandLevels[row.command] = 0;
        m_Commands[row.tab].push_back(row.command);
    }
    for (const StrongholdProductionLine& line : StrongholdProductionLines()) m_Produced[line.command] = 0;
}

// Defined here, where StrongholdCourse and SinglePlayRespawn are complete types, as destroying the
// owned objects requires.
Stronghold::~Stronghold() = default;

Stronghold* Stronghold::Current() {
    if (Stronghold* s = m_Current.Get()) return s;
    // The cast gives null when another mode is running, so callers must be ready for a null
    // result.
    if (auto* s = dynamic_cast<Stronghold*>(GameModeBase::Instance())) {
        m_Current = Engine::Handle<Stronghold>(s);
        return s;
    }
    return nullptr;
}

IScriptedCourse* Stronghold::ScriptedCourse() {
    // Made on first request and owned by the mode; later calls return the same course with its
    // progress kept.
    if (!m_Course) m_Course = std::make_unique<StrongholdCourse>(*this);
    return m_Course.get();
}

// Two HMGVs, one IFV and one MBT give 20 + 15 + 20 = 55 cash, and twice that, 110, in EXP.
int Stronghold::ExtraCashReward() const { return 10 * m_KilledHMGV + 15 * m_KilledIFV + 20 * m_KilledMBT; }
int Stronghold::ExtraEXPReward() const { return 20 * m_KilledHMGV + 30 * m_KilledIFV + 40 * m_KilledMBT; }

void Stronghold::GameClear() { GameModeBase::GameClear(); }
void Stronghold::MissionFail(std::uint8_t serializedMissionFailureType) {
    GameModeBase::MissionFail(serializedMissionFailureType);
}

Engine::Vector3 Stronghold::GetPlayerRespawnPoint(int playerID) {
    // An index outside the list or an empty slot falls back to the ordinary spawn point, so an odd
    // player ID still gets a place.
    if (playerID >= 0 && playerID < static_cast<int>(m_PlayerSpawnPoints.size()) && m_PlayerSpawnPoints[playerID])
        return m_PlayerSpawnPoints[playerID]->Position();
    return GetPlayerSpawnPoint(playerID);
}

// ---- start ----

void Stronghold::OnAwake() {
    m_Current = Engine::Handle<Stronghold>(this);
    GenerateStrongholdCommandIcons();
    GenerateStrongholdMonitorArt();
    // One group a point: the HQ's first, then one a base, each with its HUD entry.
    const std::size_t groups = std::max({m_BaseIcons.size(), m_BaseTexts.size(), m_BaseAnimators.size()});
    // Sized by the longest of the three HUD lists, so a shorter list leaves null entries in the
    // last groups rather than being read past its end. SceneInvariantsHold later compares this
    // size with the number of bases.
    m_BaseGroups.assign(groups, StrongholdBaseGroup{});
    for (std::size_t i = 0; i < groups; ++i) {
        if (i < m_BaseIcons.size()) m_BaseGroups[i].BaseIcon = m_BaseIcons[i];
        if (i < m_BaseTexts.size()) m_BaseGroups[i].BaseText = m_BaseTexts[i];
        if (i < m_BaseAnimators.size()) m_BaseGroups[i].BaseAnimator = m_BaseAnimators[i];
    }
    m_EscapeId = View::EscapeManager::AddPanel(
        View::EscapeStage::CommandPanel, *this,
        [this] {
            // Reports true only when it closed an open panel, and false when there was nothing to
            // close.
            if (!CommandPanelOpened()) return false;
            HideCommandPanel();
            return true;
        },
        View::EscapeSound::Cancel);
}

bool Stronghold::SceneInvariantsHold(std::string& why) const {
    // The extra group is the HQ's: three base spawn points need four groups. BindHostObjects
    // indexes groups by i + 1 without a bounds check and relies on this.
    if (m_BaseGroups.size() != m_BaseSpawnPoints.size() + 1) {
        why = Engine::Str(m_BaseGroups.size(), " base groups for the HQ and ", m_BaseSpawnPoints.size(), " bases");
        return false;
    }
    if (m_UnlockShopCreators.size() != m_BaseSpawnPoints.size()) {
        why = Engine::Str(m_UnlockShopCreators.size(), " unlock shops for ", m_BaseSpawnPoints.size(), " bases");
        return false;
    }
    // BindHostObjects calls Generate on these creators without a null check, so an empty slot has
    // to be caught here. The defence shop creators are checked where they are used instead.
    for (const StrongholdBaseUnlockShopCreator* c : m_UnlockShopCreators)
        if (!c) {
            why = "an unlock shop creator is missing";
            return false;
        }
    if (!m_HQSpawnPoint || !m_EnemySpawnPoint) {
        why = "the HQ or the enemy spawn point is missing";
        return false;
    }
    return true;
}

void Stronghold::OnStart() {
    std::string why;
    if (!SceneInvariantsHold(why)) {
        // A broken scene would wait for its bindings for ever: it says why and ends.
        Engine::Log::Error(Engine::Str("Stronghold: the scene \"", Engine::SceneManager::ActiveSceneName(), "\" cannot start: ", why, "."));
        m_InvariantsLogged = true;
        // Only the host ends the mission. Both sides return before any binding or routine starts.
        if (Net::IsHost()) MissionFail(static_cast<std::uint8_t>(MissionFailureType::HQDestroyed));
        return;
    }
    if (Net::IsHost()) BindHostObjects();
    else Show(m_OpenCommandPanelButton, false);
    // Must be set before CoStartGame runs, since the total number of waves is derived from the
    // phase count.
    m_Phases = StrongholdPhases();
    InitUI();
    if (!Net::IsMultiplayer()) ListenSinglePlayerDeath();
    // The charge for a fallen soldier is settled on the host alone, so one death is paid for once.
    // In single play the respawn listener set up above works beside it.
    if (Net::IsHost())
        if (InGameManager* manager = InGameManager::Instance())
            manager->OnPlayerDead().AddListener(*this, [this](PlayerController&) { HandlePlayerDead(); });
    StartRoutine(CoStartGame());
}

void Stronghold::BindHostObjects() {
    // 1. The HQ, an ally the enemies aim at.
    Engine::GameObject* hq = Net::Instantiate("HQ", m_HQSpawnPoint->Position(), Engine::Quaternion::Identity());
    if (hq) {
        m_HQ = Engine::Handle<BaseCharacterController>(hq->GetComponent<BaseCharacterController>());
        if (BaseCharacterController* unit = m_HQ.Get()) unit->ForceInitialize();
        Net::Call(*this, "SyncHQ", Net::Target::Others, {Net::ViewId(*hq)});
        m_BaseGroups[0].Base = hq->GetComponent<StrongholdBase>();
        // Counted by hand because the call goes to the others only; the host never gets its own
        // SyncHQ. Guests add to the same counter when theirs arrives.
        ++m_SynchronizedBases;
        if (InGameUnitManager* units = InGameUnitManager::Instance())
            if (BaseCharacterController* unit = m_HQ.Get()) units->SpawnedAllies().push_back(unit);
    } else {
        Engine::Log::Error("Stronghold: the HQ could not be made.");
    }
    // 2. The bases.
    for (std::size_t i = 0; i < m_BaseSpawnPoints.size(); ++i) {
        if (!m_BaseSpawnPoints[i]) continue;
        Engine::GameObject* base = Net::Instantiate("StrongholdBase", m_BaseSpawnPoints[i]->Position(),
                                                    Engine::Quaternion::Identity());
        if (!base) continue;
        // Bases are bound before the shops below, because each shop is handed the base its group
        // holds at that moment.
        m_BaseGroups[i + 1].Base = base->GetComponent<StrongholdBase>();
        Net::Call(*this, "SyncBase", Net::Target::Others, {Net::ViewId(*base), static_cast<int>(i + 1)});
        ++m_SynchronizedBases;
    }
    // 3. The unlock shops, each bound to its base; the creators go.
    for (std::size_t i = 0; i < m_UnlockShopCreators.size(); ++i) {
        StrongholdBaseUnlockShop* shop = m_UnlockShopCreators[i]->Generate();
        if (shop) {
            StrongholdBaseGroup& group = m_BaseGroups[i + 1];
            group.BaseShop = shop;
            shop->SetBase(group.Base);
            shop->SetGroupIndex(static_cast<int>(i + 1));
            // The cost is sent along with the view and index, so a guest's shop shows the price
            // the host's shop has.
            Net::Call(*this, "SyncBaseShop", Net::Target::Others,
                      {Net::ViewId(shop->GetGameObject()), static_cast<int>(i + 1), shop->Cost()});
        }
        Engine::Destroy(&m_UnlockShopCreators[i]->GetGameObject());
        // Counted even if Generate gave no shop, so the start does not wait for it. The creator
        // list keeps its length, which CoStartGame compares with this count.
        ++m_SynchronizedUnlockShops;
    }
    // 4. The defence shops.
    for (StrongholdBarricadeShopCreator* c : m_BarricadeShopCreators)
        if (c) c->Generate();
    for (StrongholdSentryShopCreator* c : m_SentryShopCreators)
        if (c) c->Generate();
    for (StrongholdRocketSentryShopCreator* c : m_RocketSentryShopCreators)
        if (c) c->Generate();
    // 5. The panel.
    InitCommandPanel();
}

// ---- the guest's bindings ----

void Stronghold::SyncHQ(int hqViewID) {
    Engine::GameObject* hq = Net::FindObject(hqViewID);
    auto* unit = hq ? hq->GetComponent<BaseCharacterController>() : nullptr;
    auto* base = hq ? hq->GetComponent<StrongholdBase>() : nullptr;
    // Refuses an object that lacks either component, and a second HQ once group 0 is filled. A
    // repeated call therefore cannot raise the counter and start the battle before everything is
    // bound.
    if (!unit || !base || m_BaseGroups.empty() || m_BaseGroups[0].Base) {
        Engine::Log::Warning(Engine::Str("Stronghold: SyncHQ refused for view ", hqViewID, "."));
        return;
    }
    m_HQ = Engine::Handle<BaseCharacterController>(unit);
    m_BaseGroups[0].Base = base;
    ++m_SynchronizedBases;
}

void Stronghold::SyncBase(int baseViewID, int baseIndex) {
    Engine::GameObject* o = Net::FindObject(baseViewID);
    auto* base = o ? o->GetComponent<StrongholdBase>() : nullptr;
    // Index 0 is kept for the HQ, so valid indices start at 1. An object that also has a character
    // controller is refused, since that is the mark SyncHQ demands of the HQ. A group already
    // filled is refused too, so each base is counted once.
    if (baseIndex < 1 || baseIndex >= static_cast<int>(m_BaseGroups.size()) || !base || m_BaseGroups[baseIndex].Base ||
        (o && o->GetComponent<BaseCharacterController>())) {
        Engine::Log::Warning(Engine::Str("Stronghold: SyncBase refused for view ", baseViewID, " at ", baseIndex, "."));
        return;
    }
    m_BaseGroups[baseIndex].Base = base;
    ++m_SynchronizedBases;
}

void Stronghold::SyncBaseShop(int shopViewID, int baseIndex, int cost) {
    Engine::GameObject* o = Net::FindObject(shopViewID);
    auto* shop = o ? o->GetComponent<StrongholdBaseUnlockShop>() : nullptr;
    // Besides the index and duplicate checks, this makes sure a creator exists at baseIndex - 1
    // before it is read, and turns away a negative cost.
    if (baseIndex < 1 || baseIndex >= static_cast<int>(m_BaseGroups.size()) || !shop ||
        m_BaseGroups[baseIndex].BaseShop || baseIndex - 1 >= static_cast<int>(m_UnlockShopCreators.size()) ||
        cost < 0) {
        Engine::Log::Warning(Engine::Str("Stronghold: SyncBaseShop refused for view ", shopViewID, " at ", baseIndex, "."));
        return;
    }
    // The indicator is a scene object held by the guest's own creator, so it is taken from there
    // instead of being sent.
    if (StrongholdBaseUnlockShopCreator* creator = m_UnlockShopCreators[baseIndex - 1])
        shop->SetBaseIndicator(creator->BaseIndicator);
    // Uses whatever base the group holds now, which is why the host sends SyncBase before
    // SyncBaseShop.
    shop->SetBase(m_BaseGroups[baseIndex].Base);
    shop->SetGroupIndex(baseIndex);
    shop->SetCost(cost);
    m_BaseGroups[baseIndex].BaseShop = shop;
    ++m_SynchronizedUnlockShops;
}

// ---- the start routine ----

Engine::Routine Stronghold::CoStartGame() {
    // With three bases this waits for four bound bases, the HQ included, and three unlock shops.
    // It checks once a frame and gives up if the game ends meanwhile, so nothing below runs in a
    // finished battle.
    while (m_SynchronizedBases < static_cast<int>(m_BaseGroups.size()) ||
           m_SynchronizedUnlockShops < static_cast<int>(m_UnlockShopCreators.size())) {
        if (IsGameOver()) co_return;
        co_await Engine::NextFrame{};
    }
    // Has to follow the wait, as the groups have their bases only from this point on.
    InitBaseMonitor();
    ApplyOpeningAmmoBonus();
    SetWave(0);
    SetResources(0);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowNotifier("000000", GameTexts().StrongholdMission, 2, false);
    // Two waves a phase over five phases would make 10. The host then shows this total as the
    // remaining objective.
    m_TotalWaves = GetWavePerPhase(GlobalData::Difficulty) * static_cast<int>(m_Phases.size());
    if (Net::IsHost()) SetObjective(m_TotalWaves);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->BlackscreenFadeOut();
    // Guests stop here: their wave and resource numbers are set by OnStreamRead, and running these
    // routines as well would count everything twice.
    if (!Net::IsHost()) co_return;
    StartRoutine(CoRunWaves());
    StartRoutine(CoGenerateResources());
    StartRoutine(CoAutoRepair());
    ProduceUnits();
    // Set last, once the waves, income, repair and production have been started.
    m_BattleBegun = true;
}

void Stronghold::SetObjective(int remaining) {
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetObjectiveText({13, remaining});
}

Engine::Routine Stronghold::CoGenerateResources() {
    while (true) {
        // The first resource comes before the first wait. The interval is read again on each
        // round, so a change to it takes effect from the next wait.
        SetResources(m_Resources + 1);
        co_await Engine::WaitForSeconds(m_WaitResourceProduction);
    }
}

// ---- resources and waves on the HUD ----

void Stronghold::SetResources(int value) {
    // Changes to the total go through here so the HUD text follows. The value is not clamped.
    m_Resources = value;
    UpdateResourcesText();
}

void Stronghold::UpdateResourcesText() {
    if (!m_ResourcesText) return;
    const std::string text = TextFormat::Format("{0}: <color=#008EFF>{1}</color>", {GameTexts().Resources, m_Resources});
    // The text is compared first, so an unchanged total does not set the widget again.
    if (UI::Widgets::GetText(m_ResourcesText) != text) UI::Widgets::SetText(m_ResourcesText, text);
}

void Stronghold::SetWave(int value) {
    m_Wave = value;
    UpdateWaveText();
}

void Stronghold::UpdateWaveText() {
    if (m_WaveText) UI::Widgets::SetText(m_WaveText, TextFormat::Format("{0} {1}", {GameTexts().wave, m_Wave}));
}

void Stronghold::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    // The order, resources then wave, must stay the same as in OnStreamRead; both are plain ints,
    // so a swap would go unnoticed there.
    stream.Write(m_Resources);
    stream.Write(m_Wave);
}

void Stronghold::OnStreamRead(Engine::NetworkStreamReader& stream) {
    int resources = 0, wave = 0;
    // Both values are read before either is applied, so a short update changes nothing.
    if (!stream.Read(resources) || !stream.Read(wave)) {
        Engine::Log::Error("Stronghold: rejected a state update that is not two ints.");
        return;
    }
    if (wave < 0) {
        Engine::Log::Warning(Engine::Str("Stronghold: dropped a state update with wave ", wave, "."));
        return;
    }
    // Only a value that differs is applied, which spares the HUD a refresh on every update.
    if (resources != m_Resources) SetResources(resources);
    if (wave != m_Wave) SetWave(wave);
}

// ---- the player ----

float Stronghold::GetPlayerRespawnTime() const {
    return m_PlayerRespawnTime -
           m_UpgradePlayerRespawnReductionTime * static_cast<float>(GetCommandLevel(StrongholdCommand::UpgradePlayerRespawnTime));
}

void Stronghold::HandlePlayerDead() {
    if (!Net::IsHost() || IsGameOver()) return;
    // The loss grows with the wave: at 10 a wave, a death in wave 3 costs 30, and one before the
    // first wave costs nothing. The total may drop below zero, and OnStreamRead lets a negative
    // total through.
    SetResources(m_Resources - m_PlayerDeadLosingResources * m_Wave);
    ShowWarningMessage(static_cast<std::uint8_t>(StrongholdWarningMessageType::PlayerDown), 5);
}

void Stronghold::ListenSinglePlayerDeath() {
    // The helper is made once, but the wait is refreshed on every call. The place is a callback,
    // so the spawn point is looked up when the soldier rises and not when the listener is set.
    if (!m_Respawn)
        m_Respawn = std::make_unique<SinglePlayRespawn>(*this, GetPlayerRespawnTime(),
                                                        [this] { return GetPlayerSpawnPoint(Net::LocalPlayerId()); });
    m_Respawn->SetWait(GetPlayerRespawnTime());
    m_Respawn->Listen();
}

// ---- banners and errors ----

void Stronghold::ShowWarningMessage(std::uint8_t serializedMessageType, float time) {
    const auto type = static_cast<StrongholdWarningMessageType>(serializedMessageType);
    // The type arrives as a raw byte and the time as a raw float, so both are checked before use.
    // The isfinite test is needed because NaN would pass both range comparisons.
    if (!Engine::IsDefinedEnum(type) || !std::isfinite(time) || time < 0 || time > 10) {
        Engine::Log::Warning(Engine::Str("Stronghold: refused a warning of type ", static_cast<int>(serializedMessageType),
                                         " for ", time, " s."));
        return;
    }
    // The host passes its banner on however it got here (its own code or a
    // partner's call it settles, such as that soldier's fall); only the host
    // may send the call, so it never comes back.
    if (Net::IsHost() && Net::IsMultiplayer())
        Net::Call(*this, "ShowWarningMessage", Net::Target::Others, {serializedMessageType, time});
    // The earlier routine must be stopped, or its hide would cut the new banner short: a 5 s
    // banner replaced after 3 s would otherwise clear the new one 2 s in.
    if (m_CoShowWarningMessage) StopRoutine(m_CoShowWarningMessage);
    m_CoShowWarningMessage = StartRoutine(CoShowWarningMessage(type, time));
}

std::string Stronghold::GetWarningMessageText(StrongholdWarningMessageType type) const {
    const auto& t = GameTexts();
    switch (type) {
        case StrongholdWarningMessageType::HQUnderAttack: return t.HQUnderAttack;
        case StrongholdWarningMessageType::PlayerDown:
            // The amount is worked out locally from this machine's wave number, using the same
            // product HandlePlayerDead charges; the call itself carries only the type and the
            // time.
            return TextFormat::Format(t.PlayerDownLostResources, {m_PlayerDeadLosingResources * m_Wave},
                                      "game.PlayerDownLostResources");
        case StrongholdWarningMessageType::BaseBreached: return t.BaseBreached;
    }
    // Reached only by a type with no case above; the banner then has no words.
    Engine::Log::Error(Engine::Str("Unknown MessageType: ", Engine::EnumName(type)));
    return {};
}

Engine::Routine Stronghold::CoShowWarningMessage(StrongholdWarningMessageType type, float time) {
    // Kept beside the widget so WarningMessageShown can report the banner without reading the UI;
    // HideWarningMessage clears it again.
    m_WarningShown = GetWarningMessageText(type);
    UI::Widgets::SetText(m_WarningMessage, m_WarningShown);
    Show(m_WarningMessage, true);
    co_await Engine::WaitForSeconds(time);
    HideWarningMessage();
}

void Stronghold::ShowErrorMessage(const std::string& message, float time) {
    // Same rule as for the warning banner: a new message stops the old timer so that it gets its
    // full time.
    if (m_CoShowErrorMessage) StopRoutine(m_CoShowErrorMessage);
    m_CoShowErrorMessage = StartRoutine(CoShowErrorMessage(message, time));
}

// The message is taken by value so the coroutine owns its copy; a reference could outlive the
// caller's string while the routine is suspended.
Engine::Routine Stronghold::CoShowErrorMessage(std::string message, float time) {
    UI::Widgets::SetText(m_ErrorMessage, message);
    Show(m_ErrorMessage, true);
    co_await Engine::WaitForSeconds(time);
    HideErrorMessage();
}

// Unlike the timed error message, the panel has no timer and stays until HideErrorPanel is called.
void Stronghold::ShowErrorPanel(const std::string& message) {
    UI::Widgets::SetText(m_ErrorText, message);
    Show(m_ErrorPanel, true);
}

void Stronghold::HideErrorPanel() { Show(m_ErrorPanel, false); }
void Stronghold::HideErrorMessage() {
    Show(m_ErrorMessage, false);
}
void Stronghold::HideWarningMessage() {
    m_WarningShown.clear();
    Show(m_WarningMessage, false);
}
std::string Stronghold::WarningMessageShown() const { return m_WarningShown; }

// Puts the banners and panels in their hidden state whatever the scene saved. It runs after the
// host has set up the command panel and before the start routine.
void Stronghold::InitUI() {
    HideWarningMessage();
    HideCommandPanel();
    HideErrorPanel();
    HideErrorMessage();
}

// ---- per frame ----

void Stronghold::OnUpdate() {
    // The panel's resource text is refreshed only while it can be seen, whereas the base entries
    // are updated every frame.
    if (PanelOpen()) UpdateCommandPanelResourcesText();
    // The handle is empty until the HQ is bound, which on a guest means until SyncHQ has arrived.
    if (m_HQ.Get()) UpdateHQHealthText();
    UpdateAllBaseUI();
}

void Stronghold::AddScore(int type, int score) {
    // The type only picks the popup's label; the score goes into the one total held by the
    // manager. Either part is skipped if its manager does not exist.
    if (InGameManager* manager = InGameManager::Instance()) manager->SetScore(manager->Score() + score);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowGotScoreText(static_cast<std::uint8_t>(type), score);
}

}  // namespace Tarvex
