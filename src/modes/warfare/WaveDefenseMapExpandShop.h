#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/NetworkStream.h"
#include "modes/warfare/WaveDefenseShop.h"

namespace Engine {
class Transform;
namespace UI {
class WorldText;
}
}

namespace Tarvex {

// The gate of a locked area: bought once, it moves one enemy spawn point
// 15 units beyond where the area begins and leaves the field on every device. The
// buyer pays and hides its copy; the host checks the price against the
// buyer's account, moves the point and removes the gate, or refunds the
// buyer, whose gate comes back.
class WaveDefenseMapExpandShop : public WaveDefenseShopBase, public Engine::INetworkObserved {
    ENGINE_COMPONENT(WaveDefenseMapExpandShop)
public:
    void Start() override;
    void Update() override;
    void Interact() override;
    bool CanInteract(std::string& reason) override;
    std::string GetShopText() override;
    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Remote calls: the buyer's request with the price paid (open: the host
    // checks it) and the host's removal.
    void DestroyExpandShopFromMaster(int paid);
    void RemoveExpandShop();
    // The buyer's copy again after a refund.
    void ShowAgain();
    bool Hidden() const { return m_Hidden; }
    bool Expanded() const { return m_Expanded; }

    static constexpr float m_NextPositionOffset = 15.0f;
    Engine::Transform* m_SourceSpawnPoint = nullptr;
    Engine::Transform* m_NextSpawnPoint = nullptr;
    bool m_LeftDirection = false;

private:
    void SetShown(bool shown);
    Engine::UI::WorldText* m_Text = nullptr;
    // The shade over the locked area behind this gate (scene object under
    // "LockedAreas"), lifted when the area opens.
    Engine::Handle<Engine::GameObject> m_Shade;
    bool m_Hidden = false;
    bool m_Expanded = false;
    int m_StreamedCost = -1;
};

// The scene marker of a locked area's gate: the host makes the gate here.
class WaveDefenseExpandShopCreator : public Engine::Component {
    ENGINE_COMPONENT(WaveDefenseExpandShopCreator)
public:
    void Start() override;
    int Cost = 50;
    Engine::Transform* SourceSpawnPoint = nullptr;
    Engine::Transform* NextSpawnPoint = nullptr;
    bool LeftDirection = false;

private:
    Engine::Routine CoCreate();
};

}  // namespace Tarvex
