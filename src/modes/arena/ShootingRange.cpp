/*
 * Runs a practice range: it spawns a row of one kind of target, listens to their hits and shows a
 * damage total with a scrolling history. OnStart fills the labels, wires the buttons and then
 * spawns the row. From then on a hit travels through HandleHit into the history and the total.
 * Choosing a kind, changing the difficulty and pressing reset all end in ResetMeasurements, which
 * replaces the row and clears the figures. m_Targets and m_TargetListeners run in parallel, so an
 * index must mean the same target in both.
 */
#include "modes/arena/ShootingRange.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/HorizontalSelector.h"
#include "app/ui/Widgets.h"
#include "app/view/EscapeManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/MachineCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "weapons/DamageInfo.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(ShootingRange, GameModeBase) {
    using S = ShootingRange;
    c.Field("m_PerformanceText", &S::m_PerformanceText);
    c.Field("m_DamageHistoryScrollRect", &S::m_DamageHistoryScrollRect);
    c.Field("m_DamageHistoryContainer", &S::m_DamageHistoryContainer);
    c.Field("m_SetupUI", &S::m_SetupUI);
    c.Field("m_OpenSetupButton", &S::m_OpenSetupButton);
    c.Field("m_AmmoSupplyButton", &S::m_AmmoSupplyButton);
    c.Field("m_SetupExitButton", &S::m_SetupExitButton);
    c.Field("m_SetTargetButton", &S::m_SetTargetButton);
    c.Field("m_SetEnvironmentButton", &S::m_SetEnvironmentButton);
    c.Field("m_TargetContainer", &S::m_TargetContainer);
    c.Field("m_EnvironmentContainer", &S::m_EnvironmentContainer);
    c.Field("m_SetPracticeTargetButton", &S::m_SetPracticeTargetButton);
    c.Field("m_SetHumanoidTargetButton", &S::m_SetHumanoidTargetButton);
    c.Field("m_SetObstacleTargetButton", &S::m_SetObstacleTargetButton);
    c.Field("m_SetVehicleTargetButton", &S::m_SetVehicleTargetButton);
    c.Field("m_ResetMeasurementsButton", &S::m_ResetMeasurementsButton);
    c.Field("m_DifficultySelector", &S::m_DifficultySelector);
    c.Field("m_TargetSpawnPoint", &S::m_TargetSpawnPoint);
    c.Remote("CreateAmmoSupplyBoxInternal", &S::CreateAmmoSupplyBoxInternal, Engine::CallPolicy::HostOnly);
}

