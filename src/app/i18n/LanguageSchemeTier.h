/*
 * Holds the strings for raising a perk's tier and for listing what a tier gives. Visit exposes
 * them by name; tier numbers and bonus amounts are not stored here and must come from the caller.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for perk tier-ups and tier bonuses.
struct LanguageSchemeTier {
    std::string Tier;
    std::string TierUp;
    std::string ShowTierBonus;
    std::string RaisePerkTier;
    std::string ReachedMaxLv;
    std::string TierUpWarning;
    std::string YouAreNow;
    std::string BecomeNextTier;
    std::string AskTierUp;
    // TierBonus is a name of its own as well as the start of the five bonus labels after it. A
    // search by the prefix "TierBonus" therefore finds six fields, so code that wants the labels
    // alone has to leave out the exact match.
    std::string TierBonus;
    std::string TierBonusMaxHP;
    std::string TierBonusMaxArmor;
    std::string TierBonusDamage;
    std::string TierBonusReloadSpeed;
    std::string TierBonusDodge;
    std::string TierExplanation;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("Tier", self.Tier);
        visit("TierUp", self.TierUp);
        visit("ShowTierBonus", self.ShowTierBonus);
        visit("RaisePerkTier", self.RaisePerkTier);
        visit("ReachedMaxLv", self.ReachedMaxLv);
        visit("TierUpWarning", self.TierUpWarning);
        visit("YouAreNow", self.YouAreNow);
        visit("BecomeNextTier", self.BecomeNextTier);
        visit("AskTierUp", self.AskTierUp);
        visit("TierBonus", self.TierBonus);
        visit("TierBonusMaxHP", self.TierBonusMaxHP);
        visit("TierBonusMaxArmor", self.TierBonusMaxArmor);
        visit("TierBonusDamage", self.TierBonusDamage);
        visit("TierBonusReloadSpeed", self.TierBonusReloadSpeed);
        visit("TierBonusDodge", self.TierBonusDodge);
        visit("TierExplanation", self.TierExplanation);
    }
};

} // namespace Tarvex::I18N
