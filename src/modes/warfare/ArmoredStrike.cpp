// The ticket battle's frame: the start, the tickets and their bleeding,
// the row of points with its control bar, the captures, the guest's copy
// of the tickets, the lone soldier's respawn and the rewards.
#include "modes/warfare/ArmoredStrike.h"

#include <algorithm>
#include <cmath>

#include "app/ColorUtil.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/Utils.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "modes/warfare/ArmoredStrikeCourse.h"
#include "modes/warfare/SinglePlayRespawn.h"
#include "modes/warfare/WarfareField.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

Engine::Color ArmoredStrike::m_AllyUnitColor = ColorUtil::HexToColor("00FFA9");
Engine::Color ArmoredStrike::m_EnemyUnitColor = ColorUtil::HexToColor("000000");

ENGINE_REGISTER(ArmoredStrike, GameModeBase) {
    using A = ArmoredStrike;
    c.Field("m_AllyTicketContainer", &A::m_AllyTicketContainer);
    c.Field("m_EnemyTicketContainer", &A::m_EnemyTicketContainer);
    c.Field("m_AllyText", &A::m_AllyText);
    c.Field("m_AllyTicketText", &A::m_AllyTicketText);
    c.Field("m_EnemyText", &A::m_EnemyText);
    c.Field("m_EnemyTicketText", &A::m_EnemyTicketText);
    c.Field("m_ControlStatusContainer", &A::m_ControlStatusContainer);
    c.Field("m_AllyCPColor", &A::m_AllyCPColor);
    c.Field("m_EnemyCPColor", &A::m_EnemyCPColor);
    c.Field("m_AllySpawnPoint", &A::m_AllySpawnPoint);
    c.Field("m_EnemySpawnPoint", &A::m_EnemySpawnPoint);
    c.Field("m_StartingScenaryHeloAnimator", &A::m_StartingScenaryHeloAnimator);
    c.Field("m_AllyUnitLimit", &A::m_AllyUnitLimit);
    c.Field("m_EnemyUnitLimit", &A::m_EnemyUnitLimit);
    c.Field("m_PlayerRespawnTime", &A::m_PlayerRespawnTime);
    // The host's word: a forged one would start, recolour or drop boxes for everyone.
    c.Remote("SyncReadyToPlay", &A::SyncReadyToPlay, Engine::CallPolicy::HostOnly);
    c.Remote("UpdateControlStatus", &A::UpdateControlStatus, Engine::CallPolicy::HostOnly);
    c.Remote("SyncCaptured", &A::SyncCaptured, Engine::CallPolicy::HostOnly);
}

ArmoredStrike::ArmoredStrike()
    : m_AllyCPColor(ColorUtil::HexToColor("#00C0FF")), m_EnemyCPColor(ColorUtil::HexToColor("#FF0000")) {}

// Destroying the objects behind m_Course and m_Respawn needs their complete types, which this
// source includes.
ArmoredStrike::~ArmoredStrike() = default;

// Built on the first request and owned by the mode, so later requests get the same course with
// whatever state it has gathered.
IScriptedCourse* ArmoredStrike::ScriptedCourse() {
    if (!m_Course) m_Course = std::make_unique<ArmoredStrikeCourse>(*this);
    return m_Course.get();
}

// ---- the rules ----

int ArmoredStrike::GetStartingTickets(Difficulty difficulty) {
    // Extreme and Nightmare share one stock. None, or a value outside the enum, falls out of the
    // switch and throws instead of starting a battle with no tickets.
    switch (difficulty) {
        case Difficulty::Easy: return 600;
        case Difficulty::Normal: return 800;
        case Difficulty::Hard: return 1000;
        case Difficulty::Extreme:
        case Difficulty::Nightmare: return 1200;
        case Difficulty::None: break;
    }
    throw InvalidEnum("Difficulty", difficulty);
}

int ArmoredStrike::GetPlayerDeadTicketBleed(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
        case Difficulty::Normal:
        case Difficulty::Hard:
        case Difficulty::Extreme:
        // Uses the enum's numeric value, so reordering Difficulty changes the price: a difficulty
        // with value 2 costs 50 + 25 * 2 = 100 tickets a death.
        case Difficulty::Nightmare: return 50 + 25 * static_cast<int>(difficulty);
        case Difficulty::None: break;
    }
    throw InvalidEnum("Difficulty", difficulty);
}

int ArmoredStrike::GetStartingTickets() const { return GetStartingTickets(GlobalData::Difficulty); }
int ArmoredStrike::GetPlayerDeadTicketBleed() const { return GetPlayerDeadTicketBleed(GlobalData::Difficulty); }

