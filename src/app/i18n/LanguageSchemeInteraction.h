#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the interaction button captions.
struct LanguageSchemeInteraction {
    std::string Move;
    std::string GetIn;
    std::string GoUp;
    std::string GoDown;
    std::string ToTheRoof;
    std::string TakeAmmo;
    std::string TakeMed;
    std::string TakeHelmet;
    std::string TakeArmor;
    std::string Collect;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("Move", self.Move);
        visit("GetIn", self.GetIn);
        visit("GoUp", self.GoUp);
        visit("GoDown", self.GoDown);
        visit("ToTheRoof", self.ToTheRoof);
        visit("TakeAmmo", self.TakeAmmo);
        visit("TakeMed", self.TakeMed);
        visit("TakeHelmet", self.TakeHelmet);
        visit("TakeArmor", self.TakeArmor);
        visit("Collect", self.Collect);
    }
};

} // namespace Tarvex::I18N
