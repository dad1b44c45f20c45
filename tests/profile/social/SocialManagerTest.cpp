/*
 * Checks sign-in, achievements and leaderboard uploads against the local games service, including
 * refusals, a lost network and a service that is switched off. Answers can arrive some frames
 * after the call, so the tests count callbacks and run Settle before they look at the counts.
 * Where a test checks without Settle, the point is that the effect comes at once. The choice to
 * sign in automatically is stored, and much of the sign-in behaviour follows from whether an
 * outcome changes it.
 */
#include <gtest/gtest.h>

#include "app/ApplicationEventManager.h"
#include "profile/ProfileTestSupport.h"
#include "profile/social/AchievementManager.h"
#include "profile/social/LeaderboardManager.h"

using namespace Tarvex;
using Engine::GamesService;

namespace {

class Social : public TestSupport::ProfileTest {
protected:
    struct Counts {
        int ok = 0, failed = 0;
    };
    // The callbacks write to a local, so Settle has to run before it is returned. Both are
    // counted, so a test also notices an answer given twice.
    Counts SignInOnce() {
        Counts c;
        SocialManager::SignIn([&c] { ++c.ok; }, [&c] { ++c.failed; });
        Settle();
        return c;
    }
};

} // namespace

TEST_F(Social, FirstSignInCreatesTheAccountAndTheNextOneIsSilent) {
    auto first = SignInOnce();
    EXPECT_EQ(first.ok, 1);
    EXPECT_TRUE(SocialManager::LoggedIn());
    EXPECT_TRUE(SocialManager::Authenticated());
    // The first attempt goes through two stages: the silent sign-in finds no account, then the
    // prompt succeeds and turns automatic sign-in on.
    EXPECT_TRUE(Said("Authentication: False"));
    EXPECT_TRUE(Said("Prompt Login Success, set Auto Login to true."));
    const std::string id = SocialManager::UserId();
    EXPECT_EQ(id.size(), 16u);
    EXPECT_FALSE(SocialManager::GetUserEmail().empty());
    EXPECT_FALSE(Said(SocialManager::GetUserEmail()));  // never logged

    // Resetting both the service and the manager imitates a restart of the game. The same user id
    // must come back afterwards.
    GamesService::Reset();
    SocialManager::ResetForTests();
    // The text searched for below is also contained in the prompt's line from the first sign-in,
    // so the old lines have to go first.
    m_Lines.clear();
    auto second = SignInOnce();
    EXPECT_EQ(second.ok, 1);
    EXPECT_TRUE(Said("Login Success, set Auto Login to true."));
    EXPECT_EQ(SocialManager::UserId(), id);
}

TEST_F(Social, StoredRefusalSkipsTheServiceUntilReset) {
    SocialManager::SetAutoSignIn(false);
    int failed = 0;
    SocialManager::SignIn([] {}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);  // at once, no frame needed
    EXPECT_TRUE(Said("No AutoLogin Choosed. Skip Authentication."));
    // Nothing is pending, which shows that the service was not even asked.
    EXPECT_EQ(GamesService::PendingAnswers(), 0u);
    EXPECT_FALSE(SocialManager::LoggedIn());
    SocialManager::ResetAutoSignIn();
    EXPECT_EQ(SignInOnce().ok, 1);
}

TEST_F(Social, RefusedPromptStoresTheRefusalAndFailsOnce) {
    // Both stages are made to fail, because a failed silent sign-in alone would lead on to the
    // prompt, which could still succeed.
    GamesService::SetFailing(GamesService::Operation::SignIn, true);
    GamesService::SetFailing(GamesService::Operation::SignInInteractive, true);
    auto c = SignInOnce();
    EXPECT_EQ(c.failed, 1);
    EXPECT_EQ(c.ok, 0);
    // LoggedIn is true although nobody is signed in: it tells that the attempt is finished, while
    // Authenticated tells whether there is a user.
    EXPECT_TRUE(SocialManager::LoggedIn());
    EXPECT_FALSE(SocialManager::Authenticated());
    EXPECT_FALSE(SocialManager::GetAutoSignIn());
    EXPECT_TRUE(Said("Prompt Login Failed, set Auto Login to false."));
}

TEST_F(Social, NoNetworkFailsWithoutPromptingAndServiceOffFails) {
    GamesService::SetNetworkAccess(false);
    auto c = SignInOnce();
    EXPECT_EQ(c.failed, 1);
    EXPECT_TRUE(Said("Authentication Failed but no internet access. Try next time."));
    // A missing connection says nothing about the player's wish, so automatic sign-in stays on,
    // unlike after a refused prompt.
    EXPECT_TRUE(SocialManager::GetAutoSignIn());
    // The network comes back first, so the next failure can only be due to the service being off.
    GamesService::SetNetworkAccess(true);
    GamesService::Configure({m_Root / "cloud", false});
    EXPECT_EQ(SignInOnce().failed, 1);
    EXPECT_FALSE(SocialManager::Authenticated());
    EXPECT_TRUE(SocialManager::LoggedIn());
    // An unavailable service is no refusal: the next run signs in again.
    EXPECT_TRUE(SocialManager::GetAutoSignIn());
    GamesService::Configure({m_Root / "cloud", true});
    EXPECT_EQ(SignInOnce().ok, 1);
}

