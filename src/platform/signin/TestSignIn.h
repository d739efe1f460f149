#pragma once

#include "engine/core/Callback.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The question that the sign-in stand-ins put to the player: which test account? A dialog shows it while it is open.
class TestSignIn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(QString provider READ Provider NOTIFY changed)
    Q_PROPERTY(QStringList accounts READ Accounts CONSTANT)
public:
    static TestSignIn* Instance();
    static TestSignIn* create(QQmlEngine*, QJSEngine*);

    bool IsOpen() const { return !_provider.isEmpty(); }
    /// Who asks: "fb" or "google".
    QString Provider() const { return _provider; }
    /// The names to choose from.
    static QStringList Accounts();

    Q_INVOKABLE void Choose(const QString& account);
    Q_INVOKABLE void Cancel();

    /// Opens the question, cancelling another provider's. The answer is whether an account was chosen.
    void Ask(const QString& provider, Callback<bool> onAnswer);
    /// The credential of the account that this device last chose for the provider; empty when there is none.
    static QString Credential(const QString& provider);

signals:
    void changed();

private:
    TestSignIn() = default;
    void Answer(bool chosen);

    QString _provider;
    std::vector<Callback<bool>> _askers;
};
