/*
 * Ties a button's click to the shared sound effects; the click handler runs the same method that
 * QML can invoke directly.
 */
#pragma once

#include "foundation/helpers/ClickListener.h"
#include "foundation/sound/SoundManager.h"

/// Gives its button a click sound.
class ButtonSoundPlayer : public ClickListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString audioClip MEMBER audioClip)
public:
    Q_INVOKABLE void PlaySound() { SoundManager::PlaySoundCLip(audioClip); }

    QString audioClip = "button";

protected:
    void HandleClick() override { PlaySound(); }
};
