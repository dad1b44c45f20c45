#pragma once
#include "engine/net/Network.h"
#include "support/RuntimeTest.h"

namespace NetTest {

// The runtime fixture with the network client reset before and after each test.
class NetworkTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::Network::Reset();
    }
    void TearDown() override {
        Engine::Network::Reset();
        RuntimeTest::TearDown();
    }
};

} // namespace NetTest
