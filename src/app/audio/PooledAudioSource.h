#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

// Loudness that falls with the 2D distance to the scene's one listener.
class DistanceAudioFade : public Engine::Component {
    ENGINE_COMPONENT(DistanceAudioFade)
public:
    void Start() override;
    void Update() override;

    void Add(Engine::Audio::AudioSource* source);
    void AddMultiple(const std::vector<Engine::Audio::AudioSource*>& sources);
    // 1 up to the near distance, 0 from the far one, linear between.
    static float Level(float distance, float minDistance, float maxDistance);

    float m_MinDistance = 10;
    float m_MaxDistance = 50;

private:
    static Engine::Handle<Engine::GameObject> m_AudioListener;
    std::vector<Engine::Handle<Engine::Audio::AudioSource>> m_AudioSources;
};

// A few voices taking turns, so rapid sounds (gunfire) overlap.
class PooledAudioSource : public Engine::Component {
    ENGINE_COMPONENT(PooledAudioSource)
public:
    void Start() override;
    void Play(const Engine::Audio::ClipPtr& clip);

    bool Initialized() const { return m_Initialized; }
    const std::vector<Engine::Audio::AudioSource*>& AudioSources() const { return m_AudioSources; }
    int PlayIndex() const { return m_PlayIndex; }

    int m_Length = 3;
    std::string m_AudioMixerGroup = "SFX";
    bool m_UseDistanceFade = true;

private:
    std::vector<Engine::Audio::AudioSource*> m_AudioSources;
    bool m_Initialized = false;
    int m_PlayIndex = 0;
};

} // namespace Tarvex
