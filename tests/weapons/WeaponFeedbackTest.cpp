// What a shot sets going around it: the battle camera's shake, the hit
// body's record of where it was struck, the noise the guards hear, the looped
// sound of continuous fire, and the stance that steadies the local soldier's aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/GameSettings.h"
#include "app/audio/GameSounds.h"
#include "app/audio/PooledAudioSource.h"
#include "battle/InGameEnvironmentManager.h"
#include "battle/PlayerCameraController.h"
#include "characters/HumanoidBaseController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/CameraShake.h"
#include "weapons/WeaponFixture.h"
#include "weapons/WeaponStance.h"

using namespace Tarvex;

namespace {

// The fire loop, the camera and the stance outlast a single call, so the helpers here move time on
// in small steps and each test reads the result afterwards.
class WeaponFeedback : public WeaponTestSupport::WeaponFixture {
protected:
    // LocalStance is static, so a crouch or movement set by one test would change the accuracy
    // measured in the next. It is cleared before the base class takes the battle down.
    void TearDown() override {
        LocalStance::crouch = false;
        LocalStance::movement = 0;
        WeaponFixture::TearDown();
    }

    // The camera is aimed at the soldier and given one frame to start before anything is fired. It
    // is not entered in the fixture's list of made objects, so ResetScene leaves it standing.
    PlayerCameraController* Camera() {
        Engine::GameObject* go = Engine::CreateObject("camera");
        auto* camera = go->AddComponent<PlayerCameraController>();
        camera->SetTarget(&soldier->GetTransform());
        Step(1);
        return camera;
    }

    // The strongest jitter the camera shows over the next half second.
    static float PeakShake(PlayerCameraController& camera) {
        // Starting from 0 and keeping the maximum means a camera that never shakes gives exactly
        // 0, which the far explosion check relies on. Sampling also uses up simulated time, 30
        // frames of 0.02 s.
        float peak = 0;
        for (int i = 0; i < 30; ++i) {
            Step(1, 0.02f);
            peak = std::max(peak, camera.RandomShake());
        }
        return peak;
    }

    // The looped fire sound of a held weapon, if it made one.
    static Engine::Audio::AudioSource* Loop(WeaponBase& w) {
        // One-shot sources on the same weapon are passed over. The result is null until the weapon
        // has made a looping source, so callers assert on it before use.
        for (auto* s : w.GetGameObject().GetComponents<Engine::Audio::AudioSource>())
            if (s->Loop()) return s;
        return nullptr;
    }

    // Built by hand and not through Weapon(), because the pooled audio source and the sound fields
    // have to be in place before the object is activated. The result is already in the soldier's
    // hands.
    WeaponBase* Minigun() {
        Audio::RegisterGameSounds();
        WeaponBase* w = WeaponTestSupport::AddWeapon("minigun", false);
        w->GetGameObject().AddComponent<PooledAudioSource>();
        w->m_WeaponName = "TestMinigun";
        w->m_WeaponType = WeaponType::HeavyWeapon;
        w->m_Damage = 5;
        w->m_Range = 20;
        // Shorter than three frames of HoldTrigger: calls at 0, 0.02 and 0.04 s all fall inside
        // one 0.05 s interval, so the loop has to keep running through calls that fire no shot.
        w->m_FireRate = 0.05f;
        w->m_ClipSize = 500;
        w->m_PlayContinousFireSound = true;
        w->m_FireSounds = {"MinigunLoopSound"};
        w->GetGameObject().SetActive(true);
        Step(1);
        w->ForceSetAmmo(500, 0);
        return Hold(w);
    }

