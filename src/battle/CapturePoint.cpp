/*
 * Runs the points soldiers capture by standing near them, and the cabinets that refill a soldier's
 * kit. A marker in the scene spawns a networked point, which attaches itself to that marker and
 * borrows its flag, text and cabinet. The host advances the capture and spawns the sandbags; other
 * devices receive the owner through a remote call, and progress, label kind and owner through the
 * stream. A point does nothing per frame until its start-up routine has finished. A cabinet linked
 * to a point stays locked until that point belongs to the allies, then alternates between ready
 * and recharging.
 */
#include "battle/CapturePoint.h"

#include <cmath>
#include <stdexcept>

#include "app/ColorUtil.h"
#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "battle/GameModeBase.h"
#include "battle/CharacterUI.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "battle/Obstacles.h"
#include "battle/Scenery.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/text/WorldText.h"
#include "profile/PerkData.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(CapturePoint, Engine::Component) {
    c.Field("m_CaptureDistance", &CapturePoint::m_CaptureDistance);
    // The quoted names are the ones Net::Call uses below, so renaming a remote method means
    // changing both places.
    c.Remote("Initialize", &CapturePoint::Initialize, Engine::CallPolicy::HostOnly);
    c.Remote("SyncCaptureState", &CapturePoint::SyncCaptureState, Engine::CallPolicy::HostOnly);
}
ENGINE_REGISTER(CapturePointCreator, Engine::Component) {
    c.Field("CanCapture", &CapturePointCreator::CanCapture);
    c.Field("CaptureState", &CapturePointCreator::CaptureState);
    c.Field("CapturePointType", &CapturePointCreator::CapturePointType);
    c.Field("SandbagSpawnPoints", &CapturePointCreator::SandbagSpawnPoints);
}
ENGINE_REGISTER(ResupplyCabinet, Engine::Component) { c.Field("m_UseDistance", &ResupplyCabinet::m_UseDistance); }

namespace {

const I18N::LanguageSchemeGame& Texts() { return I18N::LanguageManager::Data().game; }

}  // namespace

// ---- texts, colours, layers ----

std::string CapturePoint::GetCapturePointText(Tarvex::CaptureState state, Tarvex::CapturePointType type) {
    std::string owner, kind;
    // An unknown value throws rather than giving half a label. States from the network are checked
    // in SyncCaptureState and OnStreamRead before they get here.
    switch (state) {
        case Tarvex::CaptureState::Ally: owner = Texts().ally; break;
        case Tarvex::CaptureState::Neutral: owner = Texts().neutral; break;
        case Tarvex::CaptureState::Enemy: owner = Texts().enemy; break;
        default: throw std::invalid_argument(Engine::Str("Invalid Capture State: ", Engine::EnumName(state)));
    }
    switch (type) {
        case Tarvex::CapturePointType::HeadQuarters: kind = Texts().headquarters; break;
        case Tarvex::CapturePointType::CapturePoint: kind = Texts().capturePoint; break;
        case Tarvex::CapturePointType::ResupplyPoint: kind = Texts().resupplyPoint; break;
        default: throw std::invalid_argument(Engine::Str("Invalid Capture Point Type: ", Engine::EnumName(type)));
    }
    return owner + " " + kind;
}

Engine::Color CapturePoint::GetFlagColor(Tarvex::CaptureState state) {
    switch (state) {
        case Tarvex::CaptureState::Ally: return ColorUtil::HexToColor("FF7B10");
        case Tarvex::CaptureState::Neutral: return Engine::Color{1, 1, 1, 1};
        case Tarvex::CaptureState::Enemy: return ColorUtil::HexToColor("000000");
    }
    throw std::invalid_argument(Engine::Str("Invalid Capture State: ", Engine::EnumName(state)));
}

// Picks the layer for the point's sandbags. Neutral counts with the enemy, so the bags change
// layer when the allies take the point.
int CapturePoint::GetTeamLayer(Tarvex::CaptureState state) {
    switch (state) {
        case Tarvex::CaptureState::Ally: return Engine::Layers::NameToLayer("Obstacle");
        case Tarvex::CaptureState::Neutral:
        case Tarvex::CaptureState::Enemy: return Engine::Layers::NameToLayer("Enemy");
    }
    throw std::invalid_argument(Engine::Str("Invalid Capture State: ", Engine::EnumName(state)));
}

