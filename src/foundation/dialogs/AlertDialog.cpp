/*
 * Fills an alert's view and runs the answer that the player gives, at most once for each opening.
 */
#include "foundation/dialogs/AlertDialog.h"

#include "foundation/helpers/StringExtension.h"

void AlertDialog::Set(const QString& title, const QString& content, bool showYesBtn, bool showCanelBtn,
                      Callback<> onClickYes, Callback<> onClickCancel, const QString& yesBtnTxt,
                      const QString& noBtnText) {
    _title = StringExtension::Shortened(title, 100);
    _content = StringExtension::Shortened(content);
    _showYes = showYesBtn;
    _showCancel = showCanelBtn;
    onClickYesBtn = std::move(onClickYes);
    onClickCancelBtn = std::move(onClickCancel);
    _yesBtnText = yesBtnTxt;
    _noBtnText = noBtnText;
    emit changed();
}

// The callback is passed by value: the action may call Set on this same dialog, which replaces the
// stored ones while it still runs.
void AlertDialog::Answer(Callback<> action) {
    if (IsClosed())
        return;
    Close(); // First, so that an alert which the action shows stays open.
    action();
}
