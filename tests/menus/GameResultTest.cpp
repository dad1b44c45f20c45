/*
 * Plays the result scene from a prepared record and checks what the player ends up seeing:
 * summary, EXP bar, level-up cash, unlocks, the privilege popup and the ways out. Record builds
 * the data, Open hands it over through GlobalData and loads the scene, and RunSequence
 * fast-forwards until the scene reports that it is done, which has to happen before the final
 * texts and panels are compared. Two further tests cover a scene started without a record and the
 * text functions called without any scene.
 */
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/MobileButton.h"
#include "engine/core/Time.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/GameResult.h"
#include "menus/GameResultViews.h"
#include "menus/MenuPictures.h"
#include "menus/MenuScreen.h"
#include "menus/MenuTestSupport.h"
#include "profile/PlayerDataManager.h"
#include "support/TextFit.h"

using namespace Tarvex;
using Scene::GameResult;
using UI::Widgets;

namespace {

class ResultScene : public TestSupport::MenuTest {
protected:
    GameResult* Open(std::shared_ptr<GameResultData> record) {
        Boot();
        // Music changes from here on (the menus' music plays: the scene starts
        // the result music once, which a battle's end would have started).
        m_MusicChanges = 0;
        if (AudioManager* audio = AudioManager::Instance())
            audio->OnMusicChanged().AddListener(*audio, [this](const auto&) { ++m_MusicChanges; });
        // The mode is read before the record is moved away on the next line; afterwards record is
        // null. Both globals must be set before the load, because the scene takes its record from
        // GlobalData and clears it.
        GlobalData::GameMode = record->gameMode;
        GlobalData::GameResultData = std::move(record);
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow("GameResult"));
        Step(1, 0.05f);
        return Engine::Runtime::Get().FindObjectOfType<GameResult>();
    }
    int m_MusicChanges = 0;
    // Holds the fast-forward button: the whole sequence runs three times as fast.
    static void RunSequence(GameResult* result) {
        ASSERT_NE(result->m_FastButton, nullptr);
        result->m_FastButton->OnPointerDown();
        Step(1, 0.05f);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 3);
        // Bounded to 800 steps of 0.05 s, 40 s of stepped time, so a sequence that never ends
        // fails at the check below instead of hanging.
        for (int i = 0; i < 800 && !result->SequenceDone(); ++i) Step(1, 0.05f);
        ASSERT_TRUE(result->SequenceDone());
    }
    static std::shared_ptr<GameResultData> Record(GameMode mode, int level, int tier, int exp) {
        auto r = std::make_shared<GameResultData>();
        r->gameMode = mode;
        r->difficulty = Difficulty::Hard;
        r->kills = 57;
        r->carnages = 4;
        r->rewardCash = 600;
        r->extraCash = 40;
        r->rewardEXP = exp;
        r->perkType = PerkType::Rifleman;
        r->perkLevel = level;
        r->perkTier = tier;
        // 3600 + 120 + 5 seconds, which the summary must show as 1h 2m 5s.
        r->SetPlayTime(3725);
        return r;
    }
};

} // namespace

