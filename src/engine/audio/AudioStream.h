#pragma once

#include "engine/audio/SoundFile.h"

#include <array>

/// A long clip fed to a voice a second at a time, so that only a few seconds of it are ever decoded.
class AudioStream {
public:
    /// Queues the first seconds of the clip on `source`, which must hold nothing else.
    AudioStream(const QString& name, unsigned source, bool loop);
    ~AudioStream();
    Q_DISABLE_COPY_MOVE(AudioStream)

    /// Refills what the card has played; call it every `refillSeconds`, well before the queue runs dry. A queue that
    /// ran dry all the same, after a long stall, plays on.
    void Refill();

    static constexpr double refillSeconds = 1;

private:
    /// Decodes the next second into `buffer` and queues it; false once a clip that does not loop has ended.
    bool Queue(unsigned buffer);

    SoundFile _file;
    unsigned _source;
    bool _loop;
    bool _ended = false;
    std::array<unsigned, 4> _buffers{};
};
