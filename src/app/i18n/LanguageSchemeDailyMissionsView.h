/*
 * Stores the daily mission texts and those of the daily reward calendar, and passes them one by
 * one to a visitor as name and string reference. The mission titles form one block and their
 * descriptions a second block in the same order, tied together by name alone. Nothing here links a
 * text to a mission's actual target or reward, so the number in a field name is just part of the
 * name.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for daily missions: a title and description per mission.
struct LanguageSchemeDailyMissionsView {
    std::string dailyMissions;
    std::string close;
    std::string remainTimeToReset;
    // A title and its description share a stem: killEnemies250 belongs with
    // killEnemies250Description. There are 16 titles in this block and 16 descriptions in the
    // next, so adding a mission means two fields and two lines in Visit, one in each block.
    std::string killEnemies250;
    std::string killEnemies500;
    std::string killEnemies750;
    std::string killEnemies1000;
    // The 2000 step starts with a capital K while the 250 to 1000 steps start with a small one.
    // Joining "killEnemies" and 2000 to get a name would therefore not give this field.
    std::string KillEnemies2000;
    std::string playAnyGameMode1;
    std::string playAnyGameMode3;
    std::string playAnyGameMode5;
    std::string watchAds1;
    std::string watchAds3;
    std::string watchAds5;
    std::string watchAds10;
    // The multiplayer missions also start with a capital letter, in the titles and in the
    // descriptions.
    std::string PlayMultiplayer1;
    std::string PlayMultiplayer3;
    std::string PlayMultiplayer5;
    std::string PlayMultiplayer10;
    // The descriptions repeat the order of the titles above, which makes a missing one easy to
    // spot when the two blocks are compared.
    std::string killEnemies250Description;
    std::string killEnemies500Description;
    std::string killEnemies750Description;
    std::string killEnemies1000Description;
    std::string KillEnemies2000Description;
    std::string playAnyGameMode1Description;
    std::string playAnyGameMode3Description;
    std::string playAnyGameMode5Description;
    std::string watchAds1Description;
    std::string watchAds3Description;
    std::string watchAds5Description;
    std::string watchAds10Description;
    std::string PlayMultiplayer1Description;
    std::string PlayMultiplayer3Description;
    std::string PlayMultiplayer5Description;
    std::string PlayMultiplayer10Description;
    std::string take;
    std::string done;
    // The daily reward calendar: title, claim button and a day's label ("DAY {0}").
    std::string dailyReward;
    std::string claimDailyReward;
    // The {0} is stored and visited as plain text; nothing in this struct replaces it. With 3 put
    // in its place, "DAY {0}" reads "DAY 3", so a translation has to keep the placeholder but may
    // move it.
    std::string dailyRewardDay;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("dailyMissions", self.dailyMissions);
        visit("close", self.close);
        visit("remainTimeToReset", self.remainTimeToReset);
        // The literals follow the fields' mixed case exactly. A literal with the wrong case would
        // still compile, but would hand the visitor another name than the field has.
        visit("killEnemies250", self.killEnemies250);
        visit("killEnemies500", self.killEnemies500);
        visit("killEnemies750", self.killEnemies750);
        visit("killEnemies1000", self.killEnemies1000);
        visit("KillEnemies2000", self.KillEnemies2000);
        visit("playAnyGameMode1", self.playAnyGameMode1);
        visit("playAnyGameMode3", self.playAnyGameMode3);
        visit("playAnyGameMode5", self.playAnyGameMode5);
        visit("watchAds1", self.watchAds1);
        visit("watchAds3", self.watchAds3);
        visit("watchAds5", self.watchAds5);
        visit("watchAds10", self.watchAds10);
        visit("PlayMultiplayer1", self.PlayMultiplayer1);
        visit("PlayMultiplayer3", self.PlayMultiplayer3);
        visit("PlayMultiplayer5", self.PlayMultiplayer5);
        visit("PlayMultiplayer10", self.PlayMultiplayer10);
        visit("killEnemies250Description", self.killEnemies250Description);
        visit("killEnemies500Description", self.killEnemies500Description);
        visit("killEnemies750Description", self.killEnemies750Description);
        visit("killEnemies1000Description", self.killEnemies1000Description);
        visit("KillEnemies2000Description", self.KillEnemies2000Description);
        visit("playAnyGameMode1Description", self.playAnyGameMode1Description);
        visit("playAnyGameMode3Description", self.playAnyGameMode3Description);
        visit("playAnyGameMode5Description", self.playAnyGameMode5Description);
        visit("watchAds1Description", self.watchAds1Description);
        visit("watchAds3Description", self.watchAds3Description);
        visit("watchAds5Description", self.watchAds5Description);
        visit("watchAds10Description", self.watchAds10Description);
        visit("PlayMultiplayer1Description", self.PlayMultiplayer1Description);
        visit("PlayMultiplayer3Description", self.PlayMultiplayer3Description);
        visit("PlayMultiplayer5Description", self.PlayMultiplayer5Description);
        visit("PlayMultiplayer10Description", self.PlayMultiplayer10Description);
        visit("take", self.take);
        visit("done", self.done);
        // The calendar texts are visited as part of this section, under the same level of names as
        // the missions.
        visit("dailyReward", self.dailyReward);
        visit("claimDailyReward", self.claimDailyReward);
        visit("dailyRewardDay", self.dailyRewardDay);
    }
};

} // namespace Tarvex::I18N
