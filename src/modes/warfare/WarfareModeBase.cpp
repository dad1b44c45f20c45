/*
 * Runs the shared course of a capture battle, from the start routine through captures and income
 * to respawn points. CoStartGame first awaits CoWarfareStart, which sets up the row, the shop and
 * the ready signal, then CoBeginBattle, which opens play on each device and starts the streams on
 * the host. From then on HandleCapturePoint reacts to points changing hands, while
 * CoGiveCapturePointBonus pays by the second. Both read m_CapturePoints afresh through the
 * WarfareField counts, so no separate tally has to be kept in step.
 */
#include "modes/warfare/WarfareModeBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ColorUtil.h"
#include "app/DependencyController.h"
#include "app/InvalidEnum.h"
#include "app/audio/AudioManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "modes/warfare/FrontLineCourse.h"
#include "modes/warfare/WarShopManager.h"
#include "modes/warfare/WarfareField.h"

namespace Tarvex {

ENGINE_REGISTER(WarfareModeBase, GameModeBase) {
    using W = WarfareModeBase;
    c.Field("m_AllySpawnPoint", &W::m_AllySpawnPoint);
    c.Field("m_EnemySpawnPoint", &W::m_EnemySpawnPoint);
    c.Field("m_CloseAirSupportSpawnPoint", &W::m_CloseAirSupportSpawnPoint);
    c.Field("m_AllyUnitColor", &W::m_AllyUnitColor);
    c.Field("m_EnemyUnitColor", &W::m_EnemyUnitColor);
    c.Field("m_AllyUnitLimit", &W::m_AllyUnitLimit);
    c.Field("m_EnemyUnitLimit", &W::m_EnemyUnitLimit);
    // Registered once here; the front-line modes receive them through their base.
    c.Remote("SyncReadyToPlay", &W::SyncReadyToPlay, Engine::CallPolicy::HostOnly);
    // Net::Call finds these methods by their registered text, so a renamed string must change at
    // its call sites too.
    c.Remote("SyncCaptured", &W::SyncCaptured, Engine::CallPolicy::HostOnly);
    c.Remote("IncreasePlayerUpgradeLevel", &W::IncreasePlayerUpgradeLevel, Engine::CallPolicy::HostOnly);
    c.Remote("WarfareModeSupply", &W::WarfareModeSupply, Engine::CallPolicy::HostOnly);
}

WarfareModeBase::WarfareModeBase()
    : m_AllyUnitColor(ColorUtil::HexToColor("00FFA9")), m_EnemyUnitColor(ColorUtil::HexToColor("000000")) {}

// Defined here, where FrontLineCourse is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
WarfareModeBase::~WarfareModeBase() = default;

WarShopManager* WarfareModeBase::Shop() { return WarShopManager::Instance(); }

IScriptedCourse* WarfareModeBase::ScriptedCourse() {
    // Made on first request and kept, so later callers get the same course and its progress.
    if (!m_Course) m_Course = std::make_unique<FrontLineCourse>(*this, GameMode() == Tarvex::GameMode::FrontLineZ);
    return m_Course.get();
}

void WarfareModeBase::OnStart() { StartRoutine(CoStartGame()); }

Engine::Routine WarfareModeBase::CoStartGame() {
    co_await CoWarfareStart();
    co_await CoBeginBattle();
}

int WarfareModeBase::CompareXPosition(const CapturePointCreator& a, const CapturePointCreator& b) {
    return WarfareField::CompareXPosition(a, b);
}

Engine::Routine WarfareModeBase::CoWarfareStart() {
    // 1-2. The scene's markers, left to right.
    m_CapturePointCreators = WarfareField::SortedCreators();
    // Sized to the markers on every device, so slot i belongs to marker i; a guest's slots stay
    // null until its points register.
    m_CapturePoints.assign(m_CapturePointCreators.size(), nullptr);
    // 3. The host makes the points, each waiting for its left neighbour.
    if (Net::IsHost()) {
        WarfareField::CreatePoints(m_CapturePointCreators, m_CapturePoints, *this,
                                   [this](CapturePoint& cp) { HandleCapturePoint(cp); });
        // Sent only after the points are made, since CoBeginBattle relies on that order when a
        // guest waits for its row.
        Net::Call(*this, "SyncReadyToPlay", Net::Target::All);
    }
    // 4-6. The shop.
    static const std::vector<std::string> shop{"WarShopManager"};
    // Shop() may be null before this wait ends, and the purchase listener below would then not be
    // added.
    co_await DependencyController::WaitUntilDependenciesLoaded(shop);
    // Recorded before the purchase listener is attached, so it holds the value from before any
    // purchase is handled here.
    m_OriginalCabinetReuseTime = ResupplyCabinetReuseTime();
    if (WarShopManager* s = Shop())
        m_PurchaseListener = s->OnPurchased().AddListener(*this, [this](WarShopItem item) { HandleWarShopPurchase(item); });
    // 7. Ready on every device.
    while (!m_ReadyToPlay && !IsGameOver()) co_await Engine::NextFrame{};
}

Engine::Routine WarfareModeBase::CoBeginBattle() {
    // A guest waits until every point has registered (the host's
    // initialisation of each comes before its ready call); it stops
    // waiting when the battle ends, as it does when the host leaves.
    if (!Net::IsHost())
        while (!WarfareField::Complete(m_CapturePoints)) {
            if (IsGameOver()) co_return;
            co_await Engine::NextFrame{};
        }
    // Also catches a battle that ended during CoWarfareStart, whose ready loop stops on game over
    // as well.
    if (IsGameOver()) co_return;
    ApplyOpeningAmmoBonus();
    UpdateObjectiveText();
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->ShowNotifier("000000", MissionText(), 2, false);
        ui->BlackscreenFadeOut();
    }
    // From here GetPlayerSpawnPoint uses the capture points instead of the opening spawn marker.
    m_RespawnNearByBase = true;
    if (!Net::IsHost()) co_return;
    ListenForLoss();
    StartRoutine(CoGiveCapturePointBonus());
    SpawnStartingUnits();
    StartRoutine(CoSpawnEnemyUnits());
    StartRoutine(CoSpawnAllyUnits());
    // Set last, so BattleBegun() turns true only after the garrisons and streams have been
    // started; on a guest it stays false.
    m_BattleBegun = true;
}

