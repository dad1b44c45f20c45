/*
 * Holds the routing rules the setup screens share, and the steps that turn a finished setup into
 * an offline battle. SetupListOf sorts modes into routes, and the screens branch on its result.
 * The return targets live in file-level handles: a screen sets them before the player moves on,
 * and the screen reached reads them to find its way back. Views are found by class name among
 * those the ViewManager lists. The mode texts come from two parallel switches over the same modes.
 */
#include "menus/SetupRoute.h"

#include "app/view/ViewBase.h"
#include "app/view/ViewManager.h"
#include "engine/core/Object.h"

namespace Tarvex::Menus {

namespace {
// One value for the whole program, so the last screen to set a target decides where back leads.
// Access goes through the SetupRoute methods, which turn the handle into a plain pointer with
// Get().
Engine::Handle<View::ViewBase> g_EquipmentReturn;
Engine::Handle<View::ViewBase> g_ShopReturn;
Engine::Handle<View::ViewBase> g_OptionsReturn;
} // namespace

// The single place that assigns modes to routes. The setup screens ask it again at each step
// instead of passing the result along, so GlobalData::GameMode must not change midway through a
// setup.
SetupList SetupListOf(GameMode mode) {
    switch (mode) {
        case GameMode::Termination:
        case GameMode::TrainAssault:
        case GameMode::FrontLine:
        case GameMode::TrainAssaultZ:
        case GameMode::FrontLineZ:
        case GameMode::PilotRescue:
        case GameMode::PilotRescueZ:
        case GameMode::ArmoredStrike:
        case GameMode::Siege:
        case GameMode::SiegeZ:
        case GameMode::BaseInfiltration: return SetupList::DifficultyOnly;
        case GameMode::Bodycount:
        case GameMode::GunGame:
        case GameMode::Onslaught:
        case GameMode::ZombieInvasion:
        case GameMode::ZombieGunGame:
        case GameMode::TotallyRandomMess: return SetupList::WithLengthAndSpeed;
        case GameMode::ShootingRange: return SetupList::ShootingRange;
        // Modes not listed above, such as WaveDefense and Stronghold, take this route. A newly
        // added mode does too until it gets a case of its own.
        default: return SetupList::WithLength;
    }
}

void SetupRoute::SetEquipmentReturn(View::ViewBase* view) { g_EquipmentReturn = view; }
// Holds what was set last, so it means something only after a setup screen has called the setter.
View::ViewBase* SetupRoute::EquipmentReturn() { return g_EquipmentReturn.Get(); }
void SetupRoute::SetShopReturn(View::ViewBase* view) { g_ShopReturn = view; }
View::ViewBase* SetupRoute::ShopReturn() { return g_ShopReturn.Get(); }
void SetupRoute::SetOptionsReturn(View::ViewBase* view) { g_OptionsReturn = view; }
View::ViewBase* SetupRoute::OptionsReturn() { return g_OptionsReturn.Get(); }

// The match is exact and case-sensitive, and the first hit in the manager's order wins. Without a
// ViewManager the result is null, so callers must allow for null.
View::ViewBase* SetupRoute::FindView(const std::string& className) {
    auto* views = View::ViewManager::Instance();
    if (!views) return nullptr;
    for (View::ViewBase* view : views->Views())
        if (view->ClassName() == className) return view;
    return nullptr;
}

View::ViewBase* SetupRoute::LoadoutView() { return FindView("EquipmentView"); }

void SetupRoute::SwitchToLoadout() {
    View::ViewBase* next = LoadoutView();
    // Only a scene without an EquipmentView reaches this lookup; a loadout screen that exists
    // takes precedence.
    if (!next) next = FindView("AbilityView");
    View::ViewManager::SwitchView(next);
}

} // namespace Tarvex::Menus

#include "app/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "online/MultiplayerManager.h"

