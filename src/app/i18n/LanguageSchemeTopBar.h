#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the top bar of the menus (cash, gold, profile).
struct LanguageSchemeTopBar {
    std::string cash;
    std::string gold;
    std::string Profile;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("cash", self.cash);
        visit("gold", self.gold);
        visit("Profile", self.Profile);
    }
};

} // namespace Tarvex::I18N
