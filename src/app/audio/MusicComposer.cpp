/*
 * Renders a loop of music offline, bar by bar, into one sample buffer. A style's tempo and bar
 * count fix the length first; drum hits are made once and stamped on the beats, while bass, pad
 * and lead notes are synthesised per note and mixed in at their start times. Pitches come from a
 * four-bar chord table, read as scale degrees and turned into semitones above the style's root.
 * One seeded synth supplies the snare, the hat and the lead's rests, so reordering those draws
 * changes the piece for a given seed.
 */
#include "app/audio/MusicComposer.h"

#include <array>
#include <cmath>

namespace Tarvex::Audio {

namespace {
// Chord roots as scale degrees (0-based) for four bars.
constexpr std::array<std::array<int, 4>, 4> kProgressions{{
    {0, 5, 3, 4},  // i VI iv v
    {0, 3, 4, 0},  // i iv v i
    {0, 6, 5, 4},  // i VII VI v
    {0, 0, 5, 6},  // i i VI VII
}};

// Turns a scale degree into semitones above the root, adding 12 for each full seven degrees. In
// minor, degree 9 is octave 1, step 2: 3 + 12 = 15.
int Degree(int degree, bool minor) {
    static const int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
    static const int majorScale[] = {0, 2, 4, 5, 7, 9, 11};
    const int octave = degree / 7;
    const int d = ((degree % 7) + 7) % 7;
    return (minor ? minorScale[d] : majorScale[d]) + 12 * octave;
}
} // namespace

namespace {
// Four beats to a bar: tempo 120 with 8 bars gives 0.5 * 4 * 8 = 16 seconds, which is 705600
// frames.
float MusicSeconds(const MusicStyle& style) { return 60.0f / style.tempo * 4 * static_cast<float>(style.bars); }
} // namespace

std::size_t MusicFrames(const MusicStyle& style) { return Synth::Frames(MusicSeconds(style)); }

Synth::Buffer ComposeMusic(const MusicStyle& style) {
    Synth synth(style.seed);
    const float beat = 60.0f / style.tempo;
    const float bar = beat * 4;
    const float length = MusicSeconds(style);
    Synth::Buffer out = Synth::Silence(length);
    // The modulo wraps larger numbers back into the table: progression 5 picks row 1.
    const auto& prog = kProgressions[static_cast<std::size_t>(style.progression) % kProgressions.size()];

    // Pre-made drum hits.
    Synth::Buffer kick = synth.Tone(Synth::Wave::Sine, 120, 40, 0.25f, 0.002f, 0.08f, 1.0f);
    Synth::Buffer snare = synth.Noise(0.2f, 6000, 0.001f, 0.05f, 0.6f);
    Synth::Mix(snare, synth.Tone(Synth::Wave::Triangle, 220, 160, 0.1f, 0.001f, 0.04f, 0.4f), 0);
    Synth::Buffer hat = synth.Noise(0.05f, 12000, 0.0005f, 0.012f, 0.25f);
    Synth::HighPass(hat, 6000);

    for (int b = 0; b < style.bars; ++b) {
        const float t0 = bar * static_cast<float>(b);
        const int chord = prog[static_cast<std::size_t>(b) % 4];
        const int root = style.rootNote + Degree(chord, style.minor);
        if (style.drums) {
            for (int q = 0; q < 4; ++q) {
                const float t = t0 + beat * static_cast<float>(q);
                // Kick on the first and third beats; above drive 0.6 odd bars get an extra one on
                // the last beat.
                if (q == 0 || q == 2 || (style.drive > 0.6f && q == 3 && b % 2 == 1)) Synth::Mix(out, kick, t, 0.9f);
                if (q == 1 || q == 3) Synth::Mix(out, snare, t, 0.6f);
                const int hats = style.drive > 0.5f ? 4 : 2;
                for (int h = 0; h < hats; ++h)
                    Synth::Mix(out, hat, t + beat * static_cast<float>(h) / static_cast<float>(hats), 0.5f);
            }
        }
        // Bass: eighth notes on the chord root, an octave jump on the offbeats.
        for (int e = 0; e < 8; ++e) {
            // With root 45 in minor and chord 5, root is 53, so the bass alternates 41 and 53 once
            // drive passes 0.4.
            const int note = root - 12 + ((e % 2 == 1 && style.drive > 0.4f) ? 12 : 0);
            auto tone = synth.Tone(Synth::Wave::Saw, Synth::NoteHz(note), Synth::NoteHz(note), beat * 0.48f, 0.005f, 0.2f, 0.35f);
            Synth::LowPass(tone, 500 + 600 * style.drive);
            Synth::Mix(out, tone, t0 + beat * 0.5f * static_cast<float>(e));
        }
        // Pad: the chord, soft.
        for (int k : {0, 2, 4}) {
            // Every second scale degree from the chord root builds a triad: degrees 0, 2, 4 in
            // minor are 0, 3 and 7 semitones.
            const int note = style.rootNote + 12 + Degree(chord + k, style.minor);
            auto pad = synth.Tone(Synth::Wave::Triangle, Synth::NoteHz(note), Synth::NoteHz(note), bar, 0.3f, 3.0f, 0.08f);
            Synth::Mix(out, pad, t0);
        }
        // Lead: an arpeggio in sixteenths, thinner when calm.
        const int steps = style.drive > 0.5f ? 16 : 8;
        for (int s = 0; s < steps; ++s) {
            // Noise lies in -1 to 1, so about one step in five is skipped.
            if (synth.NextNoise() < -0.6f) continue;  // rests for groove
            const int pattern[] = {0, 2, 4, 7, 4, 2, 0, 4};
            const int note = style.rootNote + 24 + Degree(chord + pattern[s % 8], style.minor);
            const float len = bar / static_cast<float>(steps);
            auto lead = synth.Tone(style.drive > 0.5f ? Synth::Wave::Square : Synth::Wave::Triangle, Synth::NoteHz(note),
                                   Synth::NoteHz(note), len * 0.9f, 0.004f, len * 0.6f, 0.12f);
            Synth::LowPass(lead, 2500 + 3000 * style.drive);
            Synth::Mix(out, lead, t0 + len * static_cast<float>(s));
        }
    }
    // Mix may have grown the buffer past the end; cutting it back keeps the length equal to
    // MusicFrames.
    out.resize(Synth::Frames(length));
    Synth::Normalize(out, 0.8f);
    return out;
}

} // namespace Tarvex::Audio