namespace {

// Whole number with group separators ("12,345").
std::string GroupedNumber(double value) {
    // DamageFigure passes a number that is already whole, so the floor matters just for other
    // callers; it rounds downwards, which turns -0.5 into -1.
    const long long n = static_cast<long long>(std::floor(value));
    std::string digits = std::to_string(n < 0 ? -n : n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three. For "12345"
        // that is before index 2, as 5 - 2 = 3; the test on i keeps "123" from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

}  // namespace

// A damage figure to a tenth, so that the lines of the history add up to
// the total below them ("16.5", not "16", when six hits make 99).
std::string ShootingRange::DamageFigure(double value) {
    // Rounding to tenths happens once, before the split, so a carry reaches the whole part: 99.96
    // becomes 1000 tenths and prints "100", while 12345.67 becomes 123457 and prints "12,345.7".
    const long long tenths = std::llround(value * 10);
    const long long whole = tenths / 10, tenth = std::llabs(tenths % 10);
    // For -0.4 the whole part is 0 and has lost the sign, so the minus is added by hand. From -1
    // downwards GroupedNumber writes it.
    std::string out = (tenths < 0 && whole == 0 ? "-" : "") + GroupedNumber(static_cast<double>(whole));
    if (tenth != 0) out += "." + std::to_string(tenth);
    return out;
}

namespace {

std::invalid_argument InvalidTarget(TargetType type) {
    return std::invalid_argument("Invalid Target Type: " + Engine::EnumToString(type));
}

constexpr const char* kGreen = "#10FF54";

}  // namespace

void ShootingRange::Awake() {
    // Does nothing when the sprites already exist, so entering the range again does not draw them
    // twice.
    GenerateArt();
    GameModeBase::Awake();
    m_EscapeId = View::EscapeManager::AddPanel(
        View::EscapeStage::ShootingRangeSetup, *this,
        [this] {
            if (!SetupUIOpened()) return false;
            HideSetupUI();
            return true;
        },
        View::EscapeSound::Cancel);
}

bool ShootingRange::SetupUIOpened() {
    // The cast gives null both when no mode is running and when another mode is, so this can be
    // called from anywhere and answers false in those cases.
    auto* range = dynamic_cast<ShootingRange*>(GameModeBase::Instance());
    return range && range->m_SetupUI && range->m_SetupUI->ActiveSelf();
}

// The name is the key that SpawnTargets instantiates by, and also the stem of each target's own
// name, so it must match an entry in the pools.
std::string ShootingRange::GetTargetName(TargetType type) {
    switch (type) {
        case TargetType::PracticeTarget: return "PracticeTarget";
        case TargetType::Humanoid: return "HumanoidTarget";
        case TargetType::Obstacle: return "ObstacleTarget";
        case TargetType::Vehicle: return "VehicleTarget";
    }
    throw InvalidTarget(type);
}

// The distance along x from one target to the next. The third target stands 5 units from the first
// for the small kinds and 20 units for vehicles.
float ShootingRange::GetSpaceBetweenTargets(TargetType type) {
    switch (type) {
        case TargetType::PracticeTarget:
        case TargetType::Humanoid:
        case TargetType::Obstacle: return 2.5f;
        case TargetType::Vehicle: return 10;
    }
    throw InvalidTarget(type);
}

float ShootingRange::GetTargetHealth(TargetType type) {
    switch (type) {
        // The largest float makes the board practically impossible to destroy, so it can be fired
        // at without end.
        case TargetType::PracticeTarget: return std::numeric_limits<float>::max();
        case TargetType::Humanoid: return 100;
        case TargetType::Obstacle: return 800;
        case TargetType::Vehicle: return 4000;
    }
    throw InvalidTarget(type);
}

Engine::Color ShootingRange::GetTargetColor(TargetType type) {
    switch (type) {
        case TargetType::Humanoid: return Engine::Color{0, 0, 0, 1};
        case TargetType::PracticeTarget:
        case TargetType::Obstacle:
        case TargetType::Vehicle: return Engine::Color{1, 1, 1, 1};
    }
    throw InvalidTarget(type);
}

// The practice target starts at the largest float, so a difficulty factor above 1 overflows it to
// infinity. Such a result is replaced by the largest float, while ordinary values such as 800
// times a factor pass through.
float ShootingRange::GetScaledTargetHealth(TargetType type) {
    const float health = GetHPWithDifficultyFactor(GetTargetHealth(type));
    constexpr float largest = std::numeric_limits<float>::max();
    return std::isfinite(health) ? std::min(health, largest) : largest;
}

void ShootingRange::OnStart() {
    // Texts come before InitUI on purpose: the difficulty selector gets its index while no
    // listener is attached, so setting it up cannot reach SelectDifficulty and respawn the row.
    InitTexts();
    InitUI();
    SpawnTargets();
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->SetObjectiveTextLocal({14});
        ui->HideNotifier();
        ui->BlackscreenFadeOut();
    }
}

void ShootingRange::InitTexts() {
    const auto& texts = I18N::LanguageManager::Data();
    const auto& t = texts.ShootingRange;
    using UI::Widgets;
    Widgets::SetText(Widgets::ButtonLabel(m_OpenSetupButton), t.Setup);
    Widgets::SetText(Widgets::ButtonLabel(m_AmmoSupplyButton), t.Ammo);
    Widgets::SetText(Widgets::ButtonLabel(m_SetupExitButton), t.Exit);
    Widgets::SetText(Widgets::ButtonLabel(m_SetTargetButton), t.Target);
    Widgets::SetText(Widgets::ButtonLabel(m_SetEnvironmentButton), t.Environment);
    Widgets::SetText(Widgets::ButtonLabel(m_ResetMeasurementsButton), t.Reset);
    const std::pair<Engine::GameObject*, std::pair<const std::string*, const std::string*>> targets[] = {
        {m_SetPracticeTargetButton, {&t.PracticeTarget, &t.OrganicType}},
        {m_SetHumanoidTargetButton, {&t.HumanoidTarget, &t.OrganicType}},
        {m_SetObstacleTargetButton, {&t.IronBoxTarget, &t.ObstacleType}},
        {m_SetVehicleTargetButton, {&t.VehicleTarget, &t.VehicleType}},
    };
    for (const auto& [button, names] : targets) {
        if (!button) continue;
        Widgets::SetText(Widgets::ButtonLabel(button), t.Use);
        // The kind's name is not on the button itself but on an object called "Name" beside it,
        // under the same parent. It shows two lines, the target's name and then its type in
        // brackets.
        if (Engine::Transform* parent = button->GetTransform().Parent())
            if (Engine::Transform* name = parent->Find("Name"))
                Widgets::SetText(&name->GetGameObject(), Engine::Str(*names.first, "\n(", *names.second, ")"));
    }
    if (auto* selector = m_DifficultySelector ? m_DifficultySelector->GetComponent<UI::HorizontalSelector>() : nullptr) {
        const auto& d = texts.difficulty;
        Widgets::SetText(selector->LabelText(), d.difficulty);
        // The position in this list is cast straight to Difficulty in SelectDifficulty, so the
        // entries must keep the order of that enum's values.
        selector->m_Data = {{"easy", d.easy}, {"normal", d.normal}, {"hard", d.hard}, {"extreme", d.extreme},
                            {"nightmare", d.nightmare}};
        const int index = static_cast<int>(GlobalData::Difficulty);
        // A difficulty outside the five entries leaves the selector's index as it was.
        if (index >= 0 && index < 5) selector->SetIndex(index);
        selector->UpdateData();
    }
}

void ShootingRange::InitUI() {
    HideSetupUI();
    UpdatePerformanceText();
    ClearDamageHistory();
    using UI::Widgets;
    Widgets::OnClick(m_OpenSetupButton, *this, [this] {
        AudioManager::PlayClickSound();
        OpenSetupUI();
    });
    Widgets::OnClick(m_AmmoSupplyButton, *this, [this] {
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->HelicopterFlyBySound());
        CreateAmmoSupplyBox(5, Engine::Vector3{});
    });
    Widgets::OnClick(m_SetupExitButton, *this, [this] {
        AudioManager::PlayCancelSound();
        HideSetupUI();
    });
    // Shows one of the two containers and hides the other, so the target and environment pages are
    // not open together.
    auto tab = [this](bool targets) {
        AudioManager::PlayClickSound();
        if (m_TargetContainer) m_TargetContainer->SetActive(targets);
        if (m_EnvironmentContainer) m_EnvironmentContainer->SetActive(!targets);
    };
    Widgets::OnClick(m_SetTargetButton, *this, [tab] { tab(true); });
    Widgets::OnClick(m_SetEnvironmentButton, *this, [tab] { tab(false); });
    const std::pair<Engine::GameObject*, TargetType> kinds[] = {
        {m_SetPracticeTargetButton, TargetType::PracticeTarget},
        {m_SetHumanoidTargetButton, TargetType::Humanoid},
        {m_SetObstacleTargetButton, TargetType::Obstacle},
        {m_SetVehicleTargetButton, TargetType::Vehicle},
    };
    for (const auto& [button, kind] : kinds)
        Widgets::OnClick(button, *this, [this, kind = kind] {
            // The kind must be stored before the reset, because SpawnTargets reads it to choose
            // the name, gap, health and tint of the new row.
            m_CurrentTargetType = kind;
            ResetMeasurements();
            HideSetupUI();
        });
    Widgets::OnClick(m_ResetMeasurementsButton, *this, [this] { ResetMeasurements(); });
    if (auto* selector = m_DifficultySelector ? m_DifficultySelector->GetComponent<UI::HorizontalSelector>() : nullptr)
        selector->OnChanged().AddListener(*this, [this](const std::string&, const std::string&, int index) {
            SelectDifficulty(index);
        });
}

