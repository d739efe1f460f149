#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <sndfile.h>

/// A sound of assets/sounds, "<name>.wav", read for decoding from the program's resources. Closing it lets the system
/// take back the pages it was read from: they would stay counted against the program until the system runs short.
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
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _sound{nullptr, sf_close};
};
