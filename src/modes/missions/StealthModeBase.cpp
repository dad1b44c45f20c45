#include "modes/missions/StealthModeBase.h"

#include "battle/Net.h"
#include "battle/Interactables.h"
#include "battle/StealthDetector.h"

namespace Tarvex {

ENGINE_REGISTER(StealthModeBase, GameModeBase) {
    c.Remote("SwitchStealthToLoud", &StealthModeBase::SwitchStealthToLoud, Engine::CallPolicy::HostOnly);
}

void StealthModeBase::SwitchStealthToLoud() {
    if (m_StealthStatus == Tarvex::StealthStatus::Loud) return;
    if (Net::IsHost()) Net::Call(*this, "SwitchStealthToLoud", Net::Target::Others);
    m_StealthStatus = Tarvex::StealthStatus::Loud;
    if (m_HidingSpot) m_HidingSpot->ShowHideIndicator();
    m_HidingSpot = nullptr;
    ++m_LoudCount;
    if (Net::IsHost())
        for (StealthDetector* d : m_StealthEnemies)
            if (d) d->Detect();
    OnLoud();
}

void StealthModeBase::Hide(Hidable& spot) {
    if (m_StealthStatus == Tarvex::StealthStatus::Loud) return;
    m_HidingSpot = &spot;
    spot.ShowExitIndicator();
}

}  // namespace Tarvex
