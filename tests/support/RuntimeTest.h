/*
 * Gives each test a reset engine and a record of what it logged at warning level or above. SetUp
 * and TearDown both run Clean, so nothing it resets passes from one test to the next, and Step
 * then drives the runtime by hand with a fixed time step.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace TestSupport {

// A fresh runtime per test, stepped frame by frame in simulated time.
class RuntimeTest : public ::testing::Test {
public:
    static void Clean() {
        Engine::Runtime::Get().Reset();
        Engine::SceneManager::Reset();
        Engine::Templates::ClearCache();
        Engine::Time::Reset();
        // Set after Time::Reset, so that the reset cannot undo it.
        Engine::Time::State().simulatedRealtime = true;
        Engine::Time::State().simulatedReal = 0;
    }

protected:
    void SetUp() override {
        Clean();
        m_Sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) m_Logged.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does. Removed ahead
        // of Clean, it also records nothing the reset logs.
        Engine::Log::RemoveSink(m_Sink);
        Clean();
    }
    // Runs n frames of dt seconds each.
    static void Step(int n = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Engine::Runtime::Get().Frame(dt);
    }
    bool Logged(const std::string& part) const {
        for (auto& l : m_Logged)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> m_Logged;

private:
    int m_Sink = 0;
};

} // namespace TestSupport
