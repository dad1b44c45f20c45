/*
 * Plays sound for an object through voices of AudioDevice, known here only by their ids. Awake
 * turns the names from scene data into a mixer group and a clip, which Play and PlayOneShot then
 * pass to the device. One main voice is replaced by each Play, while one-shots pile up in a list
 * until they finish or Stop ends everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Engine::Audio {

ENGINE_REGISTER(AudioSource, Component) {
    c.Field("m_ClipName", &AudioSource::m_ClipName);
    c.Field("m_Output", &AudioSource::m_Output);
    c.Field("m_Loop", &AudioSource::m_Loop);
    c.Field("m_PlayOnAwake", &AudioSource::m_PlayOnAwake);
    c.Field("m_Volume", &AudioSource::m_Volume);
}

ENGINE_REGISTER(AudioListener, Component) {}

void AudioSource::Awake() {
    // A group or clip set from code before Awake wins over the names, and both must be in place
    // before Play below uses them.
    if (!m_Output.empty() && !m_Group) m_Group = AudioMixer::Get(m_Output).FindGroup("Master");
    if (!m_ClipName.empty() && !m_Clip) m_Clip = ClipLibrary::Get(m_ClipName);
    if (m_PlayOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play() {
    if (m_Main) AudioDevice::Stop(m_Main);
    // Loop and group are read now, so changing them later affects only the next Play.
    m_Main = AudioDevice::Play(m_Clip, m_Loop, m_Volume, m_Group);
}

void AudioSource::Stop() {
    if (m_Main) AudioDevice::Stop(m_Main);
    m_Main = 0;
    for (auto& [voice, scale] : m_OneShots) AudioDevice::Stop(voice);
    m_OneShots.clear();
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
    // Dropping finished voices here keeps the list from growing with every shot.
    std::erase_if(m_OneShots, [](auto& v) { return !AudioDevice::IsPlaying(v.first); });
    if (auto voice = AudioDevice::Play(clip, false, m_Volume * volumeScale, m_Group))
        m_OneShots.emplace_back(voice, volumeScale);
}

bool AudioSource::IsPlaying() const { return m_Main && AudioDevice::IsPlaying(m_Main); }

int AudioSource::OneShotsPlaying() const {
    return static_cast<int>(std::count_if(m_OneShots.begin(), m_OneShots.end(),
                                          [](const auto& v) { return AudioDevice::IsPlaying(v.first); }));
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_Main) AudioDevice::SetVolume(m_Main, m_Volume);
    // The kept scale lets a shot follow the source: volume 0.5 and scale 0.4 give 0.2.
    for (auto& [voice, scale] : m_OneShots) AudioDevice::SetVolume(voice, m_Volume * scale);
}

} // namespace Engine::Audio
