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

/// Hands back the whole pages of `data` that lie before `end`; they are read again from the program's file if they
/// are ever needed. The program's image is never written, so its pages lose nothing.
void ReleasePages(const uchar* data, qint64 end) {
#ifdef Q_OS_LINUX
    if (!data || end <= 0)
        return;
    const auto pageSize = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<quintptr>(data);
    const quintptr first = (start + pageSize - 1) / pageSize * pageSize; // Only pages that the sound fills alone.
    const quintptr last = (start + static_cast<quintptr>(end)) / pageSize * pageSize;
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
    Q_UNUSED(data)
    Q_UNUSED(end)
#endif
}

/// Where the sound lies in the program's image, or null for one that is decompressed to be read.
const uchar* DataOf(const QString& path) {
    const QResource resource(path);
    return resource.compressionAlgorithm() == QResource::NoCompression ? resource.data() : nullptr;
}

} // namespace

SoundFile::SoundFile(const QString& name)
    : _file(QStringLiteral(":/assets/sounds/%1.wav").arg(name)), _data(DataOf(_file.fileName())) {
    if (_file.open(QIODevice::ReadOnly))
        _sound.reset(sf_open_virtual(&resourceReader, SFM_READ, &_info, &_file));
    if (_sound && (_info.channels < 1 || _info.channels > 2 || _info.samplerate <= 0))
        _sound.reset();
    if (!_sound)
        qWarning("Cannot read the sound %s", qPrintable(name));
}

SoundFile::~SoundFile() {
    _sound.reset();
    ReleasePages(_data, _file.size());
    _file.close();
}

sf_count_t SoundFile::Read(short* into, sf_count_t frames) {
    if (!_sound)
        return 0;
    const sf_count_t read = sf_readf_short(_sound.get(), into, frames);
    // A long sound streamed on a loop would otherwise end up wholly resident, a page for every few hundredths of a
    // second of it: what has been decoded is not read again until it comes round.
    ReleasePages(_data, _file.pos());
    return read;
}

void SoundFile::Rewind() {
    if (_sound)
        sf_seek(_sound.get(), 0, SEEK_SET);
}
