#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <sndfile.h>

/// A sound of assets/sounds, "<name>.wav", read for decoding from the program's resources. The pages it has been read
/// from are handed back to the system as it is read: they would stay counted against the program until the system
/// runs short.
class SoundFile {
public:
    explicit SoundFile(const QString& name);
    ~SoundFile();
    Q_DISABLE_COPY_MOVE(SoundFile)

    /// False, with a warning, for a sound that is missing or unreadable.
    bool IsOpen() const { return _sound != nullptr; }
    int Channels() const { return _info.channels; }
    int Rate() const { return _info.samplerate; }
    sf_count_t Frames() const { return _info.frames; }
    double Seconds() const { return _info.samplerate > 0 ? double(_info.frames) / _info.samplerate : 0; }

    /// Decodes up to `frames` frames from where the last read ended; the number decoded.
    sf_count_t Read(short* into, sf_count_t frames);
    void Rewind();

private:
    QFile _file;
    const uchar* _data; ///< Where the file lies in the program's image; null for a compressed one.
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _sound{nullptr, sf_close};
};
