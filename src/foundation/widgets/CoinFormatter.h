#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// Writes amounts short: 9999, 12.34k, 1.23M, 250B. Digits are cut, never rounded.
class CoinFormatter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE static QString FormatNumberToMillion(float num);
    static QString FormatNumberHelper(const QString& numToString, const QString& mile, int floatPoints);
};