// ---- start-up ----

void CapturePoint::Initialize(int cpIndex) {
    // The flag is set before the routine starts, so a second call is turned away even while the
    // first is still waiting for the markers.
    if (cpIndex < 0 || m_Starting) {
        Engine::Log::Error(Engine::Str("CapturePoint: refused to start as point ", cpIndex, "."));
        return;
    }
    m_Starting = true;
    // The host passes the index on, and the others run this same method. They are not the host, so
    // the call is not sent again.
    if (Net::IsHost()) Net::Call(*this, "Initialize", Net::Target::Others, {std::int32_t{cpIndex}});
    StartRoutine(CoInitialize(cpIndex));
}

Engine::Routine CapturePoint::CoInitialize(int cpIndex) {
    ICaptureGameMode* mode = nullptr;
    // The point can exist before the game mode or its list of markers does, so the mode is looked
    // up afresh each frame until the list has entries.
    while (!mode || mode->CapturePointCreators().empty()) {
        mode = dynamic_cast<ICaptureGameMode*>(GameModeBase::Instance());
        if (mode && !mode->CapturePointCreators().empty()) break;
        co_await Engine::NextFrame{};
    }
    const auto& creators = mode->CapturePointCreators();
    // Ending here leaves m_Initialized false, so Update keeps doing nothing for this point.
    if (cpIndex >= static_cast<int>(creators.size()) || !creators[cpIndex]) {
        Engine::Log::Error(Engine::Str("CapturePoint: no marker for point ", cpIndex, "."));
        co_return;
    }
    CapturePointCreator* marker = creators[cpIndex];
    m_Marker = &marker->GetTransform();
    // Hanging the point on its marker with a zero offset gives both the same position, and
    // CaptureStep measures the soldiers' distance from there.
    GetTransform().SetParent(m_Marker, false);
    GetTransform().SetLocalPosition({0, 0, 0});
    auto& points = mode->CapturePoints();
    // Points may register in any order. If point 2 comes first into an empty list, the list grows
    // to three entries with 0 and 1 null until those points arrive, so readers must expect null.
    if (static_cast<int>(points.size()) <= cpIndex) points.resize(cpIndex + 1, nullptr);
    points[cpIndex] = this;
    // Flag, text and cabinet are optional parts of the marker. Whatever is missing stays null and
    // is tested before use.
    if (Engine::GameObject* flag = marker->GetGameObject().Find("FlagPole/Flag"))
        m_FlagSpriteRenderer = flag->GetComponent<Engine::Gfx::SpriteRenderer>();
    if (Engine::GameObject* canvas = marker->GetGameObject().Find("WorldCanvas")) {
        m_CapturePointText = canvas->GetComponent<Engine::UI::WorldText>();
        if (!m_CapturePointText)
            for (auto* t : canvas->GetComponentsInChildren<Engine::UI::WorldText>(true)) {
                m_CapturePointText = t;
                break;
            }
    }
    // The first cabinet found is linked to this point, which is what keeps it locked until the
    // point is taken.
    for (auto* cabinet : marker->GetGameObject().GetComponentsInChildren<ResupplyCabinet>(true)) {
        m_ResupplyCabinet = cabinet;
        cabinet->SetConnectedCapturePoint(this);
        break;
    }
    if (!Net::IsHost()) {
        // The kind of point and whether it can be taken are the scene's,
        // the same on every device: read from this device's own marker.
        m_CanCapture = marker->CanCapture;
        m_CapturePointType = marker->CapturePointType;
        m_Initialized = true;
        // A SyncCaptureState call may have arrived while this routine was still waiting and had no
        // flag to paint, so the colour is applied now from the state held.
        if (m_FlagSpriteRenderer) m_FlagSpriteRenderer->m_Color = GetFlagColor(m_CaptureState);
        RefreshLabel();
        co_return;
    }
    static const std::vector<std::string> managers{"PlayerController", "InGamePoolManager"};
    // The host waits before spawning sandbags. m_Initialized is still false, so no capture
    // progress is made meanwhile.
    co_await DependencyController::WaitUntilDependenciesLoaded(managers);
    // Sandbags keep the index of their spawn point. An entry stays null when its spawn point is
    // missing or the spawn fails.
    m_Sandbags.assign(m_SandbagSpawnPoints.size(), nullptr);
    for (std::size_t i = 0; i < m_SandbagSpawnPoints.size(); ++i) {
        Engine::Transform* at = m_SandbagSpawnPoints[i];
        if (!at) continue;
        if (Engine::GameObject* bag = Net::Instantiate("Sandbags", at->Position(), Engine::Quaternion::Identity()))
            m_Sandbags[i] = bag->GetComponent<DestroyableObstacle>();
        // The spawn point has served its purpose once its bag is placed. The list is cleared after
        // the loop because its pointers lead to destroyed objects.
        Engine::Destroy(&at->GetGameObject());
    }
    m_SandbagSpawnPoints.clear();
    // Sent after the sandbags exist, because this call also puts them on the layer of the starting
    // owner.
    Net::Call(*this, "SyncCaptureState", Net::Target::All, {static_cast<std::uint8_t>(m_CaptureState)});
    m_Initialized = true;
}