// ---- captures ----

void WarfareModeBase::HandleCapturePoint(CapturePoint& cp) {
    if (cp.CaptureState() != CaptureState::Ally) return;
    UpdateObjectiveText();
    // Only enemy-held points count as remaining, so a neutral one does not hold up the win. The
    // winning capture returns here, without the points, score, sound or enemy level raise below.
    if (GetNumberOfRemainCapturePoints() <= 0) {
        GameClear();
        return;
    }
    OnAllyCapturePointCapture();
    // The point just taken is already ally-held and is included: taking a third while holding two
    // pays 50 * 3 = 150 SP.
    const int held = GetNumberOfCapturedPoints();
    IncreaseEnemyLevels();
    AddStrategyPoint(50 * held);
    AddScore(GotScoreType::Captured, 50);
    Net::Call(*this, "SyncCaptured", Net::Target::All);
}

void WarfareModeBase::SyncCaptured() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->CapturedSound());
}

void WarfareModeBase::UpdateObjectiveText() {
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetObjectiveText({17, GetNumberOfRemainCapturePoints()});
}

int WarfareModeBase::GetNumberOfRemainCapturePoints() const {
    // Empty slots are not counted, so on a guest the figure is right only once the row is
    // complete; CoBeginBattle waits for that before showing it.
    return WarfareField::Count(m_CapturePoints, CaptureState::Enemy);
}

int WarfareModeBase::GetNumberOfCapturedPoints() const { return WarfareField::Count(m_CapturePoints, CaptureState::Ally); }

Engine::Routine WarfareModeBase::CoGiveCapturePointBonus() {
    while (true) {
        // The wait comes first, so the first payment falls one second in; three held points then
        // bring 3 SP a second.
        co_await Engine::WaitForSeconds(1);
        AddStrategyPoint(GetNumberOfCapturedPoints());
    }
}

void WarfareModeBase::AddStrategyPoint(int points) {
    if (WarShopManager* s = Shop()) s->AddStrategyPoint(points);
}

void WarfareModeBase::AddScore(GotScoreType type, int score) {
    if (InGameManager* manager = InGameManager::Instance()) manager->SetScore(manager->Score() + score);
    // Shows the amount just gained, not the new total.
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowGotScoreText(static_cast<std::uint8_t>(type), score);
}

// ---- spawn points and colours ----

Engine::Vector3 WarfareModeBase::GetPlayerSpawnPoint(int playerID) {
    if (!m_RespawnNearByBase) {
        // The first marker serves every player; playerID matters only in the base's fallback.
        if (!m_PlayerSpawnPoints.empty() && m_PlayerSpawnPoints[0]) return m_PlayerSpawnPoints[0]->Position();
        return GameModeBase::GetPlayerSpawnPoint(playerID);
    }
    // With no ally-held point, or no local soldier to measure from, the loop below takes the
    // leftmost existing point, whoever holds it.
    if (CapturePoint* closest = GetClosestCapturePoint()) return closest->GetTransform().Position();
    for (CapturePoint* p : m_CapturePoints)
        if (p) return p->GetTransform().Position();
    return GameModeBase::GetPlayerSpawnPoint(playerID);
}

CapturePoint* WarfareModeBase::GetClosestCapturePoint() const {
    const PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return nullptr;
    return WarfareField::ClosestAllyPoint(m_CapturePoints, soldier->GetTransform().Position());
}

Engine::Color WarfareModeBase::GetUnitColor(UnitTeam team) const {
    switch (team) {
        case UnitTeam::Enemy: return m_EnemyUnitColor;
        case UnitTeam::Ally: return m_AllyUnitColor;
    }
    throw InvalidEnum("Unit Team", team);
}

UnitTeam WarfareModeBase::GetUnitTeamByCaptureState(CaptureState state) {
    return WarfareField::GetUnitTeamByCaptureState(state);
}

}  // namespace Tarvex
