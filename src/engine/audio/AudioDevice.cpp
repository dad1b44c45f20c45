/*
 * Plays clips as numbered voices through SDL_mixer, or only keeps their time when no device is
 * open. Play records a voice with its start time, and from then on the clock and the clip's length
 * decide whether it is playing and where it is, so game code sees the same behaviour with or
 * without sound. Update runs in the animation phase, drops ended voices and applies volumes again.
 * A background thread can make the samples of lazy clips ahead of use; it works only on clips and
 * its own queue, never on the voice table. ClipLibrary builds clips by name on first request and
 * keeps them.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine::Audio {

namespace {
constexpr int kChannels = 48;

// The shared pointer keeps the samples alive while the mixer reads them. The group is a bare
// pointer read at each level change, so it must outlive the voice. Channel -1 means the voice is
// timed but not heard.
struct Voice {
    ClipPtr clip;
    bool loop = false;
    float volume = 1;
    const AudioMixerGroup* group = nullptr;
    double start = 0;
    int channel = -1;
};

struct State {
    bool open = false;  // a real device is open
    bool initialised = false;
    // Starts at 1 because Play returns 0 for no voice. Shutdown doesn't reset it, so an old id
    // can't match a voice started later.
    AudioDevice::VoiceId next = 1;
    std::unordered_map<AudioDevice::VoiceId, Voice> voices;
    int phaseHandler = 0;
};

State& S() {
    static State state;
    return state;
}

// The chunk refers to the clip's own sample memory and doesn't copy it, so the samples must not
// change or move once this has run. Samples() is called first because it fills a lazy clip.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (!clip.deviceChunk && !clip.Samples().empty()) {
        clip.deviceChunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                             static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
    }
    return static_cast<Mix_Chunk*>(clip.deviceChunk);
}

// Volume is clamped before the group's gain is applied: volume 2 with gain 0.5 gives 0.5, not 1.
float LevelOf(const Voice& v) {
    const float gain = v.group ? v.group->Gain() : 1.0f;
    return std::clamp(v.volume, 0.0f, 1.0f) * gain;
}

void ApplyLevel(const Voice& v) {
    if (S().open && v.channel >= 0)
        Mix_Volume(v.channel, static_cast<int>(std::lround(LevelOf(v) * MIX_MAX_VOLUME)));
}

void EnsurePhase() {
    // The runtime's handlers are cleared on reset; put ours back when needed.
    auto& s = S();
    if (!Runtime::Get().HasPhaseHandler(s.phaseHandler)) s.phaseHandler = Runtime::Get().AddPhaseHandler(FramePhase::Animation, [] { AudioDevice::Update(); });
}

bool StartModule(const PlatformConfig& config) { return AudioDevice::Init(config.headless); }

// The background maker of clips' samples: one thread, started at the first
// request, that makes the queued clips in turn. It stops with the device
// (after the clip in hand; the rest are made on demand) or at exit.
struct Maker {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<ClipPtr> queue;
    std::thread thread;
    bool stop = false;

    void Add(const ClipPtr& clip) {
        std::lock_guard<std::mutex> guard(lock);
        // A request that arrives while Stop is waiting for the thread is dropped; the clip is then
        // made at first use.
        if (stop) return;
        queue.push_back(clip);
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
        wake.notify_one();
    }
    void Run() {
        // Background work: on a busy machine the frames come first (Linux
        // gives each thread its own nice value).
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            // The condition is tested before sleeping and after each wake, so a clip queued before
            // the thread gets here is not missed.
            wake.wait(guard, [this] { return stop || !queue.empty(); });
            if (stop) return;
            ClipPtr clip = std::move(queue.front());
            queue.pop_front();
            // Making samples can take long, so it is done without the queue's lock, and Add
            // doesn't have to wait for it.
            guard.unlock();
            clip->Samples();
            // Released before the lock is taken again, since this may be the last reference and
            // would then destroy the clip.
            clip.reset();
            guard.lock();
        }
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> guard(lock);
            stop = true;
            queue.clear();
        }
        wake.notify_all();
        // Joined without holding the lock, which Run needs in order to see the flag and return.
        if (thread.joinable()) thread.join();
        std::lock_guard<std::mutex> guard(lock);
        // Cleared so that the maker can be used again: after the join the thread is no longer
        // joinable, and the next Add starts a new one.
        stop = false;
    }
    ~Maker() { Stop(); }
};

Maker& TheMaker() {
    static Maker maker;
    return maker;
}
} // namespace

ENGINE_PLATFORM_MODULE(audio, "audio", 30, StartModule, [] { AudioDevice::Shutdown(); });

// This body runs before the members are destroyed, so the chunk is gone before the sample memory
// it points at.
AudioClip::~AudioClip() {
    if (deviceChunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(deviceChunk));
}

namespace {
void ToStereo(const std::vector<float>& mono, std::vector<std::int16_t>& out) {
    out.resize(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // A NaN would pass through clamp unchanged and has no meaningful rounding, so samples that
        // aren't finite become silence. A value of 0.5 turns into 16384 on both sides.
        const float v = std::isfinite(mono[i]) ? std::clamp(mono[i], -1.0f, 1.0f) : 0.0f;
        const auto s = static_cast<std::int16_t>(std::lround(v * 32767.0f));
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
}
} // namespace

ClipPtr MakeClip(std::string name, const std::vector<float>& mono) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    ToStereo(mono, clip->samples);
    return clip;
}

// The function may run much later and on the maker's thread, so whatever it captures must still be
// valid then. It runs with the clip's lock held and must not ask the same clip for its samples.
ClipPtr MakeLazyClip(std::string name, std::function<std::vector<float>()> make) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->generate = [make = std::move(make)](std::vector<std::int16_t>& out) { ToStereo(make(), out); };
    return clip;
}

ClipPtr MakeLazyClip(std::string name, std::function<std::vector<float>()> make, std::size_t frames) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->knownFrames = frames;
    clip->generate = [make = std::move(make), frames](std::vector<std::int16_t>& out) {
        std::vector<float> mono = make();
        // Frames() already reports this number before the samples exist, so the result is made to
        // match it, with silence for what is lacking.
        mono.resize(frames, 0.0f);
        ToStereo(mono, out);
    };
    return clip;
}

bool AudioDevice::Init(bool headless) {
    auto& s = S();
    s.initialised = true;
    if (headless) {
        Log::Debug("Audio: null device (headless)");
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(AudioClip::SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // A missing device is not a failure: the function still returns true, and voices run by
        // the clock alone.
        Log::Warning(Str("Audio: no sound device (", SDL_GetError(), "); playing silently"));
        return true;
    }
    Mix_AllocateChannels(kChannels);
    s.open = true;
    return true;
}

void AudioDevice::Shutdown() {
    auto& s = S();
    // The maker is stopped first, which waits for the clip in hand, so no sample is being made
    // while the device closes.
    TheMaker().Stop();
    s.voices.clear();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.open = false;
    }
}

void AudioDevice::Prepare(const ClipPtr& clip) {
    // Without an open device nobody reads the samples, so making them early would be wasted work.
    if (S().open) MakeInBackground(clip);
}

void AudioDevice::MakeInBackground(const ClipPtr& clip) {
    if (clip && !clip->Made()) TheMaker().Add(clip);
}

AudioDevice::VoiceId AudioDevice::Play(const ClipPtr& clip, bool loop, float volume, const AudioMixerGroup* group) {
    // For a lazy clip of unknown length, Frames() makes the samples here, on the calling thread.
    if (!clip || clip->Frames() == 0) return 0;
    EnsurePhase();
    auto& s = S();
    Voice v;
    v.clip = clip;
    v.loop = loop;
    v.volume = volume;
    v.group = group;
    v.start = Time::RealtimeSinceStartup();
    if (s.open) {
        // The mixer picks a free channel, or returns -1 when all are busy. Such a voice stays
        // silent for its whole life, since no channel is assigned later.
        if (Mix_Chunk* chunk = ChunkOf(*clip)) v.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (v.channel >= 0) {
            // A channel reused by SDL belonged to a voice that ended.
            for (auto& [id, other] : s.voices)
                if (other.channel == v.channel) other.channel = -1;
        }
    }
    const VoiceId id = s.next++;
    // Needed at the start, because a channel keeps the volume its last user set.
    ApplyLevel(v);
    s.voices.emplace(id, std::move(v));
    return id;
}

void AudioDevice::Stop(VoiceId voice) {
    auto& s = S();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return;
    if (s.open && it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
    s.voices.erase(it);
}

// Judged by the clock and not by the mixer. A looping voice plays until it is stopped; an unknown
// or removed id gives false.
bool AudioDevice::IsPlaying(VoiceId voice) {
    auto& s = S();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return false;
    const Voice& v = it->second;
    return v.loop || Time::RealtimeSinceStartup() - v.start < v.clip->Length();
}

// For a clip of 2 seconds, 3 seconds after the start, a loop is at 1 and a single play stays at 2
// until Update removes it; after that the answer is 0.
double AudioDevice::Position(VoiceId voice) {
    auto& s = S();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return 0;
    const double t = Time::RealtimeSinceStartup() - it->second.start;
    const double len = it->second.clip->Length();
    return it->second.loop && len > 0 ? std::fmod(t, len) : std::min(t, len);
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    auto& s = S();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return;
    it->second.volume = volume;
    ApplyLevel(it->second);
}

float AudioDevice::Level(VoiceId voice) {
    auto& s = S();
    auto it = s.voices.find(voice);
    return it == s.voices.end() ? 0.0f : LevelOf(it->second);
}

std::size_t AudioDevice::ActiveVoices() { return S().voices.size(); }

void AudioDevice::Update() {
    auto& s = S();
    const double now = Time::RealtimeSinceStartup();
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        const Voice& v = it->second;
        if (!v.loop && now - v.start >= v.clip->Length()) {
            it = s.voices.erase(it);
        } else {
            // Applied every frame so that a change of the group's gain reaches voices that are
            // already playing.
            ApplyLevel(v);
            ++it;
        }
    }
}

namespace {
std::map<std::string, ClipLibrary::Factory>& Factories() {
    static std::map<std::string, ClipLibrary::Factory> f;
    return f;
}
std::map<std::string, ClipPtr>& Made() {
    static std::map<std::string, ClipPtr> m;
    return m;
}
} // namespace

void ClipLibrary::Register(const std::string& name, Factory factory) {
    // Drops the stored clip so that the next Get calls the new factory. Voices and callers that
    // hold the old clip keep it alive. An empty factory removes the name.
    Made().erase(name);
    if (factory) {
        Factories()[name] = std::move(factory);
    } else {
        Factories().erase(name);
    }
}

bool ClipLibrary::Has(const std::string& name) { return Factories().count(name) > 0 || Made().count(name) > 0; }

ClipPtr ClipLibrary::Get(const std::string& name) {
    if (auto it = Made().find(name); it != Made().end()) return it->second;
    auto f = Factories().find(name);
    if (f == Factories().end()) {
        Log::Warning(Str("Unknown sound clip: ", name));
        return nullptr;
    }
    ClipPtr clip = f->second();
    // Whatever the factory returned is stored, even null, so it isn't called again for this name
    // until the name is registered anew.
    Made()[name] = clip;
    return clip;
}

} // namespace Engine::Audio
