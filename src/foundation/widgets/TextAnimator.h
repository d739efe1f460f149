#pragma once

#include "foundation/timing/GameWait.h"
#include "foundation/widgets/TextWidget.h"

/// A text that grows a dot each time it is animated, and starts over after five.
class TextAnimator : public TextWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString orgString MEMBER orgString)
public:
    Q_INVOKABLE void AnimateText() {
        ClearText();
        if (!Text().isEmpty())
            GameWait::Wait(
                this, "AddText", [this] { AddText(); }, 0.5);
    }

    Q_INVOKABLE void AddText() { SetText(Text() + '.'); }

    Q_INVOKABLE void ClearText() {
        if (Text().size() >= orgString.size() + 5)
            SetText(orgString);
    }

protected:
    void OnStart() override { SetText(orgString); }

private:
    QString orgString = "Searching for other players";
};
