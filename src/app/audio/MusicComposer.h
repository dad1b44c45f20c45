#pragma once
#include <cstdint>

#include "app/audio/Synth.h"

namespace Tarvex::Audio {

// Short looping music: drums, a bass line over a chord loop and an
// arpeggiated lead, from a few parameters per music role.
struct MusicStyle {
    int rootNote = 45;        // MIDI note of the key's root (A2)
    bool minor = true;
    float tempo = 120;        // beats per minute
    int bars = 8;
    float drive = 0.7f;       // 0 calm .. 1 intense (drum density, lead brightness)
    bool drums = true;
    std::uint32_t seed = 1;
    int progression = 0;      // which chord loop
};

Synth::Buffer ComposeMusic(const MusicStyle& style);
// The length of the composed music in frames, without composing it.
std::size_t MusicFrames(const MusicStyle& style);

} // namespace Tarvex::Audio