std::vector<SpawnPoint*> CapturePoint::SpawnPoints() const {
    std::vector<SpawnPoint*> out;
    // Spawn points belong to the marker's objects, not to the spawned point, so the search starts
    // at the marker. Before start-up has found one, it falls back to the point's own object. The
    // pointers returned are not owned by the caller.
    const Engine::GameObject& root = m_Marker ? m_Marker->GetGameObject() : GetGameObject();
    for (auto* p : root.GetComponentsInChildren<SpawnPoint>(true)) out.push_back(p);
    return out;
}

// ---- owner ----

void CapturePoint::SetCaptureState(Tarvex::CaptureState state) {
    // The owner changes through the remote call, so all devices take the same path. The captured
    // event is raised on the host alone, which lets its listeners act once per capture and not
    // once per device.
    Net::Call(*this, "SyncCaptureState", Net::Target::All, {static_cast<std::uint8_t>(state)});
    if (Net::IsHost()) m_OnCaptured.Invoke(*this);
}

void CapturePoint::SyncCaptureState(std::uint8_t raw) {
    const auto state = static_cast<Tarvex::CaptureState>(raw);
    // The raw byte must be a known state before it is stored, since the label and colour lookups
    // below throw on anything else.
    if (!Engine::IsDefinedEnum(state)) {
        Engine::Log::Error(Engine::Str("CapturePoint: refused the capture state ", int{raw}, "."));
        return;
    }
    m_CaptureState = state;
    m_Label = GetCapturePointText(m_CaptureState, m_CapturePointType);
    // Text and flag can still be null if this arrives during start-up. The state is kept, and
    // CoInitialize or the next label refresh shows it.
    if (m_CapturePointText) m_CapturePointText->SetText(m_Label);
    if (m_FlagSpriteRenderer) m_FlagSpriteRenderer->m_Color = GetFlagColor(state);
    // The sandbag list is filled on the host only, so the host sets the layers.
    if (Net::IsHost())
        for (DestroyableObstacle* bag : m_Sandbags)
            if (bag) bag->SetLayer(GetTeamLayer(state));
}

// ---- each frame ----

void CapturePoint::Update() {
    if (!m_Initialized) return;
    // Other devices do not compute progress. They show what OnStreamRead last stored, and refresh
    // the label from it.
    if (Net::IsHost()) CaptureStep(Engine::Time::DeltaTime());
    RefreshLabel();
}

