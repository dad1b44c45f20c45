/*
 * Gives hiding spots, loot and transitions their prompts and actions, and lets loot spots create
 * their loot. Hiding is handed to the active stealth mode. Taking loot is an exchange: OnInteract
 * notes the time and asks the host, and TakeRootFromMaster on the host checks the soldier and the
 * distance before it announces and removes the loot. The flags and request time that guard this
 * belong to one life of the pooled object.
 */
#include "battle/Interactables.h"

#include <cmath>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "battle/Scenery.h"
#include "battle/StealthMode.h"

namespace Tarvex {

ENGINE_REGISTER(Hidable, Interactable) {
    c.Field("m_HideIndicator", &Hidable::m_HideIndicator);
    c.Field("m_ExitIndicator", &Hidable::m_ExitIndicator);
    c.Field("m_CameraPosition", &Hidable::m_CameraPosition);
}
ENGINE_REGISTER(DisableCCTVsInteraction, Interactable) {}
ENGINE_REGISTER(Loot, Interactable) {
    c.Field("m_LootType", &Loot::m_LootType);
    c.Field("m_LootDistance", &Loot::m_LootDistance);
    // The name must stay equal to the string Loot::OnInteract passes to Net::Call.
    c.Remote("TakeRootFromMaster", &Loot::TakeRootFromMaster, Engine::CallPolicy::Open);
}
ENGINE_REGISTER(Transition, Interactable) {
    c.Field("m_Destination", &Transition::m_Destination);
    c.Field("m_TransitionType", &Transition::m_TransitionType);
}
ENGINE_REGISTER(MapTransition, Transition) { c.Field("m_MapBase", &MapTransition::m_MapBase); }
ENGINE_REGISTER(MapBase, Engine::Component) {
    c.Field("Name", &MapBase::Name);
    c.Field("EntryPoint", &MapBase::EntryPoint);
    c.Field("EnemySpawnPoints", &MapBase::EnemySpawnPoints);
    c.Field("LootSpots", &MapBase::LootSpots);
    c.Field("Bounds", &MapBase::Bounds);
}
ENGINE_REGISTER(MapFloor, MapBase) {
    c.Field("NextTransition", &MapFloor::NextTransition);
    c.Field("RoomTransitions", &MapFloor::RoomTransitions);
    c.Field("Rooms", &MapFloor::Rooms);
}
ENGINE_REGISTER(MapRoom, MapBase) { c.Field("FloorTransition", &MapRoom::FloorTransition); }
ENGINE_REGISTER(LootSpot, Engine::Component) { c.Field("m_LootName", &LootSpot::m_LootName); }

namespace {

// Looks for the label in three places, in this order: a WorldText on the indicator, a child named
// "Text", then the indicator itself. A missing indicator is skipped.
void SetIndicatorText(Engine::GameObject* indicator, const std::string& text) {
    if (!indicator) return;
    if (auto* world = indicator->GetComponent<Engine::UI::WorldText>()) world->SetText(text);
    else if (Engine::GameObject* label = indicator->Find("Text")) UI::Widgets::SetText(label, text);
    else UI::Widgets::SetText(indicator, text);
}

}  // namespace

// ---- hiding spot ----

void Hidable::Start() {
    const auto& t = I18N::LanguageManager::Data().game;
    SetIndicatorText(m_HideIndicator, t.Hide);
    SetIndicatorText(m_ExitIndicator, t.Exit);
    ShowHideIndicator();
}

std::string Hidable::InteractMessage() const { return I18N::LanguageManager::Data().game.Hide; }

void Hidable::OnInteract() {
    // The mode does the hiding; outside one the use only logs a warning.
    if (IStealthMode* mode = IStealthMode::Active()) mode->Hide(*this);
    else Engine::Log::Warning("Hidable: nowhere to hide outside a stealth mission.");
}

void Hidable::ShowHideIndicator() {
    if (m_HideIndicator) m_HideIndicator->SetActive(true);
    if (m_ExitIndicator) m_ExitIndicator->SetActive(false);
}

void Hidable::ShowExitIndicator() {
    if (m_HideIndicator) m_HideIndicator->SetActive(false);
    if (m_ExitIndicator) m_ExitIndicator->SetActive(true);
}

std::string DisableCCTVsInteraction::InteractMessage() const {
    return I18N::LanguageManager::Data().game.DisableSecurityCam;
}

// ---- loot ----

std::string Loot::InteractMessage() const {
    const auto& t = I18N::LanguageManager::Data().Interaction;
    // Weapons, drugs, blood samples, documents and unknown loot share the general text.
    switch (m_LootType) {
        case Tarvex::LootType::AmmoBox: return t.TakeAmmo;
        case Tarvex::LootType::Medkit: return t.TakeMed;
        case Tarvex::LootType::ArmorHelmet: return t.TakeHelmet;
        case Tarvex::LootType::ArmorVest: return t.TakeArmor;
        default: return t.Collect;
    }
}

bool Loot::Requested() const {
    // A negative time means nothing was asked. With a lapse of 2 seconds, a request made at 10
    // blocks further ones until just before 12; at 12 the soldier may ask again.
    return m_RequestedAt >= 0 && Engine::Time::GameTime() - m_RequestedAt < RequestLapse;
}

void Loot::OnInteract() {
    // Taken, or asked for already: the host's answer is awaited (a refused
    // or lost request lapses, so the loot stays usable here).
    if (m_Destroyed || Requested()) return;
    m_RequestedAt = Engine::Time::GameTime();
    Net::Call(*this, "TakeRootFromMaster", Net::Target::Host);
}

void Loot::TakeRootFromMaster() {
    if (!Net::IsHost()) return;
    // Only one taker, and only a living soldier at the loot.
    const int sender = Net::RemoteSender() ? Net::RemoteSender() : Net::LocalActor();
    InGameManager* manager = InGameManager::Instance();
    PlayerController* soldier = manager ? manager->GetPlayerByActor(sender) : nullptr;
    // The fallback to the local soldier applies only to the host's own actor. Without that
    // condition a remote player the manager can't find would be judged by the host's soldier.
    if (!soldier && sender == Net::LocalActor()) soldier = PlayerController::Instance();
    if (!soldier || soldier->Dead()) {
        Engine::Log::Warning(Engine::Str("Loot: player ", sender, " has no living soldier to take it."));
        return;
    }
    const Engine::Vector3 a = soldier->GetTransform().Position(), b = GetTransform().Position();
    // Measured in x and y only, from the positions the host sees. With the default distance of 2,
    // an offset of 1.5 by 1 is about 1.8 and passes, while 1.5 by 2 is 2.5 and is refused.
    if (std::hypot(a.x - b.x, a.y - b.y) > m_LootDistance) {
        Engine::Log::Warning(Engine::Str("Loot: player ", sender, " is out of reach."));
        return;
    }
    // The first request to pass the checks wins; a later one ends here without a log entry.
    if (m_Looted) return;
    // Both flags are set before the event, so a listener that leads back into this method stops at
    // the check above. Removal comes last, while listeners can still read the loot's position and
    // type.
    m_Looted = true;
    m_Destroyed = true;
    m_OnLooted.Invoke(*this);
    RemoveLoot();
}

void Loot::RemoveLoot() { Net::Destroy(&GetGameObject()); }

// ---- transitions ----

std::string Transition::InteractMessage() const {
    const auto& i = I18N::LanguageManager::Data().Interaction;
    // There is no default case: the named values all return, so only a number outside the enum,
    // such as 5, reaches the error below and gets the plain move text.
    switch (m_TransitionType) {
        case Tarvex::TransitionType::Unknown:
        case Tarvex::TransitionType::InDoor: return i.Move;
        case Tarvex::TransitionType::Entrance: return i.GetIn;
        case Tarvex::TransitionType::Exit: return I18N::LanguageManager::Data().game.Exit;
        case Tarvex::TransitionType::StairUp: return i.GoUp;
        case Tarvex::TransitionType::StairDown: return i.GoDown;
        case Tarvex::TransitionType::Rooftop: return i.ToTheRoof;
    }
    Engine::Log::Error(Engine::Str("Invalid TransitionType: ", Engine::EnumName(m_TransitionType)));
    return i.Move;
}

Loot* LootSpot::GenerateLoot() {
    Engine::GameObject* go = Net::Instantiate(m_LootName, GetTransform().Position(), GetTransform().Rotation());
    // Null means either that the template could not be instantiated or that its object carries no
    // Loot, so callers must check.
    return go ? go->GetComponent<Loot>() : nullptr;
}

}  // namespace Tarvex
