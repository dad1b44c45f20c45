#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the pause-screen music player.
struct LanguageSchemeJukebox {
    std::string NowPlaying;
    std::string Battle;  // the group of the general battle music

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("NowPlaying", self.NowPlaying);
        visit("Battle", self.Battle);
    }
};

} // namespace Tarvex::I18N
