/*
 * Stores the captions for picking a game length and hands each one to a visitor under the key it
 * has in the language JSON. Visit takes the record as a template type, so one list serves both
 * filling a mutable record and reading a const one.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for game-length selection.
struct LanguageSchemeGameLengthView {
    std::string Back;
    std::string GameLength;
    std::string VeryShortGame;
    std::string ShortGame;
    std::string StandardGame;
    std::string LongGame;
    std::string VeryLongGame;
    std::string InfiniteGame;
    // Each of the six lengths has a description whose key is the length's name plus "Description",
    // so a new length needs two fields and two visit lines.
    std::string VeryShortGameDescription;
    std::string ShortGameDescription;
    std::string StandardGameDescription;
    std::string LongGameDescription;
    std::string VeryLongGameDescription;
    std::string InfiniteGameDescription;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("Back", self.Back);
        visit("GameLength", self.GameLength);
        visit("VeryShortGame", self.VeryShortGame);
        visit("ShortGame", self.ShortGame);
        visit("StandardGame", self.StandardGame);
        visit("LongGame", self.LongGame);
        visit("VeryLongGame", self.VeryLongGame);
        visit("InfiniteGame", self.InfiniteGame);
        visit("VeryShortGameDescription", self.VeryShortGameDescription);
        visit("ShortGameDescription", self.ShortGameDescription);
        visit("StandardGameDescription", self.StandardGameDescription);
        visit("LongGameDescription", self.LongGameDescription);
        visit("VeryLongGameDescription", self.VeryLongGameDescription);
        visit("InfiniteGameDescription", self.InfiniteGameDescription);
    }
};

} // namespace Tarvex::I18N