// Seconds between two bleeds, shorter as the lead grows. A lead of 1 gives 3 - 1 = 2, a lead of 4
// about 1.57 and a lead of 8 gives 1, none of them under MinTick. A lead as large as the row goes
// straight to MinTick, and so does an empty row, where 0 >= 0.
float ArmoredStrike::TickLength(int ally, int enemy, int points) {
    const int d = std::abs(ally - enemy);
    if (d >= points) return MinTick;
    // Past eight points the line would reach nothing and go below it.
    return std::max(MinTick, 3 - Utils::Remap(static_cast<float>(d), 1, 8, 1, 2));
}

float ArmoredStrike::CurrentTickLength() const {
    return TickLength(CountAllyCP(), CountEnemyCP(), static_cast<int>(m_CapturePoints.size()));
}

// The first branch keeps the integer division from giving no box at all: 0 to 7 points held give 1
// box, 8 to 11 give 2, 12 give 3.
int ArmoredStrike::AmmoBoxCount(int allyHeld) { return allyHeld <= 3 ? 1 : allyHeld / 4; }

int ArmoredStrike::ExtraCashReward() const {
    // The two halves are cut separately before they are added: one machine gunner and one
    // flamethrower pay 2 + 2 = 4, not 5, while two machine gunners pay the full 5.
    return static_cast<int>(m_EnemyMGKilled * 2.5) + m_EnemyATKilled * 5 + static_cast<int>(m_EnemyFlameThrowerKilled * 2.5) +
           m_EnemyGrenadierKilled * 5 + m_EnemyHMGVKilled * 10 + m_EnemyIFVKilled * 20 + m_EnemyMBTKilled * 30;
}

int ArmoredStrike::ExtraEXPReward() const {
    return m_EnemyMGKilled * 5 + m_EnemyATKilled * 10 + m_EnemyFlameThrowerKilled * 5 + m_EnemyGrenadierKilled * 5 +
           m_EnemyHMGVKilled * 20 + m_EnemyIFVKilled * 40 + m_EnemyMBTKilled * 60;
}

int ArmoredStrike::CountAllyCP() const { return WarfareField::Count(m_CapturePoints, CaptureState::Ally); }
int ArmoredStrike::CountEnemyCP() const { return WarfareField::Count(m_CapturePoints, CaptureState::Enemy); }

// ---- the start ----

void ArmoredStrike::OnStart() { StartRoutine(CoStartGame()); }

// The base runs first, since the marks below must land on the weapons the soldier holds after it,
// not on the ones he had before.
void ArmoredStrike::SetupWeapons() {
    GameModeBase::SetupWeapons();
    // A fresh weapon keeps nothing of the last one's setting: without it
    // every death would leave two weapons on the field for good.
    if (PlayerController* soldier = PlayerController::Instance()) {
        if (WeaponBase* w = soldier->CurrentWeapon()) w->SetDestroyOnThrow(true);
        if (WeaponBase* w = soldier->AltWeapon()) w->SetDestroyOnThrow(true);
    }
}