// Moves progress between 0 and 10 by the number of living soldiers in reach. A neutral and an
// enemy point are taken in the same way, and an allied point is left alone from then on.
void CapturePoint::CaptureStep(float dt) {
    if (m_CaptureState == Tarvex::CaptureState::Ally) return;
    InGameManager* manager = InGameManager::Instance();
    if (!manager) return;
    // A point with a predecessor cannot be taken until that one is allied. Without a predecessor
    // it is open at once.
    const bool blocked = m_PreviousCapturePoint && m_PreviousCapturePoint->CaptureState() != Tarvex::CaptureState::Ally;
    const float x = GetTransform().Position().x;
    int n = 0;
    bool blockedInReach = false;
    for (PlayerController* soldier : manager->Players()) {
        if (soldier->Dead()) continue;
        // Reach is measured along x alone, so height does not matter, and a soldier exactly at the
        // limit still counts.
        if (std::fabs(soldier->GetTransform().Position().x - x) > m_CaptureDistance) continue;
        if (blocked) blockedInReach = true;
        else ++n;
    }
    // An empty or blocked point loses progress at a fifth of the single-player gain: 5 points take
    // 25 seconds to drain. The label keeps showing the percentage until progress falls below zero.
    if (n == 0) {
        m_CaptureProgress -= dt / 5;
        if (m_CaptureProgress < 0) {
            m_CaptureProgress = 0;
            m_CapturePointTextType = Tarvex::CapturePointTextType::None;
        } else {
            m_CapturePointTextType = Tarvex::CapturePointTextType::Capturing;
        }
    } else {
        // One soldier alone needs 10 seconds. In multiplayer the speed is the share of the room
        // standing here: two of four take 20 seconds, all four take 10. The minimum of 1 prevents
        // a division by zero.
        const int players = Net::IsMultiplayer() ? std::max(1, Net::RoomPlayerCount()) : 1;
        m_CaptureProgress += Net::IsMultiplayer() ? dt / players * n : dt;
        // Progress is held at exactly 10, the highest value OnStreamRead accepts. Once the owner
        // is Ally, the test at the top ends later steps.
        if (m_CaptureProgress >= 10) {
            m_CaptureProgress = 10;
            m_CapturePointTextType = Tarvex::CapturePointTextType::None;
            SetCaptureState(Tarvex::CaptureState::Ally);
            return;
        }
        m_CapturePointTextType = Tarvex::CapturePointTextType::Capturing;
    }
    // A soldier waiting at a point whose previous point is not ours yet is told so.
    if (blockedInReach) m_CapturePointTextType = Tarvex::CapturePointTextType::CapturePrevious;
}

// Rebuilt per frame from the current texts and progress, which on other devices come from the
// stream. Progress runs to 10, so times ten gives the percentage: 4.57 shows as 45%.
void CapturePoint::RefreshLabel() {
    const std::string point = GetCapturePointText(m_CaptureState, m_CapturePointType);
    switch (m_CapturePointTextType) {
        case Tarvex::CapturePointTextType::Capturing:
            m_Label = "<color=#008EFF>" + Texts().capturing + " " +
                      std::to_string(static_cast<int>(std::floor(m_CaptureProgress * 10))) + "%...</color>\n" + point;
            break;
        case Tarvex::CapturePointTextType::CapturePrevious:
            m_Label = "<color=#FF2800>" + Texts().mustCapturePreviousCP + "</color>\n" + point;
            break;
        default: m_Label = point; break;
    }
    // The text is set only when it differs, which spares the text object an update on frames where
    // nothing changed.
    if (m_CapturePointText && m_CapturePointText->GetText() != m_Label) m_CapturePointText->SetText(m_Label);
}

void CapturePoint::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    // A point held still sends nothing from the host: only a change goes out.
    // (Another device writes its layout in full: the network layer checks
    // what arrives against it.)
    if (Net::IsHost()) {
        // Exact float comparison works here because the stored value is a plain copy of the last
        // one sent. m_Streamed makes sure the first state goes out even if it equals the initial
        // values.
        if (m_Streamed && m_StreamedProgress == m_CaptureProgress && m_StreamedText == m_CapturePointTextType &&
            m_StreamedState == m_CaptureState)
            return;
        m_Streamed = true;
    }
    m_StreamedProgress = m_CaptureProgress;
    m_StreamedText = m_CapturePointTextType;
    m_StreamedState = m_CaptureState;
    // Order and sizes, one float and two bytes, must match the reads in OnStreamRead.
    stream.Write(m_CaptureProgress);
    stream.Write(static_cast<std::uint8_t>(m_CapturePointTextType));
    stream.Write(static_cast<std::uint8_t>(m_CaptureState));
}

