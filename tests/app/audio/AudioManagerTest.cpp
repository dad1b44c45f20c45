/*
 * Drives the audio manager through a stepped runtime and checks what reaches the mixer, the
 * channels and the scene. The fixture clears the stored preferences, builds one manager next to
 * two audio sources and steps once, so a test starts from default volumes with a running manager.
 * Volume tests go through the static calls and read the result back from the mixer in decibels.
 * Timing tests advance the clock with Step and look at which clip or object is present afterwards.
 * The last test needs no runtime and checks the distance formula alone.
 */
#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/audio/GameSounds.h"
#include "app/audio/PooledAudioSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Templates.h"
#include "engine/storage/Prefs.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;
using Engine::Audio::AudioMixer;
using Engine::Audio::ClipLibrary;

namespace {
// The sample count is the length times 44100, cut to a whole number: 0.5 s gives 22050 samples.
// The constant 0.1 is enough because the tests look at names and lengths, not at sound.
Engine::Audio::ClipPtr ClipOfLength(const std::string& name, float seconds) {
    return Engine::Audio::MakeClip(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.1f));
}
float MusicDb() {
    float db = 0;
    AudioMixer::Get("Music").GetFloat("Volume", db);
    return db;
}
} // namespace

class AudioManagerTest : public TestSupport::RuntimeTest {
protected:
    // The preferences go before the manager exists, so no volume stored by another test can be
    // loaded. Both sources are added ahead of the manager, and the closing Step lets the runtime
    // start it before the test body runs.
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::Prefs::DeleteAll();
        auto* o = Engine::CreateObject("AudioManager");
        o->AddComponent<Engine::Audio::AudioSource>();
        o->AddComponent<Engine::Audio::AudioSource>();
        manager = o->AddComponent<AudioManager>();
        Step();
    }
    AudioManager* manager = nullptr;
};

// The expected numbers fit a remap of 0..1 onto 0.0001..1: 0.5 becomes 0.0001 + 0.5 * 0.9999 =
// 0.50005, and 20 * log10 of that is about -6.02 dB. Zero becomes 0.0001, which is -80 dB, so the
// logarithm never meets zero on this path.
TEST_F(AudioManagerTest, VolumeIsRemappedAndSentToTheMixerInDecibels) {
    AudioManager::SetMusicVolume(0.5f);
    EXPECT_NEAR(AudioManager::GetMusicVolume(), 0.50005f, 1e-6);
    EXPECT_NEAR(MusicDb(), -6.02f, 0.01f);
    AudioManager::SetMusicVolume(1);
    EXPECT_NEAR(MusicDb(), 0.0f, 1e-4);
    AudioManager::SetMusicVolume(0);
    EXPECT_NEAR(MusicDb(), -80.0f, 1e-3);
    // Below zero the remapped value is negative: silent, not NaN.
    AudioManager::SetMusicVolume(-0.2f);
    EXPECT_EQ(AudioManager::GetMusicVolume(), 0.0f);
    EXPECT_EQ(MusicDb(), -80.0f);
}

// Save writes the value already remapped, and Load sends it through the remap a second time:
// 0.0001 + 0.50005 * 0.9999 = 0.500099995. The volume therefore creeps up slightly with a save and
// load, while 1 maps to itself, as the untouched SFX volume shows.
TEST_F(AudioManagerTest, SaveThenLoadRemapsAgain) {
    AudioManager::SetMusicVolume(0.5f);
    AudioManager::Save();
    EXPECT_NEAR(Engine::Prefs::GetFloat("MusicVolume"), 0.50005f, 1e-6);
    AudioManager::Load();
    EXPECT_NEAR(AudioManager::GetMusicVolume(), 0.500099995f, 1e-6);
    EXPECT_NEAR(AudioManager::GetSFXVolume(), 1.0f, 1e-6);
}

TEST_F(AudioManagerTest, SecondInstanceDestroysItself) {
    auto* again = Engine::CreateObject("AudioManager (2)");
    again->AddComponent<AudioManager>();
    // The duplicate is gone from the scene only after the runtime has stepped, so the lookups must
    // follow this.
    Step();
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_EQ(Engine::Runtime::Get().FindObject("AudioManager (2)"), nullptr);
}

TEST_F(AudioManagerTest, PlaylistPlaysEachTrackForItsLengthInRealTime) {
    auto a = ClipOfLength("a", 1.0f), b = ClipOfLength("b", 0.5f);
    std::vector<std::string> heard;
    Engine::Time::SetTimeScale(0);  // tracks wait in real time
    AudioManager::PlayMusics({a, b});
    // Notes a name only when it differs from the last one, so many frames of one track leave a
    // single entry.
    auto note = [&] {
        auto* ch = manager->MusicChannel();
        // Between two tracks the channel may rest for a frame.
        if (!ch->IsPlaying()) return;
        const std::string name = ch->Clip()->name;
        if (heard.empty() || heard.back() != name) heard.push_back(name);
    };
    note();
    // Thirty steps of 0.1 s cover 3 s. One round of the list takes 1.0 + 0.5 = 1.5 s, so "a" comes
    // round again about halfway through.
    for (int i = 0; i < 30; ++i) {
        Step(1, 0.1f);
        note();
    }
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0], "a");
    EXPECT_EQ(heard[1], "b");
    EXPECT_EQ(heard[2], "a");
}

