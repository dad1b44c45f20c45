#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Prefs.h"
#include "menus/DataConflictResolutionView.h"
#include "menus/MenuTestSupport.h"
#include "menus/OptionsView.h"
#include "menus/TopBarView.h"
#include "profile/EncipheredFile.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

using namespace Tarvex;

namespace {
class CloudCheck : public TestSupport::MenuTest {
protected:
    View::OptionsView* OpenSignedOut() {
        Engine::Prefs::SetInt("LanguageSelected", 1);
        Boot();
        // The start-up signed in and put this profile in the cloud slot.
        SocialManager::SignOut();
        Step(2, 0.05f);
        Click(View::TopBarView::Instance()->m_OptionsButton);
        auto* options = Current<View::OptionsView>();
        if (options) options->ShowTab(View::OptionsView::OptionType::GameData);
        return options;
    }
    void SignIn(View::OptionsView* options) {
        Click(options->m_SocialAuthenticationButton);
        Step(10, 0.05f);
    }
};
} // namespace

// An unbound profile (a new install whose start could not sign in) is bound
// and uploaded without a question when the account has no copy; when it has
// one, the player chooses first and the copy stays as it was meanwhile.
TEST_F(CloudCheck, AnUnboundProfileReadsTheAccountsCopyBeforeUploading) {
    for (const bool accountHasCopy : {false, true}) {
        SCOPED_TRACE(accountHasCopy ? "the account has a copy" : "the account has none");
        Engine::Prefs::SetInt("LanguageSelected", 1);
        Boot();
        // The start-up signed in and put this profile in the slot: the
        // account's copy of hours of play stands there now, or nothing.
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(m_Root / "cloud", ec))
            if (f.path().filename().string().find(CloudDataManager::m_CloudSaveKey) != std::string::npos)
                std::filesystem::remove(f.path(), ec);
        if (accountHasCopy) {
            PlayerData played = PlayerDataManager::SavedData();
            played.cash = 987654;
            bool saved = false;
            CloudDataManager::Save(played, [&] { saved = true; });
            Step(4, 0.05f);
            ASSERT_TRUE(saved);
        }
        SocialManager::SignOut();
        Step(2, 0.05f);
        Click(View::TopBarView::Instance()->m_OptionsButton);
        auto* options = Current<View::OptionsView>();
        ASSERT_NE(options, nullptr);
        options->ShowTab(View::OptionsView::OptionType::GameData);
        PlayerDataManager::SavedData().LoginID.clear();
        PlayerDataManager::SavedData().cash = 50;
        SignIn(options);
        EXPECT_TRUE(SocialManager::Authenticated());
        EXPECT_EQ(PlayerDataManager::SavedData().LoginID, SocialManager::UserId());
        EXPECT_FALSE(View::Dialog::ConfirmActive());
        EXPECT_FALSE(options->m_Loading->ActiveSelf());
        auto* popup = View::ViewManager::Instance()->PopupView();
        EXPECT_EQ(popup && popup->ClassName() == "DataConflictResolutionView", accountHasCopy);
        int cloudCash = -1;
        CloudDataManager::Load([&](std::shared_ptr<PlayerData> cloud) { cloudCash = cloud ? cloud->cash : -2; });
        Step(6, 0.05f);
        EXPECT_EQ(cloudCash, accountHasCopy ? 987654 : 50);
        TearDown();
        SetUp();
    }
}

