#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "support/TestScene.h"

class Audio : public testing::TestWithParam<const char*> {};

TEST_P(Audio, AClipPlaysForItsLengthNotCountingAPause) {
    qputenv("ALSOFT_DRIVERS", GetParam());
    const double length = AudioDevice::Instance().Clip("coin").seconds;
    ASSERT_GT(length, 0.1);
    auto* source = AddComponent<AudioSource>(NewSceneObject("speaker"));

    source->PlayOneShot("coin");
    source->Pause();
    Advance(length * 2);
    source->UnPause();
    Advance(length / 2);
    EXPECT_TRUE(source->IsPlaying());
    Advance(length);
    EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutASoundCard, Audio, testing::Values("null", "none"));

// Mixing silence costs the card's mixer as much as mixing sound, so it runs only while something sounds.
TEST(AudioMixer, RunsOnlyWhileAVoiceSounds) {
    qputenv("ALSOFT_DRIVERS", "null");
    AudioDevice& device = AudioDevice::Instance();
    ASSERT_TRUE(device.IsOpen());
    const double length = device.Clip("coin").seconds;
    EXPECT_FALSE(device.IsMixing());

    auto* effects = AddComponent<AudioSource>(NewSceneObject("effects"));
    effects->PlayOneShot("coin");
    effects->PlayOneShot("coin");
    EXPECT_TRUE(device.IsMixing());
    Advance(length);
    EXPECT_FALSE(effects->IsPlaying());
    Advance(0.5); // The card's own delay.
    EXPECT_FALSE(device.IsMixing());

    auto* music = AddComponent<AudioSource>(NewSceneObject("music"));
    music->SetClip("coin");
    music->SetLoop(true);
    music->Play();
    Advance(length * 3);
    EXPECT_TRUE(device.IsMixing());
    music->Pause();
    EXPECT_FALSE(device.IsMixing());
    music->UnPause();
    effects->PlayOneShot("coin");
    Advance(length * 2);
    EXPECT_TRUE(device.IsMixing());
    music->Stop();
    EXPECT_FALSE(device.IsMixing());
}
