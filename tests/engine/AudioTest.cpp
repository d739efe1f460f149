#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/SoundFile.h"
#include "support/TestScene.h"

#include <QFile>
#include <QResource>
#include <QThread>

#include <cstdint>
#include <unistd.h>
#include <vector>

#include <AL/al.h>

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

namespace {

/// Lets the card play for `seconds` of the wall clock, refilling the stream as the voice that owns it would.
void PlayFor(AudioStream& stream, double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.1) {
        QThread::msleep(100);
        stream.Refill();
    }
}

ALint StateOf(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

// A long clip is decoded a second at a time as it plays; the card's pitch of 4 plays it four times as fast.
TEST(AudioStreaming, ALongClipPlaysOnPastWhatIsQueuedAndAShortOneEnds) {
    qputenv("ALSOFT_DRIVERS", "null");
    AudioDevice& device = AudioDevice::Instance();
    ASSERT_TRUE(device.IsOpen());
    EXPECT_TRUE(device.Clip("music").streamed);
    EXPECT_FALSE(device.Clip("coin").streamed);
    device.Hold();
    const auto release = qScopeGuard([&device] { device.Release(); });

    ALuint sources[2];
    alGenSources(2, sources);
    {
        AudioStream music("music", sources[0], true);
        AudioStream complete("complete", sources[1], false);
        for (const ALuint source : sources) {
            alSourcef(source, AL_PITCH, 4);
            alSourcePlay(source);
        }
        PlayFor(music, 2); // Eight seconds of music, twice what a stream keeps queued.
        PlayFor(complete, 0.5);
        EXPECT_EQ(StateOf(sources[0]), AL_PLAYING);
        EXPECT_EQ(StateOf(sources[1]), AL_STOPPED);
        PlayFor(complete, 0.3);
        EXPECT_EQ(StateOf(sources[1]), AL_STOPPED) << "an ended clip does not start again";
    }
    alDeleteSources(2, sources);
}

namespace {

/// How many pages of the program's image under `data` this process holds, from the kernel's page table.
int ResidentPages(const uchar* data, qint64 size) {
    QFile table("/proc/self/pagemap");
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    const auto pageSize = quintptr(sysconf(_SC_PAGESIZE));
    int resident = 0;
    for (quintptr page = quintptr(data) / pageSize; page <= (quintptr(data) + quintptr(size) - 1) / pageSize; ++page) {
        std::uint64_t entry = 0;
        if (!table.seek(qint64(page * sizeof entry)) || table.read(reinterpret_cast<char*>(&entry), sizeof entry) != sizeof entry)
            return -1;
        resident += int(entry >> 63);
    }
    return resident;
}

} // namespace

TEST(SoundFiles, HandBackThePagesTheyHaveBeenReadFrom) {
    const QResource resource(":/assets/sounds/music.wav");
    ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    const int pages = int(resource.size() / sysconf(_SC_PAGESIZE));
    ASSERT_GT(pages, 100);

    SoundFile music("music");
    ASSERT_TRUE(music.IsOpen());
    std::vector<short> second(std::size_t(music.Rate() * music.Channels()));
    sf_count_t read = 0;
    for (int loop = 0; loop < 2; ++loop, music.Rewind()) { // Round the loop, as the music plays.
        for (sf_count_t frames; (frames = music.Read(second.data(), music.Rate())) > 0;)
            read += frames;
    }
    EXPECT_EQ(read, 2 * music.Frames());
    const int resident = ResidentPages(resource.data(), resource.size());
    ASSERT_GE(resident, 0);
    EXPECT_LE(resident, 8) << "of " << pages << " pages read";
}
