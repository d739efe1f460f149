/*
 * Moves the emoji panel and keeps a global flag in step with it, for code that must know whether
 * the panel is open.
 */
#pragma once

#include "foundation/hubs/GameManager.h"
#include "foundation/panels/TweenPanelAnimator.h"

/// Opens and closes the emoji panel. The seats ignore taps while it is open.
class EmojiPanelHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* emojiPanel MEMBER emojiPanel)
public:
    Q_INVOKABLE void ToggleEmojiPanel() {
        if (emojiPanel->IsOpen()) {
            CloseEmojiPanel();
            return;
        }
        emojiPanel->Open();
        emit panelOpened();
        // The flag takes the state the panel reports, not a plain true, so it stays false if the
        // panel did not open.
        GameManager::emojiPanelOpened = emojiPanel->IsOpen();
    }

    Q_INVOKABLE void CloseEmojiPanel() {
        emojiPanel->Close();
        emit panelClosed();
        GameManager::emojiPanelOpened = false;
    }

    QPointer<TweenPanelAnimator> emojiPanel;

signals:
    void panelOpened();
    void panelClosed();

protected:
    // The flag is static and outlives the scene; left set, it would still count as open in the
    // next one.
    void OnDestroy() override { GameManager::emojiPanelOpened = false; }
};
