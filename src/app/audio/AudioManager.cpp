/*
 * Plays music, interface sounds and positioned effects through one persistent component. Awake
 * claims the instance, sets up one channel for effects and one for music, and fills empty clip
 * fields from the library; Start then applies the saved volumes. Most static calls go through
 * m_Instance and do nothing without it, while positioned sounds run on objects of their own.
 * Playlists and fades are routines whose handles are kept, so that starting a new one first stops
 * the old.
 */
#include "app/audio/AudioManager.h"

#include <cmath>

#include "app/DependencyController.h"
#include "app/PersistentManager.h"
#include "app/Utils.h"
#include "app/audio/GameSounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/storage/Prefs.h"

namespace Tarvex {

using Engine::Audio::AudioMixer;
using Engine::Audio::AudioSource;
using Engine::Audio::ClipLibrary;

AudioManager* AudioManager::m_Instance = nullptr;

namespace {
// Kept outside the component, so a pool can be set before an AudioManager exists and outlives it.
AudioManager::DistanceSoundPool& Pool() {
    static AudioManager::DistanceSoundPool pool;
    return pool;
}

// Linear volume → the mixer's level in decibels. Volumes at or below zero
// (the fade's last step goes below) are silent: -80 dB.
float ToDecibels(float r) { return r > 0 ? std::max(-80.0f, 20.0f * std::log10(r)) : -80.0f; }

// Returns a reference, so the empty case needs a static null clip to refer to. The index relies on
// Range leaving out its upper bound: three clips ask for (0, 3) and must get 0 to 2.
const AudioManager::ClipPtr& PickOne(const AudioManager::ClipList& list) {
    static const AudioManager::ClipPtr none;
    if (list.empty()) return none;
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}
} // namespace

// Clip roles, in declaration order, with their field and the library names
// used when scene data leaves a role empty.
struct AudioManagerClips {
    // The one list behind both field registration and clip filling, so a new clip field needs a
    // single line here. Members are either a ClipPtr or a ClipList, hence fn must accept both
    // types.
    template <class Fn>
    static void ForEach(Fn&& fn) {
        fn("m_MainMenuMusic", &AudioManager::m_MainMenuMusic);
        fn("m_BattleMusics", &AudioManager::m_BattleMusics);
        fn("m_ZombieBattleMusics", &AudioManager::m_ZombieBattleMusics);
        fn("m_TrainAssaultBattleMusics", &AudioManager::m_TrainAssaultBattleMusics);
        fn("m_TrainAssaultHoldMusics", &AudioManager::m_TrainAssaultHoldMusics);
        fn("m_FrontLineMusics", &AudioManager::m_FrontLineMusics);
        fn("m_ArmoredStrikeMusic", &AudioManager::m_ArmoredStrikeMusic);
        fn("m_WaveDefensePrepareMusic", &AudioManager::m_WaveDefensePrepareMusic);
        fn("m_WaveDefenseFightMusic", &AudioManager::m_WaveDefenseFightMusic);
        fn("m_TrainAssaultZMusic", &AudioManager::m_TrainAssaultZMusic);
        fn("m_FrontLineZMusic", &AudioManager::m_FrontLineZMusic);
        fn("m_PilotRescueMusic", &AudioManager::m_PilotRescueMusic);
        fn("m_PilotRescueEscapeMusic", &AudioManager::m_PilotRescueEscapeMusic);
        fn("m_SiegeMusic", &AudioManager::m_SiegeMusic);
        fn("m_SiegeZMusic", &AudioManager::m_SiegeZMusic);
        fn("m_BaseInfiltrationMusic", &AudioManager::m_BaseInfiltrationMusic);
        fn("m_GameResultMusic", &AudioManager::m_GameResultMusic);
        fn("m_MissionFailedMusic", &AudioManager::m_MissionFailedMusic);
        fn("m_ClickSound", &AudioManager::m_ClickSound);
        fn("m_CancelSound", &AudioManager::m_CancelSound);
        fn("m_TypeSound", &AudioManager::m_TypeSound);
        fn("m_PurchasedSound", &AudioManager::m_PurchasedSound);
        fn("m_ErrorSound", &AudioManager::m_ErrorSound);
        fn("m_PickupGrenadeSound", &AudioManager::m_PickupGrenadeSound);
        fn("m_PickupWeaponSound", &AudioManager::m_PickupWeaponSound);
        fn("m_PickupMedikitSound", &AudioManager::m_PickupMedikitSound);
        fn("m_PickupArmorSound", &AudioManager::m_PickupArmorSound);
        fn("m_PickupAmmoSound", &AudioManager::m_PickupAmmoSound);
        fn("m_PickupCashSound", &AudioManager::m_PickupCashSound);
        fn("m_HelicopterFlyBySound", &AudioManager::m_HelicopterFlyBySound);
        fn("m_CargoPlaneFlyBySound", &AudioManager::m_CargoPlaneFlyBySound);
        fn("m_BulletImpactSounds", &AudioManager::m_BulletImpactSounds);
        fn("m_ExplosionSounds", &AudioManager::m_ExplosionSounds);
        fn("m_StunExplosionSounds", &AudioManager::m_StunExplosionSounds);
        fn("m_ThrowGrenadeSound", &AudioManager::m_ThrowGrenadeSound);
        fn("m_MissionCompletedSound", &AudioManager::m_MissionCompletedSound);
        fn("m_NextPhaseSound", &AudioManager::m_NextPhaseSound);
        fn("m_UnlockSound", &AudioManager::m_UnlockSound);
        fn("m_CapturedSound", &AudioManager::m_CapturedSound);
        fn("m_WaveStartSound", &AudioManager::m_WaveStartSound);
        fn("m_WaveCompleteSound", &AudioManager::m_WaveCompleteSound);
        fn("m_MissileLaunchSound", &AudioManager::m_MissileLaunchSound);
        fn("m_VehicleLandedSound", &AudioManager::m_VehicleLandedSound);
        fn("m_GlassBreakSound", &AudioManager::m_GlassBreakSound);
        fn("m_WarningSound", &AudioManager::m_WarningSound);
        fn("m_RadioTransmissionSound", &AudioManager::m_RadioTransmissionSound);
        fn("m_GasBlastSound", &AudioManager::m_GasBlastSound);
        fn("m_AlarmSound", &AudioManager::m_AlarmSound);
        fn("m_DoorOpenSound", &AudioManager::m_DoorOpenSound);
        fn("m_CarDoorOpenAndCloseSound", &AudioManager::m_CarDoorOpenAndCloseSound);
        fn("m_SystemShutdownSound", &AudioManager::m_SystemShutdownSound);
        fn("m_HideSound", &AudioManager::m_HideSound);
    }
};

ENGINE_REGISTER(AudioManager, Engine::Component) {
    c.Field("m_MusicVolume", &AudioManager::m_MusicVolume);
    c.Field("m_SFXVolume", &AudioManager::m_SFXVolume);
    c.Field("m_SFXChannelMixer", &AudioManager::m_SFXChannelMixer);
    c.Field("m_MusicChannelMixer", &AudioManager::m_MusicChannelMixer);
    AudioManagerClips::ForEach([&c](const char* name, auto member) { c.Field(name, member); });
}

// Sounds are registered first so that the lookups below can find them. Only empty fields are
// filled; clips that scene data has set stay as they are.
void AudioManager::FillMissingClips() {
    Audio::RegisterGameSounds();
    AudioManagerClips::ForEach([this](const char* field, auto member) {
        auto& slot = this->*member;
        // Drops the leading "m_": "m_ClickSound" becomes the role "ClickSound". Every name in
        // ForEach must keep that prefix.
        const std::string role = std::string(field).substr(2);
        using Slot = std::decay_t<decltype(slot)>;
        // A single clip uses the role itself as its library name, whereas a list asks for the
        // names belonging to the role. The choice is made at compile time because neither branch
        // would compile for the other type.
        if constexpr (std::is_same_v<Slot, ClipPtr>) {
            if (!slot) slot = ClipLibrary::Get(role);
        } else {
            if (slot.empty())
                for (auto& name : Audio::ClipNamesOfRole(role)) slot.push_back(ClipLibrary::Get(name));
        }
    });
}

void AudioManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    auto sources = GetGameObject().GetComponents<AudioSource>();
    while (sources.size() < 2) sources.push_back(GetGameObject().AddComponent<AudioSource>());
    // Order decides the roles: the first source on the object plays effects, the second music.
    m_SFXChannel = sources[0];
    m_MusicChannel = sources[1];
    m_SFXChannel->SetOutput(AudioMixer::Get(m_SFXChannelMixer).FindGroup("Master"));
    m_MusicChannel->SetOutput(AudioMixer::Get(m_MusicChannelMixer).FindGroup("Master"));
    FillMissingClips();
    // Reported last, when channels and clips are ready for use.
    DependencyController::SetLoaded("AudioManager", DependencyType::Global);
}

