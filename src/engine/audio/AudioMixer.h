#pragma once
#include <map>
#include <memory>
#include <string>

namespace Engine::Audio {

class AudioMixer;

// A group of a mixer; sources route their output to one.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name) : m_Mixer(mixer), m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }
    // Linear gain of everything routed here (the mixer's volume).
    float Gain() const;

private:
    AudioMixer& m_Mixer;
    std::string m_Name;
};

// A mixer with a "Master" group and an exposed parameter "Volume" in
// decibels (0 dB = full, -80 dB and below = silent). Mixers are found by name.
class AudioMixer {
public:
    explicit AudioMixer(std::string name);
    static AudioMixer& Get(const std::string& name);

    const std::string& Name() const { return m_Name; }
    // The first group with that name, or null.
    AudioMixerGroup* FindGroup(const std::string& group);
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    float Gain() const;

    static float DecibelsToGain(float db);

private:
    std::string m_Name;
    std::map<std::string, float> m_Parameters;
    std::unique_ptr<AudioMixerGroup> m_Master;
};

} // namespace Engine::Audio
