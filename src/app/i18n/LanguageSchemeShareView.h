#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for share reward.
struct LanguageSchemeShareView {
    std::string shareTitle;
    std::string shareInfo;
    std::string close;
    std::string shareDone;
    std::string takeReward;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("shareTitle", self.shareTitle);
        visit("shareInfo", self.shareInfo);
        visit("close", self.close);
        visit("shareDone", self.shareDone);
        visit("takeReward", self.takeReward);
    }
};

} // namespace Tarvex::I18N
