#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/GameResultData.h"
#include "app/PerkType.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tarvex::UI {
class MobileButton;
}
namespace Tarvex::View {
class GameResultAbilityView;
class GameResultPrivilegeView;
}

namespace Tarvex::Scene {

// The result scene's controller: types the battle's summary out line by
// line, fills the perk's EXP bar through every level gained, lists what the
// battle unlocked, then offers the advert bonus, a replay and the way back.
class GameResult : public Engine::Component {
    ENGINE_COMPONENT(GameResult)
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    static std::string GetPerkLevelText(PerkType perkType, int level, int tier);
    // The perk line beside the EXP bar, stepped down in size to stay one line.
    void ShowPerkLevel(PerkType perkType, int level, int tier);
    static std::string GetPerkText(PerkType perkType);
    static std::string GetGameModeText(GameMode gameMode);
    static std::string GetDifficultyText(Difficulty difficulty);
    static std::string GetDifficultyColor(Difficulty difficulty);
    // The line of the unlock list for one key of the record.
    static std::string GetUnlockedText(const std::string& key);

    Engine::Routine ShowTextAtSequence(std::vector<std::string> content, Engine::GameObject* targetText);
    Engine::Routine Wait(float time);
    void AcceptReward();
    void AcceptAdsReward();
    void ShowAds();
    void ShowAdsRewardPanel(int cash);
    void Replay();
    void GotoStartScene();

    bool SequenceDone() const { return m_SequenceDone; }

    // Scene references (built by the component when the scene leaves them empty).
    UI::MobileButton* m_FastButton = nullptr;
    Engine::GameObject* m_FastButtonObject = nullptr;
    Engine::GameObject* m_GameResultText = nullptr;
    Engine::GameObject* m_DetailText1 = nullptr;
    Engine::GameObject* m_DetailText2 = nullptr;
    Engine::GameObject* m_PerkProgressText = nullptr;
    Engine::GameObject* m_PerkAnimator = nullptr;
    Engine::GameObject* m_PerkImage = nullptr;
    Engine::GameObject* m_PerkIcon = nullptr;
    Engine::GameObject* m_PerkLevelText = nullptr;
    Engine::GameObject* m_PerkExpSlider = nullptr;
    Engine::GameObject* m_LevelUpRewardPanel = nullptr;
    Engine::GameObject* m_LevelUpRewardShade = nullptr;
    Engine::GameObject* m_LevelupRewardUpperText = nullptr;
    Engine::GameObject* m_LevelupRewardCashText = nullptr;
    Engine::GameObject* m_LevelupRewardAcceptButton = nullptr;
    Engine::GameObject* m_AdsCashRewardPanel = nullptr;
    Engine::GameObject* m_AdsCashRewardAcceptButton = nullptr;
    Engine::GameObject* m_UnlockedText = nullptr;
    Engine::GameObject* m_AdsButton = nullptr;
    Engine::GameObject* m_ReplayButton = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::Audio::ClipPtr m_ProgressSound;
    Engine::Audio::ClipPtr m_LevelupSound;
    View::GameResultAbilityView* m_GameResultAbilityView = nullptr;
    View::GameResultPrivilegeView* m_GameResultPrivilegeView = nullptr;
    float m_TextDelay = 0.5f;

private:
    void Build();
    Engine::Routine CoStart();
    void ShowRewardPanel(const std::string& heading, int cash);

    bool m_AdsWatched = false;
    bool m_SequenceDone = false;
    int m_ClearCash = 0;
    int m_CashRewardRate = 2;
};

} // namespace Tarvex::Scene