void AudioManager::Start() {
    // An object that did not become the instance must not apply the saved volumes again.
    if (m_Instance == this) Load();
}

void AudioManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

AudioManager* AudioManager::Instance() { return m_Instance; }
float AudioManager::GetMusicVolume() { return m_Instance ? m_Instance->m_MusicVolume : 1.0f; }
float AudioManager::GetSFXVolume() { return m_Instance ? m_Instance->m_SFXVolume : 1.0f; }

// Maps 0..1 onto 0.0001..1 so the logarithm has a positive input: 0 gives -80 dB, 0.5 about -6 dB
// and 1 gives 0 dB. The stored value is the mapped one, so 0 is kept as 0.0001; it takes a
// negative input, as in the last fade step, to store a true 0.
void AudioManager::SetMusicVolume(float volume) {
    if (!m_Instance) return;
    const float r = Utils::Remap(volume, 0, 1, 0.0001f, 1);
    m_Instance->m_MusicVolume = std::clamp(r, 0.0f, 1.0f);
    AudioMixer::Get(m_Instance->m_MusicChannelMixer).SetFloat("Volume", ToDecibels(r));
}

void AudioManager::SetSFXVolume(float volume) {
    if (!m_Instance) return;
    const float r = Utils::Remap(volume, 0, 1, 0.0001f, 1);
    m_Instance->m_SFXVolume = std::clamp(r, 0.0f, 1.0f);
    AudioMixer::Get(m_Instance->m_SFXChannelMixer).SetFloat("Volume", ToDecibels(r));
}

