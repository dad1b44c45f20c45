/*
 * Keeps the labels of the result scene as plain strings and lets a visitor walk them by key; the
 * labels carry wording, and the figures they describe are not stored here.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the result scene.
struct LanguageSchemeGameResult {
    std::string gameResult;
    std::string kills;
    std::string carnage;
    std::string estimatedTime;
    std::string cash;
    std::string extraBonus;
    std::string exp;
    std::string perkProgress;
    std::string levelup;
    std::string adsReward;
    std::string take;
    std::string backToMain;
    // Capital B here but lower case in backToMain. The keys in Visit repeat both spellings, and
    // changing either key would make existing language texts miss it.
    std::string BackToLobby;
    std::string replay;
    std::string multiReward;
    std::string unlocked;
    std::string difficulty;
    std::string gameMode;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("gameResult", self.gameResult);
        visit("kills", self.kills);
        visit("carnage", self.carnage);
        visit("estimatedTime", self.estimatedTime);
        visit("cash", self.cash);
        visit("extraBonus", self.extraBonus);
        visit("exp", self.exp);
        visit("perkProgress", self.perkProgress);
        visit("levelup", self.levelup);
        visit("adsReward", self.adsReward);
        visit("take", self.take);
        visit("backToMain", self.backToMain);
        visit("BackToLobby", self.BackToLobby);
        visit("replay", self.replay);
        visit("multiReward", self.multiReward);
        visit("unlocked", self.unlocked);
        visit("difficulty", self.difficulty);
        // LanguageSchemeGameMode also has a gameMode key. The two do not clash, since each section
        // is a JSON object of its own.
        visit("gameMode", self.gameMode);
    }
};

} // namespace Tarvex::I18N
