/*
 * Plays overlapping sounds through a ring of voices and scales loudness by distance to the
 * listener. The pool creates its voices at start and hands them to a fade component on the same
 * object, which from then on sets their volume in its own update. The fades share one static
 * listener handle, so a search by one of them serves the rest.
 */
#include "app/audio/PooledAudioSource.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Tarvex {

using Engine::Audio::AudioSource;

namespace {
constexpr std::int64_t ListenerSearchFrames = 15;
}

Engine::Handle<Engine::GameObject> DistanceAudioFade::m_AudioListener;

ENGINE_REGISTER(DistanceAudioFade, Engine::Component) {
    c.Field("m_MinDistance", &DistanceAudioFade::m_MinDistance);
    c.Field("m_MaxDistance", &DistanceAudioFade::m_MaxDistance);
}

ENGINE_REGISTER(PooledAudioSource, Engine::Component) {
    c.Field("m_Length", &PooledAudioSource::m_Length);
    c.Field("m_AudioMixerGroup", &PooledAudioSource::m_AudioMixerGroup);
    c.Field("m_UseDistanceFade", &PooledAudioSource::m_UseDistanceFade);
}

// With distances 10 and 50, d = 30 gives 1 - 20 / 40 = 0.5. If both distances are equal, one of
// the early returns applies and the division is not reached.
float DistanceAudioFade::Level(float d, float minDistance, float maxDistance) {
    if (d <= minDistance) return 1.0f;
    if (d >= maxDistance) return 0.0f;
    return 1.0f - (d - minDistance) / (maxDistance - minDistance);
}

void DistanceAudioFade::Start() {
    for (auto* s : GetGameObject().GetComponents<AudioSource>()) Add(s);
}

// Ignores null and sources already listed, so Start and AddMultiple may offer the same voice in
// either order.
void DistanceAudioFade::Add(AudioSource* source) {
    if (!source) return;
    for (auto& h : m_AudioSources)
        if (h.Get() == source) return;
    m_AudioSources.emplace_back(source);
}

void DistanceAudioFade::AddMultiple(const std::vector<AudioSource*>& sources) {
    for (auto* s : sources) Add(s);
}

void DistanceAudioFade::Update() {
    if (m_AudioSources.empty()) return;
    if (!m_AudioListener) {
        // Without a listener the scene is searched at most once a frame, and only when components came or
        // went since the last search or a few frames passed, not by every faded object each frame.
        static std::int64_t searchedFrame = -1, nextSearch = 0;
        static std::uint64_t searchedGeneration = 0;
        const std::int64_t frame = Engine::Time::FrameCount();
        const std::uint64_t generation = Engine::Runtime::Get().ComponentGeneration();
        // The last test covers a frame counter that has gone back: with nextSearch at 1000 and
        // frame at 0, waiting for frame 1000 would stall the search.
        const bool due = generation != searchedGeneration || frame >= nextSearch || frame + ListenerSearchFrames < nextSearch;
        if (due && frame != searchedFrame) {
            searchedFrame = frame;
            searchedGeneration = generation;
            nextSearch = frame + ListenerSearchFrames;
            auto* listener = Engine::Runtime::Get().FindObjectOfType<Engine::Audio::AudioListener>();
            if (listener) m_AudioListener = &listener->GetGameObject();
        }
    }
    // Stays at full volume while no listener is known.
    float level = 1.0f;
    if (Engine::GameObject* listener = m_AudioListener.Get()) {
        const float d = Engine::Vector2::Distance(GetTransform().Position().XY(), listener->GetTransform().Position().XY());
        level = Level(d, m_MinDistance, m_MaxDistance);
    }
    for (auto& h : m_AudioSources)
        if (AudioSource* s = h.Get()) s->SetVolume(level);
}

void PooledAudioSource::Start() {
    const auto* group = Engine::Audio::AudioMixer::Get(m_AudioMixerGroup).FindGroup("Master");
    m_AudioSources.clear();
    for (int i = 0; i < m_Length; ++i) {
        auto* voice = GetGameObject().AddComponent<AudioSource>();
        voice->SetOutput(group);
        voice->SetLoop(false);
        m_AudioSources.push_back(voice);
    }
    // A fade already on the object is used even when m_UseDistanceFade is false; the flag only
    // decides whether a missing one is added.
    auto* fade = GetGameObject().GetComponent<DistanceAudioFade>();
    if (!fade && m_UseDistanceFade) fade = GetGameObject().AddComponent<DistanceAudioFade>();
    if (fade) fade->AddMultiple(m_AudioSources);
    m_Initialized = true;
}

// Calls before Start has built the voices are dropped without a sound.
void PooledAudioSource::Play(const Engine::Audio::ClipPtr& clip) {
    if (!m_Initialized || m_AudioSources.empty()) return;
    AudioSource* voice = m_AudioSources[static_cast<std::size_t>(m_PlayIndex)];
    voice->SetClip(clip);
    voice->Play();
    // Three voices go 0, 1, 2, 0, so a fourth quick sound takes over the voice used longest ago,
    // even if it is still playing.
    m_PlayIndex = (m_PlayIndex + 1) % static_cast<int>(m_AudioSources.size());
}

} // namespace Tarvex
