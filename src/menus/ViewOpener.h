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
};

} // namespace Tarvex::Menus
