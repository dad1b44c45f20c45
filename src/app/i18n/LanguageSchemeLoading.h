#pragma once
#include <string>
#include <vector>

namespace Tarvex::I18N {

// Texts for the loading scene: its titles, and the tips it picks one from.
struct LanguageSchemeLoading {
    std::string entering;
    std::string result;
    std::string main;
    std::vector<std::string> tips;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("entering", self.entering);
        visit("result", self.result);
        visit("main", self.main);
        visit("tips", self.tips);
    }
};

} // namespace Tarvex::I18N
