#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

constexpr int soundRate = 22050;

QFile& FileOf(void* handle) {
    return *static_cast<QFile*>(handle);
}

/// Lets the decoder read from Qt's resources.
SF_VIRTUAL_IO resourceReader{
    .get_filelen = [](void* file) -> sf_count_t { return FileOf(file).size(); },
    .seek = [](sf_count_t offset, int whence, void* file) -> sf_count_t {
        const qint64 base = whence == SEEK_CUR ? FileOf(file).pos() : whence == SEEK_END ? FileOf(file).size() : 0;
        return FileOf(file).seek(base + offset) ? FileOf(file).pos() : -1;
    },
    .read = [](void* into, sf_count_t count, void* file) -> sf_count_t {
        return FileOf(file).read(static_cast<char*>(into), count);
    },
    .write = nullptr,
    .tell = [](void* file) -> sf_count_t { return FileOf(file).pos(); },
};

/// Lets the system take back the pages of a sound compiled into the program once it is decoded: they would stay
/// counted against the program until the system runs short, and are read again from the file if ever needed.
void ReleasePages(const QString& path) {
#ifdef Q_OS_LINUX
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression || !resource.data())
        return;
    const auto pageSize = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<quintptr>(resource.data());
    const quintptr first = (start + pageSize - 1) / pageSize * pageSize;
    const quintptr end = (start + static_cast<quintptr>(resource.size())) / pageSize * pageSize;
    if (end > first) // Only pages that the sound fills alone; the program's image is never written.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    Q_UNUSED(path)
#endif
}

} // namespace

AudioDevice& AudioDevice::Instance() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() : _device(alcOpenDevice(nullptr)) {
    // Every sound is recorded at this rate, so mixing at it loses nothing and spares resampling. The limiter would
    // cost more than the mixing, for sounds that are never loud enough together to clip. No sound goes through an
    // effect, and each voice the context makes ahead (it makes some hundreds) would keep room for the sends to one.
    const ALCint attributes[]{
        ALC_FREQUENCY, soundRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    if (_device)
        _context = alcCreateContext(_device, attributes);
    if (_context)
        alcMakeContextCurrent(_context);
    else // It may be opened ahead on another thread; the log is the main thread's.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { Log::Info("No sound card: playing in silence"); });
    if (_context && alcIsExtensionPresent(_device, "ALC_SOFT_pause_device")) {
        _pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_device, "alcDevicePauseSOFT"));
        _resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(_device, "alcDeviceResumeSOFT"));
        if (!_pause || !_resume)
            _pause = nullptr;
        else
            _pause(_device);
    }
}

void AudioDevice::Hold() {
    if (++_held == 1 && _pause)
        _resume(_device);
}

void AudioDevice::Release() {
    if (_held > 0 && --_held == 0 && _pause)
        _pause(_device);
}

AudioDevice::~AudioDevice() {
    if (_context) {
        for (const AudioClip& clip : std::as_const(_clips))
            alDeleteBuffers(1, &clip.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device)
        alcCloseDevice(_device);
}

AudioClip AudioDevice::Clip(const QString& name) {
    if (!_clips.contains(name))
        _clips.insert(name, Decode(name));
    return _clips[name];
}

AudioClip AudioDevice::Decode(const QString& name) const {
    const QString path = QStringLiteral(":/assets/sounds/%1.wav").arg(name);
    const auto release = qScopeGuard([&path] { ReleasePages(path); });
    QFile file(path);
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(
        file.open(QIODevice::ReadOnly) ? sf_open_virtual(&resourceReader, SFM_READ, &info, &file) : nullptr, sf_close);
    if (!sound || info.channels > 2) {
        qWarning("Cannot read the sound %s", qPrintable(name));
        return {};
    }

    AudioClip clip{.seconds = static_cast<double>(info.frames) / info.samplerate};
    if (IsOpen()) {
        std::vector<short> samples(static_cast<std::size_t>(info.frames * info.channels));
        sf_readf_short(sound.get(), samples.data(), info.frames);
        alGenBuffers(1, &clip.buffer);
        alBufferData(clip.buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(short)), info.samplerate);
    }
    return clip;
}
