#include "platform/Cipher.h"

#include "platform/Base64Decoder.h"
#include "platform/RuntimeException.h"

#include <sodium.h>

#include <array>

namespace {

using Key = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;
constexpr qsizetype nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

void initialise()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw RuntimeException(QStringLiteral("The cipher library could not be started."));
}

Key deriveKey(const QString& password, int offset)
{
    // The offset joins the password's bytes after a NUL, which no password text holds, so no two
    // (password, offset) pairs hash the same input.
    const QByteArray material = password.toUtf8() + '\0' + QByteArray::number(offset);
    Key key{};
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(material.constData()),
                       static_cast<unsigned long long>(material.size()), nullptr, 0);
    return key;
}

const unsigned char* bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

} // namespace

QByteArray Cipher::Encrypt(QByteArrayView data, const QString& password, int offset)
{
    initialise();
    const Key key = deriveKey(password, offset);
    QByteArray sealed(nonceBytes + data.size() + tagBytes, Qt::Uninitialized);
    randombytes_buf(sealed.data(), nonceBytes);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(bytes(sealed) + nonceBytes, &written, bytes(data),
                                               static_cast<unsigned long long>(data.size()), nullptr, 0,
                                               nullptr, bytes(sealed), key.data());
    sealed.truncate(nonceBytes + static_cast<qsizetype>(written));
    return sealed.toBase64();
}

std::optional<QByteArray> Cipher::Decrypt(QByteArrayView data, const QString& password, int offset)
{
    initialise();
    const std::optional<QByteArray> decoded = Base64Decoder::decode(data);
    if (!decoded || (*decoded).size() < nonceBytes + tagBytes)
        return std::nullopt;
    const QByteArray& sealed = *decoded;
    const Key key = deriveKey(password, offset);
    QByteArray plain(sealed.size() - nonceBytes - tagBytes, Qt::Uninitialized);
    unsigned long long written = 0;
    const QByteArrayView cipherText = QByteArrayView(sealed).sliced(nonceBytes);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(bytes(plain), &written, nullptr, bytes(cipherText),
                                                   static_cast<unsigned long long>(cipherText.size()),
                                                   nullptr, 0, bytes(QByteArrayView(sealed)),
                                                   key.data()) != 0)
        return std::nullopt;
    plain.truncate(static_cast<qsizetype>(written));
    return plain;
}
