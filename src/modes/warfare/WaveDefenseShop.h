#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {
class Collider2D;
namespace UI {
class WorldText;
}
}  // namespace Engine

namespace Tarvex {

class WaveDefenseModeBase;
class WaveDefenseShopBase;

using WaveDefenseShopEvent = Engine::Event<WaveDefenseShopBase&>;

// A shop on the wave-defence field: its price in DP, whether it sells now
// (and why not), the label of the HUD shop button and the purchase itself,
// carried out after the mode has taken the price. OnInteracted is raised
// after every purchase carried out on this device.
class WaveDefenseShopBase : public Engine::Component {
    ENGINE_COMPONENT(WaveDefenseShopBase)
public:
    virtual void Interact() = 0;
    // Sells, unless a shop says why not (the reason).
    virtual bool CanInteract(std::string& reason) {
        reason.clear();
        return true;
    }
    virtual std::string GetShopText() = 0;
    // The sign over the stall follows its offer.
    void Update() override { UpdateLabel(); }

    int Cost() const { return m_Cost; }
    void SetCost(int cost) { m_Cost = cost; }
    WaveDefenseShopEvent& OnInteracted() { return m_OnInteracted; }
    // Purchases carried out here.
    int Sold() const { return m_Sold; }
    void CountSold() {
        ++m_Sold;
        m_OnInteracted.Invoke(*this);
    }

protected:
    // The running mode; logs once when it is not a wave defence.
    WaveDefenseModeBase* Mode() const;
    // The sign over a stall (a child "Label"), kept to the offer.
    void UpdateLabel();

    int m_Cost = 0;
    int m_Sold = 0;
    WaveDefenseShopEvent m_OnInteracted;
    Engine::UI::WorldText* m_Label = nullptr;
    bool m_LabelLooked = false;
};

// On the local soldier: finds the shop nearest the soldier's chest among
// the "Shop" colliders in reach and offers it on the HUD; with none, hides
// the button and closes the weapon panel.
class WaveDefenseShopDetector : public Engine::Component {
    ENGINE_COMPONENT(WaveDefenseShopDetector)
public:
    void Start() override;
    void Update() override;

    std::uint32_t m_DetectLayerMask = 0;
    float m_DetectRadius = 0.5f;
    Engine::Vector2 m_DetectOffset{0, 1};

private:
    std::vector<Engine::Collider2D*> m_Found;
};

}  // namespace Tarvex
