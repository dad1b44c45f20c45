/*
 * Emits, moves and draws short-lived particles held in a pool of m_MaxParticles slots. The live
 * ones fill the first m_Count slots, and Spawn, Simulate and Draw rely on that packing. Play
 * resets the cycle, Update passes the frame's delta to Simulate, which ages live particles and
 * then emits what has fallen due, and Draw sends the survivors out as one batch of quads.
 */
#include "engine/gfx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/Draw2D.h"
#include "engine/gfx/Sprites.h"

namespace Engine::Gfx {

// Absent keys take the struct's own defaults, so an empty object means 10 particles at time 0.
void from_json(const Json& j, ParticleBurst& burst) {
    burst.time = j.value("time", 0.0f);
    burst.count = j.value("count", 10);
}

ENGINE_REGISTER(ParticleSystem, Renderer2D) {
    c.Field("m_PlayOnAwake", &ParticleSystem::m_PlayOnAwake);
    c.Field("m_Looping", &ParticleSystem::m_Looping);
    c.Field("m_Duration", &ParticleSystem::m_Duration);
    c.Field("m_MaxParticles", &ParticleSystem::m_MaxParticles);
    c.Field("m_EmissionRate", &ParticleSystem::m_EmissionRate);
    c.Field("m_Bursts", &ParticleSystem::m_Bursts);
    c.Field("m_Lifetime", &ParticleSystem::m_Lifetime);
    c.Field("m_Speed", &ParticleSystem::m_Speed);
    c.Field("m_Size", &ParticleSystem::m_Size);
    c.Field("m_EndSize", &ParticleSystem::m_EndSize);
    c.Field("m_Spin", &ParticleSystem::m_Spin);
    c.Field("m_StartColor", &ParticleSystem::m_StartColor);
    c.Field("m_EndColor", &ParticleSystem::m_EndColor);
    c.Field("m_Direction", &ParticleSystem::m_Direction);
    c.Field("m_Spread", &ParticleSystem::m_Spread);
    c.Field("m_EmitRadius", &ParticleSystem::m_EmitRadius);
    c.Field("m_EmitBox", &ParticleSystem::m_EmitBox);
    c.Field("m_OwnRandom", &ParticleSystem::m_OwnRandom);
    c.Field("m_RandomRotation", &ParticleSystem::m_RandomRotation);
    c.Field("m_ScaleWithTransform", &ParticleSystem::m_ScaleWithTransform);
    c.Field("m_Gravity", &ParticleSystem::m_Gravity);
    c.Field("m_Drag", &ParticleSystem::m_Drag);
    c.Field("m_WorldSpace", &ParticleSystem::m_WorldSpace);
    c.Field("m_Sprite", &ParticleSystem::m_Sprite);
    c.Method("Play", &ParticleSystem::Play);
    // Stop is overloaded, so the cast picks the version without arguments.
    c.Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop));
    c.Method("Clear", &ParticleSystem::Clear);
    c.Method("Emit", &ParticleSystem::Emit);
}

float ParticleSystem::Range(float lo, float hi) {
    if (!m_OwnRandom) return Random::Range(lo, hi);
    // xorshift32: enough for scenery, and its own stream.
    m_RandomState ^= m_RandomState << 13;
    m_RandomState ^= m_RandomState >> 17;
    m_RandomState ^= m_RandomState << 5;
    // The top 24 bits fit a float exactly and give a fraction from 0 to just under 1: state
    // 0x80000000 gives 0x800000 / 2^24 = 0.5, midway between lo and hi.
    return lo + (hi - lo) * static_cast<float>(m_RandomState >> 8) / static_cast<float>(1u << 24);
}

// Accepts the ends in either order. Equal ends draw no random number, so a fixed value does not
// advance the random sequence.
float ParticleSystem::Pick(Vector2 range) {
    const float lo = std::min(range.x, range.y), hi = std::max(range.x, range.y);
    return lo == hi ? lo : Range(lo, hi);
}

void ParticleSystem::Awake() {
    Renderer2D::Awake();
    // The seed varies with the creation index. The final | 1 keeps it non-zero, because xorshift
    // would stay at zero for good.
    m_RandomState = static_cast<std::uint32_t>(0x9E3779B9u ^ (CreationIndex() * 2654435761u)) | 1u;
    EnsurePool();
    if (m_PlayOnAwake) Play();
}

void ParticleSystem::EnsurePool() {
    const std::size_t size = static_cast<std::size_t>(std::max(m_MaxParticles, 0));
    if (m_Pool.size() != size) {
        m_Pool.resize(size);
        // Shrinking drops the particles in the highest slots; m_Count must not exceed the pool
        // size.
        m_Count = std::min(m_Count, static_cast<int>(size));
    }
}

