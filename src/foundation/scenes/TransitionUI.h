#pragma once

#include "engine/scene/SceneComponent.h"

/// Fades its item in over a scene change and out when the new scene is ready. Timers close it whatever happens.
class TransitionUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blocksInput READ BlocksInput NOTIFY blocksInputChanged)
    Q_PROPERTY(QString captionKey READ CaptionKey NOTIFY blocksInputChanged)
public:
    /// Whether an unfinished online game is about to be resumed; plugged in at start-up.
    static inline std::function<bool()> hasGameToResume;
    /// Whether the scene being loaded is the way to a rematch; plugged in at start-up.
    static inline std::function<bool()> isRematchPending;

    void SetAnimation(bool state);
    /// Closes the overlay if it is still open.
    void LoadFallBackScene();
    bool BlocksInput() const { return _blocksInput; }
    /// Whether the cover is up, or still fading away.
    bool IsCovering() const { return _covering; }
    /// What the cover says while it waits.
    QString CaptionKey() const { return _captionKey; }

    double Duration = 0.3;
    double maxSceneTransitionTime = 2;
    double maxSceneTransitionTimeForMainMenu = 5;

signals:
    void blocksInputChanged();
    /// The cover has faded away, and what lies under it can be seen.
    void uncovered();

protected:
    void OnCreate() override;

private:
    void HandleLoadRequested(int index);
    void HandleSceneLoaded(int index);
    void CloseAfter(double seconds);
    void Fade(bool in);

    int previousScene = 0;
    bool isTransitionOpen = false;
    bool _blocksInput = false;
    bool _covering = false;
    QString _captionKey = QStringLiteral("Loading");
    TimerHandle _automaticClose;
};