// The EXP is the requirement of level 3 plus that of level 4 plus 50, so the perk rises twice and
// ends at level 5 with 50 left over.
TEST_F(ResultScene, TypesTheSummaryFillsTheBarPaysLevelUpsAndListsUnlocks) {
    // Tier 0 from level 3 to level 5: 4 x 20 + 5 x 20 cash.
    auto record = Record(GameMode::Bodycount, 3, 0, GameSettings::GetREXP(3, 0) + GameSettings::GetREXP(4, 0) + 50);
    record->unlockedContent = {"NormalDifficulty", "GameModeGunGame", "SpawnSpeedFast"};
    GameResult* result = Open(record);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(GlobalData::GameResultData, nullptr);  // shown once
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    RunSequence(result);
    const auto& l = I18N::LanguageManager::Data();
    EXPECT_NE(Widgets::GetText(result->m_DetailText1).find("Bodycount"), std::string::npos);
    EXPECT_NE(Widgets::GetText(result->m_DetailText1).find("1h 2m 5s"), std::string::npos);
    EXPECT_NE(Widgets::GetText(result->m_DetailText2).find("600"), std::string::npos);
    // Every word on the screen is in the player's language.
    for (const char* fixed : {"钱", "经验", "等级"}) {
        EXPECT_EQ(Widgets::GetText(result->m_DetailText2).find(fixed), std::string::npos) << fixed;
        EXPECT_EQ(Widgets::GetText(result->m_PerkLevelText).find(fixed), std::string::npos) << fixed;
    }
    EXPECT_EQ(Widgets::GetText(result->m_PerkLevelText), GameResult::GetPerkLevelText(PerkType::Rifleman, 5, 0));
    EXPECT_TRUE(result->m_LevelUpRewardPanel->ActiveSelf());
    // Both rewards appear as one sum: 80 for reaching level 4 and 100 for level 5.
    EXPECT_EQ(Widgets::GetText(result->m_LevelupRewardCashText), Menus::FormatText("{0} +{1}", {l.gameResult.cash, "180"}));
    // The card is opaque over a shaded result: the rewards behind it do not show through.
    EXPECT_TRUE(result->m_LevelUpRewardShade->ActiveSelf());
    ASSERT_NE(result->m_LevelUpRewardPanel->GetComponent<Engine::UI::Image>(), nullptr);
    EXPECT_FLOAT_EQ(result->m_LevelUpRewardPanel->GetComponent<Engine::UI::Image>()->GetColor().a, 1);
    EXPECT_TRUE(result->m_UnlockedText->ActiveSelf());
    EXPECT_NE(Widgets::GetText(result->m_UnlockedText).find(l.gameMode.gunGame), std::string::npos);
    EXPECT_TRUE(result->m_ReplayButton->ActiveSelf());
    EXPECT_TRUE(result->m_ExitButton->ActiveSelf());
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(result->m_ExitButton)), l.gameResult.backToMain);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("GameResult.png"));

    // Replay: the picker over the scene, a purchase, then the same mode again.
    Click(result->m_LevelupRewardAcceptButton);
    EXPECT_FALSE(result->m_LevelUpRewardPanel->ActiveSelf());
    EXPECT_FALSE(result->m_LevelUpRewardShade->ActiveSelf());
    Click(result->m_ReplayButton);
    auto* picker = Engine::Runtime::Get().FindObjectOfType<View::GameResultAbilityView>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->m_CanvasObject->ActiveSelf());
    // A fixed balance makes the purchase affordable whatever the profile held before.
    PlayerDataManager::SavedData().cash = 100;
    Click(Menus::Kit::Find(picker->Row(static_cast<int>(AbilityType::ExtraAmmo)), "PurchaseWithCashButton"));
    EXPECT_TRUE(PlayerDataManager::SavedData().HasAbility(AbilityType::ExtraAmmo));
    Click(picker->m_PlayButton);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Bodycount");
}

TEST_F(ResultScene, APerkAlreadyAtTheTopShowsAnEmptyBarAndNoPanel) {
    // One record covers two rules: at level 50 the 300 EXP have no further level to fill, so the
    // bar stays at 0, and the tutorial mode takes the replay button away.
    GameResult* result = Open(Record(GameMode::Tutorial, 50, 2, 300));
    ASSERT_NE(result, nullptr);
    RunSequence(result);
    EXPECT_FLOAT_EQ(Widgets::GetValue(result->m_PerkExpSlider), 0);
    EXPECT_FALSE(result->m_LevelUpRewardPanel->ActiveSelf());
    EXPECT_FALSE(result->m_UnlockedText->ActiveSelf());
    EXPECT_FALSE(result->m_ReplayButton->ActiveSelf());  // no replay of the tutorial
    Click(result->m_ExitButton);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Start");
}

