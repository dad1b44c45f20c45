// Watches the living soldiers of the battle frame by frame and keeps the
// longest time two of one side stood as one (within half a body of each
// other, at one height): a group that spreads out never does for long.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"

namespace ModeTestSupport {

class StandApartWatch {
public:
    // One frame of dt seconds, for the soldiers of these sides.
    void Look(std::initializer_list<Tarvex::UnitTeam> teams, float dt) {
        std::map<Key, float> next;
        for (Tarvex::UnitTeam team : teams) {
            std::vector<Tarvex::HumanoidCharacterController*> living;
            if (auto* units = Tarvex::InGameUnitManager::Instance())
                for (Tarvex::BaseCharacterController* u : units->GetSpawnedUnits(team))
                    if (auto* h = dynamic_cast<Tarvex::HumanoidCharacterController*>(u))
                        if (h->Active() && h->GetGameObject().ActiveInHierarchy() && h->Health() &&
                            !h->Health()->Dead())
                            living.push_back(h);
            for (std::size_t i = 0; i < living.size(); ++i)
                for (std::size_t j = i + 1; j < living.size(); ++j) {
                    const Engine::Vector3 a = living[i]->GetTransform().Position();
                    const Engine::Vector3 b = living[j]->GetTransform().Position();
                    if (std::fabs(a.x - b.x) >= kHalfBody || std::fabs(a.y - b.y) > 1.0f) continue;
                    ++m_ClosePairFrames;
                    const Key key{static_cast<int>(team), Tarvex::Net::ViewId(living[i]->GetGameObject()),
                                  Tarvex::Net::ViewId(living[j]->GetGameObject())};
                    const auto was = m_Together.find(key);
                    const float t = (was != m_Together.end() ? was->second : 0) + dt;
                    next[key] = t;
                    if (t > m_Worst) {
                        m_Worst = t;
                        m_WorstPair = living[i]->GetGameObject().Name() + " " + std::to_string(std::get<1>(key)) +
                                      " and " + living[j]->GetGameObject().Name() + " " +
                                      std::to_string(std::get<2>(key)) + " at x " + std::to_string(a.x) + " y " +
                                      std::to_string(a.y);
                    }
                }
        }
        m_Together = std::move(next);
    }
    // The longest time two stood as one, in seconds.
    float Worst() const { return m_Worst; }
    std::string Describe() const {
        return "soldiers " + m_WorstPair + " stood as one for " + std::to_string(m_Worst) + " s (" +
               std::to_string(m_ClosePairFrames) + " close pair frames)";
    }

private:
    static constexpr float kHalfBody = 0.5f * Tarvex::HumanoidCharacterController::BodyWidth;
    using Key = std::tuple<int, int, int>;
    std::map<Key, float> m_Together;
    float m_Worst = 0;
    std::string m_WorstPair;
    int m_ClosePairFrames = 0;
};

}  // namespace ModeTestSupport
