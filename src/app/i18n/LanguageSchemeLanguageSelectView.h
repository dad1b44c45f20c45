#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the first-run language picker.
struct LanguageSchemeLanguageSelectView {
    std::string selectLanguage;
    std::string playGame;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("selectLanguage", self.selectLanguage);
        visit("playGame", self.playGame);
    }
};

} // namespace Tarvex::I18N
