#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for difficulty selection: a description per difficulty, locked notice.
struct LanguageSchemeDifficultyView {
    std::string back;
    std::string easyDescription;
    std::string normalDescription;
    std::string hardDescription;
    std::string extremeDescription;
    std::string nightmareDescription;
    std::string difficultyLocked;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("back", self.back);
        visit("easyDescription", self.easyDescription);
        visit("normalDescription", self.normalDescription);
        visit("hardDescription", self.hardDescription);
        visit("extremeDescription", self.extremeDescription);
        visit("nightmareDescription", self.nightmareDescription);
        visit("difficultyLocked", self.difficultyLocked);
    }
};

} // namespace Tarvex::I18N
