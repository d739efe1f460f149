#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/match/MatchEnums.h"

#include <QQmlListProperty>

/// One seat's row of colour buttons. Ticking a button writes the seat's colour.
class ColorSelectorLocal : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int dataIndex MEMBER DataIndex)
    /// -1 while no tick is shown.
    Q_PROPERTY(int tickedButton MEMBER _tickedButton NOTIFY changed)
public:
    /// The `EPlayerColor` of a button; `Unselected` for one that does not exist.
    Q_INVOKABLE static int ColorOfButton(int button);

    /// A tap on a button.
    Q_INVOKABLE void SetBtnIndex(int button);
    void SetColor(int button);
    void SetNewButtonIndex(int button) { currentBtnIndex = button; }
    void EnableCheckmark();
    void DisableCheckMarks() { ShowTick(-1); }

signals:
    void changed();

protected:
    void OnStart() override { SetColor(currentBtnIndex); }

private:
    void ShowTick(int button);

    int DataIndex = 0;
    int currentBtnIndex = -1;
    int _tickedButton = -1;
};

/// Keeps each colour with exactly one seat: taking another seat's colour swaps the two.
class ColorSelectManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ColorSelectorLocal> selector READ Selector)
    Q_PROPERTY(int startingPlayer MEMBER startingPlayer)
    /// Each seat's button.
    Q_PROPERTY(QList<int> selectedColorIndex MEMBER _selectedColorIndex)
public:
    static ColorSelectManager* instance() { return _instance; }

    /// Ticks, and so writes, the colours of the first `players` seats.
    void UpdateCheckmarks(int players);
    void CheckIfColorAvailable(int button, ColorSelectorLocal* row);
    /// Back to the colours that it started with.
    Q_INVOKABLE void ReplaceColor();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    QQmlListProperty<ColorSelectorLocal> Selector() { return {this, &selector}; }

    static inline QPointer<ColorSelectManager> _instance;

    QList<ColorSelectorLocal*> selector; ///< They live as long as the screen that holds this manager.
    QList<int> _selectedColorIndex;
    QList<int> _selectedColorIndexSave;
    int startingPlayer = 2;
};
