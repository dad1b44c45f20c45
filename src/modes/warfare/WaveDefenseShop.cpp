/*
 * Shows a shop's offer on its sign and finds the shop that the local soldier can use. Each frame
 * the detector collects colliders on the "Shop" layer, picks the nearest active shop and hands it
 * to the wave-defence mode, which owns the HUD button. Mode() gives shops access to that same
 * running mode.
 */
#include "modes/warfare/WaveDefenseShop.h"

#include <cmath>
#include <limits>

#include "battle/GameModeBase.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "modes/warfare/WaveDefenseModeBase.h"
#include "modes/warfare/WeaponShopManager.h"

namespace Tarvex {

ENGINE_REGISTER(WaveDefenseShopBase, Engine::Component) {}
ENGINE_REGISTER(WaveDefenseShopDetector, Engine::Component) {
    c.Field("m_DetectRadius", &WaveDefenseShopDetector::m_DetectRadius);
}

// Null means either that no mode is running, which passes silently, or that another kind of mode
// runs. The static flag is shared by all shops, so the error is logged once in total, not once per
// shop.
WaveDefenseModeBase* WaveDefenseShopBase::Mode() const {
    GameModeBase* mode = GameModeBase::Instance();
    auto* wave = dynamic_cast<WaveDefenseModeBase*>(mode);
    if (mode && !wave) {
        static bool logged = false;
        if (!logged) Engine::Log::Error("WaveDefenseShop: the running mode is not a wave defence.");
        logged = true;
    }
    return wave;
}

void WaveDefenseShopBase::UpdateLabel() {
    if (!m_LabelLooked) {
        // Set before the search, so a stall without a "Label" child is searched just once and its
        // offer text is never built.
        m_LabelLooked = true;
        if (Engine::Transform* t = GetTransform().Find("Label")) m_Label = t->GetGameObject().GetComponent<Engine::UI::WorldText>();
    }
    if (!m_Label) return;
    const std::string text = GetShopText();
    if (m_Label->GetText() != text) m_Label->SetText(text);
}

void WaveDefenseShopDetector::Start() { m_DetectLayerMask = Engine::Layers::GetMask({"Shop"}); }

void WaveDefenseShopDetector::Update() {
    auto* mode = dynamic_cast<WaveDefenseModeBase*>(GameModeBase::Instance());
    if (!mode) return;
    const Engine::Vector3 me = GetTransform().Position();
    const Engine::Vector2 at{me.x + m_DetectOffset.x, me.y + m_DetectOffset.y};
    Engine::Physics2D::OverlapCircleAll(at, m_DetectRadius, m_DetectLayerMask, m_Found);
    // The nearest shop in reach, so the button never swaps between two.
    WaveDefenseShopBase* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (Engine::Collider2D* collider : m_Found) {
        if (!collider) continue;
        auto* shop = collider->GetGameObject().GetComponent<WaveDefenseShopBase>();
        if (!shop || !shop->Enabled() || !collider->GetGameObject().ActiveInHierarchy()) continue;
        const Engine::Vector3 p = shop->GetTransform().Position();
        const float d = std::hypot(p.x - at.x, p.y - at.y);
        // Distance goes to the shop's position, not its collider's edge: from (3, 1), a shop at
        // (2.7, 1) beats one at (3.4, 1). On a tie the first one found stays.
        if (d < bestD) bestD = d, best = shop;
    }
    if (best) {
        mode->ShowInteractionShop(*best);
        return;
    }
    mode->HideInteractionShop();
    // Close() plays the cancel sound, so without the Opened() test it would sound on every frame
    // away from a shop.
    if (WeaponShopManager* panel = WeaponShopManager::Instance(); panel && panel->Opened()) panel->Close();
}

}  // namespace Tarvex
