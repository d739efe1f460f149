#pragma once

#include <QObject>
#include <QQmlComponent>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// What an item offers for showing its die outside a game.
class DicePreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* dicePreviewObject MEMBER dicePreviewObject)
public:
    QQmlComponent* dicePreviewObject = nullptr;
};

/// A dice item. Its object name is the item's identifier.
class DieTemplate : public DicePreview {
    Q_OBJECT
    QML_ELEMENT
    /// The QML file of the die.
    Q_PROPERTY(QUrl source MEMBER source)
public:
    QUrl source;
};
