#pragma once
#include "engine/net/WebClient.h"
#include "menus/MenuTestSupport.h"
#include "support/HttpStandIn.h"

namespace TestSupport {

// The menus with the web service pointed at a local stand-in server.
class WebMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(Engine::WebClient::SetBaseUrl(m_Server.BaseUrl()));
    }
    void TearDown() override {
        Engine::WebClient::Reset();
        Engine::WebClient::ClearBaseUrl();
        MenuTest::TearDown();
    }
    // Steps frames of dt, each after waiting a little for the web client,
    // while busy holds (2000 frames at the most).
    template <class Busy>
    static void StepWhileBusy(Busy&& busy, float dt = 0.02f) {
        for (int i = 0; i < 2000 && busy(); ++i) {
            Engine::WebClient::WaitForActivity(5);
            Step(1, dt);
        }
    }

    HttpStandIn m_Server;
};

} // namespace TestSupport
