/*
 * Marks a landed shot with four fading ticks and a sound. ReportHit drops hits that do not count,
 * KindOf picks the kind, and Show stores kind, place and time in one shared marker, so a newer hit
 * replaces the mark before it. Draw derives everything from the game time passed since then, so
 * nothing has to switch the mark off.
 */
#include "battle/HitMarker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/audio/AudioManager.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Draw2D.h"

namespace Tarvex {

ENGINE_REGISTER(HitMarker, Engine::Gfx::Renderer2D) {}

namespace {
Engine::Handle<HitMarker> g_Instance;

// The clips of a kind in turn (never the shared random source, which the fight uses).
void PlayClip(HitMarker::Kind kind) {
    // One counter serves all kinds and the names end in 1, 2, 3 and then 1 again. A clip that is
    // missing is passed over in silence, but its turn is still used up.
    static int turn = 0;
    const char* base = kind == HitMarker::Kind::Kill ? "KillMarkerSound" : kind == HitMarker::Kind::Armour ? "HitMarkerArmourSound" : "HitMarkerSound";
    const std::string name = base + std::to_string(turn++ % 3 + 1);
    if (Engine::Audio::ClipLibrary::Has(name)) AudioManager::PlaySoundOneShot(Engine::Audio::ClipLibrary::Get(name));
}
}  // namespace

void HitMarker::Awake() {
    Renderer2D::Awake();
    m_SortingLayer = 20;
    g_Instance = this;
}

void HitMarker::OnDestroy() {
    // The handle is cleared only if it still names this marker, so an older one going away does
    // not drop its successor.
    if (g_Instance.Get() == this) g_Instance.Reset();
}

HitMarker* HitMarker::Instance() { return g_Instance.Get(); }

HitMarker::Kind HitMarker::KindOf(Health& target, float damage) {
    Health& root = target.GetRootHealth();
    // Tested before armour, so a deadly hit on a vehicle shows as a kill. Damage equal to what is
    // left is enough: 60 health and 20 over it fall to 80. The comparison needs the health as it
    // was before this damage is taken off.
    if (damage >= root.Value() + root.OverValue() && !root.Dead()) return Kind::Kill;
    const Armor* armour = root.Armor();
    if (root.HealthType() != HealthType::Organic || (armour && armour->Value() > 0)) return Kind::Armour;
    return Kind::Flesh;
}

void HitMarker::ReportHit(Health& target, float damage) {
    // Written as a negation so that a damage that is not a number is dropped too.
    if (!(damage > 0) || target.GetRootHealth().Dead()) return;
    Show(KindOf(target, damage), target.GetRootHealth().GetTransform().Position() + Engine::Vector3{0, 1.1f, 0});
}

void HitMarker::Show(Kind kind, Engine::Vector3 world) {
    HitMarker* marker = Instance();
    if (!marker) marker = Engine::CreateObject("HitMarker")->AddComponent<HitMarker>();
    // A kill's mark is not cut short by the next plain hit.
    if (marker->m_Kind == Kind::Kill && marker->Remaining() > 0 && kind != Kind::Kill) return;
    marker->m_Kind = kind;
    marker->m_At = world;
    // A repeated hit restarts the time, so steady fire keeps the mark on screen.
    marker->m_ShownAt = Engine::Time::GameTime();
    ++marker->m_Count;
    PlayClip(kind);
}

float HitMarker::Remaining() const {
    // A negative time means that nothing has been shown yet.
    if (m_ShownAt < 0) return 0;
    const float total = m_Kind == Kind::Kill ? KillSeconds : HitSeconds;
    return std::max(0.0f, total - static_cast<float>(Engine::Time::GameTime() - m_ShownAt));
}

void HitMarker::Draw(const Engine::Gfx::Camera& camera) {
    const float left = Remaining();
    if (left <= 0) return;
    const float total = m_Kind == Kind::Kill ? KillSeconds : HitSeconds;
    const float t = 1 - left / total;  // 0 at the hit
    const bool kill = m_Kind == Kind::Kill, armour = m_Kind == Kind::Armour;
    const Engine::Color colour = kill ? Engine::Color{1, 0.2f, 0.15f, 1} : armour ? Engine::Color{0.55f, 0.82f, 1, 1} : Engine::Color{1, 1, 1, 1};
    const Engine::Vector2 c = camera.WorldToScreen(m_At);
    // The ticks spring out a little as they fade.
    const float inner = (kill ? 14.0f : 10.0f) + 6 * t, length = kill ? 16.0f : 11.0f, width = kill ? 4.5f : 3.0f;
    // Fades slowly at first and quickly at the end: halfway through, the alpha is still 0.75.
    const float alpha = 1 - t * t;
    for (int i = 0; i < 4; ++i) {
        // Diagonal ticks on flesh and kills; straight ones (a square) on armour.
        const float a = (armour ? 0.0f : 45.0f) + 90.0f * i;
        const float r = a * 3.14159265f / 180;
        // d points outwards along the tick and n lies across it; the corners of both quads are
        // built from these two.
        const Engine::Vector2 d{std::cos(r), std::sin(r)}, n{-d.y, d.x};
        const Engine::Vector2 p0 = c + d * inner, p1 = c + d * (inner + length);
        // The shadow reaches 1.5 beyond the tick on every side, so a plain tick of 11 by 3 lies on
        // one of 14 by 6. It is drawn first to stay underneath.
        const float sw = width * 0.5f + 1.5f;
        const Engine::Vector2 s0 = p0 - d * 1.5f, s1 = p1 + d * 1.5f;
        const Engine::Vector2 shadow[4] = {s0 - n * sw, s1 - n * sw, s1 + n * sw, s0 + n * sw};
        Engine::Gfx::Draw::Quad(shadow, Engine::Color{0, 0, 0, 0.55f * alpha});
        const Engine::Vector2 q[4] = {p0 - n * (width * 0.5f), p1 - n * (width * 0.5f), p1 + n * (width * 0.5f), p0 + n * (width * 0.5f)};
        Engine::Gfx::Draw::Quad(q, Engine::Color{colour.r, colour.g, colour.b, alpha});
    }
}

}  // namespace Tarvex
