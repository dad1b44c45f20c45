#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the time units second, minute and hour.
struct LanguageSchemeTime {
    std::string second;
    std::string minute;
    std::string hour;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("second", self.second);
        visit("minute", self.minute);
        visit("hour", self.hour);
    }
};

} // namespace Tarvex::I18N
