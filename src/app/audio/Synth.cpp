/*
 * Generates and shapes mono float samples at a fixed rate. Tones and noise are built sample by
 * sample as oscillator times envelope times gain, and the static helpers then filter, mix or scale
 * finished buffers in place. The only state is the noise seed, which advances with each noise
 * sample, so equal seeds and an equal order of calls give equal sound.
 */
#include "app/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace Tarvex::Audio {

namespace {
constexpr float kTau = 6.28318530718f;

// Phase counts whole cycles, not radians; only its fraction matters. The triangle runs from -1 at
// 0 through 1 at 0.5 and back.
float Osc(Synth::Wave wave, float phase, Synth& synth) {
    const float p = phase - std::floor(phase);
    switch (wave) {
    case Synth::Wave::Sine: return std::sin(kTau * p);
    case Synth::Wave::Square: return p < 0.5f ? 0.7f : -0.7f;
    case Synth::Wave::Saw: return 2.0f * p - 1.0f;
    case Synth::Wave::Triangle: return 1.0f - 4.0f * std::fabs(p - 0.5f);
    case Synth::Wave::Noise: return synth.NextNoise();
    }
    return 0;
}

// A linear rise, then an exponential fall that starts when the attack ends. With attack 0.1 and
// decay 0.2, t = 0.3 gives e^-1, about 0.37. A zero time switches that part off.
float Envelope(float t, float attack, float decay) {
    const float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    const float d = decay > 0 ? std::exp(-std::max(0.0f, t - attack) / decay) : 1.0f;
    return a * d;
}
} // namespace

float Synth::NextNoise() {
    m_Seed = m_Seed * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly; dividing by 2^23 and subtracting 1 gives values from -1
    // up to, but not including, 1.
    return static_cast<float>(m_Seed >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

Synth::Buffer Synth::Silence(float seconds) { return Buffer(Frames(seconds), 0.0f); }

Synth::Buffer Synth::Tone(Wave wave, float f0, float f1, float seconds, float attack, float decay, float gain) {
    Buffer out(Frames(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float k = seconds > 0 ? t / seconds : 0;
        // The glide moves by equal ratios, so both frequencies must be above zero: 120 to 40 Hz
        // passes about 69 Hz halfway.
        const float f = f0 * std::pow(f1 / f0, k);
        // Summing the phase keeps the wave continuous while the pitch moves.
        phase += f / Rate;
        out[i] = Osc(wave, phase, *this) * Envelope(t, attack, decay) * gain;
    }
    return out;
}

Synth::Buffer Synth::Noise(float seconds, float cutoff, float attack, float decay, float gain) {
    Buffer out(Frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        out[i] = NextNoise() * Envelope(t, attack, decay) * gain;
    }
    LowPass(out, cutoff);
    return out;
}

void Synth::Mix(Buffer& dst, const Buffer& src, float atSeconds, float gain) {
    // Negative offsets count as the start of dst.
    const std::size_t at = Frames(std::max(0.0f, atSeconds));
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Synth::LowPass(Buffer& b, float cutoff) {
    const float rc = 1.0f / (kTau * std::max(1.0f, cutoff));
    const float alpha = (1.0f / Rate) / (rc + 1.0f / Rate);
    float y = 0;
    for (float& x : b) {
        y += alpha * (x - y);
        x = y;
    }
}

void Synth::HighPass(Buffer& b, float cutoff) {
    const float rc = 1.0f / (kTau * std::max(1.0f, cutoff));
    const float alpha = rc / (rc + 1.0f / Rate);
    float prevX = 0, y = 0;
    for (float& x : b) {
        y = alpha * (y + x - prevX);
        prevX = x;
        x = y;
    }
}

void Synth::Tremolo(Buffer& b, float hz, float depth) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        // The factor swings between 1 and 1 - depth, so depth 0.5 never goes below half volume.
        b[i] *= 1.0f - depth * 0.5f * (1.0f + std::sin(kTau * hz * t));
    }
}

void Synth::Normalize(Buffer& b, float peak) {
    float m = 0;
    for (float x : b) m = std::max(m, std::fabs(x));
    // Near-silent buffers stay as they are, which avoids dividing by zero.
    if (m < 1e-6f) return;
    const float k = peak / m;
    for (float& x : b) x *= k;
}

void Synth::FadeEdges(Buffer& b, float seconds) {
    // At most half the buffer per side, so the two ramps do not overlap.
    const std::size_t n = std::min(b.size() / 2, Frames(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        b[i] *= k;
        b[b.size() - 1 - i] *= k;
    }
}

// Note 69 is 440 Hz and 12 notes double it: note 45 gives 110 Hz.
float Synth::NoteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

} // namespace Tarvex::Audio
