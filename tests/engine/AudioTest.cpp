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
