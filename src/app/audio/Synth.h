#pragma once
#include <cstdint>
#include <vector>

namespace Tarvex::Audio {

// A small sound synthesiser: the game has no sound files, every clip is made
// from these pieces at its first use.
class Synth {
public:
    static constexpr float Rate = 44100.0f;
    using Buffer = std::vector<float>;

    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    explicit Synth(std::uint32_t seed = 1) : m_Seed(seed ? seed : 1) {}

    static Buffer Silence(float seconds);
    static std::size_t Frames(float seconds) { return static_cast<std::size_t>(seconds * Rate); }

    // A tone gliding from f0 to f1 Hz, with an attack and an exponential
    // decay of `decay` seconds (time constant).
    Buffer Tone(Wave wave, float f0, float f1, float seconds, float attack, float decay, float gain = 1.0f);
    // Noise through a low-pass filter (cutoff Hz) with a decay envelope.
    Buffer Noise(float seconds, float cutoff, float attack, float decay, float gain = 1.0f);

    // Mixes src into dst at a time offset (dst grows as needed).
    static void Mix(Buffer& dst, const Buffer& src, float atSeconds, float gain = 1.0f);
    static void LowPass(Buffer& b, float cutoff);
    static void HighPass(Buffer& b, float cutoff);
    // Amplitude modulation (helicopter rotors, alarms).
    static void Tremolo(Buffer& b, float hz, float depth);
    static void Normalize(Buffer& b, float peak = 0.9f);
    static void FadeEdges(Buffer& b, float seconds);
    static float NoteHz(int midi);

    float NextNoise();

private:
    std::uint32_t m_Seed;
};

} // namespace Tarvex::Audio
