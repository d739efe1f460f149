/*
 * Declares the one share sheet that C++ reaches through IShareSheet::Get and QML through its
 * singleton, with the open flag and texts as properties that share one change signal.
 */
#pragma once

#include "platform/sharing/IShareSheet.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

/// Stands in for both ways of sharing: a "Test" dialog shows the text and offers to copy it.
class TestShareSheet : public QObject, public IShareSheet {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed)
    Q_PROPERTY(QString subject MEMBER _subject NOTIFY changed)
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
public:
    static TestShareSheet* create(QQmlEngine*, QJSEngine*);

    void ShareText(const QString& subject, const QString& text, Callback<> onClosed) override;
    void ShareOnSocialNetwork(const QString& title, const QString& description, const QString& link,
                              Callback<> onClosed) override;

    Q_INVOKABLE void Copy();
    Q_INVOKABLE void Close();

signals:
    void changed();

private:
    // IShareSheet::Get builds the only instance, which the private constructor would otherwise
    // forbid.
    friend class IShareSheet;
    TestShareSheet() = default;

    bool _open = false;
    QString _subject;
    QString _text;
    // Belongs to the share that is open now; Close takes it out and calls it.
    Callback<> _onClosed;
};
