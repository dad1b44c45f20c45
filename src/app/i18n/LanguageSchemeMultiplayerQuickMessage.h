/*
 * Names the ready-made messages of online play, one string per key, read and written as the
 * QuickMessage object inside Multiplayer.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for online play: QuickMessage.
struct LanguageSchemeMultiplayerQuickMessage {
    std::string Command;
    std::string FollowMe;
    std::string HoldHere;
    std::string NeedHelp;
    std::string Response;
    std::string Affirmative;
    std::string Negative;
    std::string Thanks;
    std::string PlayerDead;
    std::string PlayerRespawn;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // These strings are the JSON keys. Renaming only the C++ field leaves the language texts
        // valid, while changing a string here means the text stored under the old key is ignored.
        visit("Command", self.Command);
        visit("FollowMe", self.FollowMe);
        visit("HoldHere", self.HoldHere);
        visit("NeedHelp", self.NeedHelp);
        visit("Response", self.Response);
        visit("Affirmative", self.Affirmative);
        visit("Negative", self.Negative);
        visit("Thanks", self.Thanks);
        visit("PlayerDead", self.PlayerDead);
        visit("PlayerRespawn", self.PlayerRespawn);
    }
};

} // namespace Tarvex::I18N