TEST_F(Social, SignOutForgetsTheUserAndTheAutomaticSignIn) {
    SignInOnce();
    SocialManager::SignOut();
    EXPECT_FALSE(SocialManager::Authenticated());
    EXPECT_EQ(SocialManager::GetUserEmail(), "");
    EXPECT_FALSE(SocialManager::GetAutoSignIn());
    // The service itself works here. The sign-in fails because signing out stored a refusal, which
    // holds until ResetAutoSignIn.
    EXPECT_EQ(SignInOnce().failed, 1);
}

TEST_F(Social, EmailPermissionIsAskedAndRemembered) {
    std::string failure;
    // The first request is made before anyone has signed in, so it must fail with a reason and not
    // ask for permission.
    SocialManager::RequestEmailPermission([] {}, [&](const std::string& why) { failure = why; });
    Settle();
    EXPECT_EQ(failure, "NotAuthenticated");
    SignInOnce();
    EXPECT_FALSE(SocialManager::HasEmailPermission());
    int granted = 0;
    SocialManager::RequestEmailPermission([&] { ++granted; }, {});
    Settle();
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(SocialManager::HasEmailPermission());
}

TEST_F(Social, UnlockRaisesTheEventAtOnceWhateverTheAnswer) {
    SignInOnce();
    std::vector<std::string> raised;
    ApplicationEventManager::OnAchievementUnlocked().AddListener([&](const std::string& n) { raised.push_back(n); });
    GamesService::SetFailing(GamesService::Operation::Achievement, true);
    int failed = 0;
    AchievementManager::Unlock(Achievement::BigBadaBoom, {}, [&] { ++failed; });
    // This is checked before Settle, so the event was raised within the call, before the service's
    // refusal was known.
    EXPECT_EQ(raised, std::vector<std::string>{"BigBadaBoom"});
    Settle();
    EXPECT_EQ(failed, 1);
    GamesService::SetFailing(GamesService::Operation::Achievement, false);
    int ok = 0;
    AchievementManager::Unlock(Achievement::LevelUp, [&] { ++ok; });
    Settle();
    EXPECT_EQ(ok, 1);
    // Progress is a percentage, so 100.0 is a full unlock.
    EXPECT_EQ(GamesService::AchievementProgress(AchievementManager::GetAchievementID(Achievement::LevelUp)), 100.0);
    // The listener refers to a local vector and the event outlives the test, so it has to be
    // removed before the vector is gone.
    ApplicationEventManager::OnAchievementUnlocked().RemoveAllListeners();
}

TEST_F(Social, UploadPostsTheScoreToItsBoard) {
    // The board's id is built from its number, 72 giving "tarvex.leaderboard.72", so renumbering a
    // board would send its scores elsewhere.
    EXPECT_EQ(static_cast<int>(Leaderboard::FrontLineHard), 72);
    EXPECT_EQ(static_cast<int>(Leaderboard::TotallyRandomMessNightmare), 194);
    SignInOnce();
    int ok = 0;
    LeaderboardManager::Upload(Leaderboard::FrontLineHard, 1234, [&] { ++ok; });
    Settle();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(GamesService::BestScore(LeaderboardManager::GetLeaderboardID(Leaderboard::FrontLineHard)), 1234);
    EXPECT_EQ(LeaderboardManager::GetLeaderboardID(Leaderboard::FrontLineHard), "tarvex.leaderboard.72");
}

TEST_F(Social, WithoutAUserOrWithABadValueTheFailureCallbackRuns) {
    std::vector<std::string> raised;
    ApplicationEventManager::OnAchievementUnlocked().AddListener([&](const std::string& n) { raised.push_back(n); });
    int failed = 0;
    AchievementManager::Unlock(Achievement::Tier1, [] {}, [&] { ++failed; });
    LeaderboardManager::Upload(Leaderboard::SiegeEasy, 5, [] {}, [&] { ++failed; });
    // Without a user both calls fail at once, so no Settle is needed. The event stays silent too,
    // whereas a signed-in unlock raises it even if the service then refuses.
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(raised.empty());
    SignInOnce();
    // The casts produce numbers that the enums do not define. With a user signed in, only the bad
    // value can cause these failures, which take the count from 2 to 4.
    AchievementManager::Unlock(static_cast<Achievement>(500), [] {}, [&] { ++failed; });
    LeaderboardManager::Upload(static_cast<Leaderboard>(5), 1, [] {}, [&] { ++failed; });
    EXPECT_EQ(failed, 4);
    EXPECT_TRUE(Logged("Invalid Achievement: 500"));
    EXPECT_TRUE(Logged("Invalid Leaderboard: 5"));
    ApplicationEventManager::OnAchievementUnlocked().RemoveAllListeners();
}
