#pragma once
#include <string>
#include <vector>

#include "app/i18n/Language.h"
#include "menus/MenuScreen.h"
#include "profile/DailyMission.h"

namespace Tarvex {
struct PlayerData;
}

namespace Tarvex::View {

// The day's missions: cleared ones pay their reward once; a countdown runs
// to the next reset at local midnight.
class DailyMissionsView : public Menus::MenuScreen {
    ENGINE_COMPONENT(DailyMissionsView)
public:
    struct Reward {
        int cash = 0;
        int gold = 0;
    };
    static Reward GetReward(DailyMission mission);
    static std::string GetDailyMissionTitle(DailyMission mission);
    static std::string GetDailyMissionRewardText(DailyMission mission);
    static std::string GetDailyMissionRewardTextColor(DailyMission mission);
    // The amount a row pays, shown under its cash or gold icon ("+20").
    static std::string RewardAmountText(DailyMission mission);
    // How far the day's count has come towards the mission's target, the
    // count capped at the target (a cleared mission shows it reached).
    struct Progress {
        int count = 0;
        int target = 0;
    };
    static Progress GetProgress(DailyMission mission, const PlayerData& data);
    // "3 / 10".
    static std::string ProgressText(const Progress& progress);

    void OnInitialized() override;
    void OnShow() override;
    void OnHide() override;
    void OnEscaped() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void UpdateView();
    void Claim(DailyMission mission);
    void GiveReward(DailyMission mission);
    Engine::GameObject* Row(DailyMission mission) const;

    ViewBase* m_MainView = nullptr;
    Engine::GameObject* m_RemainTimeText = nullptr;
    std::vector<DailyMission> m_DailyMissions;

private:
    Engine::Routine CoUpdateTime();
    Engine::RoutineHandle m_CoUpdateTime{};
    int m_ResetListener = 0;
};

// The popup inviting the player to share the game; each site pays once
// within 24 hours of its last rewarded share.
class ShareView : public ViewBase {
    ENGINE_COMPONENT(ShareView)
public:
    enum class SocialMediaShareType { None = 0, Facebook = 1, Twitter = 2 };

    void OnInitialized() override;
    void OnEscaped() override { Close(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void Close();
    void ShareOnFacebook();
    void ShareOnTwitter();
    static bool IsSharedToday(SocialMediaShareType type);
    static std::string GetShareRewardKeyFor(SocialMediaShareType type);
    static std::string GetTweetLanguage(I18N::Language language);
    void GiveShareReward();

    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_InfoText = nullptr;
    Engine::GameObject* m_ShareFacebookButton = nullptr;
    Engine::GameObject* m_ShareTwitterButton = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;

private:
    void Reward(SocialMediaShareType type);
};

// The twelve-day login-reward calendar, offered once per menu visit while
// today's reward is unconfirmed.
class DailyRewardView : public ViewBase {
    ENGINE_COMPONENT(DailyRewardView)
public:
    static constexpr const char* CashBottomColor = "#00E22E";
    static constexpr const char* GoldBottomColor = "#E2B100";

    void OnInitialized() override;
    void OnShow() override { GenerateRewardItems(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void GenerateRewardItems();
    void HandleClickClaimButton();
    // Runs the day's reward update once per menu visit and shows the
    // calendar when today's reward waits and nothing else is up.
    static void OfferIfDue();

    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_ClaimButton = nullptr;
    Engine::GameObject* m_RewardContainer = nullptr;
};

} // namespace Tarvex::View
