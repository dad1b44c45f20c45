#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the limited-sale offer.
struct LanguageSchemeItemDiscountView {
    std::string buy;
    std::string closeOfferAsk;
    std::string closeOfferYes;
    std::string closeOfferNo;
    std::string close;
    std::string limitedSale;
    std::string remainGoldBalance;
    std::string remainCashBalance;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("buy", self.buy);
        visit("closeOfferAsk", self.closeOfferAsk);
        visit("closeOfferYes", self.closeOfferYes);
        visit("closeOfferNo", self.closeOfferNo);
        visit("close", self.close);
        visit("limitedSale", self.limitedSale);
        visit("remainGoldBalance", self.remainGoldBalance);
        visit("remainCashBalance", self.remainCashBalance);
    }
};

} // namespace Tarvex::I18N
