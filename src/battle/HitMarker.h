#pragma once
#include "engine/core/Math.h"
#include "engine/gfx/Renderer2D.h"

namespace Tarvex {

class Health;

// The mark that tells the soldier a shot of theirs landed: four short ticks
// round the unit that was hit, white on flesh, blue and square on armour
// (vehicles, obstacles and armoured units), red and larger on a kill, each
// with its own short clip. Made in the battle scene at the first hit and
// gone with it; drawn over the world, under the HUD.
class HitMarker : public Engine::Gfx::Renderer2D {
    ENGINE_COMPONENT(HitMarker)
public:
    enum class Kind { Flesh, Armour, Kill };

    void Awake() override;
    void OnDestroy() override;
    void Draw(const Engine::Gfx::Camera& camera) override;

    // The local soldier's shot dealt `damage` to `target`.
    static void ReportHit(Health& target, float damage);
    // The kind of mark a hit of `damage` on `target` shows.
    static Kind KindOf(Health& target, float damage);
    static void Show(Kind kind, Engine::Vector3 world);
    static HitMarker* Instance();

    Kind ShownKind() const { return m_Kind; }
    // Seconds of game time the mark still shows.
    float Remaining() const;
    int Count() const { return m_Count; }

    static constexpr float HitSeconds = 0.16f;
    static constexpr float KillSeconds = 0.34f;

private:
    Kind m_Kind = Kind::Flesh;
    Engine::Vector3 m_At{};
    double m_ShownAt = -1;
    int m_Count = 0;
};

}  // namespace Tarvex
