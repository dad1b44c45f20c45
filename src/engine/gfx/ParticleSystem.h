#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/gfx/Renderer2D.h"

namespace Engine::Gfx {

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};
void from_json(const Json& j, ParticleBurst& burst);

// Sparks, smoke, blood and muzzle flashes: particles from a fixed pool,
// emitted in bursts and continuously, simulated in game time (a paused game
// freezes them) and drawn as tinted quads of a sprite (a soft disc by
// default). Ranges are (min, max) pairs picked uniformly per particle.
class ParticleSystem : public Renderer2D {
    ENGINE_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1;
        float size = 0.1f;
        float rotation = 0, spin = 0;
    };

    void Awake() override;
    void Update() override;
    void Draw(const Camera& camera) override;

    // Restarts the cycle: emission time, bursts, continuous emission.
    void Play();
    // Stops emitting; live particles run out unless cleared. "Stop" and
    // "Play" can also be called by name (pooled effects restart that way).
    void Stop() { Stop(false); }
    void Stop(bool clear);
    void Clear();
    // Emits now, regardless of playing (up to the pool size).
    void Emit(int count);
    // Advances the simulation (Update calls it with the frame's game delta).
    void Simulate(float dt);

    bool IsPlaying() const { return m_Playing; }
    // Playing or particles still alive.
    bool IsAlive() const { return m_Playing || m_Count > 0; }
    int ParticleCount() const { return m_Count; }
    const Particle& GetParticle(int index) const { return m_Pool[static_cast<std::size_t>(index)]; }

    bool m_PlayOnAwake = true;
    bool m_Looping = true;
    float m_Duration = 5;
    int m_MaxParticles = 200;
    float m_EmissionRate = 10;  // per second
    std::vector<ParticleBurst> m_Bursts;
    Vector2 m_Lifetime{1, 1};
    Vector2 m_Speed{1, 2};
    Vector2 m_Size{0.1f, 0.2f};
    float m_EndSize = 1;  // size factor at the end of life
    Vector2 m_Spin{0, 0};  // degrees per second
    bool m_RandomRotation = true;  // false: every particle starts upright (streaks of rain)
    Color m_StartColor{1, 1, 1, 1};
    Color m_EndColor{1, 1, 1, 0};
    float m_Direction = 90;  // degrees, 90 = up
    float m_Spread = 360;    // degrees around the direction
    float m_EmitRadius = 0;
    // When set, particles start anywhere in a box this size round the
    // object (weather across the whole view) instead of the radius.
    Vector2 m_EmitBox{0, 0};
    float m_Gravity = 0;     // world units per second squared, downwards
    float m_Drag = 0;        // fraction of speed lost per second
    bool m_WorldSpace = true;  // particles stay where emitted when the object moves
    std::string m_Sprite;      // empty: a soft disc
    // Draws from a generator of its own instead of the shared random
    // source: scenery (weather) that must not change what the shared
    // source hands the fight.
    bool m_OwnRandom = false;
    // Sizes, speeds and the emission area grow with the object's scale (a
    // blast effect sized by its blast's radius).
    bool m_ScaleWithTransform = false;

private:
    void EnsurePool();
    void Spawn();
    float Range(float lo, float hi);
    float Pick(Vector2 range);

    std::vector<Particle> m_Pool;
    int m_Count = 0;
    bool m_Playing = false;
    double m_Time = 0;
    double m_EmitCarry = 0;
    std::size_t m_NextBurst = 0;
    std::uint32_t m_RandomState = 0x9E3779B9u;
};

} // namespace Engine::Gfx
