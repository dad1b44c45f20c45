/*
 * Carries a gate purchase through three stages: the buyer's device marks the payment as pending
 * and hides its copy, the host charges its account of that player and moves the spawn point, and a
 * remote call then takes the gate off the field. Two flags keep the stages apart: m_Hidden is this
 * device's view and can be undone by a refund, while m_Expanded marks the sale as final. A marker
 * in the scene waits for the pool manager, has the host make the gate with its price and spawn
 * points, and then destroys itself.
 */
#include "modes/warfare/WaveDefenseMapExpandShop.h"

#include <cmath>

#include "app/DependencyController.h"
#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "battle/Net.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/physics/Collider2D.h"
#include "modes/warfare/WaveDefenseModeBase.h"

namespace Tarvex {

ENGINE_REGISTER(WaveDefenseMapExpandShop, WaveDefenseShopBase) {
    using S = WaveDefenseMapExpandShop;
    c.Remote("DestroyExpandShopFromMaster", &S::DestroyExpandShopFromMaster, Engine::CallPolicy::Open);
    c.Remote("RemoveExpandShop", &S::RemoveExpandShop, Engine::CallPolicy::HostOnly);
}

ENGINE_REGISTER(WaveDefenseExpandShopCreator, Engine::Component) {
    using C = WaveDefenseExpandShopCreator;
    c.Field("Cost", &C::Cost);
    c.Field("SourceSpawnPoint", &C::SourceSpawnPoint);
    c.Field("NextSpawnPoint", &C::NextSpawnPoint);
    c.Field("LeftDirection", &C::LeftDirection);
}

namespace {
const I18N::LanguageSchemeWaveDefenseShop& Texts() { return I18N::LanguageManager::Data().waveDefenseShop; }
}  // namespace

void WaveDefenseMapExpandShop::Start() {
    m_Text = GetGameObject().GetComponentInChildren<Engine::UI::WorldText>(true);
    // The nearest locked area's shade, on the gate's side.
    const float x = GetTransform().Position().x;
    // Also the reach of the search: a shade 40 units away or more is ignored. With the gate at x
    // 20 and shades at 35 and 70, the first (15 away) is taken and the second (50 away) is not.
    float best = 40;
    if (Engine::GameObject* areas = Engine::Runtime::Get().FindObject("LockedAreas"))
        for (Engine::Transform* t : areas->GetTransform().Children()) {
            const float d = std::fabs(t->Position().x - x);
            if (d < best) best = d, m_Shade = Engine::Handle<Engine::GameObject>(&t->GetGameObject());
        }
}

void WaveDefenseMapExpandShop::Update() {
    if (!m_Text) return;
    // Rebuilt on each update because the price can still change through the stream; the text
    // object is touched only when the result differs.
    const std::string text = TextFormat::Format(Texts().areaLocked, {m_Cost}, "waveDefenseShop.areaLocked");
    if (m_Text->GetText() != text) m_Text->SetText(text);
}

// A hidden gate refuses with an empty reason. This keeps the same device from paying a second time
// while its first request is still open.
bool WaveDefenseMapExpandShop::CanInteract(std::string& reason) {
    reason.clear();
    return !m_Hidden;
}

std::string WaveDefenseMapExpandShop::GetShopText() {
    return TextFormat::Format("{0} ({1} DP)", {Texts().expand, m_Cost});
}

void WaveDefenseMapExpandShop::SetShown(bool shown) {
    m_Hidden = !shown;
    // The gate stays in the world (it is the host's to remove); only this
    // device stops seeing and offering it until the host answers.
    for (Engine::Transform* child : GetTransform().Children()) child->GetGameObject().SetActive(shown);
    // These colliders sit on the gate's own object, which stays active, so the loop over the
    // children does not reach them.
    for (Engine::Collider2D* collider : GetGameObject().GetComponents<Engine::Collider2D>()) collider->SetEnabled(shown);
    if (Engine::GameObject* shade = m_Shade.Get()) shade->SetActive(shown);
}

// InteractShop has already taken the cost from the shown points. Hiding and AddPendingPayment must
// come before the request: on the host the answer arrives inside the call, and a refusal there
// runs RefundDP, which accepts no more than is pending and shows the gate again. Hiding afterwards
// would undo that.
void WaveDefenseMapExpandShop::Interact() {
    WaveDefenseModeBase* mode = Mode();
    if (!mode) return;
    const int paid = m_Cost;
    SetShown(false);
    mode->AddPendingPayment(paid);
    if (Net::IsHost()) {
        DestroyExpandShopFromMaster(paid);
        return;
    }
    Net::Call(*this, "DestroyExpandShopFromMaster", Net::Target::Host, {std::int32_t{paid}});
}

// A refund can arrive after another player's purchase has opened the area; the gate then stays
// hidden.
void WaveDefenseMapExpandShop::ShowAgain() {
    if (!m_Expanded) SetShown(true);
}

void WaveDefenseMapExpandShop::DestroyExpandShopFromMaster(int paid) {
    WaveDefenseModeBase* mode = Mode();
    if (!Net::IsHost() || !mode) return;
    // One expansion per gate: a second buyer finds it gone and is refunded.
    const bool possible = !m_Expanded && m_SourceSpawnPoint && m_NextSpawnPoint;
    // The view id travels with a refusal, so that the refund can find this gate on the buyer's
    // device.
    if (!mode->ChargeAtHost(WaveDefenseModeBase::RequestActor(), paid, m_Cost, possible, Net::ViewId(GetGameObject())))
        return;
    m_Expanded = true;
    Engine::Vector3 p = m_NextSpawnPoint->Position();
    // With the next point at x 60, the spawn point goes to 45 for a gate to the left and to 75 for
    // one to the right.
    p.x += m_LeftDirection ? -m_NextPositionOffset : m_NextPositionOffset;
    m_SourceSpawnPoint->SetPosition(p);
    Engine::Log::Info(Engine::Str("WaveDefense: an area opened; enemies now come from x ", p.x, "."));
    Net::Call(*this, "RemoveExpandShop", Net::Target::All);
}

void WaveDefenseMapExpandShop::RemoveExpandShop() {
    // Gone from the field on every device; the object stays so that a late
    // buyer's request still reaches the host and is refunded.
    m_Expanded = true;
    SetShown(false);
}

void WaveDefenseMapExpandShop::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    // Only a change goes out from the host.
    if (Net::IsHost()) {
        // m_StreamedCost starts at -1, so even a price of 0 is sent once.
        if (m_StreamedCost == m_Cost) return;
        m_StreamedCost = m_Cost;
    }
    stream.Write(static_cast<std::int32_t>(m_Cost));
}