void ShootingRange::SelectDifficulty(int index) {
    if (index < 0 || index > 4) throw std::invalid_argument(Engine::Str("Invalid Difficulty Index: ", index));
    // Stored before the reset, since the targets' health is scaled by the difficulty at the moment
    // they are spawned; those already standing would keep their old health.
    GlobalData::Difficulty = static_cast<Difficulty>(index);
    ResetMeasurements();
}

void ShootingRange::OpenSetupUI() {
    // The panel opens on the target page, whichever page was showing when it was closed.
    if (m_TargetContainer) m_TargetContainer->SetActive(true);
    if (m_EnvironmentContainer) m_EnvironmentContainer->SetActive(false);
    if (m_SetupUI) m_SetupUI->SetActive(true);
}

void ShootingRange::HideSetupUI() {
    if (m_SetupUI) m_SetupUI->SetActive(false);
}

// Appends to m_Targets and m_TargetListeners without clearing them, so an old row has to go
// through DespawnTargets first.
void ShootingRange::SpawnTargets() {
    const float gap = GetSpaceBetweenTargets(m_CurrentTargetType);
    const std::string name = GetTargetName(m_CurrentTargetType);
    const float health = GetScaledTargetHealth(m_CurrentTargetType);
    const Engine::Color tint = GetTargetColor(m_CurrentTargetType);
    const int layer = Engine::Layers::NameToLayer("Enemy");
    // Without a spawn point the row starts at the mode's own position. It extends towards greater
    // x, with the first target exactly at the origin.
    const Engine::Vector3 origin = m_TargetSpawnPoint ? m_TargetSpawnPoint->Position() : GetTransform().Position();
    for (int i = 0; i < TargetCount; ++i) {
        Engine::GameObject* target =
            Net::Instantiate(name, origin + Engine::Vector3{gap * static_cast<float>(i), 0, 0}, Engine::Quaternion::Identity());
        // A missing pool entry would fail for each target alike, so the whole row is given up
        // after one message. The game goes on with however many targets were already listed.
        if (!target) {
            Engine::Log::Error(Engine::Str("ShootingRange: no \"", name, "\" in the pools."));
            return;
        }
        target->SetLayer(layer);
        // Numbered from 1; this name is what the damage history prints, as in "[HumanoidTarget
        // 1]:".
        target->SetName(Engine::Str(name, " ", i + 1));
        if (auto* ai = target->GetComponent<HumanoidAIController>()) {
            ai->GenerateWeapon(Equipment::Weapon_Glock17);
            // A weapon that a humanoid drops is destroyed at once, so none is left lying on the
            // range.
            ai->OnWeaponDropped().AddListener(*this, [](WeaponBase& weapon) { weapon.DestroyImmediate(); });
        } else if (auto* machine = dynamic_cast<MachineCharacterController*>(target->GetComponent<BaseCharacterController>())) {
            machine->GenerateEmbeddedWeapon();
        }
        Health* hp = target->GetComponent<Health>();
        if (!hp) throw std::runtime_error("Target doesn't have Health");
        // Health is set before the listeners are attached, so nothing that happens during this
        // call is recorded as damage.
        hp->Initialize(health);
        const int hit = hp->OnHit().AddListener(*this, [this](Health& h, const Weapon::DamageInfo& info) { HandleHit(h, info); });
        const int dead = hp->OnDead().AddListener(*this, [this](Health& h, int, Weapon::DamageType, float) { HandleDead(h); });
        auto* vfx = target->GetComponent<HitVFX>();
        if (!vfx) throw std::runtime_error("Target doesn't have HitVFX");
        vfx->SetOriginalSpriteColor(tint);
        // Both lists grow together at the very end, after the target has passed the checks for its
        // components.
        m_Targets.push_back(hp);
        m_TargetListeners.push_back({hit, dead});
    }
}

