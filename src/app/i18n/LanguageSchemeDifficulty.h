#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the difficulty names.
struct LanguageSchemeDifficulty {
    std::string difficulty;
    std::string easy;
    std::string normal;
    std::string hard;
    std::string extreme;
    std::string nightmare;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("difficulty", self.difficulty);
        visit("easy", self.easy);
        visit("normal", self.normal);
        visit("hard", self.hard);
        visit("extreme", self.extreme);
        visit("nightmare", self.nightmare);
    }
};

} // namespace Tarvex::I18N
