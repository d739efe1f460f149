/*
 * Holds what QML shows of one footer button and reports its presses. The two width methods turn a
 * share of the bar into a width, and both end in Resize, which also scales the icon. New values
 * reach QML through the changed signal, so a write to the state has to be followed by it.
 */
#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/tween/Tweens.h"

namespace FooterTabs {
Q_NAMESPACE
QML_NAMED_ELEMENT(EFooterTab)
enum class EFooterTab { Rankings, Friends, Home, Shop, Inventory };
Q_ENUM_NS(EFooterTab)
} // namespace FooterTabs
using FooterTabs::EFooterTab;

/// The state of one footer button: whether it can be pressed, and how wide it is.
class TabButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FooterTabs::EFooterTab footerType MEMBER footerType)
    Q_PROPERTY(QQuickItem* buttonIcon MEMBER buttonIcon)
    Q_PROPERTY(double activePercentage MEMBER activePercentage)
    Q_PROPERTY(double inActivePercentage MEMBER inActivePercentage)
    Q_PROPERTY(bool showFooter MEMBER showFooter)
    Q_PROPERTY(bool showTopPanel MEMBER showTopPanel)
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY changed)
    Q_PROPERTY(bool stretched MEMBER _stretched NOTIFY changed)
    Q_PROPERTY(double width MEMBER _width NOTIFY changed)
public:
    EFooterTab GetFooterTab() const { return footerType; }

    void SetButtonState(bool interactable) {
        _interactable = interactable;
        emit changed();
    }

    // The shares apply to the whole bar: with the defaults and a bar of 1000, the open tab's
    // button gets 195 and another one 200.
    void StretchButtonWidth(double barWidth) { Resize(true, activePercentage * barWidth); }
    void NormalizeButtonWidth(double barWidth) { Resize(false, inActivePercentage * barWidth); }

    bool showFooter = true;
    bool showTopPanel = true;

signals:
    void clicked();
    void changed();

private:
    void Resize(bool stretched, double width) {
        _stretched = stretched;
        _width = width;
        if (buttonIcon) {
            // A scaling may still be running when tabs change twice within 0.3 seconds, and two at
            // once would pull the icon's scale different ways.
            Tweens::Kill(buttonIcon);
            Tweens::Scale(buttonIcon, stretched ? 1.5 : 1, 0.3).SetEase(QEasingCurve::InOutBack);
        }
        emit changed();
    }

    EFooterTab footerType = EFooterTab::Home;
    QPointer<QQuickItem> buttonIcon;
    double activePercentage = 0.195;
    double inActivePercentage = 0.2;
    bool _interactable = true;
    bool _stretched = false;
    double _width = 0;
};
