#pragma once

#include "engine/scene/SceneComponent.h"

#include <memory>
#include <vector>

/// Plays the clips of assets/sounds, named without their extension. It behaves alike with and without a sound card.
class AudioSource : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clip READ Clip WRITE SetClip)
    Q_PROPERTY(bool loop READ Loops WRITE SetLoop)
    Q_PROPERTY(double volume READ Volume WRITE SetVolume)
    Q_PROPERTY(double pitch READ Pitch WRITE SetPitch)
public:
    explicit AudioSource(QObject* parent = nullptr);
    ~AudioSource() override;

    QString Clip() const { return _clip; }
    void SetClip(const QString& clip) { _clip = clip; }
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    double Volume() const { return _volume; }
    void SetVolume(double volume);
    double Pitch() const { return _pitch; }
    void SetPitch(double pitch);

    /// Plays `clip` from its beginning, in place of an earlier `Play`.
    Q_INVOKABLE void Play();
    /// Plays a clip on top of whatever is sounding.
    Q_INVOKABLE void PlayOneShot(const QString& clip, double volumeScale = 1);
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void UnPause();
    bool IsPlaying() const;

signals:
    void clipStarted(const QString& clip);

protected:
    void OnDisable() override { Stop(); }

private:
    class Voice;

    std::unique_ptr<Voice> StartVoice(const QString& clip, bool loop, double volumeScale);
    template <class Action>
    void ForEachVoice(Action action) const;

    QString _clip;
    bool _loop = false;
    double _volume = 1;
    double _pitch = 1;
    std::unique_ptr<Voice> _main;
    std::vector<std::unique_ptr<Voice>> _oneShots;
};
