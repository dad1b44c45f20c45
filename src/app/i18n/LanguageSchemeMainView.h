/*
 * Gathers the wording of the main screen in one flat record of menu entries, prompts, replies and
 * notices. The fields are independent strings, and the link between a prompt and its replies
 * exists only in their names. Visit gives each string its key in declaration order, which decides
 * the order in which EmptyKeys lists the blank ones. Reading from JSON goes by key and does not
 * depend on that order.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the main screen: menu entries, reward boost, review prompt, colour change, versions, sign-in and e-mail permission prompts, external links, update notice.
struct LanguageSchemeMainView {
    std::string mainview;
    std::string play;
    std::string skills;
    std::string equipments;
    std::string options;
    std::string quit;
    std::string characterUpgrade;
    std::string pressBackAgainToExit;
    std::string rewardBoost;
    std::string rewardBoostInfo;
    std::string share;
    std::string thanksForReview;
    std::string takeReviewReward;
    // review, askReview, reviewOk and reviewNo are four separate keys; a language text that gives
    // only askReview leaves the other three at their earlier values.
    std::string review;
    std::string askReview;
    std::string reviewOk;
    std::string reviewNo;
    std::string dailyMissions;
    std::string rewardCode;
    std::string DataRecoveryCenter;
    std::string tutorialCompleted;
    std::string battleEndedWithoutKills;  // a lost battle with no kill has no result screen
    std::string tutorialRewardTake;
    std::string changeColor;
    std::string ClientVersion;
    std::string MPClientVersion;
    std::string LongLoadingAndroid;
    std::string MultiplayerAuthenticationRequired;
    std::string Authenticate;
    std::string Refuse;
    std::string MultiplayerNonAuthenticatedRefused;
    // Sign-in has its own failure text, apart from FailedToGrantPermission for the permission
    // prompts.
    std::string FailedToAuthenticate;
    std::string MultiplayerEmailAccessRequired;
    std::string Grant;
    std::string MultiplayerNonEmailAccessRefused;
    std::string FailedToGrantPermission;
    // Data recovery has its own pair of e-mail texts beside the Multiplayer pair above, so a
    // change of wording in one has to be repeated in the other if they are to agree.
    std::string DataRecoveryCenterEmailAccessRequired;
    std::string DataRecoveryCenterEmailAccessRefused;
    std::string OfficialYouTubeChannel;
    std::string OfficialCommunity;
    std::string UpdateAvailable;
    // Update, UpdateAvailable and UpdateFailure are distinct keys. Lookup takes the full name, so
    // none of them stands in for another.
    std::string Update;
    std::string UpdateFailure;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // Counter finds 43 texts in this record. If its JSON object is absent or of the wrong
        // kind, all 43 go to missing at once; if a single key is absent, missing rises by 1 and
        // that field keeps its value.
        visit("mainview", self.mainview);
        visit("play", self.play);
        visit("skills", self.skills);
        visit("equipments", self.equipments);
        visit("options", self.options);
        visit("quit", self.quit);
        visit("characterUpgrade", self.characterUpgrade);
        visit("pressBackAgainToExit", self.pressBackAgainToExit);
        visit("rewardBoost", self.rewardBoost);
        visit("rewardBoostInfo", self.rewardBoostInfo);
        visit("share", self.share);
        visit("thanksForReview", self.thanksForReview);
        visit("takeReviewReward", self.takeReviewReward);
        visit("review", self.review);
        visit("askReview", self.askReview);
        visit("reviewOk", self.reviewOk);
        visit("reviewNo", self.reviewNo);
        visit("dailyMissions", self.dailyMissions);
        visit("rewardCode", self.rewardCode);
        visit("DataRecoveryCenter", self.DataRecoveryCenter);
        visit("tutorialCompleted", self.tutorialCompleted);
        visit("battleEndedWithoutKills", self.battleEndedWithoutKills);
        visit("tutorialRewardTake", self.tutorialRewardTake);
        visit("changeColor", self.changeColor);
        visit("ClientVersion", self.ClientVersion);
        visit("MPClientVersion", self.MPClientVersion);
        visit("LongLoadingAndroid", self.LongLoadingAndroid);
        visit("MultiplayerAuthenticationRequired", self.MultiplayerAuthenticationRequired);
        visit("Authenticate", self.Authenticate);
        visit("Refuse", self.Refuse);
        visit("MultiplayerNonAuthenticatedRefused", self.MultiplayerNonAuthenticatedRefused);
        visit("FailedToAuthenticate", self.FailedToAuthenticate);
        visit("MultiplayerEmailAccessRequired", self.MultiplayerEmailAccessRequired);
        visit("Grant", self.Grant);
        visit("MultiplayerNonEmailAccessRefused", self.MultiplayerNonEmailAccessRefused);
        visit("FailedToGrantPermission", self.FailedToGrantPermission);
        visit("DataRecoveryCenterEmailAccessRequired", self.DataRecoveryCenterEmailAccessRequired);
        visit("DataRecoveryCenterEmailAccessRefused", self.DataRecoveryCenterEmailAccessRefused);
        visit("OfficialYouTubeChannel", self.OfficialYouTubeChannel);
        visit("OfficialCommunity", self.OfficialCommunity);
        visit("UpdateAvailable", self.UpdateAvailable);
        visit("Update", self.Update);
        visit("UpdateFailure", self.UpdateFailure);
    }
};

} // namespace Tarvex::I18N
