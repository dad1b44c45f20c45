#pragma once
#include <string>

#include "app/GameMode.h"
#include "app/i18n/LanguageScheme.h"

namespace Tarvex::View {
class ViewBase;
}

namespace Tarvex::Menus {

// Which screens of the battle setup a mode passes after the difficulty.
enum class SetupList {
    DifficultyOnly = 1,       // difficulty, loadout
    WithLength = 2,           // difficulty, game length (Standard or Infinite), loadout
    WithLengthAndSpeed = 3,   // difficulty, game length, spawn speed, loadout
    ShootingRange = 4,        // the difficulty screen passes straight on
};

SetupList SetupListOf(GameMode mode);

// Shared navigation state of the setup screens and the loadout screen.
class SetupRoute {
public:
    // The screen the loadout screen's back returns to.
    static void SetEquipmentReturn(View::ViewBase* view);
    static View::ViewBase* EquipmentReturn();
    // The screens the shop and the options return to.
    static void SetShopReturn(View::ViewBase* view);
    static View::ViewBase* ShopReturn();
    static void SetOptionsReturn(View::ViewBase* view);
    static View::ViewBase* OptionsReturn();

    // A screen of the current scene by its class name, or null.
    static View::ViewBase* FindView(const std::string& className);
    // The loadout screen; without one in the scene the ability screen
    // follows straight on.
    static View::ViewBase* LoadoutView();
    // Switches to the loadout screen, or on to the abilities without one.
    static void SwitchToLoadout();
};

} // namespace Tarvex::Menus

namespace Tarvex::Menus {
// Makes the network an offline room for the local player and loads the
// battle scene through the loading scene.
void LaunchOfflineBattle(const std::string& scene);
// The name and description of a mode in the current texts.
std::string ModeTitle(const I18N::LanguageScheme& locale, GameMode mode);
std::string ModeDescription(const I18N::LanguageScheme& locale, GameMode mode);
} // namespace Tarvex::Menus
