#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for shop: free cash and gold for watching adverts.
struct LanguageSchemeShopView {
    std::string shop;
    std::string back;
    std::string cashAndGold;
    std::string freeCash;
    std::string freeGold;
    std::string watchAds;
    std::string adsLimitReached;
    std::string adsProvideFailure;
    std::string watchAdsCashReward;
    std::string watchAdsGoldReward;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("shop", self.shop);
        visit("back", self.back);
        visit("cashAndGold", self.cashAndGold);
        visit("freeCash", self.freeCash);
        visit("freeGold", self.freeGold);
        visit("watchAds", self.watchAds);
        visit("adsLimitReached", self.adsLimitReached);
        visit("adsProvideFailure", self.adsProvideFailure);
        visit("watchAdsCashReward", self.watchAdsCashReward);
        visit("watchAdsGoldReward", self.watchAdsGoldReward);
    }
};

} // namespace Tarvex::I18N
