/*
 * Keeps four buffers of up to a second each going round through one OpenAL source. The constructor
 * fills them in order, and Refill takes back those already played, decodes the next part of the
 * file into them and queues them again.
 */
#include "engine/audio/AudioStream.h"

#include <AL/al.h>

#include <vector>

AudioStream::AudioStream(const QString& name, unsigned source, bool loop) : _file(name), _source(source), _loop(loop) {
    alGenBuffers(ALsizei(_buffers.size()), _buffers.data());
    for (const unsigned buffer : _buffers) {
        // A clip of 2.5 seconds without a loop fills three buffers; the fourth finds nothing to
        // read and stays unqueued.
        if (!Queue(buffer))
            break;
    }
}

AudioStream::~AudioStream() {
    alSourceStop(_source);
    // OpenAL refuses to delete a buffer that is still attached to a source.
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteBuffers(ALsizei(_buffers.size()), _buffers.data());
}

void AudioStream::Refill() {
    if (_ended)
        return;
    ALint played = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        if (!Queue(buffer)) {
            _ended = true;
            return;
        }
    }
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // Only a queue that ran dry is restarted; a paused source stays paused.
    if (state == AL_STOPPED)
        alSourcePlay(_source);
}

bool AudioStream::Queue(unsigned buffer) {
    if (!_file.IsOpen())
        return false;
    std::vector<short> samples(std::size_t(_file.Rate() * refillSeconds) * std::size_t(_file.Channels()));
    const sf_count_t wanted = sf_count_t(samples.size()) / _file.Channels();
    sf_count_t read = _file.Read(samples.data(), wanted);
    // The loop's end and beginning share a buffer, so no gap is heard: with 0.4 seconds left, the
    // other 0.6 come from the start.
    if (read < wanted && _loop) {
        _file.Rewind();
        read += _file.Read(samples.data() + read * _file.Channels(), wanted - read);
    }
    if (read <= 0)
        return false;
    alBufferData(buffer, _file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(read * _file.Channels() * sizeof(short)), _file.Rate());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}
