#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the sign-in requirement of data recovery.
struct LanguageSchemeDataRecovery {
    std::string AuthRequireGoogle;
    std::string AuthRequireApple;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("AuthRequireGoogle", self.AuthRequireGoogle);
        visit("AuthRequireApple", self.AuthRequireApple);
    }
};

} // namespace Tarvex::I18N
