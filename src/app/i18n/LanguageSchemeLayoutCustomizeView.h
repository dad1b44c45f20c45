#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the control-layout editor.
struct LanguageSchemeLayoutCustomizeView {
    std::string exit;
    std::string reset;
    std::string title;
    std::string info;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("exit", self.exit);
        visit("reset", self.reset);
        visit("title", self.title);
        visit("info", self.info);
    }
};

} // namespace Tarvex::I18N
