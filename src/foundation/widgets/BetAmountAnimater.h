#pragma once

#include "engine/scene/SceneComponent.h"

#include <QEasingCurve>
#include <QQmlComponent>
#include <QQueue>

/// A pool of coins that fly to a target. They are drawn in this component's item.
class BetAmountAnimater : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString identifier MEMBER identifier)
    Q_PROPERTY(QQmlComponent* animatedCoinTemplate MEMBER animatedCoinTemplate)
    Q_PROPERTY(QQmlComponent* defaultTemplate MEMBER defaultTemplate)
    Q_PROPERTY(QQuickItem* target MEMBER target)
    Q_PROPERTY(int maxCoins MEMBER maxCoins)
    Q_PROPERTY(float minAnimDuration MEMBER minAnimDuration)
    Q_PROPERTY(float maxAnimDuration MEMBER maxAnimDuration)
    Q_PROPERTY(int easeType MEMBER easeType)
    Q_PROPERTY(float spread MEMBER spread)
    Q_PROPERTY(QString collectedSound MEMBER collectedSound)
public:
    void PrepareCoins();
    /// Launches up to `amount` idle coins from a point of this component's item.
    Q_INVOKABLE void AddCoins(QPointF from, int amount);
    Q_INVOKABLE void Animate(QPointF from, int amount) { AddCoins(from, amount); }
    /// The same from the middle of any item.
    Q_INVOKABLE void AddCoinsFrom(QQuickItem* from, int amount) { AddCoins(CentreOf(from), amount); }
    Q_INVOKABLE void SetParticles(QQmlComponent* coinTemplate);

    /// How many have arrived so far.
    int Coins() const { return _c; }
    void SetCoins(int coins);

    /// The currency that these coins stand for.
    QString identifier;

signals:
    /// After a launch and after each arrival.
    void animationCompleted();

protected:
    void OnCreate() override { PrepareCoins(); }

private:
    QPointF CentreOf(const QQuickItem* item) const;

    QPointer<QQmlComponent> animatedCoinTemplate;
    QPointer<QQmlComponent> defaultTemplate;
    QPointer<QQuickItem> target;
    int maxCoins = 12;
    QQueue<QPointer<QQuickItem>> coinsQueue;
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 1.1f;
    int easeType = QEasingCurve::InOutBack;
    float spread = 120;
    QString collectedSound = "coin";
    int _c = 0;
};
