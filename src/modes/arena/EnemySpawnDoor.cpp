/*
 * Drives a spawn door's red glow and its sliding panel. The glow is a switch the caller sets and
 * clears, while an opening is a coroutine that raises the panel, waits and lowers it to local
 * height 0. Neither part changes the other's state.
 */
#include "modes/arena/EnemySpawnDoor.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tarvex {

ENGINE_REGISTER(EnemySpawnDoor, Engine::Component) {
    c.Field("m_Glow", &EnemySpawnDoor::m_Glow);
    c.Field("m_Panel", &EnemySpawnDoor::m_Panel);
    c.Field("m_OpenHeight", &EnemySpawnDoor::m_OpenHeight);
    c.Field("m_OpenSeconds", &EnemySpawnDoor::m_OpenSeconds);
    c.Field("m_StayOpenSeconds", &EnemySpawnDoor::m_StayOpenSeconds);
}

void EnemySpawnDoor::ShowRedGlow() {
    m_Glowing = true;
    if (m_Glow) m_Glow->SetActive(true);
}

void EnemySpawnDoor::HideRedGlow() {
    m_Glowing = false;
    if (m_Glow) m_Glow->SetActive(false);
}

void EnemySpawnDoor::PlayOpenAnimation() {
    ++m_Openings;
    // Stopping the running slide first keeps two coroutines from moving the panel at once; the new
    // one starts from the panel's present height.
    StopRoutine(m_CoOpen);
    m_CoOpen = StartRoutine(CoOpen());
}

Engine::Routine EnemySpawnDoor::CoSlide(float from, float to) {
    // The lower limit avoids a division by zero when the duration is 0.
    const float seconds = std::max(m_OpenSeconds, 0.001f);
    for (float t = 0; t < seconds; t += Engine::Time::DeltaTime()) {
        if (!m_Panel) co_return;
        Engine::Vector3 p = m_Panel->GetTransform().LocalPosition();
        p.y = from + (to - from) * std::clamp(t / seconds, 0.0f, 1.0f);
        m_Panel->GetTransform().SetLocalPosition(p);
        co_await Engine::NextFrame{};
    }
    // The loop ends without reaching the exact target, so it is set here.
    if (!m_Panel) co_return;
    Engine::Vector3 p = m_Panel->GetTransform().LocalPosition();
    p.y = to;
    m_Panel->GetTransform().SetLocalPosition(p);
}

Engine::Routine EnemySpawnDoor::CoOpen() {
    if (!m_Panel) co_return;
    co_await CoSlide(m_Panel->GetTransform().LocalPosition().y, m_OpenHeight);
    co_await Engine::WaitForSeconds(m_StayOpenSeconds);
    co_await CoSlide(m_OpenHeight, 0);
}

}  // namespace Tarvex