void ShootingRange::DespawnTargets() {
    for (std::size_t i = 0; i < m_Targets.size(); ++i) {
        Health* target = m_Targets[i];
        if (!target) continue;
        // The listeners come off before the weapon and the target are destroyed, so nothing raised
        // on the way out adds to the history or the total.
        target->OnHit().RemoveListener(m_TargetListeners[i].first);
        target->OnDead().RemoveListener(m_TargetListeners[i].second);
        // The weapon is reached through its unit, so it has to be destroyed while the unit is
        // still there.
        if (auto* unit = target->GetGameObject().GetComponent<BaseCharacterController>())
            if (WeaponBase* weapon = unit->CurrentWeapon()) weapon->DestroyImmediate();
        Net::Destroy(&target->GetGameObject());
    }
    m_Targets.clear();
    m_TargetListeners.clear();
}

// The figures are cleared last, after the old row's listeners are gone and the new row is in
// place, so the new measurement starts from zero with an empty history.
void ShootingRange::ResetMeasurements() {
    DespawnTargets();
    SpawnTargets();
    AudioManager::PlayClickSound();
    m_AccumulatedDamage = 0;
    UpdatePerformanceText();
    ClearDamageHistory();
}

void ShootingRange::HandleHit(Health& target, const Weapon::DamageInfo& info) {
    const std::string damage = DamageFigure(info.Damage);
    const std::string type = Engine::EnumToString(info.DamageType);
    const std::string hit = info.SpecialDamageType == Weapon::SpecialDamageType::Critical
                                ? Engine::Str(damage, " (", type, ") <color=", kGreen, ">[CRIT]</color>")
                                : Engine::Str(damage, " (", type, ")");
    AddDamageHistory(Engine::Str("<color=", kGreen, ">[", target.GetGameObject().Name(), "]:</color> ", hit));
    // Adds the damage as it came, not the rounded figure in the line above. Rounding is left to
    // the display, so small fractions still build up in the total over many hits.
    m_AccumulatedDamage += info.Damage;
    UpdatePerformanceText();
}

