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
    c.Remote("SyncCaptured", &W::SyncCaptured, Engine::CallPolicy::HostOnly);
    c.Remote("IncreasePlayerUpgradeLevel", &W::IncreasePlayerUpgradeLevel, Engine::CallPolicy::HostOnly);
    c.Remote("WarfareModeSupply", &W::WarfareModeSupply, Engine::CallPolicy::HostOnly);
}

WarfareModeBase::WarfareModeBase()
    : m_AllyUnitColor(ColorUtil::HexToColor("00FFA9")), m_EnemyUnitColor(ColorUtil::HexToColor("000000")) {}

WarfareModeBase::~WarfareModeBase() = default;

WarShopManager* WarfareModeBase::Shop() { return WarShopManager::Instance(); }

IScriptedCourse* WarfareModeBase::ScriptedCourse() {
    if (!m_Course) m_Course = std::make_unique<FrontLineCourse>(*this);
    return m_Course.get();
}

void WarfareModeBase::OnStart() { StartRoutine(CoStartGame()); }

Engine::Routine WarfareModeBase::CoStartGame() {
    co_await CoWarfareStart();
    co_await CoBeginBattle();
}

int WarfareModeBase::CompareXPosition(const CapturePointCreator& a, const CapturePointCreator& b) {
    const float ax = a.GetTransform().Position().x, bx = b.GetTransform().Position().x;
    return ax < bx ? -1 : (ax > bx ? 1 : 0);
}

Engine::Routine WarfareModeBase::CoWarfareStart() {
    // 1-2. The scene's markers, left to right.
    std::vector<CapturePointCreator*> creators = Engine::Runtime::Get().FindObjectsOfType<CapturePointCreator>();
    std::stable_sort(creators.begin(), creators.end(), [](const CapturePointCreator* a, const CapturePointCreator* b) {
        return CompareXPosition(*a, *b) < 0;
    });
    m_CapturePoints.assign(creators.size(), nullptr);
    m_CapturePointCreators = std::move(creators);
    // 3. The host makes the points, each waiting for its left neighbour.
    if (Net::IsHost()) {
        for (std::size_t i = 0; i < m_CapturePointCreators.size(); ++i) {
            CapturePoint* point = m_CapturePointCreators[i]->Initialize(static_cast<int>(i));
            m_CapturePoints[i] = point;
            if (!point) continue;
            point->OnCaptured().AddListener(*this, [this](CapturePoint& cp) { HandleCapturePoint(cp); });
            if (i > 0) point->SetPreviousCapturePoint(m_CapturePoints[i - 1]);
        }
        Net::Call(*this, "SyncReadyToPlay", Net::Target::All);
    }
    // 4-6. The shop.
    static const std::vector<std::string> shop{"WarShopManager"};
    co_await DependencyController::WaitUntilDependenciesLoaded(shop);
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
        while (std::any_of(m_CapturePoints.begin(), m_CapturePoints.end(), [](CapturePoint* p) { return !p; })) {
            if (IsGameOver()) co_return;
            co_await Engine::NextFrame{};
        }
    if (IsGameOver()) co_return;
    ApplyOpeningAmmoBonus();
    UpdateObjectiveText();
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->ShowNotifier("000000", MissionText(), 2, false);
        ui->BlackscreenFadeOut();
    }
    m_RespawnNearByBase = true;
    if (!Net::IsHost()) co_return;
    ListenForLoss();
    StartRoutine(CoGiveCapturePointBonus());
    SpawnStartingUnits();
    StartRoutine(CoSpawnEnemyUnits());
    StartRoutine(CoSpawnAllyUnits());
    m_BattleBegun = true;
}

// ---- captures ----

void WarfareModeBase::HandleCapturePoint(CapturePoint& cp) {
    if (cp.CaptureState() != CaptureState::Ally) return;
    UpdateObjectiveText();
    if (GetNumberOfRemainCapturePoints() <= 0) {
        GameClear();
        return;
    }
    OnAllyCapturePointCapture();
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
    return static_cast<int>(std::count_if(m_CapturePoints.begin(), m_CapturePoints.end(), [](const CapturePoint* p) {
        return p && p->CaptureState() == CaptureState::Enemy;
    }));
}

int WarfareModeBase::GetNumberOfCapturedPoints() const {
    return static_cast<int>(std::count_if(m_CapturePoints.begin(), m_CapturePoints.end(), [](const CapturePoint* p) {
        return p && p->CaptureState() == CaptureState::Ally;
    }));
}

Engine::Routine WarfareModeBase::CoGiveCapturePointBonus() {
    while (true) {
        co_await Engine::WaitForSeconds(1);
        AddStrategyPoint(GetNumberOfCapturedPoints());
    }
}

void WarfareModeBase::AddStrategyPoint(int points) {
    if (WarShopManager* s = Shop()) s->AddStrategyPoint(points);
}

void WarfareModeBase::AddScore(GotScoreType type, int score) {
    if (InGameManager* manager = InGameManager::Instance()) manager->SetScore(manager->Score() + score);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowGotScoreText(static_cast<std::uint8_t>(type), score);
}

// ---- spawn points and colours ----

Engine::Vector3 WarfareModeBase::GetPlayerSpawnPoint(int playerID) {
    if (!m_RespawnNearByBase) {
        if (!m_PlayerSpawnPoints.empty() && m_PlayerSpawnPoints[0]) return m_PlayerSpawnPoints[0]->Position();
        return GameModeBase::GetPlayerSpawnPoint(playerID);
    }
    if (CapturePoint* closest = GetClosestCapturePoint()) return closest->GetTransform().Position();
    for (CapturePoint* p : m_CapturePoints)
        if (p) return p->GetTransform().Position();
    return GameModeBase::GetPlayerSpawnPoint(playerID);
}

CapturePoint* WarfareModeBase::GetClosestCapturePoint() const {
    const PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return nullptr;
    const Engine::Vector3 me = soldier->GetTransform().Position();
    CapturePoint* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (CapturePoint* p : m_CapturePoints) {
        if (!p || p->CaptureState() != CaptureState::Ally) continue;
        const Engine::Vector3 at = p->GetTransform().Position();
        const float d = std::hypot(at.x - me.x, at.y - me.y);
        if (d < bestD) bestD = d, best = p;
    }
    return best;
}

Engine::Color WarfareModeBase::GetUnitColor(UnitTeam team) const {
    switch (team) {
        case UnitTeam::Enemy: return m_EnemyUnitColor;
        case UnitTeam::Ally: return m_AllyUnitColor;
    }
    throw InvalidEnum("Unit Team", team);
}

UnitTeam WarfareModeBase::GetUnitTeamByCaptureState(CaptureState state) {
    switch (state) {
        case CaptureState::Ally:
        case CaptureState::Neutral: return UnitTeam::Ally;
        case CaptureState::Enemy: return UnitTeam::Enemy;
    }
    throw InvalidEnum("Capture State", state);
}

}  // namespace Tarvex
