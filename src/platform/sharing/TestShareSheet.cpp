/*
 * Keeps one share at a time for the dialog to show, and calls its onClosed when the dialog closes
 * or another share takes its place.
 */
#include "platform/sharing/TestShareSheet.h"

#include "engine/core/SharedWithQml.h"
#include "platform/device/Device.h"

IShareSheet& IShareSheet::Get() {
    static TestShareSheet sheet;
    return sheet;
}

TestShareSheet* TestShareSheet::create(QQmlEngine*, QJSEngine*) {
    return SharedWithQml(static_cast<TestShareSheet*>(&Get()));
}

void TestShareSheet::ShareText(const QString& subject, const QString& text, Callback<> onClosed) {
    Close();
    _open = true;
    _subject = subject;
    _text = text;
    _onClosed = std::move(onClosed);
    emit changed();
}

void TestShareSheet::ShareOnSocialNetwork(const QString& title, const QString& description, const QString& link,
                                          Callback<> onClosed) {
    ShareText(title, description + ' ' + link, std::move(onClosed));
}

void TestShareSheet::Copy() {
    // Copying comes first, because the callback that Close runs may start another share and
    // replace _text.
    Device::CopyToClipboard(_text);
    Close();
}

void TestShareSheet::Close() {
    _open = false;
    emit changed();
    // The member is emptied before the call, so a share started inside the callback keeps its own
    // onClosed.
    std::exchange(_onClosed, {})();
}
