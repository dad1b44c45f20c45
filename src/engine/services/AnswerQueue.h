#pragma once
#include <functional>
#include <vector>

namespace Engine {

// Answers of the platform services, run on the main thread in the network
// phase of the next frame. An answer queued while answers run waits for the
// frame after.
class AnswerQueue {
public:
    void Post(std::function<void()> answer);
    void DispatchNow();
    std::size_t Size() const { return m_Answers.size(); }
    void Clear() { m_Answers.clear(); }

private:
    void EnsureHandler();
    std::vector<std::function<void()>> m_Answers;
    int m_Handler = 0;
};

} // namespace Engine
