/*
 * Builds the game's music and sound effects from code and registers them with the clip library by
 * name. Small helpers layer noise and tones into the common shapes, and a table of roles pairs
 * each role name with a number of variants and a function that makes variant i. RegisterGameSounds
 * walks that table and hands the library a factory for each clip, so registering makes no sound
 * data. ClipNamesOfRole and AllRoles read the same table, which keeps the names they report in
 * step with the registered ones.
 */
#include "app/audio/GameSounds.h"

#include <functional>
#include <map>

#include "app/audio/MusicComposer.h"
#include "app/audio/Synth.h"
#include "engine/audio/AudioDevice.h"

namespace Tarvex::Audio {

using Buffer = Synth::Buffer;
using W = Synth::Wave;

namespace {

// Layers a sharp noise burst, a tone that drops from 2.5 times body to body, and a softer low
// noise that starts 0.01 s later. A larger tail lengthens all three. The first pistol variant has
// body 175 and tail 0.04: its tone falls from 437.5 to 175 Hz over 0.2 s, and the low noise lasts
// 0.34 s, so the shot is over at 0.35 s.
Buffer Gunshot(std::uint32_t seed, float body, float crack, float tail) {
    Synth s(seed);
    Buffer out = s.Noise(0.05f + tail, crack, 0.0005f, 0.02f + tail * 0.3f, 1.0f);
    Synth::Mix(out, s.Tone(W::Sine, body * 2.5f, body, 0.18f + tail * 0.5f, 0.001f, 0.05f + tail * 0.2f, 0.9f), 0);
    Synth::Mix(out, s.Noise(0.3f + tail, 900, 0.01f, 0.08f + tail * 0.4f, 0.35f), 0.01f);
    // The layers add up to an unpredictable level, so it is set once, after the last of them is
    // in.
    Synth::Normalize(out, 0.9f);
    return out;
}

// Size stretches the low noise and the falling tone but not their pitch, and the bright burst
// stays at 0.15 s. At size 0.5, as VehicleLandedSound uses, the noise lasts 0.6 s and the tone
// 0.45 s.
Buffer Explosion(std::uint32_t seed, float size) {
    Synth s(seed);
    Buffer out = s.Noise(1.2f * size, 700, 0.004f, 0.35f * size, 1.0f);
    Synth::Mix(out, s.Tone(W::Sine, 90, 28, 0.9f * size, 0.002f, 0.3f * size, 1.0f), 0);
    Synth::Mix(out, s.Noise(0.15f, 5000, 0.001f, 0.03f, 0.6f), 0);
    Synth::Normalize(out, 0.95f);
    return out;
}

// The hit marker's tick: a short bright click; on armour a ringing ping; a
// kill adds a low thump under a falling ding.
Buffer HitTick(std::uint32_t seed, int kind) {
    Synth s(seed);
    // Three seeds in a row give three different values of v, so the variants of a role differ in
    // pitch. Seeds 40, 41 and 42 give 1, 2 and 0, and the first layer of a plain hit then uses
    // 6800, 7600 and 6000.
    const float v = static_cast<float>(seed % 3);
    Buffer out;
    if (kind == 0) {
        out = s.Noise(0.05f, 6000 + 800 * v, 0.0005f, 0.012f, 0.8f);
        Synth::Mix(out, s.Tone(W::Triangle, 1900 + 120 * v, 1500 + 100 * v, 0.06f, 0.001f, 0.015f, 0.5f), 0);
    } else if (kind == 1) {
        out = s.Tone(W::Sine, 2600 + 150 * v, 2500 + 150 * v, 0.22f, 0.001f, 0.07f, 0.6f);
        Synth::Mix(out, s.Tone(W::Sine, 3900 + 220 * v, 3800 + 220 * v, 0.15f, 0.001f, 0.04f, 0.35f), 0);
        Synth::Mix(out, s.Noise(0.03f, 8000, 0.0005f, 0.008f, 0.6f), 0);
    } else {
        out = s.Tone(W::Sine, 140, 55, 0.25f, 0.002f, 0.08f, 0.9f);
        Synth::Mix(out, s.Tone(W::Triangle, 1500 + 100 * v, 900 + 60 * v, 0.3f, 0.002f, 0.1f, 0.6f), 0.02f);
        Synth::Mix(out, s.Noise(0.06f, 5000, 0.0005f, 0.015f, 0.7f), 0);
    }
    // Faded before the level is set, so that a peak lost in the fade does not leave the tick
    // quieter than intended. A kill is set louder, at 0.9 against 0.7.
    Synth::FadeEdges(out, 0.002f);
    Synth::Normalize(out, kind == 2 ? 0.9f : 0.7f);
    return out;
}

// Plays the notes in turn, each 1.6 steps long but starting one step after the last, so neighbours
// overlap. The buffer starts empty and grows as Mix adds notes past its end. PurchasedSound has
// four notes at a step of 0.07: they start at 0, 0.07, 0.14 and 0.21 s, last 0.112 s each and end
// at 0.322 s. There is no final levelling, so loudness follows from gain and the overlap.
Buffer Blips(std::initializer_list<int> notes, float step, W wave, float gain = 0.5f) {
    Synth s(7);
    Buffer out;
    float t = 0;
    for (int n : notes) {
        Synth::Mix(out, s.Tone(wave, Synth::NoteHz(n), Synth::NoteHz(n), step * 1.6f, 0.003f, step * 0.6f, gain), t);
        t += step;
    }
    Synth::FadeEdges(out, 0.002f);
    return out;
}

// One gliding tone whose level comes from gain alone. The direction is free: WaveStartSound rises
// from 220 to 440 Hz, SystemShutdownSound falls from 880 to 110 Hz.
Buffer Sweep(W wave, float f0, float f1, float seconds, float gain = 0.6f) {
    Synth s(3);
    Buffer out = s.Tone(wave, f0, f1, seconds, 0.01f, seconds * 0.6f, gain);
    Synth::FadeEdges(out, 0.005f);
    return out;
}

// The inner times are fractions of the length, so a longer whoosh is the same shape stretched. The
// seed is fixed, which leaves length and cutoff as the only differences between callers.
Buffer Whoosh(float seconds, float cutoff) {
    Synth s(11);
    Buffer out = s.Noise(seconds, cutoff, seconds * 0.4f, seconds * 0.3f, 0.7f);
    Synth::Normalize(out, 0.6f);
    return out;
}

// Puts a whole style on one table line. Seed and progression are neighbouring integers, so
// swapping them still compiles; keep the order when adding a track.
MusicStyle Style(int root, bool minor, float tempo, float drive, std::uint32_t seed, int progression, bool drums = true) {
    MusicStyle style;
    style.rootNote = root;
    style.minor = minor;
    style.tempo = tempo;
    style.drive = drive;
    style.seed = seed;
    style.progression = progression;
    style.drums = drums;
    return style;
}

struct Role {
    std::string name;
    int count;  // 1 for a single clip, more for a list role
    // Called with an index from 0 to count - 1. It runs long after the table is built, so it must
    // hold all it needs by value.
    std::function<Buffer(int)> make;
    // Left empty by the plain effects, which RegisterGameSounds tests for. When set, it must give
    // the length that make produces for the same index.
    std::function<std::size_t(int)> frames = {};  // known length, if any
};

// Music is long to compose: its length is known without composing it, so a
// silent run never composes it.
Role Music(std::string name, int count, std::function<MusicStyle(int)> style) {
    // Both lambdas keep their own copy of the same style function, so the length and the composed
    // track always describe the same style.
    return {std::move(name), count, [style](int i) { return ComposeMusic(style(i)); },
            [style](int i) { return MusicFrames(style(i)); }};
}

// The table is built on the first call and then lives until the program ends, so references to it
// stay good. Building it only stores functions; no sound is made here. Its order is also the order
// of AllRoles.
const std::vector<Role>& Roles() {
    // Tracks of a list role vary with i: BattleMusics has roots 40, 42 and 44 at tempos 132, 138
    // and 144. Each track has a seed of its own, and the progressions used run from 0 to 3.
    // ZombieBattleMusics takes 2 + i, so a third track there would ask for 4, a value no other
    // entry uses.
    static const std::vector<Role> roles = {
        Music("MainMenuMusic", 1, [](int) { return Style(45, true, 100, 0.45f, 1, 0); }),
        Music("BattleMusics", 3, [](int i) { return Style(40 + i * 2, true, 132 + 6 * i, 0.85f, 10 + i, i % 4); }),
        Music("ZombieBattleMusics", 2, [](int i) { return Style(38 + i, true, 96 + 10 * i, 0.7f, 20 + i, 2 + i); }),
        Music("TrainAssaultBattleMusics", 2, [](int i) { return Style(43 + i, true, 140, 0.9f, 30 + i, i); }),
        Music("TrainAssaultHoldMusics", 1, [](int) { return Style(41, true, 110, 0.55f, 35, 1); }),
        Music("FrontLineMusics", 2, [](int i) { return Style(42 + 3 * i, true, 128, 0.8f, 40 + i, 3 - i); }),
        Music("ArmoredStrikeMusic", 1, [](int) { return Style(36, true, 124, 0.9f, 50, 2); }),
        Music("WaveDefensePrepareMusic", 1, [](int) { return Style(48, false, 90, 0.35f, 51, 1, false); }),
        Music("WaveDefenseFightMusic", 1, [](int) { return Style(44, true, 144, 0.95f, 52, 0); }),
        Music("TrainAssaultZMusic", 1, [](int) { return Style(39, true, 118, 0.8f, 53, 3); }),
        Music("FrontLineZMusic", 1, [](int) { return Style(37, true, 112, 0.75f, 54, 2); }),
        Music("PilotRescueMusic", 1, [](int) { return Style(46, true, 120, 0.65f, 55, 1); }),
        Music("PilotRescueEscapeMusic", 1, [](int) { return Style(46, true, 150, 0.95f, 56, 0); }),
        Music("SiegeMusic", 1, [](int) { return Style(41, true, 126, 0.85f, 57, 2); }),
        Music("SiegeZMusic", 1, [](int) { return Style(38, true, 104, 0.8f, 58, 3); }),
        Music("BaseInfiltrationMusic", 1, [](int) { return Style(43, true, 92, 0.3f, 59, 1, false); }),
        Music("GameResultMusic", 1, [](int) { return Style(48, false, 108, 0.5f, 60, 0); }),
        Music("MissionFailedMusic", 1, [](int) { return Style(40, true, 70, 0.2f, 61, 3, false); }),
        {"ClickSound", 1, [](int) { return Blips({84}, 0.03f, W::Square, 0.35f); }},
        {"CancelSound", 1, [](int) { return Blips({76, 69}, 0.05f, W::Square, 0.35f); }},
        {"TypeSound", 1, [](int) { return Blips({96}, 0.015f, W::Triangle, 0.3f); }},
        {"PurchasedSound", 1, [](int) { return Blips({72, 76, 79, 84}, 0.07f, W::Triangle); }},
        {"ErrorSound", 1, [](int) { return Blips({50, 50}, 0.12f, W::Saw, 0.4f); }},
        // A short hiss of paint: the lobby's colour picker.
        {"SpraySound", 1, [](int) {
             Synth s(21);
             return s.Noise(0.32f, 7000, 0.01f, 0.22f, 0.45f);
         }},
        {"PickupGrenadeSound", 1, [](int) { return Blips({67, 74}, 0.05f, W::Square, 0.4f); }},
        {"PickupWeaponSound", 1, [](int) {
             Synth s(5);
             Buffer out = s.Noise(0.08f, 3000, 0.001f, 0.02f, 0.7f);
             // A second, slightly duller click: the first ends at 0.08 s, this one starts at 0.12
             // s, and the gap makes them heard as two movements.
             Synth::Mix(out, s.Noise(0.08f, 2500, 0.001f, 0.02f, 0.7f), 0.12f);
             return out;
         }},
        {"PickupMedikitSound", 1, [](int) { return Blips({72, 79, 84}, 0.06f, W::Sine); }},
        {"PickupArmorSound", 1, [](int) { return Blips({60, 67, 72}, 0.06f, W::Square, 0.35f); }},
        {"PickupAmmoSound", 1, [](int) { return Blips({79, 79}, 0.04f, W::Square, 0.35f); }},
        {"PickupCashSound", 1, [](int) { return Blips({88, 93, 96}, 0.045f, W::Triangle); }},
        {"HelicopterFlyBySound", 1, [](int) {
             Synth s(12);
             Buffer out = s.Noise(3.0f, 600, 0.8f, 2.0f, 1.0f);
             // The pulsing turns plain noise into rotor beats. It changes the level, so Normalize
             // has to follow it.
             Synth::Tremolo(out, 14, 0.9f);
             Synth::Normalize(out, 0.8f);
             return out;
         }},
        {"CargoPlaneFlyBySound", 1, [](int) {
             Synth s(13);
             Buffer out = s.Tone(W::Saw, 70, 62, 4.0f, 1.2f, 2.5f, 0.5f);
             // Filters the saw tone alone; the noise is mixed in afterwards and keeps its own
             // cutoff.
             Synth::LowPass(out, 400);
             Synth::Mix(out, s.Noise(4.0f, 500, 1.2f, 2.5f, 0.5f), 0);
             Synth::Normalize(out, 0.8f);
             return out;
         }},
        {"BulletImpactSounds", 3, [](int i) {
             Synth s(70 + static_cast<std::uint32_t>(i));
             Buffer out = s.Noise(0.12f, 4000.0f + 1500.0f * static_cast<float>(i), 0.0005f, 0.025f, 0.8f);
             Synth::Mix(out, s.Tone(W::Sine, 1800.0f + 400.0f * static_cast<float>(i), 900, 0.08f, 0.001f, 0.02f, 0.3f), 0);
             return out;
         }},
        {"HitMarkerSounds", 3, [](int i) { return HitTick(40 + static_cast<std::uint32_t>(i), 0); }},
        {"HitMarkerArmourSounds", 3, [](int i) { return HitTick(50 + static_cast<std::uint32_t>(i), 1); }},
        {"KillMarkerSounds", 3, [](int i) { return HitTick(60 + static_cast<std::uint32_t>(i), 2); }},
        {"ExplosionSounds", 3, [](int i) { return Explosion(80 + static_cast<std::uint32_t>(i), 1.0f + 0.2f * static_cast<float>(i)); }},
        {"StunExplosionSounds", 2, [](int i) {
             Synth s(90 + static_cast<std::uint32_t>(i));
             Buffer out = s.Noise(0.6f, 9000, 0.001f, 0.1f, 1.0f);
             // The ringing tone runs to 1.22 s, twice as long as the 0.6 s bang, and so is left
             // alone at the end.
             Synth::Mix(out, s.Tone(W::Sine, 3200, 3000, 1.2f, 0.01f, 0.6f, 0.3f), 0.02f);
             Synth::Normalize(out, 0.9f);
             return out;
         }},
        {"ThrowGrenadeSound", 1, [](int) { return Whoosh(0.35f, 1500); }},
        {"MissionCompletedSound", 1, [](int) { return Blips({60, 64, 67, 72, 76, 79, 84}, 0.09f, W::Square, 0.4f); }},
        {"NextPhaseSound", 1, [](int) { return Blips({67, 72, 79}, 0.1f, W::Square, 0.4f); }},
        {"TierUpRewardSound", 1, [](int) { return Blips({67, 74, 79, 86, 91, 98}, 0.075f, W::Sine); }},
        {"UnlockSound", 1, [](int) { return Blips({72, 79, 84, 91}, 0.08f, W::Triangle); }},
        {"CapturedSound", 1, [](int) { return Blips({64, 69, 76}, 0.12f, W::Square, 0.4f); }},
        {"WaveStartSound", 1, [](int) { return Sweep(W::Saw, 220, 440, 0.9f, 0.4f); }},
        {"WaveCompleteSound", 1, [](int) { return Blips({67, 71, 74, 79}, 0.12f, W::Triangle); }},
        {"MissileLaunchSound", 1, [](int) {
             Synth s(21);
             Buffer out = s.Noise(1.2f, 2500, 0.05f, 0.6f, 0.9f);
             Synth::Mix(out, s.Tone(W::Saw, 200, 600, 1.0f, 0.05f, 0.5f, 0.2f), 0);
             Synth::Normalize(out, 0.8f);
             return out;
         }},
        {"VehicleLandedSound", 1, [](int) { return Explosion(22, 0.5f); }},
        // A charge going off far down the train: a long, deep blast.
        {"DetonationSound", 1, [](int) {
             Synth s(25);
             Buffer out = Explosion(26, 1.8f);
             // Dulls the bright burst inside Explosion so that the blast seems far off. The rumble
             // comes after the filter and ends at 2.55 s, outlasting the 2.16 s explosion.
             Synth::LowPass(out, 900);
             Synth::Mix(out, s.Noise(2.5f, 300, 0.02f, 1.6f, 0.7f), 0.05f);
             Synth::Normalize(out, 0.95f);
             return out;
         }},
        // The city round a besieged building: a low traffic hum under a far
        // siren's rise and fall, looped while the players are out in it.
        {"CityAmbienceSound", 1, [](int) {
             Synth s(27);
             Buffer out = s.Noise(6.0f, 380, 0.5f, 0.5f, 0.5f);
             Synth::Mix(out, s.Tone(W::Sine, 620, 820, 1.5f, 0.4f, 0.6f, 0.06f), 1.0f);
             // Starts at 2.5 s, just when the rising half ends, and at the same 820 Hz, so the two
             // halves join into one wail that is over at 4 s.
             Synth::Mix(out, s.Tone(W::Sine, 820, 620, 1.5f, 0.4f, 0.6f, 0.06f), 2.5f);
             // Brings both ends of the 6 s buffer down so that the loop's join does not click.
             Synth::FadeEdges(out, 0.4f);
             Synth::Normalize(out, 0.35f);
             return out;
         }},
        {"GlassBreakSound", 1, [](int) {
             Synth s(23);
             Buffer out = s.Noise(0.5f, 12000, 0.001f, 0.12f, 0.8f);
             // Thins out the noise before the tones are added, so the six shards below are not
             // filtered. Their starts are 0.03 s apart, from 0 to 0.15 s.
             Synth::HighPass(out, 2500);
             for (int k = 0; k < 6; ++k)
                 Synth::Mix(out, s.Tone(W::Sine, 3000.0f + 700.0f * static_cast<float>(k), 2800, 0.2f, 0.001f, 0.05f, 0.15f),
                            0.03f * static_cast<float>(k));
             return out;
         }},
        {"WarningSound", 1, [](int) { return Blips({81, 81, 81}, 0.18f, W::Square, 0.35f); }},
        {"RadioTransmissionSound", 1, [](int) {
             Synth s(24);
             Buffer out = s.Noise(0.9f, 3000, 0.01f, 0.6f, 0.4f);
             Synth::HighPass(out, 800);
             Synth::Mix(out, Blips({88}, 0.08f, W::Sine, 0.3f), 0);
             // Closes the message with the same beep that opened it. It lasts 0.128 s and so ends
             // at 0.928 s, just after the 0.9 s hiss.
             Synth::Mix(out, Blips({88}, 0.08f, W::Sine, 0.3f), 0.8f);
             return out;
         }},
        {"GasBlastSound", 1, [](int) { return Whoosh(0.9f, 3500); }},
        {"AlarmSound", 1, [](int) {
             Buffer out = Sweep(W::Square, 600, 900, 0.6f, 0.35f);
             // Placed exactly where the first sweep ends, giving 1.2 s in all. Sweep fades its
             // edges, which softens the jump from 900 back to 600 Hz.
             Synth::Mix(out, Sweep(W::Square, 600, 900, 0.6f, 0.35f), 0.6f);
             return out;
         }},
        {"DoorOpenSound", 1, [](int) {
             Synth s(25);
             Buffer out = s.Tone(W::Saw, 180, 120, 0.6f, 0.05f, 0.3f, 0.3f);
             Synth::LowPass(out, 1200);
             // The latch comes at 0.55 s, just before the creak ends at 0.6 s, and after the
             // low-pass so that it stays crisp.
             Synth::Mix(out, s.Noise(0.1f, 2000, 0.001f, 0.03f, 0.4f), 0.55f);
             return out;
         }},
        {"CarDoorOpenAndCloseSound", 1, [](int) {
             Synth s(26);
             Buffer out = s.Noise(0.1f, 1500, 0.001f, 0.03f, 0.6f);
             // The door shuts after 0.4 s of silence. This thump and the noise below share the
             // same offset, so they are heard as one slam.
             Synth::Mix(out, s.Tone(W::Sine, 110, 70, 0.2f, 0.001f, 0.06f, 0.8f), 0.5f);
             Synth::Mix(out, s.Noise(0.1f, 1200, 0.001f, 0.04f, 0.7f), 0.5f);
             return out;
         }},
        {"SystemShutdownSound", 1, [](int) { return Sweep(W::Triangle, 880, 110, 1.0f, 0.5f); }},
        {"HideSound", 1, [](int) { return Whoosh(0.3f, 900); }},
        // Weapon sounds for the weapons' pooled voices. Each shot role has a few
        // variants, lower and longer for heavier calibres, so that the weapons of
        // one class sound apart (templates pick the variant that suits them).
        {"PistolShotSounds", 3, [](int i) { return Gunshot(31 + i, 175.0f - 18.0f * i, 5600.0f - 400.0f * i, 0.04f + 0.012f * i); }},
        {"RevolverShotSounds", 2, [](int i) { return Gunshot(41 + i, 120.0f - 20.0f * i, 4600.0f - 500.0f * i, 0.14f + 0.05f * i); }},
        {"SMGShotSounds", 3, [](int i) { return Gunshot(44 + i, 150.0f - 12.0f * i, 6200.0f - 350.0f * i, 0.03f + 0.01f * i); }},
        {"RifleShotSounds", 3, [](int i) { return Gunshot(32 + i * 7, 128.0f - 14.0f * i, 6300.0f - 450.0f * i, 0.1f + 0.03f * i); }},
        {"MachineGunShotSounds", 3, [](int i) { return Gunshot(35 + i * 5, 104.0f - 12.0f * i, 5600.0f - 400.0f * i, 0.09f + 0.03f * i); }},
        {"ShotgunShotSounds", 3, [](int i) { return Gunshot(33 + i * 3, 86.0f - 10.0f * i, 3700.0f - 300.0f * i, 0.22f + 0.05f * i); }},
        {"SniperShotSounds", 3, [](int i) { return Gunshot(34 + i * 4, 96.0f - 14.0f * i, 7200.0f - 600.0f * i, 0.36f + 0.1f * i); }},
        {"HeavyGunShotSounds", 2, [](int i) { return Gunshot(47 + i, 70.0f - 12.0f * i, 4200.0f - 600.0f * i, 0.2f + 0.08f * i); }},
        {"SilencedShotSounds", 2, [](int i) {
             Synth s(49 + static_cast<std::uint32_t>(i));
             Buffer out = s.Noise(0.07f, 2200.0f - 500.0f * i, 0.001f, 0.03f, 0.8f);
             Synth::Mix(out, s.Tone(W::Sine, 240.0f - 40.0f * i, 120, 0.06f, 0.001f, 0.03f, 0.4f), 0);
             // Set well below the 0.9 of Gunshot, which keeps a silenced weapon quieter even at
             // equal volume.
             Synth::Normalize(out, 0.55f);
             return out;
         }},
        {"LauncherShotSounds", 2, [](int i) {
             Synth s(51 + static_cast<std::uint32_t>(i));
             Buffer out = s.Tone(W::Sine, 140.0f - 25.0f * i, 45, 0.22f, 0.002f, 0.12f, 1.0f);
             Synth::Mix(out, s.Noise(0.18f, 1400, 0.002f, 0.08f, 0.6f), 0);
             Synth::Normalize(out, 0.85f);
             return out;
         }},
        {"RocketShotSounds", 2, [](int i) { return Whoosh(0.6f + 0.2f * i, 2200.0f - 500.0f * i); }},
        {"FlamethrowerSound", 1, [](int) {
             Synth s(36);
             Buffer out = s.Noise(0.5f, 1200, 0.05f, 0.3f, 0.8f);
             Synth::Normalize(out, 0.7f);
             return out;
         }},
        {"MinigunLoopSound", 1, [](int) {
             // Eight shots to the half second, seamless when looped.
             Synth s(52);
             Buffer out = Synth::Silence(0.5f);
             for (int k = 0; k < 8; ++k) Synth::Mix(out, Gunshot(53, 95, 5200, 0.02f), 0.0625f * static_cast<float>(k), 0.7f);
             Synth::Mix(out, s.Tone(W::Saw, 55, 55, 0.5f, 0.01f, 0.05f, 0.15f), 0);
             Synth::Normalize(out, 0.85f);
             return out;
         }},
        {"HealingDartSound", 1, [](int) {
             Synth s(54);
             Buffer out = s.Noise(0.06f, 5000, 0.001f, 0.02f, 0.5f);
             Synth::Mix(out, s.Tone(W::Sine, 1320, 1760, 0.12f, 0.002f, 0.08f, 0.35f), 0.01f);
             Synth::Normalize(out, 0.5f);
             return out;
         }},
        {"LastRoundPingSound", 1, [](int) {
             Synth s(55);
             Buffer out = s.Tone(W::Sine, 2637, 2637, 0.35f, 0.001f, 0.3f, 0.5f);
             // A weaker overtone at about 1.5 times the main pitch. It is shorter, so the ping
             // loses its brightness first and ends on the pure tone.
             Synth::Mix(out, s.Tone(W::Sine, 3951, 3951, 0.2f, 0.001f, 0.15f, 0.2f), 0);
             Synth::FadeEdges(out, 0.002f);
             return out;
         }},
        {"ShellInsertSound", 1, [](int) {
             Synth s(56);
             Buffer out = s.Noise(0.05f, 3200, 0.001f, 0.018f, 0.7f);
             Synth::Mix(out, s.Tone(W::Triangle, 620, 420, 0.04f, 0.001f, 0.02f, 0.3f), 0.015f);
             return out;
         }},
        {"MeleeSwingSound", 1, [](int) { return Whoosh(0.2f, 2500); }},
        {"ReloadSound", 1, [](int) {
             Synth s(37);
             Buffer out = s.Noise(0.05f, 4000, 0.001f, 0.015f, 0.6f);
             // The second click comes at 0.35 s, 0.3 s after the first has ended, and a little
             // lower.
             Synth::Mix(out, s.Noise(0.06f, 3000, 0.001f, 0.02f, 0.7f), 0.35f);
             return out;
         }},
        {"PumpSound", 1, [](int) {
             Synth s(38);
             Buffer out = s.Noise(0.07f, 2500, 0.001f, 0.025f, 0.7f);
             Synth::Mix(out, s.Noise(0.07f, 2000, 0.001f, 0.025f, 0.7f), 0.15f);
             return out;
         }},
        {"EmptyFireSound", 1, [](int) { return Blips({100}, 0.01f, W::Square, 0.3f); }},
    };
    return roles;
}

// The form of the name depends on count, so raising a role from 1 to 2 clips also renames the
// first: TrainAssaultHoldMusics would become TrainAssaultHoldMusic1, and code asking for the old
// name would miss it.
std::string ClipName(const Role& role, int index) {
    if (role.count == 1) return role.name;
    std::string base = role.name;
    // "BattleMusics" → "BattleMusic1", "BulletImpactSounds" → "BulletImpactSound1".
    if (base.size() > 1 && base.back() == 's') base.pop_back();
    // The index counts from 0 but the names from 1.
    return base + std::to_string(index + 1);
}

} // namespace

void RegisterGameSounds() {
    for (const Role& role : Roles())
        for (int i = 0; i < role.count; ++i) {
            const std::string name = ClipName(role, i);
            // A name that is already registered keeps its clip, so whatever was put in earlier
            // wins over the built sound, and a second call of this function adds nothing.
            if (Engine::Audio::ClipLibrary::Has(name)) continue;
            // The factory runs after the loop has moved on, so it copies the functions, index and
            // name instead of referring to role or i.
            Engine::Audio::ClipLibrary::Register(name, [make = role.make, frames = role.frames, i, name] {
                // Here frames(i) is worked out at once, while make(i) is only wrapped for later.
                // That gives the clip its length without composing the track.
                if (frames) return Engine::Audio::MakeLazyClip(name, [make, i] { return make(i); }, frames(i));
                return Engine::Audio::MakeLazyClip(name, [make, i] { return make(i); });
            });
        }
}

// Returns the names in index order, ready for lookup in the clip library. An unknown role gives an
// empty list, not an error, so a misspelt role shows up only as missing sounds.
std::vector<std::string> ClipNamesOfRole(const std::string& role) {
    std::vector<std::string> out;
    for (const Role& r : Roles())
        if (r.name == role)
            for (int i = 0; i < r.count; ++i) out.push_back(ClipName(r, i));
    return out;
}

// These are role names, not clip names: BattleMusics is listed here, while the clips are
// BattleMusic1 to BattleMusic3. Pass a role through ClipNamesOfRole to get names that can be
// looked up.
const std::vector<std::string>& AllRoles() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Role& r : Roles()) n.push_back(r.name);
        return n;
    }();
    return names;
}

} // namespace Tarvex::Audio
