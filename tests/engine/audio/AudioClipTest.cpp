// Lazy clips made ahead of their first play on the background maker.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace {

using Engine::Audio::AudioDevice;
using Engine::Audio::ClipPtr;
using Engine::Audio::MakeLazyClip;

// Waits until the clip is made (the maker has nothing else to do, so this
// ends at once unless it is broken; the bound only keeps a broken one from
// hanging the run).
bool MadeSoon(const ClipPtr& clip) {
    for (int i = 0; i < 2000 && !clip->Made(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return clip->Made();
}

TEST(AudioClipAhead, AClipAskedAheadIsMadeOnceOffTheAskingThreadAndPlaysThoseSamples) {
    std::atomic<int> makings{0};
    std::atomic<bool> onThisThread{false};
    const std::thread::id self = std::this_thread::get_id();
    ClipPtr clip = MakeLazyClip("ahead", [&] {
        ++makings;
        if (std::this_thread::get_id() == self) onThisThread = true;
        return std::vector<float>(4410, 0.5f);
    }, 4410);
    EXPECT_FALSE(clip->Made());
    EXPECT_EQ(clip->Frames(), 4410u) << "its length is told without making it";
    EXPECT_FALSE(clip->Made());
    AudioDevice::MakeInBackground(clip);
    ASSERT_TRUE(MadeSoon(clip));
    EXPECT_FALSE(onThisThread);
    ASSERT_EQ(clip->Samples().size(), 2 * 4410u);
    EXPECT_EQ(clip->Samples()[0], 16384);
    EXPECT_EQ(makings, 1);
    // Asked ahead again once made: nothing more to do.
    AudioDevice::MakeInBackground(clip);
    EXPECT_EQ(makings, 1);
}

TEST(AudioClipAhead, AClipPlayedWhileTheMakerHasItIsMadeOnceWithItsWholeLength) {
    // Each clip is asked ahead and then at once here, as a music started
    // right after it was prepared: whichever thread comes first makes it,
    // the other waits for the same samples.
    constexpr int kClips = 40;
    std::vector<std::atomic<int>> makings(kClips);
    std::vector<ClipPtr> clips;
    for (int i = 0; i < kClips; ++i)
        clips.push_back(MakeLazyClip("race" + std::to_string(i), [&makings, i] {
            ++makings[static_cast<std::size_t>(i)];
            return std::vector<float>(2000 + 100 * static_cast<std::size_t>(i), -0.25f);
        }));
    for (const ClipPtr& clip : clips) AudioDevice::MakeInBackground(clip);
    for (int i = 0; i < kClips; ++i) {
        const auto& samples = clips[static_cast<std::size_t>(i)]->Samples();
        ASSERT_EQ(samples.size(), 2 * (2000 + 100 * static_cast<std::size_t>(i))) << i;
        EXPECT_EQ(samples.back(), -8192) << i;
    }
    for (const ClipPtr& clip : clips) ASSERT_TRUE(MadeSoon(clip));
    for (int i = 0; i < kClips; ++i) EXPECT_EQ(makings[static_cast<std::size_t>(i)], 1) << i;
}

}  // namespace