    // Holds the trigger for `frames` frames.
    static void HoldTrigger(WeaponBase& w, int frames) {
        // Fire comes before the frame, so the last frame stepped has still seen the trigger
        // pulled. A further Step without Fire is what counts as letting go.
        for (int i = 0; i < frames; ++i) {
            w.Fire();
            Step(1, 0.02f);
        }
    }
};

// The rifle's peak is measured first and serves as the yardstick for the blast. Each shake must
// run out before the next begins, or the leftovers would mix into the new peak.
TEST_F(WeaponFeedback, NearbyGunfireShakesTheBattleCameraAndBlastsShakeItHarder) {
    PlayerCameraController* camera = Camera();
    WeaponBase* rifle = Hold(Rifle(10));
    rifle->m_ShakeCameraNearBy = true;
    // The camera follows the soldier who holds the rifle, so the shot is well within these 12
    // units.
    rifle->m_ShakeDistance = 12;
    rifle->m_ShakeAmount = 0.05f;
    rifle->Fire();
    const float gun = PeakShake(*camera);
    EXPECT_GT(gun, 0);
    Step(50, 0.02f);
    EXPECT_EQ(camera->RandomShake(), 0);  // it settles

    CameraShake::BigExplosion({3, 0});
    EXPECT_GT(PeakShake(*camera), gun);
    // Another second of frames clears the near blast, so the zero expected next can be put down to
    // distance alone.
    Step(50, 0.02f);
    CameraShake::SmallExplosion({40, 0});  // too far from the soldier to feel
    EXPECT_EQ(PeakShake(*camera), 0);
}

TEST_F(WeaponFeedback, ARayHitTellsTheBodyWhichPartWasStruckAndFromWhere) {
    Health* unit = Target("unit", 4, 1000);
    Engine::GameObject& body = unit->GetGameObject();
    // Switched off while the parts are added, so the controller starts with the rigidbody already
    // there.
    body.SetActive(false);
    body.AddComponent<Engine::Rigidbody2D>()->SetIsKinematic(true);  // the parts' colliders lead to the unit
    auto* humanoid = body.AddComponent<HumanoidBaseController>();
    body.SetActive(true);
    Engine::GameObject* head = Engine::CreateObject("Head", &body.GetTransform());
    head->SetTag("Shootable");
    // The head needs the tag and the layer of a target in its own right, since the ray meets its
    // collider and not the body's.
    head->SetLayer(body.Layer());
    // With the unit at x = 4 the body's box spans 3.75 to 4.25, while the head, centred on 3.5 and
    // 0.3 wide, spans 3.35 to 3.65.
    head->GetTransform().SetLocalPosition({-0.5f, 0, 0});  // the near side: the ray meets the head first
    auto* headCollider = head->AddComponent<Engine::BoxCollider2D>();
    headCollider->SetSize({0.3f, 0.3f});
    Step(1);  // the unit subscribes its own record as it starts
    int hits = 0;
    humanoid->OnBodyBit().AddListener([&](HumanoidBaseController& who, Engine::Collider2D*, Engine::Vector3) {
        EXPECT_EQ(&who, humanoid);
        ++hits;
    });
    Sync();
    Hold(Rifle(10))->Fire();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(humanoid->LastHitCollider(), headCollider);
    EXPECT_GT(humanoid->LastHitDirection().x, 0.9f);  // the shot came from the left
}

TEST_F(WeaponFeedback, UnsilencedShotsAreHeardWithTheShooterAndSilencedOnesAreNot) {
    auto* environment = Engine::CreateObject("environment")->AddComponent<InGameEnvironmentManager>();
    std::vector<Engine::GameObject*> heard;
    environment->OnGunShotResonated().AddListener([&](Engine::GameObject& source) { heard.push_back(&source); });
    Step(1);
    WeaponBase* rifle = Hold(Rifle(10));
    rifle->Fire();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], &soldier->GetGameObject());

    rifle->m_IntegratedSuppressor = true;
    // 0.2 s takes the rifle past its 0.1 s fire interval. Without the wait the shot would be
    // refused and the count would stay at one for the wrong reason.
    Step(10, 0.02f);
    rifle->Fire();
    EXPECT_EQ(heard.size(), 1u);

    // The built-in suppressor is switched off again so that the attachment alone has to keep the
    // next shot quiet.
    rifle->m_IntegratedSuppressor = false;
    rifle->m_Attachments = {{WeaponAttachmentType::Silencer, {}, false, {}}};
    rifle->AttachAttachment(WeaponAttachmentType::Silencer);
    ASSERT_TRUE(rifle->IsAttached(WeaponAttachmentType::Silencer));
    Step(10, 0.02f);
    rifle->Fire();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(WeaponFeedback, TheFireLoopRunsThroughTheWeaponMixerWhileTheTriggerIsHeld) {
    WeaponBase* minigun = Minigun();
    HoldTrigger(*minigun, 3);
    Engine::Audio::AudioSource* loop = Loop(*minigun);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->IsPlaying());
    const auto* pooled = minigun->GetGameObject().GetComponent<PooledAudioSource>();
    // The mixer is found through the group name held by the pooled source, and the loop must feed
    // that mixer's Master group.
    EXPECT_EQ(loop->Output(), Engine::Audio::AudioMixer::Get(pooled->m_AudioMixerGroup).FindGroup("Master"));
    Step(2, 0.02f);  // trigger released
    EXPECT_FALSE(loop->IsPlaying());
    // The same source pointer is checked again, so the loop is expected to restart on the source
    // it already had.
    HoldTrigger(*minigun, 2);
    EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(WeaponFeedback, TheFireLoopFadesWithItsDistanceToTheBattleCamera) {
    PlayerCameraController* camera = Camera();
    // Without a target the camera stays where the test puts it and does not follow the soldier
    // back.
    camera->SetTarget(nullptr);
    WeaponBase* minigun = Minigun();
    HoldTrigger(*minigun, 3);
    Engine::Audio::AudioSource* loop = Loop(*minigun);
    ASSERT_TRUE(loop && loop->IsPlaying());
    EXPECT_FLOAT_EQ(loop->Volume(), 1);  // the camera stands by the soldier
    camera->GetTransform().SetPosition({30, 0, -10});
    // One more frame of fire lets the volume follow the camera's move while keeping the loop
    // alive, as a released trigger would stop it.
    HoldTrigger(*minigun, 1);
    EXPECT_NEAR(loop->Volume(), 0.5f, 1e-4f);
    camera->GetTransform().SetPosition({80, 0, -10});
    HoldTrigger(*minigun, 1);
    EXPECT_FLOAT_EQ(loop->Volume(), 0);
}