TEST_F(CloudCheck, AnotherAccountsCopyIsTakenOnlyOnYes) {
    View::OptionsView* options = OpenSignedOut();
    ASSERT_NE(options, nullptr);
    PlayerData& local = PlayerDataManager::SavedData();
    local.LoginID = "someone-else";
    local.cash = 777;
    PlayerDataManager::Save();
    SignIn(options);
    ASSERT_TRUE(View::Dialog::ConfirmActive() || (Step(4, 0.05f), View::Dialog::ConfirmActive()));
    // While the question is open nothing was written: the local profile stays.
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 777);
    AnswerConfirm(false);
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 777);
    EXPECT_EQ(PlayerDataManager::SavedData().LoginID, "someone-else");
    EXPECT_FALSE(SocialManager::Authenticated());

    SignIn(options);
    AnswerConfirm(true);
    EXPECT_EQ(PlayerDataManager::SavedData().LoginID, SocialManager::UserId());
    EXPECT_NE(PlayerDataManager::SavedData().cash, 777);
}

TEST_F(CloudCheck, TheSameAccountAlwaysAsksWhichCopyWins) {
    View::OptionsView* options = OpenSignedOut();
    ASSERT_NE(options, nullptr);
    PlayerDataManager::SavedData().cash = 4321;
    SignIn(options);
    auto* popup = dynamic_cast<View::DataConflictResolutionView*>(View::ViewManager::Instance()->PopupView());
    ASSERT_NE(popup, nullptr);
    View::ViewManager::HandleEscape();  // the back key never closes it
    EXPECT_EQ(View::ViewManager::Instance()->PopupView(), popup);
    Click(popup->m_UseCloudDataButton);
    AnswerConfirm(true);
    Step(10, 0.05f);
    EXPECT_EQ(View::ViewManager::Instance()->PopupView(), nullptr);
    EXPECT_NE(PlayerDataManager::SavedData().cash, 4321);  // the cloud copy won
}

// Keeping the local copy writes over the cloud one: that copy is kept aside
// first, and a slot that cannot be read is not written over at all.
TEST_F(CloudCheck, KeepingTheLocalCopyKeepsTheCloudOneAside) {
    View::OptionsView* options = OpenSignedOut();
    ASSERT_NE(options, nullptr);
    const int cloudCash = PlayerDataManager::SavedData().cash;  // as the start-up uploaded it
    PlayerDataManager::SavedData().cash = cloudCash + 4321;
    SignIn(options);
    auto* popup = dynamic_cast<View::DataConflictResolutionView*>(View::ViewManager::Instance()->PopupView());
    ASSERT_NE(popup, nullptr);

    // The slot cannot be read: nothing is uploaded and the player is told.
    Engine::GamesService::SetFailing(Engine::GamesService::Operation::ReadSlot, true);
    Click(popup->m_UseLocalDataButton);
    AnswerConfirm(true);
    Step(10, 0.05f);
    EXPECT_EQ(View::ViewManager::Instance()->PopupView(), popup);
    CloseAlert();
    EXPECT_TRUE(DataFiles("userdata.cloud-replaced-").empty());
    Engine::GamesService::SetFailing(Engine::GamesService::Operation::ReadSlot, false);
    CloudDataManager::ResetState();
    std::shared_ptr<PlayerData> inCloud;
    CloudDataManager::Load([&](std::shared_ptr<PlayerData> d) { inCloud = std::move(d); });
    Step(10, 0.05f);
    ASSERT_NE(inCloud, nullptr);
    EXPECT_EQ(inCloud->cash, cloudCash);

    Click(popup->m_UseLocalDataButton);
    AnswerConfirm(true);
    Step(10, 0.05f);
    EXPECT_EQ(View::ViewManager::Instance()->PopupView(), nullptr);
    const auto kept = DataFiles("userdata.cloud-replaced-");
    ASSERT_EQ(kept.size(), 1u);
    const auto aside = EncipheredFile::Load<PlayerData>(kept[0], "Profile", PlayerData::FromJsonText);
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->cash, cloudCash);
    inCloud.reset();
    CloudDataManager::Load([&](std::shared_ptr<PlayerData> d) { inCloud = std::move(d); });
    Step(10, 0.05f);
    ASSERT_NE(inCloud, nullptr);
    EXPECT_EQ(inCloud->cash, cloudCash + 4321);
}
