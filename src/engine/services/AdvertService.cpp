/*
 * Plays one advert at a time as a countdown kept in a single State shared by all the calls. Show
 * starts it once IsReady agrees, which needs a non-empty game id from Initialize first, and
 * registers Tick to count down in the input phase. Tick and Close both end the advert through
 * Finish, which posts the result to the answer queue rather than calling back at once.
 */
#include "engine/services/AdvertService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/AnswerQueue.h"

namespace Engine {

namespace {

struct State {
    AdvertService::Settings settings;
    bool initialized = false;
    bool failing = false;
    bool showing = false;
    float left = 0;
    std::function<void(AdvertResult)> done;
    int ticker = 0;
    int panels = 0;
    AnswerQueue answers;
};

State& S() {
    static State state;
    return state;
}

void Finish(AdvertResult result) {
    auto& s = S();
    // The state is cleared before the answer is posted, so the callback can start another advert
    // with Show.
    s.showing = false;
    auto done = std::move(s.done);
    s.done = nullptr;
    if (s.ticker) Runtime::Get().RemovePhaseHandler(s.ticker);
    s.ticker = 0;
    s.answers.Post([done = std::move(done), result] {
        if (done) done(result);
    });
}

void Tick() {
    auto& s = S();
    if (!s.showing) return;
    // Adverts count real time: they run while the game is paused.
    s.left = std::max(0.0f, s.left - Time::UnscaledDeltaTime());
    if (s.left <= 0 && s.settings.CloseWhenDone && s.panels == 0) Finish(AdvertResult::Finished);
}

} // namespace

void AdvertService::Configure(Settings settings) { S().settings = settings; }
const AdvertService::Settings& AdvertService::Config() { return S().settings; }

void AdvertService::Initialize(const std::string& gameId) {
    S().initialized = !gameId.empty();
}

bool AdvertService::IsReady(const std::string& placementId) {
    const auto& s = S();
    return s.settings.Available && s.initialized && !placementId.empty() && !s.showing;
}

void AdvertService::Show(const std::string& placementId, std::function<void(AdvertResult)> done) {
    auto& s = S();
    if (!IsReady(placementId)) {
        s.answers.Post([done = std::move(done)] {
            if (done) done(AdvertResult::Failed);
        });
        return;
    }
    s.showing = true;
    s.left = s.settings.CountdownSeconds;
    s.done = std::move(done);
    // The advert counts as showing before it fails, so Finish finds the callback and hands it
    // Failed.
    if (s.failing) {
        Finish(AdvertResult::Failed);
        return;
    }
    auto& runtime = Runtime::Get();
    // A runtime reset drops handlers, so a kept id is checked before it is reused.
    if (s.ticker == 0 || !runtime.HasPhaseHandler(s.ticker)) s.ticker = runtime.AddPhaseHandler(FramePhase::Input, Tick);
}

bool AdvertService::IsShowing() { return S().showing; }
float AdvertService::SecondsLeft() { return S().showing ? S().left : 0.0f; }

void AdvertService::Close() {
    auto& s = S();
    if (!s.showing) return;
    // Tick clamps the time at zero, so a countdown that ran out gives Finished; with 0.5 seconds
    // left it is Skipped.
    Finish(s.left <= 0 ? AdvertResult::Finished : AdvertResult::Skipped);
}

void AdvertService::AttachPanel() { ++S().panels; }

void AdvertService::DetachPanel() {
    auto& s = S();
    if (s.panels > 0) --s.panels;
}

bool AdvertService::HasPanel() { return S().panels > 0; }

void AdvertService::SetFailing(bool failing) { S().failing = failing; }

// Drops a running advert without an answer: its callback is released and queued results never run.
void AdvertService::Reset() {
    auto& s = S();
    if (s.ticker) Runtime::Get().RemovePhaseHandler(s.ticker);
    s.ticker = 0;
    s.showing = false;
    s.done = nullptr;
    s.failing = false;
    s.left = 0;
    s.panels = 0;
    s.answers.Clear();
}

} // namespace Engine
