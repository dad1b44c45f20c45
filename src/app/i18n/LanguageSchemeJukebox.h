#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the pause-screen music player.
struct LanguageSchemeJukebox {
    std::string NowPlaying;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("NowPlaying", self.NowPlaying);
    }
};

} // namespace Tarvex::I18N
