#include "platform/Cipher.h"

#include "platform/Base64.h"
#include "platform/RuntimeException.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>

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
    QByteArray text = data.toByteArray();
    if (!DecryptInPlace(text, password, offset))
        return std::nullopt;
    return text;
}

// The construction of crypto_aead_xchacha20poly1305_ietf_decrypt, taken apart so the tag's check and the
// keystream share one walk over the text: a subkey from the nonce's first 16 bytes, the Poly1305 key from
// keystream block 0, the text deciphered from block 1, the tag over the text padded to 16 bytes and the
// two lengths (no associated data). The text is moved down over the nonce a slice at a time and is
// deciphered where it lands, so it ends at the buffer's start.
bool Cipher::DecryptInPlace(QByteArray& data, const QString& password, int offset)
{
    initialise();
    if (!Base64::decodeInPlace(data) || data.size() < nonceBytes + tagBytes)
        return false;
    unsigned char* buffer = bytes(data);
    const qsizetype textBytes = data.size() - nonceBytes - tagBytes;
    const Key key = deriveKey(password, offset);
    Key subkey{};
    crypto_core_hchacha20(subkey.data(), buffer, key.data(), nullptr);
    std::array<unsigned char, crypto_stream_chacha20_ietf_NONCEBYTES> nonce{};
    std::copy_n(buffer + crypto_core_hchacha20_INPUTBYTES, nonce.size() - 4, nonce.begin() + 4);
    std::array<unsigned char, tagBytes> tag{};
    std::copy_n(buffer + nonceBytes + textBytes, tagBytes, tag.begin());

    std::array<unsigned char, 64> block0{};
    crypto_stream_chacha20_ietf(block0.data(), block0.size(), nonce.data(), subkey.data());
    crypto_onetimeauth_poly1305_state mac;
    crypto_onetimeauth_poly1305_init(&mac, block0.data());
    sodium_memzero(block0.data(), block0.size());
    // A whole number of 64-byte keystream blocks per slice, small enough to stay in the cache.
    constexpr qsizetype slice = 64 * 1024;
    for (qsizetype done = 0; done < textBytes; done += slice) {
        const qsizetype length = std::min(slice, textBytes - done);
        unsigned char* at = buffer + done;
        std::memmove(at, at + nonceBytes, size_t(length));
        crypto_onetimeauth_poly1305_update(&mac, at, static_cast<unsigned long long>(length));
        crypto_stream_chacha20_ietf_xor_ic(at, at, static_cast<unsigned long long>(length), nonce.data(),
                                           uint32_t(1 + done / 64), subkey.data());
    }
    static constexpr std::array<unsigned char, 16> zeros{};
    crypto_onetimeauth_poly1305_update(&mac, zeros.data(), (16 - textBytes % 16) % 16);
    std::array<unsigned char, 16> lengths{};
    for (int i = 0; i < 8; ++i)
        lengths[8 + i] = static_cast<unsigned char>(quint64(textBytes) >> (8 * i));
    crypto_onetimeauth_poly1305_update(&mac, lengths.data(), lengths.size());
    std::array<unsigned char, tagBytes> computed{};
    crypto_onetimeauth_poly1305_final(&mac, computed.data());
    sodium_memzero(subkey.data(), subkey.size());
    // A text that fails its tag leaves nothing of its deciphering behind.
    if (crypto_verify_16(computed.data(), tag.data()) != 0) {
        data.clear();
        return false;
    }
    data.truncate(textBytes);
    return true;
}
