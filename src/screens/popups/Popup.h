#pragma once

#include "engine/scene/StateAnimator.h"
#include "tools/bundles/ContentBundle.h"

/// A promotional popup on the screen: the content of a downloaded template, checked and ready to draw.
class Popup : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StateAnimator* animator MEMBER _animator)
    Q_PROPERTY(QSizeF size MEMBER _size NOTIFY contentChanged)
    Q_PROPERTY(QColor background MEMBER _background NOTIFY contentChanged)
    /// Each with box, picture, text, size and color.
    Q_PROPERTY(QVariantList elements MEMBER _elements NOTIFY contentChanged)
public:
    void SetContent(const Downloader::BundleDownloader::Scripts::BundleTemplate& content);
    void ShowPopUp();
    bool isOpen() const { return _isOpen; }

signals:
    void contentChanged();
    /// Raised by the close button.
    void closeRequested();

protected:
    void OnDisable() override;

private:
    QPointer<StateAnimator> _animator;
    QSizeF _size{0, 0};
    QColor _background;
    QVariantList _elements;
    bool _isOpen = false;
};
