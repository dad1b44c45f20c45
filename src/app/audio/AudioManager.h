/*
 * Gives the game one front for starting music and sounds, and one place to look up the clip for a
 * role. Callers go through static functions and need no pointer to the component, while the
 * channels, volumes and clips live in the object itself. The playlist and the fade-out are
 * routines with a stored handle each, because they last longer than one call. Clips leave through
 * read-only accessors whose names are the role names listed in GameSounds.cpp, and code that
 * follows the music subscribes to the event.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Tarvex {

using SoundEvent = Engine::Event<const Engine::Audio::ClipPtr&>;

// Plays the music and the sounds that have no place in the world, on two
// channels (effects, music) each routed to its own mixer; keeps the two user
// volumes. All operations are static and act on the one instance.
class AudioManager : public Engine::Component {
    ENGINE_COMPONENT(AudioManager)
public:
    using ClipPtr = Engine::Audio::ClipPtr;
    using ClipList = std::vector<ClipPtr>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Hands out a plain pointer that carries no ownership, so a caller must not delete it or keep
    // it past the component's life.
    static AudioManager* Instance();
    static float GetMusicVolume();
    static float GetSFXVolume();
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);
    static void Save();
    static void Load();

    static void PlaySoundOneShot(const ClipPtr& clip);
    static void PlaySound(const ClipPtr& clip);
    static void PlayClickSound();
    static void PlayCancelSound();
    static void PlayErrorSound();
    static void PlayPurchasedSound();
    static void PlayDistanceSound(Engine::Vector3 position, const ClipPtr& clip);
    static void PlayDistanceExplosionSound(Engine::Vector3 position);

    static void PlayMusic(const ClipPtr& clip);
    // Has a music composed in the background ahead of a PlayMusic that will
    // come in the middle of play (composing a track takes about a tenth of a
    // second, a stall of several frames); nothing on the silent device.
    static void PrepareMusic(const ClipPtr& clip);
    static void StopMusic();
    static void PlayMusics(const ClipList& clips);
    static void StopMusicWithFadeOut();
    static void ResetFadedMusicVolume();

    // The pooled "DistanceSound" object at a position; the battle's pool
    // manager installs its own taker and giver, otherwise the template is
    // instantiated and destroyed.
    struct DistanceSoundPool {
        // Either function may be empty, and calling an empty std::function throws
        // std::bad_function_call, so it has to be tested before use.
        std::function<Engine::GameObject*(Engine::Vector3)> take;
        // Takes the delay along with the object, so that a caller can arrange the return in one
        // call and need not come back when the sound is over.
        std::function<void(Engine::GameObject*, float delay)> giveBack;
    };
    static void SetDistanceSoundPool(DistanceSoundPool pool);

    // Both channel pointers start as null, so code that may run before they are assigned has to
    // check what it gets here.
    Engine::Audio::AudioSource* SFXChannel() const { return m_SFXChannel; }
    Engine::Audio::AudioSource* MusicChannel() const { return m_MusicChannel; }
    // Returned as a non-const reference so that handlers are added to the member itself. A handler
    // receives the clip by const reference and must copy the ClipPtr to keep it.
    SoundEvent& OnMusicChanged() { return m_OnMusicChanged; }

    // Clip roles.
    const ClipPtr& MainMenuMusic() const { return m_MainMenuMusic; }
    // The list accessors return the member, not a copy: walking it is cheap, but the reference
    // dies with the component, so code that keeps the clips for later should copy the list.
    const ClipList& BattleMusics() const { return m_BattleMusics; }
    const ClipList& ZombieBattleMusics() const { return m_ZombieBattleMusics; }
    const ClipList& TrainAssaultBattleMusics() const { return m_TrainAssaultBattleMusics; }
    // A list, although its role has a single track in GameSounds.cpp. With a count of 1 that clip
    // keeps the plain role name, TrainAssaultHoldMusics, without a number.
    const ClipList& TrainAssaultHoldMusics() const { return m_TrainAssaultHoldMusics; }
    const ClipList& FrontLineMusics() const { return m_FrontLineMusics; }
    const ClipPtr& ArmoredStrikeMusic() const { return m_ArmoredStrikeMusic; }
    const ClipPtr& WaveDefensePrepareMusic() const { return m_WaveDefensePrepareMusic; }
    const ClipPtr& WaveDefenseFightMusic() const { return m_WaveDefenseFightMusic; }
    const ClipPtr& TrainAssaultZMusic() const { return m_TrainAssaultZMusic; }
    const ClipPtr& FrontLineZMusic() const { return m_FrontLineZMusic; }
    const ClipPtr& PilotRescueMusic() const { return m_PilotRescueMusic; }
    const ClipPtr& PilotRescueEscapeMusic() const { return m_PilotRescueEscapeMusic; }
    const ClipPtr& SiegeMusic() const { return m_SiegeMusic; }
    const ClipPtr& SiegeZMusic() const { return m_SiegeZMusic; }
    const ClipPtr& BaseInfiltrationMusic() const { return m_BaseInfiltrationMusic; }
    const ClipPtr& GameResultMusic() const { return m_GameResultMusic; }
    const ClipPtr& MissionFailedMusic() const { return m_MissionFailedMusic; }
    const ClipPtr& ClickSound() const { return m_ClickSound; }
    const ClipPtr& CancelSound() const { return m_CancelSound; }
    const ClipPtr& TypeSound() const { return m_TypeSound; }
    const ClipPtr& PurchasedSound() const { return m_PurchasedSound; }
    const ClipPtr& ErrorSound() const { return m_ErrorSound; }
    const ClipPtr& PickupGrenadeSound() const { return m_PickupGrenadeSound; }
    const ClipPtr& PickupWeaponSound() const { return m_PickupWeaponSound; }
    const ClipPtr& PickupMedikitSound() const { return m_PickupMedikitSound; }
    const ClipPtr& PickupArmorSound() const { return m_PickupArmorSound; }
    const ClipPtr& PickupAmmoSound() const { return m_PickupAmmoSound; }
    const ClipPtr& PickupCashSound() const { return m_PickupCashSound; }
    const ClipPtr& HelicopterFlyBySound() const { return m_HelicopterFlyBySound; }
    const ClipPtr& CargoPlaneFlyBySound() const { return m_CargoPlaneFlyBySound; }
    const ClipList& BulletImpactSounds() const { return m_BulletImpactSounds; }
    const ClipList& ExplosionSounds() const { return m_ExplosionSounds; }
    const ClipList& StunExplosionSounds() const { return m_StunExplosionSounds; }
    const ClipPtr& ThrowGrenadeSound() const { return m_ThrowGrenadeSound; }
    const ClipPtr& MissionCompletedSound() const { return m_MissionCompletedSound; }
    const ClipPtr& NextPhaseSound() const { return m_NextPhaseSound; }
    const ClipPtr& UnlockSound() const { return m_UnlockSound; }
    const ClipPtr& CapturedSound() const { return m_CapturedSound; }
    const ClipPtr& WaveStartSound() const { return m_WaveStartSound; }
    const ClipPtr& WaveCompleteSound() const { return m_WaveCompleteSound; }
    const ClipPtr& MissileLaunchSound() const { return m_MissileLaunchSound; }
    const ClipPtr& VehicleLandedSound() const { return m_VehicleLandedSound; }
    const ClipPtr& GlassBreakSound() const { return m_GlassBreakSound; }
    const ClipPtr& WarningSound() const { return m_WarningSound; }
    const ClipPtr& RadioTransmissionSound() const { return m_RadioTransmissionSound; }
    const ClipPtr& GasBlastSound() const { return m_GasBlastSound; }
    const ClipPtr& AlarmSound() const { return m_AlarmSound; }
    const ClipPtr& DoorOpenSound() const { return m_DoorOpenSound; }
    const ClipPtr& CarDoorOpenAndCloseSound() const { return m_CarDoorOpenAndCloseSound; }
    const ClipPtr& SystemShutdownSound() const { return m_SystemShutdownSound; }
    const ClipPtr& HideSound() const { return m_HideSound; }

    // Scene data.
    float m_MusicVolume = 1.0f;
    // Public, so it can be written directly, but such a write runs none of the code in
    // SetSFXVolume.
    float m_SFXVolume = 1.0f;
    std::string m_SFXChannelMixer = "SFX";
    std::string m_MusicChannelMixer = "Music";

private:
    // Opens the private clip fields to this struct; the class has no public setter for them.
    friend struct AudioManagerClips;
    // Takes the list by value because the routine can outlive the PlayMusics call, whose argument
    // is only a reference, and so must own what it walks through.
    Engine::Routine CoPlayMusics(ClipList clips);
    // The flag is shared so that the routine and whoever waits on it own it jointly, and it stays
    // valid whichever of the two ends first.
    Engine::Routine CoPlayTrack(ClipPtr clip, std::shared_ptr<bool> done);
    Engine::Routine CoStopMusicWithFadeOut();
    void FillMissingClips();

    Engine::Audio::AudioSource* m_SFXChannel = nullptr;
    Engine::Audio::AudioSource* m_MusicChannel = nullptr;
    ClipPtr m_MainMenuMusic;
    ClipList m_BattleMusics, m_ZombieBattleMusics, m_TrainAssaultBattleMusics, m_TrainAssaultHoldMusics, m_FrontLineMusics;
    ClipPtr m_ArmoredStrikeMusic, m_WaveDefensePrepareMusic, m_WaveDefenseFightMusic, m_TrainAssaultZMusic, m_FrontLineZMusic,
        m_PilotRescueMusic, m_PilotRescueEscapeMusic, m_SiegeMusic, m_SiegeZMusic, m_BaseInfiltrationMusic,
        m_GameResultMusic, m_MissionFailedMusic;
    ClipPtr m_ClickSound, m_CancelSound, m_TypeSound, m_PurchasedSound, m_ErrorSound;
    ClipPtr m_PickupGrenadeSound, m_PickupWeaponSound, m_PickupMedikitSound, m_PickupArmorSound, m_PickupAmmoSound,
        m_PickupCashSound;
    ClipPtr m_HelicopterFlyBySound, m_CargoPlaneFlyBySound;
    ClipList m_BulletImpactSounds, m_ExplosionSounds, m_StunExplosionSounds;
    ClipPtr m_ThrowGrenadeSound, m_MissionCompletedSound, m_NextPhaseSound, m_UnlockSound, m_CapturedSound,
        m_WaveStartSound, m_WaveCompleteSound, m_MissileLaunchSound, m_VehicleLandedSound, m_GlassBreakSound,
        m_WarningSound, m_RadioTransmissionSound, m_GasBlastSound, m_AlarmSound, m_DoorOpenSound,
        m_CarDoorOpenAndCloseSound, m_SystemShutdownSound, m_HideSound;
    SoundEvent m_OnMusicChanged;
    // The static functions return while a routine is still going, so its handle is kept here. The
    // fade-out and the playlist have one each and can be told apart.
    Engine::RoutineHandle m_CoStopMusicWithFadeOut;
    Engine::RoutineHandle m_CoPlayMusics;

    // One slot for the whole class: with two such components alive, the static functions could
    // reach just one of them through it.
    static AudioManager* m_Instance;
};

} // namespace Tarvex
