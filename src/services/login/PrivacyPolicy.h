#pragma once

#include <QObject>

namespace KelvoPlugins {

/// Remembers that the player has accepted the privacy policy. No login is tried before that.
class PrivacyPolicy : public QObject {
    Q_OBJECT
public:
    static PrivacyPolicy* Events();

    static void AcceptPrivacyPolicy();
    /// An empty version means the one in force.
    static bool IsPrivacyPolicyAccepted(const QString& version = {});

    /// The version in force. A new one has to be accepted anew.
    static QString PrivacyPolicyVersion();
    static void SetPrivacyPolicyVersion(const QString& version);

signals:
    void OnPrivacyPolicyAccepted();

private:
    QString _privacyPolicyVersion = "0";
};

} // namespace KelvoPlugins