// Stops listening to a dead target, so later hits on its body count for nothing. Its entry stays
// in m_Targets, which keeps the indexes aligned until the next reset; the zeroed ids mark its
// listeners as already removed.
void ShootingRange::HandleDead(Health& target) {
    for (std::size_t i = 0; i < m_Targets.size(); ++i) {
        if (m_Targets[i] != &target) continue;
        target.OnHit().RemoveListener(m_TargetListeners[i].first);
        target.OnDead().RemoveListener(m_TargetListeners[i].second);
        m_TargetListeners[i] = {0, 0};
    }
}

std::string ShootingRange::PerformanceText() const {
    return Engine::Str(I18N::LanguageManager::Data().ShootingRange.TotalDamage, ": <color=", kGreen, ">",
                       DamageFigure(m_AccumulatedDamage), "</color>");
}

void ShootingRange::UpdatePerformanceText() { UI::Widgets::SetText(m_PerformanceText, PerformanceText()); }

std::string ShootingRange::LastDamageHistoryLine() const {
    // Reads the text back from the label on screen, and gives an empty string before the first
    // hit.
    return m_DamageHistoryTexts.empty() ? std::string() : UI::Widgets::GetText(m_DamageHistoryTexts.back());
}

std::vector<std::string> ShootingRange::DamageHistoryTexts() const {
    std::vector<std::string> out;
    for (Engine::GameObject* line : m_DamageHistoryTexts) out.push_back(UI::Widgets::GetText(line));
    return out;
}

void ShootingRange::AddDamageHistory(const std::string& text) {
    InGamePoolManager* pool = InGamePoolManager::Instance();
    // Without a pool there is no line to show, but HandleHit still adds the damage to the total.
    if (!pool) return;
    // The oldest line makes room once the history is full.
    while (static_cast<int>(m_DamageHistoryTexts.size()) >= MaxDamageHistoryLines) {
        // The front of the list is the oldest line. It goes back to the pool before it is erased,
        // while the pointer is still at hand.
        pool->Return(m_DamageHistoryTexts.front());
        m_DamageHistoryTexts.erase(m_DamageHistoryTexts.begin());
    }
    Engine::GameObject* line = pool->Get("DamageHistoryText");
    if (!line) return;
    // The history shows once it has something to show.
    if (m_DamageHistoryScrollRect) m_DamageHistoryScrollRect->SetActive(true);
    m_DamageHistoryTexts.push_back(line);
    UI::Widgets::SetText(line, text);
    if (m_DamageHistoryContainer) {
        line->GetTransform().SetParent(&m_DamageHistoryContainer->GetTransform(), false);
        // A line from the pool may have been used before and kept its old place among the others;
        // moving it to the end keeps the history in the order of the hits.
        line->GetTransform().SetAsLastSibling();
    }
    line->GetTransform().SetLocalScale({1, 1, 1});
    // Scrolling is left to a routine because it has to wait for the next frame.
    StartRoutine(CoScrollDamageHistory());
}

// Returns the lines to the pool for reuse rather than destroying them, then hides the history
// until AddDamageHistory shows it again.
void ShootingRange::ClearDamageHistory() {
    if (InGamePoolManager* pool = InGamePoolManager::Instance())
        for (Engine::GameObject* line : m_DamageHistoryTexts) pool->Return(line);
    m_DamageHistoryTexts.clear();
    if (m_DamageHistoryScrollRect) m_DamageHistoryScrollRect->SetActive(false);
}

Engine::Routine ShootingRange::CoScrollDamageHistory() {
    co_await Engine::NextFrame{};
    // Looked up after the wait rather than before it, so a view that is absent by then is simply
    // skipped.
    if (auto* view = m_DamageHistoryScrollRect ? m_DamageHistoryScrollRect->GetComponent<Engine::UI::ScrollView>() : nullptr) {
        // The layout is rebuilt before the position is set, so that the position applies to the
        // content with the new line included.
        view->RebuildLayout();
        view->SetNormalizedPosition({0, 0});
    }
}

}  // namespace Tarvex
