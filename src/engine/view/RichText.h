#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The app's markup: <color=red> or <color=#rrggbb>, <size=60> or <size=80%>, <font=Name>, <sprite=0>, <br>,
/// <link=id>, <b>, <i> and <u>, with tag names in any case. Anything else is shown as it stands.
class RichText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// Makes outside text safe to put into markup: it will be shown letter for letter.
    Q_INVOKABLE static QString Literal(QString text);

    /// The text that a reader sees, without tags or sprites.
    Q_INVOKABLE static QString ToPlain(const QString& markup);

    /// The markup as HTML for a Text item. `sprites` are the pictures that <sprite=N> stands for.
    Q_INVOKABLE static QString ToHtml(const QString& markup, int pixelSize, const QStringList& sprites);
};