TEST_F(WeaponFeedback, TheFireLoopNeverOutlivesTheWeaponInHand) {
    enum class End { PutAway, Dropped, Deactivated };
    const std::vector<std::pair<const char*, End>> cases = {
        {"put away", End::PutAway}, {"dropped", End::Dropped}, {"deactivated", End::Deactivated}};
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        WeaponBase* minigun = Minigun();
        HoldTrigger(*minigun, 3);
        Engine::Audio::AudioSource* loop = Loop(*minigun);
        ASSERT_TRUE(loop && loop->IsPlaying());
        // No frame is stepped between the ending and the check, so each of these calls has to
        // silence the loop by itself and not leave it to a later update.
        switch (end) {
            case End::PutAway: soldier->SetAltWeapon(minigun); break;
            case End::Dropped: minigun->DetachFromOwner(); break;
            case End::Deactivated: minigun->GetGameObject().SetActive(false); break;
        }
        minigun->Fire();  // a trigger still held does not restart it
        EXPECT_FALSE(loop->IsPlaying());
        ResetScene();
    }
    // Destroyed while firing: no voice of it is left.
    WeaponBase* minigun = Minigun();
    HoldTrigger(*minigun, 3);
    // The count covers the whole audio device, so it is taken while the loop plays and compared
    // with the count after the weapon is gone.
    const std::size_t playing = Engine::Audio::AudioDevice::ActiveVoices();
    minigun->DestroyImmediate();
    Step(1);
    EXPECT_LT(Engine::Audio::AudioDevice::ActiveVoices(), playing);
}

TEST_F(WeaponFeedback, ABipodSteadiesTheLocalSoldiersAimOnlyCrouchedAndStill) {
    WeaponBase* lmg = Hold(Weapon(WeaponType::LMG, 30));
    lmg->m_Accuracy = 0.1f;
    lmg->m_Attachments = {{WeaponAttachmentType::BipodLMG, {}, false, {}}};
    lmg->AttachAttachment(WeaponAttachmentType::BipodLMG);
    // Taken before any stance is set, so it is the spread without the bipod's bonus. A smaller
    // value means a steadier aim.
    const float free = lmg->GetAccuracy();
    struct Case {
        bool crouch;
        float movement;
        bool steadied;
    };
    // Movement counts in both directions: -0.5 loses the bonus just as 1 does, and only crouched
    // with exactly 0 keeps it.
    for (const Case& c : std::vector<Case>{{false, 0, false}, {true, 1, false}, {true, -0.5f, false}, {true, 0, true}}) {
        LocalStance::crouch = c.crouch;
        LocalStance::movement = c.movement;
        SCOPED_TRACE(testing::Message() << "crouch " << c.crouch << " movement " << c.movement);
        if (c.steadied) EXPECT_NEAR(lmg->GetAccuracy(), free * (1 - GameSettings::GadgetBipodLMGAccuracyBonusValue), 1e-6f);
        else EXPECT_FLOAT_EQ(lmg->GetAccuracy(), free);
    }
    // A computer's weapon ignores the local soldier's stance (on a
    // difficulty where its aim does not loosen shot by shot).
    GlobalData::Difficulty = Difficulty::Hard;
    // Never passed to Hold, so the local soldier is not its owner.
    WeaponBase* theirs = Weapon(WeaponType::LMG, 30);
    theirs->m_Accuracy = 0.1f;
    theirs->m_Attachments = {{WeaponAttachmentType::BipodLMG, {}, false, {}}};
    theirs->AttachAttachment(WeaponAttachmentType::BipodLMG);
    const float standing = theirs->GetAccuracy();
    LocalStance::crouch = true;
    LocalStance::movement = 0;
    EXPECT_FLOAT_EQ(theirs->GetAccuracy(), standing);
}

}  // namespace