Engine::Routine ArmoredStrike::CoStartGame() {
    // 1. The markers, left to right, on every device alike.
    m_CapturePointCreators = WarfareField::SortedCreators();
    // One empty slot per marker on every device, so the length of the row, which the tick length
    // and the bar rely on, is known before any point exists.
    m_CapturePoints.assign(m_CapturePointCreators.size(), nullptr);
    // 2. The host makes and chains the points.
    if (Net::IsHost()) {
        // Only the host passes this callback, so the captures' score, vehicles and boxes start
        // from one device.
        WarfareField::CreatePoints(m_CapturePointCreators, m_CapturePoints, *this,
                                   [this](CapturePoint& cp) { HandleCapturePoint(cp); });
        Net::Call(*this, "SyncReadyToPlay", Net::Target::All);
    }
    // 3. Ready; a guest also waits until every point has registered with
    // it, so its counts and bar read the whole row. Both waits end with the
    // battle (as when the host leaves).
    while (!m_ReadyToPlay && !IsGameOver()) co_await Engine::NextFrame{};
    while (!Net::IsHost() && !WarfareField::Complete(m_CapturePoints) && !IsGameOver()) co_await Engine::NextFrame{};
    // A battle that ended during the waits sets up nothing: no tickets, listeners or spawn loops.
    if (IsGameOver()) co_return;
    // 4. (The soldier's weapons go after his death: SetupWeapons.)
    PlayerController* soldier = PlayerController::Instance();
    if (soldier) {
        if (WeaponBase* w = soldier->CurrentWeapon()) w->SetDestroyOnThrow(true);
        if (WeaponBase* w = soldier->AltWeapon()) w->SetDestroyOnThrow(true);
    }
    // 5-9. The tickets, the labels, the infantry's weapons, the ammunition.
    m_AllyTickets = m_EnemyTickets = GetStartingTickets();
    // Starting level with the counts, these keep a guest's first ticket update from playing the
    // change animation unless a number really differs.
    m_PreviousAllyTickets = m_AllyTickets;
    m_PreviousEnemyTickets = m_EnemyTickets;
    const auto& texts = I18N::LanguageManager::Data().game;
    UI::Widgets::SetText(m_AllyText, texts.ally);
    UI::Widgets::SetText(m_EnemyText, texts.enemy);
    InitializeUnitWeapons();
    ApplyOpeningAmmoBonus();
    ShowTickets(m_AllyTicketText, m_AllyTicketContainer, m_AllyTickets, false);
    ShowTickets(m_EnemyTicketText, m_EnemyTicketContainer, m_EnemyTickets, false);
    // 10. Deaths: the lone soldier comes back at our nearest point; every
    // soldier's death in the room costs the allies (counted on the host).
    if (!Net::IsMultiplayer()) {
        // The position is handed over as a function, not a value, because the nearest allied point
        // changes as the row changes hands.
        m_Respawn = std::make_unique<SinglePlayRespawn>(*this, m_PlayerRespawnTime, [this] { return GetPlayerRespawnPosition(); });
        m_Respawn->Listen();
    }
    if (Net::IsHost())
        if (InGameManager* manager = InGameManager::Instance())
            manager->OnPlayerDead().AddListener(*this, [this](PlayerController&) { HandlePlayerDead(); });
    // 11. The host's battle.
    if (Net::IsHost()) {
        // Comes after InitializeUnitWeapons and the tickets above, so the first units and the
        // bleeding find both in place.
        SpawnStartingUnits();
        StartRoutine(CoSpawnStartingAllyVehicles());
        StartRoutine(CoSpawnStartingEnemyVehicles());
        StartRoutine(CoSpawnInfantryUnits());
        StartRoutine(CoSpawnArmourUnits(Armour::HMGV));
        StartRoutine(CoSpawnAllyLightGunship());
        StartRoutine(CoTicketBleeding());
        m_BattleBegun = true;
    }
    // 12-16. Every device: the scenery, the objective, the bar, the banner.
    StartRoutine(CoPlayScenaryHelicopterTakeOffAnimation(m_StartingScenaryHeloAnimator));
    UpdateObjectiveText();
    // A plain local call, not the remote one: each device paints the bar from its own row, which
    // is complete on a guest after the wait above.
    UpdateControlStatus();
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->ShowNotifier("000000", texts.armoredStrikeMission, 2, false);
        ui->BlackscreenFadeOut();
    }
}

// ---- the tickets ----

void ArmoredStrike::ShowTickets(Engine::GameObject* text, Engine::GameObject* box, int tickets, bool animate) {
    UI::Widgets::SetText(text, std::to_string(tickets));
    if (animate) UI::Widgets::CrossFade(box, "Update", 0.01f);
}

void ArmoredStrike::UpdateAllyTicketText() { ShowTickets(m_AllyTicketText, m_AllyTicketContainer, m_AllyTickets, true); }
void ArmoredStrike::UpdateEnemyTicketText() { ShowTickets(m_EnemyTicketText, m_EnemyTicketContainer, m_EnemyTickets, true); }

void ArmoredStrike::ReduceAllyTickets(int tickets) {
    if (tickets <= 0 || IsGameOver()) return;
    // Stops at zero, so a death that costs 100 with 30 tickets left shows 0 and not -70. Amounts
    // of zero or less were turned away above, so this can't add tickets.
    m_AllyTickets = std::max(0, m_AllyTickets - tickets);
    UpdateAllyTicketText();
    // Lost once: the failure goes out a single time.
    if (Net::IsHost() && m_AllyTickets <= 0 && m_MissionFailsSent == 0) {
        ++m_MissionFailsSent;
        Net::Call(*this, "MissionFail", Net::Target::All, {static_cast<std::uint8_t>(MissionFailureType::MissionFailed)});
    }
}

void ArmoredStrike::ReduceEnemyTickets(int tickets) {
    if (tickets <= 0 || IsGameOver()) return;
    m_EnemyTickets = std::max(0, m_EnemyTickets - tickets);
    UpdateEnemyTicketText();
    // Only the host declares the win; a guest's counts come from the stream and end nothing by
    // themselves.
    if (Net::IsHost() && m_EnemyTickets <= 0) GameClear();
}

