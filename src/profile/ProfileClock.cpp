/*
 * Keeps one replaceable time source for the process: Now calls it when set and otherwise asks the
 * engine's clock, and NextMidnight builds on Now.
 */
#include "profile/ProfileClock.h"

namespace Tarvex {

namespace {
std::function<Engine::DateTime()>& Source() {
    static std::function<Engine::DateTime()> source;
    return source;
}
} // namespace

Engine::DateTime ProfileClock::Now() {
    auto& source = Source();
    return source ? source() : Engine::DateTime::Now();
}

void ProfileClock::Set(std::function<Engine::DateTime()> now) { Source() = std::move(now); }

Engine::DateTime ProfileClock::NextMidnight() { return Now().AddDays(1).Date(); }

} // namespace Tarvex
