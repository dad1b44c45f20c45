#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for online play: Chat.
struct LanguageSchemeMultiplayerChat {
    std::string ChatMessage;
    std::string Send;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("ChatMessage", self.ChatMessage);
        visit("Send", self.Send);
    }
};

} // namespace Tarvex::I18N