// Runs on the host alone. The side with fewer points loses one ticket a tick, and a tie costs
// nobody but still waits. With nine points split 6 to 3, the enemy loses one ticket about every
// 1.7 seconds. Points held by neither side count for neither, yet still belong to the row's
// length.
Engine::Routine ArmoredStrike::CoTicketBleeding() {
    while (Running()) {
        const int a = CountAllyCP(), b = CountEnemyCP();
        // The assignment sits behind the time check, so the next report moves on only when one is
        // due, at least 30 seconds of game time apart. Its value is above zero and so counts as
        // true. Without a soldier the report is skipped, but its turn is used up.
        if (Engine::Time::GameTime() >= m_NextReport && (m_NextReport = Engine::Time::GameTime() + 30))
            if (const PlayerController* soldier = PlayerController::Instance())
                Engine::Log::Debug(Engine::Str("ArmoredStrike: tickets ", m_AllyTickets, " to ", m_EnemyTickets, ", points ",
                                               a, " to ", b, ", soldier at ", soldier->GetTransform().Position().x,
                                               soldier->Dead() ? " (down)" : "", ", respawns ",
                                               m_Respawn ? m_Respawn->Respawns() : 0, ", infantry ", m_AliveAllyUnits,
                                               " to ", m_AliveEnemyUnits));
        if (a > b) ReduceEnemyTickets(1);
        else if (a < b) ReduceAllyTickets(1);
        // Uses the counts read before the wait: a capture in the meantime changes the next tick,
        // not this one.
        co_await Engine::WaitForSeconds(TickLength(a, b, static_cast<int>(m_CapturePoints.size())));
    }
}

void ArmoredStrike::HandlePlayerDead() {
    if (!Net::IsHost()) return;
    ReduceAllyTickets(GetPlayerDeadTicketBleed());
}

// The order and width are a contract with OnStreamRead: allies first, then the enemy, 32 bits
// each. Change both together.
void ArmoredStrike::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    stream.Write(std::int32_t{m_AllyTickets});
    stream.Write(std::int32_t{m_EnemyTickets});
}

void ArmoredStrike::OnStreamRead(Engine::NetworkStreamReader& stream) {
    // Read into locals first, so a short or rejected update leaves both tickets as they were.
    std::int32_t ally = 0, enemy = 0;
    if (!stream.Read(ally) || !stream.Read(enemy)) {
        Engine::Log::Error("ArmoredStrike: rejected a ticket update that is not two counts.");
        return;
    }
    // No side holds more than it started with, nor less than none.
    const int stock = GetStartingTickets();
    // One bad count drops the pair. The limit comes from this device's own difficulty, so it must
    // match the host's: on Easy 600 passes and 601 doesn't.
    if (ally < 0 || enemy < 0 || ally > stock || enemy > stock) {
        Engine::Log::Warning(Engine::Str("ArmoredStrike: dropped tickets outside 0 to ", stock, " (", ally, ", ", enemy, ")"));
        return;
    }
    m_AllyTickets = ally;
    m_EnemyTickets = enemy;
    // Updates also arrive with nothing changed; comparing with the last shown count keeps the box
    // from animating each time.
    if (m_AllyTickets != m_PreviousAllyTickets) {
        UpdateAllyTicketText();
        m_PreviousAllyTickets = m_AllyTickets;
    }
    if (m_EnemyTickets != m_PreviousEnemyTickets) {
        UpdateEnemyTicketText();
        m_PreviousEnemyTickets = m_EnemyTickets;
    }
}

// ---- the row ----

void ArmoredStrike::HandleCapturePoint(CapturePoint& cp) {
    // Only a capture by the allies brings rewards; any other change just refreshes the objective
    // and the bar.
    if (cp.CaptureState() == CaptureState::Ally) HandleAllyCapture(cp);
    UpdateObjectiveText();
    Net::Call(*this, "UpdateControlStatus", Net::Target::All);
}

void ArmoredStrike::HandleAllyCapture(CapturePoint& cp) {
    const auto at = std::find(m_CapturePoints.begin(), m_CapturePoints.end(), &cp);
    // The index serves the log only; for a point outside the row it would print the row's length.
    Engine::Log::Info(Engine::Str("ArmoredStrike: point ", at - m_CapturePoints.begin(), " taken, ", CountAllyCP(), " of ",
                                  m_CapturePoints.size(), " points ours; tickets ", m_AllyTickets, " to ", m_EnemyTickets));
    AddScore(GotScoreType::Captured, 50);
    StartRoutine(CoSpawnAllyAndEnemyVehiclesAfterCaptured());
    // Runs on each device, which makes its own armour and medikit boxes, while the ammunition
    // below is requested once, here.
    Net::Call(*this, "SyncCaptured", Net::Target::All);
    // The point's state is already Ally, so it counts itself: taking the eighth gives two boxes.
    CreateAmmoSupplyBox(AmmoBoxCount(CountAllyCP()), Engine::Vector3{});
}