void ParticleSystem::Play() {
    EnsurePool();
    m_Playing = true;
    m_Time = 0;
    m_EmitCarry = 0;
    m_NextBurst = 0;
    // Simulate walks the bursts with one index and stops at the first not yet due, so they must be
    // in time order.
    std::sort(m_Bursts.begin(), m_Bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
    m_Playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { m_Count = 0; }

void ParticleSystem::Spawn() {
    // A full pool drops the new particle and leaves the live ones alone.
    if (m_Count >= static_cast<int>(m_Pool.size())) return;
    Particle& p = m_Pool[static_cast<std::size_t>(m_Count++)];
    // The spread is centred on the direction: direction 90 with spread 60 gives angles from 60 to
    // 120 degrees.
    const float angle = (m_Direction + (m_Spread >= 360 ? Range(0.0f, 360.0f)
                                                         : Range(-m_Spread * 0.5f, m_Spread * 0.5f))) *
                        Deg2Rad;
    const Vector2 dir{std::cos(angle), std::sin(angle)};
    Vector2 offset{};
    if (m_EmitBox.x > 0 || m_EmitBox.y > 0) {
        offset = {Range(-0.5f, 0.5f) * m_EmitBox.x, Range(-0.5f, 0.5f) * m_EmitBox.y};
    } else if (m_EmitRadius > 0) {
        // The square root spreads particles evenly over the disc: the inner half of the radius
        // holds a quarter of the area, and a draw of 0.25 gives exactly half the radius.
        const float a = Range(0.0f, 360.0f) * Deg2Rad, r = m_EmitRadius * std::sqrt(Range(0.0f, 1.0f));
        offset = {std::cos(a) * r, std::sin(a) * r};
    }
    // Only the x scale counts, and its absolute value keeps sizes positive on a mirrored object.
    const float scale = m_ScaleWithTransform ? std::fabs(GetTransform().LossyScale().x) : 1.0f;
    p.position = (m_WorldSpace ? GetTransform().Position().XY() : Vector2{}) + offset * scale;
    p.velocity = dir * (Pick(m_Speed) * scale);
    p.age = 0;
    // The lower bound keeps Draw from dividing by a zero lifetime.
    p.lifetime = std::max(Pick(m_Lifetime), 0.0001f);
    p.size = Pick(m_Size) * scale;
    p.rotation = m_RandomRotation ? Range(0.0f, 360.0f) : 0.0f;
    p.spin = Pick(m_Spin);
}

void ParticleSystem::Emit(int count) {
    EnsurePool();
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    EnsurePool();
    // Live particles age first; the ones born in this step start at age 0.
    const float keep = std::max(0.0f, 1.0f - m_Drag * dt);
    for (int i = 0; i < m_Count;) {
        Particle& p = m_Pool[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and i stays put so that the moved one is aged
            // in this step too.
            p = m_Pool[static_cast<std::size_t>(--m_Count)];
            continue;
        }
        p.velocity.y -= m_Gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
    if (!m_Playing) return;
    const double duration = std::max(m_Duration, 0.0001f);
    double from = m_Time, to = m_Time + dt;
    if (from >= duration) from = to = 0;  // the duration was shortened meanwhile
    // Bursts whose time falls in [from, to), cycle after cycle.
    while (true) {
        // A step may cross the end of a cycle. With duration 5, time 4.9 and dt 0.3, the first
        // round covers 4.9 to 5 and the second 0 to 0.2.
        const double cycleEnd = std::min(to, duration);
        while (m_NextBurst < m_Bursts.size() && m_Bursts[m_NextBurst].time < cycleEnd) {
            Emit(m_Bursts[m_NextBurst].count);
            ++m_NextBurst;
        }
        m_EmitCarry += m_EmissionRate * (cycleEnd - from);
        // Fractions carry over between steps: rate 10 over 0.25 s makes 2.5, so 2 are emitted and
        // 0.5 stays. The tiny addition lets a sum that rounding left just short of a whole number
        // count as whole.
        const int whole = static_cast<int>(std::floor(m_EmitCarry + 1e-9));
        if (whole > 0) {
            Emit(whole);
            m_EmitCarry -= whole;
        }
        if (to < duration) break;
        if (!m_Looping) {
            m_Playing = false;
            to = duration;
            break;
        }
        to -= duration;
        from = 0;
        m_NextBurst = 0;
        // When a step ends exactly on the cycle's end, the new cycle starts with the next step,
        // including a burst at time 0.
        if (to <= 0) break;
    }
    m_Time = to;
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Draw(const Camera& camera) {
    if (m_Count == 0) return;
    const Sprite* sprite = m_Sprite.empty() ? nullptr : Sprites::Get(m_Sprite);
    if (!sprite) sprite = &GetBuiltinSprite(BuiltinSprite::SoftCircle);
    const Vector2 base = m_WorldSpace ? Vector2{} : GetTransform().Position().XY();
    const float k = camera.PixelsPerUnit();
    std::vector<Vector2> corners;
    std::vector<Color> colors;
    corners.reserve(static_cast<std::size_t>(m_Count) * 4);
    colors.reserve(static_cast<std::size_t>(m_Count));
    for (int i = 0; i < m_Count; ++i) {
        const Particle& p = m_Pool[static_cast<std::size_t>(i)];
        const float t = p.age / p.lifetime;
        // Half the side in pixels: size 0.2, end factor 0.5, t = 0.5 and 100 pixels per unit give
        // 0.2 * 0.75 * 0.5 * 100 = 7.5.
        const float half = p.size * (1.0f + (m_EndSize - 1.0f) * t) * 0.5f * k;
        const Vector2 centre = camera.WorldToScreen(base + p.position);
        // Negated because screen y runs downwards. At rotation 0, s is 0 and the corners go
        // clockwise from the top left.
        const float r = -p.rotation * Deg2Rad, c = std::cos(r) * half, s = std::sin(r) * half;
        // Corners of a square turned by the particle's rotation (screen y down).
        corners.push_back(centre + Vector2{-c + s, -s - c});
        corners.push_back(centre + Vector2{c + s, s - c});
        corners.push_back(centre + Vector2{c - s, s + c});
        corners.push_back(centre + Vector2{-c - s, -s + c});
        colors.push_back(Mix(m_StartColor, m_EndColor, t));
    }
    Draw::SpriteQuads(*sprite, corners, colors);
}

} // namespace Engine::Gfx