void CapturePoint::OnStreamRead(Engine::NetworkStreamReader& stream) {
    float progress = 0;
    std::uint8_t text = 0, state = 0;
    // Everything is read into locals and tested before a field changes, so a short or invalid
    // update leaves the point as it was. The finite test is needed because NaN would pass both
    // range comparisons.
    if (!stream.Read(progress) || !stream.Read(text) || !stream.Read(state) || !std::isfinite(progress) ||
        progress < 0 || progress > 10 || !Engine::IsDefinedEnum(static_cast<Tarvex::CapturePointTextType>(text)) ||
        !Engine::IsDefinedEnum(static_cast<Tarvex::CaptureState>(state))) {
        Engine::Log::Error("CapturePoint: rejected a capture update out of range.");
        return;
    }
    m_CaptureProgress = progress;
    m_CapturePointTextType = static_cast<Tarvex::CapturePointTextType>(text);
    m_CaptureState = static_cast<Tarvex::CaptureState>(state);
}

// ---- marker ----

void CapturePointCreator::Start() {
    // The host still needs these objects as positions for its networked sandbags and removes them
    // in CoInitialize. Elsewhere they are dropped at once.
    if (!Net::IsHost())
        for (Engine::Transform* t : SandbagSpawnPoints)
            if (t) Engine::Destroy(&t->GetGameObject());
}

CapturePoint* CapturePointCreator::Initialize(int cpIndex) {
    if (m_Initialized) return nullptr;
    // Set before the spawn, so a failed spawn is not tried again by a later call.
    m_Initialized = true;
    Engine::GameObject* go = Net::Instantiate("CapturePoint", GetTransform().Position(), Engine::Quaternion::Identity());
    CapturePoint* point = go ? go->GetComponent<CapturePoint>() : nullptr;
    if (!point) {
        Engine::Log::Error("CapturePointCreator: the point could not be spawned.");
        return nullptr;
    }
    // Copied before Initialize, whose routine on the host reads the owner, type and sandbag
    // positions from the point. Only the index travels to the other devices.
    point->m_CanCapture = CanCapture;
    point->m_CaptureState = CaptureState;
    point->m_CapturePointType = CapturePointType;
    point->m_SandbagSpawnPoints = SandbagSpawnPoints;
    point->Initialize(cpIndex);
    return point;
}

// ---- cabinet ----

Engine::UI::WorldText* ResupplyCabinet::ResupplyCabinetText() {
    // The search runs once, and a cabinet without a text is remembered as such instead of being
    // searched again on each label change.
    if (!m_TextLooked) {
        m_TextLooked = true;
        for (auto* t : GetGameObject().GetComponentsInChildren<Engine::UI::WorldText>(true)) {
            m_ResupplyCabinetText = t;
            break;
        }
    }
    return m_ResupplyCabinetText;
}

void ResupplyCabinet::SetLabel(std::string text) {
    if (text == m_Label) return;
    m_Label = std::move(text);
    if (auto* t = ResupplyCabinetText()) t->SetText(m_Label);
}

// Three cases: locked by its point, ready, or recharging. The ready flag and recharge time are
// kept locally and not sent from here.
void ResupplyCabinet::Update() {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    const auto& t = Texts();
    // Returns before the countdown, so the recharge time stands still while the point is not
    // allied. A cabinet with no linked point skips this test.
    if (m_ConnectedCapturePoint && m_ConnectedCapturePoint->CaptureState() != Tarvex::CaptureState::Ally) {
        SetLabel("<color=#FF2800>" + t.captureBeforeUseCabinet + "</color>\n" + t.resupplyCabinet);
        return;
    }
    if (m_CanUse) {
        SetLabel("<color=#3CFF28>" + t.readyToUse + "</color>\n" + t.resupplyCabinet);
        const Engine::Vector3 a = GetTransform().Position(), b = soldier->GetTransform().Position();
        // Standing within reach is enough to use the cabinet. Distance counts x and y but not z.
        if (std::hypot(a.x - b.x, a.y - b.y) <= m_UseDistance) Resupply();
        return;
    }
    m_CurrentRechargeTime -= Engine::Time::DeltaTime();
    // The cabinet turns ready here, and the earliest use is in the next frame's ready branch.
    if (m_CurrentRechargeTime <= 0) {
        m_CanUse = true;
        return;
    }
    SetLabel(t.timeToReuse + ": <color=#008EFF>" + std::to_string(static_cast<int>(std::floor(m_CurrentRechargeTime))) +
             "s</color>\n" + t.resupplyCabinet);
}

