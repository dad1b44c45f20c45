#pragma once
#include <string>

namespace Tarvex::View {
class ViewBase;
}

namespace Tarvex::Menus {

// Opens a screen or popup of the current scene by name (its class,
// "GameModeView", or the class without "View", "GameMode"; any case):
// what --view asks for once the menus have started.
class ViewOpener {
public:
    static View::ViewBase* Find(const std::string& name);
    // False (and a log line listing the names) when there is no such screen.
    static bool Open(const std::string& name);
    static bool IsPopup(const std::string& className);
    // The panels of a running battle --view may name ("InGamePauseView",
    // "InGameAdminView", ...): opened once the battle has started.
    static bool IsBattlePanel(const std::string& name);
    // Opens a battle panel over the running battle; false when none is named
    // so or the battle cannot show it now.
    static bool OpenBattlePanel(const std::string& name);
};

} // namespace Tarvex::Menus
