#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace Engine::Audio {

// A sound emitter on an object. Play() plays its clip (replacing what Play
// started before); PlayOneShot() overlaps. Output goes through a mixer group
// (by mixer name in scene data: "m_Output": "Music").
class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetClip(ClipPtr clip) { m_Clip = std::move(clip); }
    const ClipPtr& Clip() const { return m_Clip; }
    void Play();
    void Stop();
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);
    bool IsPlaying() const;
    // Clips started by PlayOneShot that still sound.
    int OneShotsPlaying() const;

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    const AudioMixerGroup* Output() const { return m_Group; }
    void SetOutput(const AudioMixerGroup* group) { m_Group = group; }

    std::string m_ClipName;
    std::string m_Output;
    bool m_Loop = false;
    bool m_PlayOnAwake = false;
    float m_Volume = 1.0f;

private:
    ClipPtr m_Clip;
    const AudioMixerGroup* m_Group = nullptr;
    AudioDevice::VoiceId m_Main = 0;
    std::vector<std::pair<AudioDevice::VoiceId, float>> m_OneShots;
};

// Marks the object that hears (the camera, usually).
class AudioListener : public Component {
    ENGINE_COMPONENT(AudioListener)
};

} // namespace Engine::Audio