namespace Tarvex::Menus {

void LaunchOfflineBattle(const std::string& scene) {
    using Engine::Network;
    // An online connection is dropped before offline mode is turned on below, so the battle does
    // not start out on a server session.
    if (Network::IsConnected()) Network::Disconnect();
    // The player's data is put in place before the room is created and before the battle scene
    // loads.
    Network::SetLocalPlayerProperties(MultiplayerManager::CreatePlayerData());
    Network::SetOfflineMode(true);
    // A room is created only if the player is not in one already.
    if (!Network::InRoom()) Network::CreateRoom("", Engine::RoomOptions{});
    // Comes last, so that the network setup above has been requested before the battle scene is
    // loaded.
    SceneLoader::LoadScene(scene);
}

// Maps a mode to its field in the given language's texts. The result is a copy, so it must be
// fetched again after a language change.
std::string ModeTitle(const I18N::LanguageScheme& l, GameMode mode) {
    const auto& m = l.gameMode;
    switch (mode) {
        case GameMode::Tutorial: return m.tutorial;
        case GameMode::Bodycount: return m.bodycount;
        case GameMode::GunGame: return m.gunGame;
        case GameMode::Onslaught: return m.onslaught;
        case GameMode::Termination: return m.termination;
        case GameMode::ZombieInvasion: return m.zombieInvasion;
        case GameMode::ZombieGunGame: return m.zombieGunGame;
        case GameMode::TrainAssault: return m.trainAssault;
        case GameMode::FrontLine: return m.frontLine;
        case GameMode::WaveDefense: return m.waveDefense;
        case GameMode::TrainAssaultZ: return m.trainAssaultZ;
        case GameMode::WaveDefenseZ: return m.waveDefenseZ;
        case GameMode::FrontLineZ: return m.frontLineZ;
        case GameMode::PilotRescue: return m.pilotRescue;
        case GameMode::PilotRescueZ: return m.pilotRescueZ;
        case GameMode::ArmoredStrike: return m.armoredStrike;
        case GameMode::Siege: return m.Siege;
        case GameMode::SiegeZ: return m.SiegeZ;
        case GameMode::BaseInfiltration: return m.BaseInfiltration;
        case GameMode::Stronghold: return m.Stronghold;
        case GameMode::TotallyRandomMess: return m.TotallyRandomMess;
        case GameMode::ShootingRange: return m.ShootingRange;
        // A mode without a case yields an empty string, not an error, so a new mode needs a case
        // here and in ModeDescription.
        default: return {};
    }
}

// Same mapping as ModeTitle, but the texts come from the gameModeView section instead of gameMode.
std::string ModeDescription(const I18N::LanguageScheme& l, GameMode mode) {
    const auto& d = l.gameModeView;
    switch (mode) {
        case GameMode::Tutorial: return d.tutorialDescription;
        case GameMode::Bodycount: return d.bodycountDescription;
        case GameMode::GunGame: return d.gunGameDescription;
        case GameMode::Onslaught: return d.onslaughtDescription;
        case GameMode::Termination: return d.terminationDescription;
        case GameMode::ZombieInvasion: return d.zombieInvasionDescription;
        case GameMode::ZombieGunGame: return d.zombieGunGameDescription;
        case GameMode::TrainAssault: return d.trainAssaultDescription;
        case GameMode::FrontLine: return d.frontLineDescription;
        case GameMode::WaveDefense: return d.waveDefenseDescription;
        case GameMode::TrainAssaultZ: return d.trainAssaultZDescription;
        case GameMode::WaveDefenseZ: return d.waveDefenseZDescription;
        case GameMode::FrontLineZ: return d.frontLineZDescription;
        case GameMode::PilotRescue: return d.pilotRescueDescription;
        case GameMode::PilotRescueZ: return d.pilotRescueZDescription;
        case GameMode::ArmoredStrike: return d.armoredStrikeDescription;
        case GameMode::Siege: return d.SiegeDescription;
        case GameMode::SiegeZ: return d.SiegeZDescription;
        case GameMode::BaseInfiltration: return d.BaseInfiltrationDescription;
        case GameMode::Stronghold: return d.StrongholdDescription;
        case GameMode::TotallyRandomMess: return d.TotallyRandomMessDescription;
        case GameMode::ShootingRange: return d.ShootingRangeDescription;
        default: return {};
    }
}

} // namespace Tarvex::Menus
