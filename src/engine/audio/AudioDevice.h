#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Engine::Audio {

// The voices that play. Playback time runs on the real-time clock, so a
// headless run (the null device) keeps the same timing as a real one; with a
// sound device the samples go to SDL_mixer.
class AudioDevice {
public:
    using VoiceId = std::uint64_t;

    static bool Init(bool headless);
    static void Shutdown();

    // Starts a voice; 0 when nothing can play (no clip).
    static VoiceId Play(const ClipPtr& clip, bool loop, float volume, const AudioMixerGroup* group);
    static void Stop(VoiceId voice);
    static bool IsPlaying(VoiceId voice);
    // Seconds into the clip.
    static double Position(VoiceId voice);
    static void SetVolume(VoiceId voice, float volume);
    // The level a voice is heard at: its volume times its group's gain.
    static float Level(VoiceId voice);
    static std::size_t ActiveVoices();
    // Ends finished voices and applies volume changes; runs once a frame.
    static void Update();
    // Makes a lazy clip's samples ahead of its first play, on a background
    // thread, when a sound device will want them (the silent device never
    // does), so that starting it later costs the frame nothing.
    static void Prepare(const ClipPtr& clip);
    // The same whatever the device: the samples are made on the background
    // thread, one clip after another in the order asked.
    static void MakeInBackground(const ClipPtr& clip);
};

// Clips by name, made on first use by a registered factory (the game
// synthesises its sounds) and kept.
class ClipLibrary {
public:
    using Factory = std::function<ClipPtr()>;
    static void Register(const std::string& name, Factory factory);
    static ClipPtr Get(const std::string& name);
    static bool Has(const std::string& name);
};

} // namespace Engine::Audio

#include "engine/core/Json.h"

namespace Engine::Audio {
// Scene data names clips by their library name.
inline void from_json(const Json& j, ClipPtr& clip) { clip = ClipLibrary::Get(j.get<std::string>()); }
} // namespace Engine::Audio
