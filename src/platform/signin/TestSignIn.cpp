/*
 * Asks the player for a test account and stores the choice as a credential per provider. A
 * non-empty _provider means that the question is open, and Answer closes it and tells the waiting
 * askers.
 */
#include "platform/signin/TestSignIn.h"

#include "engine/core/SharedWithQml.h"
#include "engine/time/Clock.h"
#include "platform/storage/ProtectedValues.h"

namespace {

QString KeyOf(const QString& provider) {
    return "TestSignIn_" + provider;
}

} // namespace

TestSignIn* TestSignIn::Instance() {
    static TestSignIn instance;
    return &instance;
}

TestSignIn* TestSignIn::create(QQmlEngine*, QJSEngine*) {
    return SharedWithQml(Instance());
}

QStringList TestSignIn::Accounts() {
    return {"Asha", "Bikram", "Carmen"};
}

void TestSignIn::Choose(const QString& account) {
    if (!IsOpen() || !Accounts().contains(account))
        return;
    // Stored before the answer goes out, so askers can read it: "Asha" for "fb" gives
    // "test-fb-asha".
    ProtectedValues::SetString(KeyOf(_provider), QString("test-%1-%2").arg(_provider, account.toLower()));
    Answer(true);
}

void TestSignIn::Cancel() {
    if (IsOpen())
        Answer(false);
}

void TestSignIn::Ask(const QString& provider, Callback<bool> onAnswer) {
    // A second request for the same provider joins the open question, and one answer serves both.
    if (provider != _provider)
        Cancel();
    _provider = provider;
    _askers.push_back(std::move(onAnswer));
    emit changed();
}

QString TestSignIn::Credential(const QString& provider) {
    return ProtectedValues::GetString(KeyOf(provider));
}

void TestSignIn::Answer(bool chosen) {
    _provider.clear();
    // The list is emptied before the answers run, so a new Ask starts a fresh one.
    for (const auto& asker : std::exchange(_askers, {}))
        Clock::After(0, {this, [asker, chosen] { asker(chosen); }}, TimeBase::Real);
    emit changed();
}
