/*
 * Pairs three spawn speeds with their descriptions, set between a title and an unlock text, and
 * passes them to a visitor in that order.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for spawn-speed selection.
struct LanguageSchemeSpawnSpeedView {
    std::string SpawnSpeed;
    // "Normal" and "Fast" differ only in case from "normal" and "fast" in the option texts, so a
    // lookup that ignores case and merges both structs would mix them up.
    std::string Normal;
    std::string NormalDescription;
    std::string Fast;
    std::string FastDescription;
    std::string SuperFast;
    std::string SuperFastDescription;
    std::string ClearToUnlock;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("SpawnSpeed", self.SpawnSpeed);
        visit("Normal", self.Normal);
        visit("NormalDescription", self.NormalDescription);
        visit("Fast", self.Fast);
        visit("FastDescription", self.FastDescription);
        visit("SuperFast", self.SuperFast);
        visit("SuperFastDescription", self.SuperFastDescription);
        visit("ClearToUnlock", self.ClearToUnlock);
    }
};

} // namespace Tarvex::I18N