// The preference is written directly because the reset takes its level from there, not from the
// volume before the fade. Sixty steps of 0.1 s give the fade 6 s to finish. The channel must still
// be playing then: fading lowers the volume to the remapped zero, 0.0001, but does not stop the
// music.
TEST_F(AudioManagerTest, FadeEndsSilentAndResetRestoresStoredVolume) {
    Engine::Prefs::SetFloat("MusicVolume", 1.0f);
    AudioManager::SetMusicVolume(1);
    AudioManager::PlayMusic(ClipOfLength("m", 5));
    AudioManager::StopMusicWithFadeOut();
    Step(60, 0.1f);
    EXPECT_EQ(MusicDb(), -80.0f);
    EXPECT_NEAR(AudioManager::GetMusicVolume(), 0.0001f, 1e-6);
    EXPECT_TRUE(manager->MusicChannel()->IsPlaying());
    AudioManager::ResetFadedMusicVolume();
    EXPECT_NEAR(MusicDb(), 0.0f, 1e-4);
}

TEST_F(AudioManagerTest, EveryRoleHasASynthesisedClip) {
    EXPECT_TRUE(manager->MainMenuMusic());
    EXPECT_EQ(manager->BattleMusics().size(), 3u);
    EXPECT_EQ(manager->ExplosionSounds().size(), 3u);
    for (const auto& role : Audio::AllRoles())
        for (const auto& name : Audio::ClipNamesOfRole(role)) EXPECT_TRUE(ClipLibrary::Has(name)) << name;
    auto click = manager->ClickSound();
    ASSERT_TRUE(click);
    EXPECT_GT(click->Length(), 0.0f);
    EXPECT_LT(click->Length(), 0.5f);
}

TEST_F(AudioManagerTest, MusicTellsItsLengthBeforeItIsComposedAndKeepsIt) {
    // Playing on the silent device and waiting out the length compose nothing.
    for (const auto& clip : {manager->MainMenuMusic(), manager->GameResultMusic()}) {
        ASSERT_TRUE(clip);
        ASSERT_FALSE(clip->Made()) << clip->name;
        // Read before Samples() is called, since that call composes the clip and the comparison
        // would prove nothing afterwards. Samples hold two values per frame, hence the factor 2.
        const std::size_t told = clip->Frames();
        EXPECT_GT(clip->Length(), 4.0f) << clip->name;
        EXPECT_FALSE(clip->Made()) << clip->name << ": asking the length composed it";
        // Composed, it has exactly the length it told.
        EXPECT_EQ(clip->Samples().size(), told * 2) << clip->name;
        EXPECT_TRUE(clip->Made());
        EXPECT_EQ(clip->Frames(), told);
    }
    AudioManager::PlayMusic(manager->BattleMusics()[1]);
    Step(3);
    EXPECT_FALSE(manager->BattleMusics()[1]->Made()) << "the silent device needs no samples";
    // Nor does it compose the music a battle prepares ahead.
    AudioManager::PrepareMusic(manager->BattleMusics()[2]);
    Step(3);
    EXPECT_FALSE(manager->BattleMusics()[2]->Made());
}

TEST_F(AudioManagerTest, DistanceSoundGoesBackAfterTwoSecondsEvenForLongerClip) {
    AudioManager::PlayDistanceSound({3, 0, 0}, ClipOfLength("long", 5));
    EXPECT_NE(Engine::Runtime::Get().FindObject("DistanceSound"), nullptr);
    // Nineteen steps reach 1.9 s, just short of the two seconds, and two more reach 2.1 s. The 5 s
    // clip shows that the limit is fixed and not taken from the clip.
    Step(19, 0.1f);
    EXPECT_NE(Engine::Runtime::Get().FindObject("DistanceSound"), nullptr);
    Step(2, 0.1f);
    EXPECT_EQ(Engine::Runtime::Get().FindObject("DistanceSound"), nullptr);
}

TEST_F(AudioManagerTest, PooledVoicesTakeTurns) {
    auto* o = Engine::CreateObject("gun");
    auto* pooled = o->AddComponent<PooledAudioSource>();
    pooled->Play(ClipOfLength("early", 0.1f));  // not started yet: nothing
    Step();
    ASSERT_TRUE(pooled->Initialized());
    ASSERT_EQ(pooled->AudioSources().size(), 3u);
    std::vector<int> used;
    for (int i = 0; i < 4; ++i) {
        // The index is read before Play moves it on. Starting at 0 also proves that the early call
        // above used up no voice, and with three sources the fourth shot wraps back to 0.
        used.push_back(pooled->PlayIndex());
        pooled->Play(ClipOfLength("shot", 0.3f));
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_NE(o->GetComponent<DistanceAudioFade>(), nullptr);
}

TEST(DistanceAudioFadeTest, LevelFallsLinearlyBetweenNearAndFar) {
    EXPECT_FLOAT_EQ(DistanceAudioFade::Level(5, 10, 50), 1.0f);
    // Halfway between the two distances: (50 - 30) / (50 - 10) = 0.5. The neighbours check the
    // clamping, as 60 would otherwise give -0.25.
    EXPECT_FLOAT_EQ(DistanceAudioFade::Level(30, 10, 50), 0.5f);
    EXPECT_FLOAT_EQ(DistanceAudioFade::Level(60, 10, 50), 0.0f);
}