void AudioManager::Save() {
    if (!m_Instance) return;
    Engine::Prefs::SetFloat("MusicVolume", m_Instance->m_MusicVolume);
    Engine::Prefs::SetFloat("SFXVolume", m_Instance->m_SFXVolume);
    Engine::Prefs::Save();
}

void AudioManager::Load() {
    SetMusicVolume(Engine::Prefs::GetFloat("MusicVolume", 1.0f));
    SetSFXVolume(Engine::Prefs::GetFloat("SFXVolume", 1.0f));
}

void AudioManager::PlaySoundOneShot(const ClipPtr& clip) {
    if (m_Instance && clip) m_Instance->m_SFXChannel->PlayOneShot(clip);
}

// Puts the clip into the effects channel itself, unlike PlaySoundOneShot, which leaves the
// channel's clip alone.
void AudioManager::PlaySound(const ClipPtr& clip) {
    if (!m_Instance || !clip) return;
    m_Instance->m_SFXChannel->SetClip(clip);
    m_Instance->m_SFXChannel->Play();
}

void AudioManager::PlayClickSound() {
    if (m_Instance) PlaySound(m_Instance->m_ClickSound);
}
void AudioManager::PlayCancelSound() {
    if (m_Instance) PlaySound(m_Instance->m_CancelSound);
}
void AudioManager::PlayErrorSound() {
    if (m_Instance) PlaySound(m_Instance->m_ErrorSound);
}
void AudioManager::PlayPurchasedSound() {
    if (m_Instance) PlaySound(m_Instance->m_PurchasedSound);
}

void AudioManager::SetDistanceSoundPool(DistanceSoundPool pool) { Pool() = std::move(pool); }

// Works without an instance. The object comes from the pool if one is set, otherwise from the
// template, and playback is skipped if it has no AudioSource, though it is still released.
void AudioManager::PlayDistanceSound(Engine::Vector3 position, const ClipPtr& clip) {
    if (!clip) return;
    auto& pool = Pool();
    Engine::GameObject* object = nullptr;
    if (pool.take) {
        object = pool.take(position);
    } else {
        object = Engine::Templates::Instantiate("DistanceSound", {position, {}, nullptr, true});
    }
    if (!object) return;
    if (auto* source = object->GetComponent<AudioSource>()) {
        source->SetClip(clip);
        source->Play();
    }
    // Back after two seconds, even for a longer clip.
    if (pool.take && pool.giveBack) {
        pool.giveBack(object, 2.0f);
    } else {
        Engine::Destroy(object, 2.0f);
    }
}

