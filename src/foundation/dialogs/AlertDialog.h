/*
 * Holds what one alert shows and offers its two buttons to QML. Set fills everything and emits
 * changed once; either button then ends in Answer, which closes the dialog before running the
 * callback that belongs to the button.
 */
#pragma once

#include "foundation/dialogs/DialougeManager.h"

/// The view of an alert: its texts, its two buttons and what they do.
class AlertDialog : public DialougeManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QString content MEMBER _content NOTIFY changed)
    Q_PROPERTY(QString yesBtnText MEMBER _yesBtnText NOTIFY changed)
    Q_PROPERTY(QString noBtnText MEMBER _noBtnText NOTIFY changed)
    Q_PROPERTY(bool showYes MEMBER _showYes NOTIFY changed)
    Q_PROPERTY(bool showCancel MEMBER _showCancel NOTIFY changed)
public:
    // The dialog is reused, so each call overwrites all texts, flags and callbacks of the alert
    // before it.
    void Set(const QString& title, const QString& content, bool showYesBtn, bool showCanelBtn, Callback<> onClickYes,
             Callback<> onClickCancel, const QString& yesBtnTxt, const QString& noBtnText);

    Q_INVOKABLE void YesButtonOnClick() { Answer(onClickYesBtn); }
    Q_INVOKABLE void CancelButtonOnClick() { Answer(onClickCancelBtn); }

signals:
    void changed();

private:
    void Answer(Callback<> action);

    QString _title;
    QString _content;
    QString _yesBtnText;
    QString _noBtnText;
    bool _showYes = false;
    bool _showCancel = false;
    Callback<> onClickYesBtn;
    Callback<> onClickCancelBtn;
};
