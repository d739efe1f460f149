#pragma once

#include "engine/scene/SceneComponent.h"

/// One button of a page's button row. Its item binds its pressed look to `pressed`, and the row's action for it is
/// `buttonClickedAction`.
class PageButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
public:
    bool IsPressed() const { return _pressed; }
    void SetPressed(bool pressed);

signals:
    void pressedChanged();
    void buttonClickedAction();

protected:
    /// A button that joins the row late takes the row's look.
    void OnCreate() override;

private:
    bool _pressed = false;
};

/// A row of buttons inside a page, of which one looks pressed: the last one clicked, or the one that the page's
/// state names. The buttons are the PageButtons inside its item, in order.
class PageHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pressedIndex READ PressedIndex NOTIFY pressedIndexChanged)
public:
    /// Presses button `index` and raises its action.
    Q_INVOKABLE void OnClick(int index);
    /// Gives button `index` the pressed look and every other one the plain look; -1 for none.
    Q_INVOKABLE void SetButtonImage(int index);

    int PressedIndex() const { return _pressedIndex; }
    /// Shows the last asked-for button again, over the buttons that there are now.
    void ApplyButtonImage();

signals:
    void pressedIndexChanged();

private:
    QList<PageButton*> TabButtons() const;

    int _wantedIndex = -1;
    int _pressedIndex = -1;
};