void AudioManager::PlayDistanceExplosionSound(Engine::Vector3 position) {
    // With no explosion clips PickOne yields null, and PlayDistanceSound returns before taking an
    // object.
    if (m_Instance) PlayDistanceSound(position, PickOne(m_Instance->m_ExplosionSounds));
}

// A null clip is not filtered out here; it reaches the channel and the listeners of
// m_OnMusicChanged as well.
void AudioManager::PlayMusic(const ClipPtr& clip) {
    if (!m_Instance) return;
    auto* channel = m_Instance->m_MusicChannel;
    channel->Stop();
    channel->SetClip(clip);
    channel->SetLoop(true);
    channel->Play();
    m_Instance->m_OnMusicChanged.Invoke(clip);
}

void AudioManager::PrepareMusic(const ClipPtr& clip) { Engine::Audio::AudioDevice::Prepare(clip); }

void AudioManager::StopMusic() {
    if (!m_Instance) return;
    // Stopping the playlist alone would leave the current track sounding, so the channel is
    // silenced too.
    m_Instance->m_MusicChannel->Stop();
    m_Instance->StopRoutine(m_Instance->m_CoPlayMusics);
    m_Instance->m_CoPlayMusics = {};
}

void AudioManager::PlayMusics(const ClipList& clips) {
    if (!m_Instance) return;
    // Two playlists would otherwise take turns setting clips on the same channel.
    m_Instance->StopRoutine(m_Instance->m_CoPlayMusics);
    m_Instance->m_CoPlayMusics = m_Instance->StartRoutine(m_Instance->CoPlayMusics(clips));
}

void AudioManager::StopMusicWithFadeOut() {
    if (!m_Instance) return;
    m_Instance->StopRoutine(m_Instance->m_CoStopMusicWithFadeOut);
    m_Instance->m_CoStopMusicWithFadeOut = m_Instance->StartRoutine(m_Instance->CoStopMusicWithFadeOut());
}

// Works because a fade changes the live volume but not the preferences, which still hold the level
// last saved.
void AudioManager::ResetFadedMusicVolume() { SetMusicVolume(Engine::Prefs::GetFloat("MusicVolume", 1.0f)); }

// Takes the list by value: the routine outlives the call to PlayMusics, whose argument may be gone
// by the next frame.
Engine::Routine AudioManager::CoPlayMusics(ClipList clips) {
    if (clips.empty()) co_return;
    std::size_t i = 0;
    for (;;) {
        // The track runs as a routine of its own: stopping the playlist does
        // not end a track that is already waiting.
        auto done = std::make_shared<bool>(false);
        StartRoutine(CoPlayTrack(clips[i], done));
        // Readies the following track while this one plays. The index wraps, so three clips go 0,
        // 1, 2, 0, and a single clip repeats.
        PrepareMusic(clips[(i + 1) % clips.size()]);
        while (!*done) co_await Engine::NextFrame{};
        i = (i + 1) % clips.size();
    }
}

// Sharing ownership of done lets the track write the flag even after its playlist has been
// stopped. The end is timed from the clip's length, so a channel left looping by PlayMusic still
// stops; a null clip counts as length 0.
Engine::Routine AudioManager::CoPlayTrack(ClipPtr clip, std::shared_ptr<bool> done) {
    m_MusicChannel->SetClip(clip);
    m_MusicChannel->Play();
    co_await Engine::WaitForSecondsRealtime(clip ? clip->Length() : 0.0);
    m_MusicChannel->Stop();
    *done = true;
}

// Lowers the volume by 0.2 every 0.2 seconds without stopping the channel. From 1 it goes 0.8,
// 0.6, 0.4, 0.2, about 0, then -0.2. That extra step is needed because 0 is stored as 0.0001,
// still above zero; -0.2 is stored as 0, so the seventh pass ends the routine.
Engine::Routine AudioManager::CoStopMusicWithFadeOut() {
    float v = m_MusicVolume;
    constexpr float step = 0.2f;
    for (;;) {
        co_await Engine::WaitForSeconds(step);
        if (m_MusicVolume > 0) {
            v -= step;
            SetMusicVolume(v);
        } else {
            SetMusicVolume(0);
            co_return;
        }
    }
}

} // namespace Tarvex
