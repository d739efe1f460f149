/*
 * Encrypts values with libsodium's secret box before they go to Preferences, and decrypts them on
 * the way back. Stored text is "sealed:" followed by Base64 of nonce and cipher text. The key lies
 * in its own file in the data folder, and both directions fetch it through SecretKey.
 */
#include "platform/storage/ProtectedValues.h"

#include "platform/Platform.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <sodium.h>

namespace {

constexpr QLatin1String sealedPrefix("sealed:");
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of authentication tag make 40, so a text of 5 bytes gives a box of 45.
constexpr qsizetype overhead = nonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(QByteArray& array) {
    return reinterpret_cast<unsigned char*>(array.data());
}

/// The data folder's key, made on first use; nothing when it cannot be kept.
std::optional<QByteArray> SecretKey() {
    if (sodium_init() < 0)
        return std::nullopt;
    const QString path = Platform::DataPath("secret.key");
    // A file of another length counts as no key and is replaced; values sealed with an earlier key
    // then no longer open.
    if (auto stored = Files::Read(path); stored && stored->size() == crypto_secretbox_KEYBYTES)
        return stored;
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(Bytes(key));
    // A key that could not be saved is not used, since nothing sealed with it could be opened in
    // the next run.
    return Files::Write(path, key, Files::Access::OwnerOnly) ? std::optional(key) : std::nullopt;
}

/// A random nonce followed by the cipher text.
QByteArray Seal(QByteArray plain, QByteArray key) {
    QByteArray box(overhead + plain.size(), '\0');
    randombytes_buf(Bytes(box), nonceSize);
    crypto_secretbox_easy(Bytes(box) + nonceSize, Bytes(plain), plain.size(), Bytes(box), Bytes(key));
    return box;
}

QByteArray Unseal(QByteArray box, QByteArray key) {
    // A shorter box cannot hold nonce and tag, and the size computed below would be negative.
    if (box.size() < overhead)
        return {};
    QByteArray plain(box.size() - overhead, '\0');
    const int failed = crypto_secretbox_open_easy(Bytes(plain), Bytes(box) + nonceSize, box.size() - nonceSize,
                                                  Bytes(box), Bytes(key));
    return failed ? QByteArray() : plain;
}

} // namespace

QString ProtectedValues::GetString(const QString& key) {
    const QString stored = Preferences::GetString(key);
    if (stored.isEmpty())
        return {};
    if (!stored.startsWith(sealedPrefix)) {
        // The prefix tells sealed values from readable ones, which are sealed at their first
        // reading.
        SetString(key, stored);
        return stored;
    }
    const auto secret = SecretKey();
    const QByteArray box = QByteArray::fromBase64(stored.sliced(sealedPrefix.size()).toLatin1());
    return secret ? QString::fromUtf8(Unseal(box, *secret)) : QString();
}

void ProtectedValues::SetString(const QString& key, const QString& value) {
    // Without a key the entry is removed, so that neither the new value in readable form nor an
    // outdated one stays behind.
    if (const auto secret = SecretKey())
        Preferences::SetString(key, sealedPrefix + QString::fromLatin1(Seal(value.toUtf8(), *secret).toBase64()));
    else
        DeleteKey(key);
}

void ProtectedValues::DeleteKey(const QString& key) {
    Preferences::DeleteKey(key);
}
