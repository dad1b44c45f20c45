/*
 * Collects service answers and runs them in batches from a network-phase handler, which Post
 * registers when none is active.
 */
#include "engine/services/AnswerQueue.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

void AnswerQueue::Post(std::function<void()> answer) {
    m_Answers.push_back(std::move(answer));
    EnsureHandler();
}

void AnswerQueue::EnsureHandler() {
    auto& runtime = Runtime::Get();
    // The runtime drops its handlers when it is reset.
    if (m_Handler != 0 && runtime.HasPhaseHandler(m_Handler)) return;
    m_Handler = runtime.AddPhaseHandler(FramePhase::Network, [this] { DispatchNow(); });
}

void AnswerQueue::DispatchNow() {
    // Taking the batch out first lets an answer call Post without disturbing this loop.
    auto answers = std::move(m_Answers);
    m_Answers.clear();
    for (auto& answer : answers) {
        // A std::exception ends only its own answer; the later ones still run.
        try {
            answer();
        } catch (const std::exception& e) {
            Log::Error(Str("A service answer failed: ", e.what()));
        }
    }
}

} // namespace Engine