void ArmoredStrike::SyncCaptured() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->CapturedSound());
    CreateArmorSupplyBox();
    CreateMedikitSupplyBox();
}

void ArmoredStrike::CreateArmorSupplyBox() {
    if (ItemBox* box = CreateSupplyBox()) box->SetItemDropInfoList({{"FullArmor", {}, 100}});
}

void ArmoredStrike::CreateMedikitSupplyBox() {
    if (ItemBox* box = CreateSupplyBox()) box->SetItemDropInfoList({{"FullMedikit", {}, 100}});
}

const std::vector<Engine::UI::Image*>& ArmoredStrike::ControlStatusElements() {
    // Without a container the flag stays unset, so a later call tries again; once filled, the list
    // isn't rebuilt, and children added afterwards are missed. A child without an Image leaves a
    // null entry, which keeps the indices in step with the children.
    if (!m_ControlStatusCached && m_ControlStatusContainer) {
        m_ControlStatusCached = true;
        for (Engine::Transform* child : m_ControlStatusContainer->GetTransform().Children())
            m_ControlStatusElements.push_back(child->GetGameObject().GetComponent<Engine::UI::Image>());
    }
    return m_ControlStatusElements;
}

void ArmoredStrike::UpdateControlStatus() {
    const int n = CountAllyCP();
    const auto& elements = ControlStatusElements();
    // The ally count as a run from the left; a bar shorter than the row
    // colours what it has.
    if (elements.size() < m_CapturePoints.size() && !m_ShortBarLogged) {
        // The bar is repainted at every change of a point, so the flag limits the warning to one.
        m_ShortBarLogged = true;
        Engine::Log::Warning(Engine::Str("ArmoredStrike: the control bar has ", elements.size(), " elements for ",
                                         m_CapturePoints.size(), " points"));
    }
    const std::size_t shown = std::min(elements.size(), m_CapturePoints.size());
    // Shows how many points are held, not which: holding the third, fifth and sixth colours the
    // first three elements. A point held by neither side appears in the enemy's colour. Elements
    // beyond the row keep the colour they had.
    for (std::size_t i = 0; i < shown; ++i)
        if (elements[i]) elements[i]->SetColor(static_cast<int>(i) < n ? m_AllyCPColor : m_EnemyCPColor);
}

void ArmoredStrike::UpdateObjectiveText() {
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetObjectiveText({17, CountEnemyCP()});
}

void ArmoredStrike::AddScore(GotScoreType type, int score) {
    // Adds to the score of the device that runs this; the two managers are checked apart, so one
    // missing doesn't stop the other.
    if (InGameManager* manager = InGameManager::Instance()) manager->SetScore(manager->Score() + score);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowGotScoreText(static_cast<std::uint8_t>(type), score);
}

// Falls back step by step: the allied point nearest to the soldier, then the leftmost point
// whoever holds it, then the soldier's own place, and without a soldier the mode's object. The
// first slot may still be empty, hence its check.
Engine::Vector3 ArmoredStrike::GetPlayerRespawnPosition() const {
    const PlayerController* soldier = PlayerController::Instance();
    if (soldier)
        if (CapturePoint* p = WarfareField::ClosestAllyPoint(m_CapturePoints, soldier->GetTransform().Position()))
            return p->GetTransform().Position();
    if (!m_CapturePoints.empty() && m_CapturePoints[0]) return m_CapturePoints[0]->GetTransform().Position();
    return soldier ? soldier->GetTransform().Position() : GetTransform().Position();
}

Engine::Routine ArmoredStrike::CoPlayScenaryHelicopterTakeOffAnimation(Engine::Anim::Animator* animator) {
    if (!animator) co_return;
    // The helicopter may be destroyed during either wait, so the handle is asked again after each
    // instead of keeping the raw pointer. It takes off after 1 second and is switched off 7
    // seconds later.
    Engine::Handle<Engine::Anim::Animator> handle(animator);
    co_await Engine::WaitForSeconds(1);
    if (Engine::Anim::Animator* a = handle.Get()) a->CrossFade("TakeOff", 0.01f);
    co_await Engine::WaitForSeconds(7);
    if (Engine::Anim::Animator* a = handle.Get()) a->GetGameObject().SetActive(false);
}

}  // namespace Tarvex
