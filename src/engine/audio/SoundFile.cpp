#include "engine/audio/SoundFile.h"

#include <QResource>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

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

/// The pages are read again from the program's file if they are ever needed.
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

SoundFile::SoundFile(const QString& name) : _file(QStringLiteral(":/assets/sounds/%1.wav").arg(name)) {
    if (_file.open(QIODevice::ReadOnly))
        _sound.reset(sf_open_virtual(&resourceReader, SFM_READ, &_info, &_file));
    if (_sound && (_info.channels < 1 || _info.channels > 2 || _info.samplerate <= 0))
        _sound.reset();
    if (!_sound)
        qWarning("Cannot read the sound %s", qPrintable(name));
}

SoundFile::~SoundFile() {
    _sound.reset();
    _file.close();
    ReleasePages(_file.fileName());
}

sf_count_t SoundFile::Read(short* into, sf_count_t frames) {
    return _sound ? sf_readf_short(_sound.get(), into, frames) : 0;
}

void SoundFile::Rewind() {
    if (_sound)
        sf_seek(_sound.get(), 0, SEEK_SET);
}