void ResupplyCabinet::Resupply() {
    PlayerController* soldier = PlayerController::Instance();
    // A dead soldier gets nothing, and the cabinet stays ready because m_CanUse is not touched.
    if (!soldier || soldier->Dead()) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        AudioManager::PlaySoundOneShot(audio->PickupMedikitSound());
        AudioManager::PlaySoundOneShot(audio->PickupArmorSound());
        AudioManager::PlaySoundOneShot(audio->PickupAmmoSound());
    }
    const int self = Net::ViewId(soldier->GetGameObject());
    // Healing and repair ask for the full maximum, which is enough from any starting value.
    if (Health* health = soldier->GetGameObject().GetComponent<Health>())
        health->Heal(self, health->MaxValue(), static_cast<std::uint8_t>(HealthHealType::ItemPickup));
    if (Armor* armor = soldier->GetGameObject().GetComponent<Armor>())
        armor->Repair(self, armor->MaxValue(), static_cast<std::uint8_t>(ArmorRepairType::ItemPickup));
    // Tops up to the maximum and leaves a weapon holding more than that alone. Null is accepted,
    // since a weapon slot or sub-weapon may be empty.
    const auto refill = [](WeaponBase* w) {
        if (w && w->CurrentAmmo() < w->m_MaxAmmo) w->SetCurrentAmmo(w->m_MaxAmmo);
    };
    for (WeaponBase* w : {soldier->CurrentWeapon(), soldier->AltWeapon()}) {
        refill(w);
        if (w) refill(w->SubWeapon());
    }
    if (WeaponBase* current = soldier->CurrentWeapon())
        if (auto* ui = soldier->GetGameObject().GetComponent<CharacterUI>()) ui->SetAmmoText(*current, AmmoTextFormat::All);
    // The loadout's grenades and heal items; a loadout without them adds none.
    Equipment grenade = Equipment::None, med = Equipment::None;
    // Without an active perk, or without an entry for its type, both stay None. If several entries
    // match, the last one counts.
    if (GlobalData::ActivePerk)
        for (const PerkEquipment& e : PlayerDataManager::SavedData().perkEquipment)
            if (e.PerkType == GlobalData::ActivePerk->perkType) grenade = e.Grenade, med = e.Med;
    // The slots are emptied before filling, so leftovers neither push the count past the maximum
    // nor stay in place of the loadout's item. With a maximum of 3 and one grenade left, the
    // soldier ends with 3, not 4.
    soldier->ClearGrenades();
    if (grenade != Equipment::None)
        for (int i = 0; i < soldier->m_MaxGrenades; ++i) soldier->AddGrenade(grenade);
    soldier->ClearHealItems();
    if (med != Equipment::None)
        for (int i = 0; i < soldier->m_MaxHealItems; ++i) soldier->AddHealItem(med);
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        // The counts as they stand now, an emptied slot included.
        ui->SetGrenadeText(static_cast<int>(soldier->Grenades().size()));
        ui->SetHealItemText(static_cast<int>(soldier->HealItems().size()));
        ui->ShowHealImpact();
        ui->ShowArmorRepairImpact();
    }
    // Reached only after a completed resupply. The wait comes from the game mode, or is 90 when
    // there is none, and Update counts it down.
    m_CanUse = false;
    GameModeBase* mode = GameModeBase::Instance();
    m_CurrentRechargeTime = mode ? mode->ResupplyCabinetReuseTime() : 90;
}

}  // namespace Tarvex
