/*
 * Converts a mixer's decibel "Volume" into the linear gain its group reports; nothing is cached,
 * so a SetFloat shows in the next Gain call.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace Engine::Audio {

AudioMixer::AudioMixer(std::string name) : m_Name(std::move(name)), m_Master(std::make_unique<AudioMixerGroup>(*this, "Master")) {
    m_Parameters["Volume"] = 0.0f;
}

// Mixers stay in the map until the program ends, so group pointers got from FindGroup stay valid
// once handed to sources.
AudioMixer& AudioMixer::Get(const std::string& name) {
    static std::map<std::string, std::unique_ptr<AudioMixer>> mixers;
    auto& slot = mixers[name];
    if (!slot) slot = std::make_unique<AudioMixer>(name);
    return *slot;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& group) { return group == "Master" ? m_Master.get() : nullptr; }

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = m_Parameters.find(parameter);
    if (it == m_Parameters.end() || !std::isfinite(value)) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = m_Parameters.find(parameter);
    if (it == m_Parameters.end()) return false;
    value = it->second;
    return true;
}

float AudioMixer::DecibelsToGain(float db) {
    // The negated test also turns NaN into silence. Above that, -20 dB gives 0.1 and anything over
    // 20 dB is held at a gain of 10.
    if (!(db > -80.0f)) return 0.0f;
    return std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
}

float AudioMixer::Gain() const { return DecibelsToGain(m_Parameters.at("Volume")); }

float AudioMixerGroup::Gain() const { return m_Mixer.Gain(); }

} // namespace Engine::Audio
