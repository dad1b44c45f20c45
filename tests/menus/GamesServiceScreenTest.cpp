/*
 * Drives the games service's list screen the way a player reaches it, through the top bar's
 * buttons, and checks the texts it draws. An unlock and a score go in through their managers,
 * Settle lets the service answer, and Names then reads the rows back from the list in child order.
 * A separate test without a booted game covers how identifiers are split into words.
 */
#include <gtest/gtest.h>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "engine/services/GamesService.h"
#include "menus/GamesServiceScreen.h"
#include "menus/MenuKit.h"
#include "menus/MenuTestSupport.h"
#include "menus/TopBarView.h"
#include "profile/social/AchievementManager.h"
#include "profile/social/LeaderboardManager.h"

using namespace Tarvex;
using Menus::GamesServiceScreen;
using UI::Widgets;

namespace {

class GamesServiceScreens : public TestSupport::MenuTest {
protected:
    // Runs frames until no answer is pending, but at most 40 of 0.05 s, so a service that stays
    // silent costs two seconds of game time instead of a hang.
    static void Settle() {
        for (int i = 0; i < 40 && Engine::GamesService::PendingAnswers() > 0; ++i) Step(1, 0.05f);
    }
    // Inactive rows are skipped, so the size of the result is the number of rows the player sees
    // and front() is the topmost child among them.
    static std::vector<std::string> Names(const GamesServiceScreen& screen) {
        std::vector<std::string> out;
        for (Engine::Transform* row : Menus::Kit::Find(screen.m_List, "Content")->GetTransform().Children())
            if (row->GetGameObject().ActiveSelf()) out.push_back(Widgets::GetText(row->GetGameObject().Find("Name")));
        return out;
    }
};

}  // namespace

TEST(GamesServiceScreenWords, IdentifiersReadAsWords) {
    const std::pair<const char*, const char*> cases[] = {{"PerkMasterGunslinger", "Perk Master Gunslinger"},
                                                         {"ZombieSlayer1", "Zombie Slayer 1"},
                                                         {"LevelUp", "Level Up"},
                                                         {"TotallyRandomMessNightmare", "Totally Random Mess Nightmare"},
                                                         {"GunGameZ", "Gun Game Z"}};
    // A trailing digit and a lone last capital each become a word: ZombieSlayer1 ends in "1",
    // GunGameZ in "Z".
    for (const auto& [id, words] : cases) EXPECT_EQ(GamesServiceScreen::SpacedName(id), words);
}

// The top bar's two buttons open the games service's screens over the hub:
// what was unlocked and scored comes first, the rest after, and the close
// button puts the hub back.
TEST_F(GamesServiceScreens, TheTopBarOpensTheUnlockedAndTheScoredFirstAndClosesThem) {
    Boot();
    ASSERT_TRUE(Engine::GamesService::IsAuthenticated());
    AchievementManager::Unlock(Achievement::TheMountainOfCorpses);
    LeaderboardManager::Upload(Leaderboard::GunGameHard, 12345);
    // Both calls above must be answered before the screen opens, as the rows' order and texts
    // depend on them.
    Settle();
    View::TopBarView* bar = View::TopBarView::Instance();
    ASSERT_NE(bar, nullptr);

    Click(bar->m_AchievementsButton);
    auto* screen = Engine::Runtime::Get().FindObjectOfType<GamesServiceScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->Shown(), GamesServiceScreen::Kind::Achievements);
    const auto& words = GamesServiceScreen::WordsFor(I18N::LanguageManager::Language());
    EXPECT_EQ(Widgets::GetText(screen->m_TitleText), words.achievements);
    EXPECT_EQ(Widgets::GetText(screen->m_SummaryText), "1 of 89 unlocked");
    auto names = Names(*screen);
    ASSERT_EQ(names.size(), 89u);
    EXPECT_EQ(names.front(), "The Mountain Of Corpses");

    Click(screen->m_CloseButton);
    EXPECT_FALSE(screen->IsOpen());

    Click(bar->m_LeaderboardButton);
    Step(1, 0.05f);  // last time's rows leave at the end of the frame
    // The second opening reuses the first screen object, which is why the pointer found earlier
    // still serves here.
    EXPECT_EQ(Engine::Runtime::Get().FindObjectsOfType<GamesServiceScreen>().size(), 1u);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(Widgets::GetText(screen->m_TitleText), words.leaderboards);
    names = Names(*screen);
    ASSERT_EQ(names.size(), Engine::AllEnumValues<Leaderboard>().size());
    EXPECT_EQ(names.front(), "Gun Game Hard");
    // Stays false when the row is missing as well as when its score reads differently.
    bool scored = false;
    for (Engine::Transform* row : Menus::Kit::Find(screen->m_List, "Content")->GetTransform().Children())
        if (row->GetGameObject().ActiveSelf() && Widgets::GetText(row->GetGameObject().Find("Name")) == "Gun Game Hard")
            scored = Widgets::GetText(row->GetGameObject().Find("State")) == "12,345";
    EXPECT_TRUE(scored);
    Click(screen->m_CloseButton);
    EXPECT_FALSE(screen->IsOpen());
}