// Every perk's line, at the longest level and tier, keeps to its one line
// beside the EXP bar in every language.
TEST_F(ResultScene, ThePerkLineFitsItsLineInEveryLanguage) {
    GameResult* result = Open(Record(GameMode::Bodycount, 10, 0, 10));
    ASSERT_NE(result, nullptr);
    // The sequence is run out first, so that the label measured later holds the text set by
    // ShowPerkLevel.
    RunSequence(result);
    auto* text = result->m_PerkLevelText->GetComponent<Engine::UI::Text>();
    auto* rect = result->m_PerkLevelText->GetComponent<Engine::UI::RectTransform>();
    ASSERT_TRUE(text && rect);
    std::vector<std::string> over;
    for (int i = 0; i < 10; ++i) {
        const auto language = static_cast<I18N::Language>(i);
        I18N::LanguageManager::Instance()->SetLanguage(language);
        // The glyphs of the language are requested and the fonts built before anything is
        // measured, as the fit depends on the widths of the glyphs.
        TestSupport::RequestLanguageGlyphs(language);
        Engine::UI::Fonts::EnsureBuilt();
        for (PerkType perk : Engine::AllEnumValues<PerkType>()) {
            result->ShowPerkLevel(perk, 50, 5);
            // No frame is stepped between setting the text and measuring it, so the layout is
            // brought up to date here explicitly.
            Engine::UI::Canvas::ForceUpdateCanvases();
            if (TestSupport::FitOf(*text, *rect).overflows)
                over.push_back(std::string(Engine::EnumName(language)) + ": " + text->GetText());
        }
    }
    I18N::LanguageManager::Instance()->SetLanguage(I18N::Language::English);
    // The message is evaluated only when the check fails, so over.front() is never called on an
    // empty list.
    EXPECT_TRUE(over.empty()) << over.size() << " overflow, the first " << over.front();
}

TEST_F(ResultScene, ReachingTheTopAtTierFiveAnnouncesThePrivilege) {
    // Level 49 plus exactly the EXP it requires gives level 50, here at tier 5, the combination
    // that brings up the privilege popup.
    auto record = Record(GameMode::Onslaught, 49, 5, GameSettings::GetREXP(49, 5));
    record->perkType = GlobalData::GetCurrentPerkType();
    GameResult* result = Open(record);
    ASSERT_NE(result, nullptr);
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    RunSequence(result);
    // Open resets the counter after Boot, so the single change is the scene starting its own
    // music; the popup, already open here, has added none.
    EXPECT_EQ(m_MusicChanges, 1) << "the result music restarted";
    auto* privilege = Engine::Runtime::Get().FindObjectOfType<View::GameResultPrivilegeView>();
    ASSERT_NE(privilege, nullptr);
    EXPECT_TRUE(privilege->m_CanvasObject->ActiveSelf());
    EXPECT_FALSE(result->m_LevelUpRewardPanel->ActiveSelf());  // tier 1 and above earn no level-up cash
    // 40 steps of 0.05 s give the popup 2 s before its title is read. The pattern then looks for
    // the tier number 5 directly before the end of its colour tag.
    Step(40, 0.05f);
    EXPECT_NE(Widgets::GetText(privilege->m_PrivilegeTitleText).find(" 5</color>"), std::string::npos);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("GameResultPrivilege.png"));
    Click(privilege->m_CloseButton);
    EXPECT_FALSE(privilege->m_CanvasObject->ActiveSelf());
    EXPECT_EQ(m_MusicChanges, 2) << "closing the popup brings the result music back";
}

TEST_F(ResultScene, WithoutARecordItGoesBackToTheMenus) {
    // Open cannot be used here, as it reads the mode from the record, so its steps are done by
    // hand with a null record.
    Boot();
    GlobalData::GameResultData = nullptr;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("GameResult"));
    Step(2, 0.05f);
    EXPECT_TRUE(Logged("No GameResultData found in GlobalData."));
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Start");
}

TEST(ResultTexts, PrivilegeDescriptionsFillTheirValues) {
    // The descriptions read their texts; without texts loaded only the
    // argument rules are seen: Infiltrator's has none.
    for (int p = 0; p < 15; ++p)
        EXPECT_NO_THROW(View::GameResultPrivilegeView::GetPrivilegedSkillText(static_cast<PerkType>(p)));
    // 15 is the first value past the loop's 0 to 14 and must be refused with an exception. The two
    // unlock names below, one of them a game mode that has no unlock text, are refused the same
    // way.
    EXPECT_THROW(View::GameResultPrivilegeView::GetPrivilegedSkillName(static_cast<PerkType>(15)), std::invalid_argument);
    EXPECT_THROW(GameResult::GetUnlockedText("GameModeTutorial"), std::invalid_argument);
    EXPECT_THROW(GameResult::GetUnlockedText("Whatever"), std::invalid_argument);
}
