#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine::Audio {

// A sound in memory: 16-bit stereo samples, interleaved, at the device rate.
// A clip may be made lazily: its samples are generated at first use.
struct AudioClip {
    static constexpr int SampleRate = 44100;

    std::string name;

    // Left, right, left, right, ... A lazy clip makes them here, once, on
    // whichever thread asks first (another thread asking meanwhile waits).
    const std::vector<std::int16_t>& Samples() const {
        std::lock_guard<std::mutex> guard(making);
        if (generate) {
            auto g = std::move(generate);
            generate = nullptr;
            g(samples);
        }
        return samples;
    }
    // Whether the samples exist (a lazy clip not yet asked for has none).
    bool Made() const {
        std::lock_guard<std::mutex> guard(making);
        return !generate;
    }
    // A lazy clip that knows its length tells it without making its samples
    // (a silent device never needs them); made, it has exactly that length.
    std::size_t Frames() const { return knownFrames > 0 ? knownFrames : Samples().size() / 2; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(SampleRate); }

    mutable std::vector<std::int16_t> samples;
    mutable std::function<void(std::vector<std::int16_t>&)> generate;
    mutable std::mutex making;
    std::size_t knownFrames = 0;  // of a lazy clip, when known beforehand
    // Device data of the clip (owned by the audio device).
    mutable void* deviceChunk = nullptr;
    ~AudioClip();
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Builds a clip from mono samples in -1..1 (clamped).
ClipPtr MakeClip(std::string name, const std::vector<float>& mono);
// A clip whose mono samples are made when it is first played or measured.
ClipPtr MakeLazyClip(std::string name, std::function<std::vector<float>()> make);
// The same for a clip whose length in frames is known before it is made; the
// made samples are cut or padded to that length.
ClipPtr MakeLazyClip(std::string name, std::function<std::vector<float>()> make, std::size_t frames);

} // namespace Engine::Audio