void WaveDefenseMapExpandShop::OnStreamRead(Engine::NetworkStreamReader& stream) {
    std::int32_t cost = 0;
    // A failed read or a price outside 0 to 100000 leaves the last good price in place.
    if (!stream.Read(cost) || cost < 0 || cost > 100000) {
        Engine::Log::Warning("WaveDefenseMapExpandShop: dropped a price out of range.");
        return;
    }
    m_Cost = cost;
}

// ---- marker ----

void WaveDefenseExpandShopCreator::Start() { StartRoutine(CoCreate()); }

Engine::Routine WaveDefenseExpandShopCreator::CoCreate() {
    if (Net::IsHost()) {
        co_await DependencyController::WaitUntilDependencyLoaded("InGamePoolManager");
        Engine::GameObject* go = Net::Instantiate("ShopExpand", GetTransform().Position(), Engine::Quaternion::Identity());
        auto* shop = go ? go->GetComponent<WaveDefenseMapExpandShop>() : nullptr;
        if (!shop) {
            Engine::Log::Error("WaveDefenseExpandShopCreator: the gate could not be made.");
        } else {
            shop->SetCost(Cost);
            // The spawn points and the direction are set on the host alone, which is where they
            // are used; the price is what the stream carries to the others.
            shop->m_SourceSpawnPoint = SourceSpawnPoint;
            shop->m_NextSpawnPoint = NextSpawnPoint;
            shop->m_LeftDirection = LeftDirection;
        }
    }
    // Reached on every device, host or not, and also when the gate could not be made.
    Engine::Destroy(&GetGameObject());
}

}  // namespace Tarvex
