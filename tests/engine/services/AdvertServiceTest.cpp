#include <gtest/gtest.h>

#include <optional>

#include "engine/services/AdvertService.h"
#include "support/RuntimeTest.h"

using namespace Engine;

namespace {

class AdvertServiceTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        AdvertService::Reset();
        AdvertService::Configure({true, 3.0f, false});
        AdvertService::Initialize("game");
    }
    void TearDown() override {
        AdvertService::Reset();
        RuntimeTest::TearDown();
    }
    std::optional<AdvertResult> m_Result;
    void Show() {
        AdvertService::Show("placement", [this](AdvertResult r) { m_Result = r; });
    }
};

} // namespace

TEST_F(AdvertServiceTest, CloseAfterTheCountdownFinishesAndBeforeItSkips) {
    Show();
    EXPECT_TRUE(AdvertService::IsShowing());
    EXPECT_FALSE(AdvertService::IsReady("placement"));  // one at a time
    Step(10, 0.1f);
    EXPECT_NEAR(AdvertService::SecondsLeft(), 2.0f, 0.05f);
    AdvertService::Close();
    EXPECT_FALSE(m_Result);  // answers on the next frame
    Step();
    EXPECT_EQ(m_Result, AdvertResult::Skipped);

    m_Result.reset();
    Show();
    Step(40, 0.1f);
    EXPECT_EQ(AdvertService::SecondsLeft(), 0.0f);
    EXPECT_FALSE(m_Result);  // waits for the close button
    AdvertService::Close();
    Step();
    EXPECT_EQ(m_Result, AdvertResult::Finished);
}

TEST_F(AdvertServiceTest, CountsRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    AdvertService::Configure({true, 1.0f, true});
    Show();
    Step(15, 0.1f);
    EXPECT_EQ(m_Result, AdvertResult::Finished);
    Time::SetTimeScale(1);
}

TEST_F(AdvertServiceTest, NotReadyWhenSwitchedOffOrUninitialised) {
    AdvertService::Configure({false, 3.0f, false});
    EXPECT_FALSE(AdvertService::IsReady("placement"));
    Show();
    Step();
    EXPECT_EQ(m_Result, AdvertResult::Failed);
    AdvertService::Configure({true, 3.0f, false});
    EXPECT_FALSE(AdvertService::IsReady(""));
    AdvertService::SetFailing(true);
    m_Result.reset();
    Show();
    Step();
    EXPECT_EQ(m_Result, AdvertResult::Failed);
}

TEST_F(AdvertServiceTest, AnAttachedPanelKeepsTheAdvertUntilItsCloseButton) {
    AdvertService::Configure({true, 1.0f, true});
    AdvertService::AttachPanel();
    AdvertService::AttachPanel();
    Show();
    Step(15, 0.1f);
    EXPECT_FALSE(m_Result);  // someone can press close
    AdvertService::DetachPanel();
    Step(2, 0.1f);
    EXPECT_FALSE(m_Result);  // one panel is still there
    AdvertService::DetachPanel();
    AdvertService::DetachPanel();  // an extra detach is harmless
    EXPECT_FALSE(AdvertService::HasPanel());
    Step(2, 0.1f);
    EXPECT_EQ(m_Result, AdvertResult::Finished);
    AdvertService::AttachPanel();
    AdvertService::Reset();
    EXPECT_FALSE(AdvertService::HasPanel());
}
