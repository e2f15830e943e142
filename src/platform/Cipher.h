#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The cipher the program's own files pass through: XChaCha20-Poly1305 keyed by a BLAKE2b hash of the
// password and the offset, with a fresh random nonce per call. The result is Base64 (nonce, text, tag),
// so it never holds a field separator of the files it sits in, and a damaged or foreign text fails to
// decipher instead of giving garbage. The password is obfuscation, not protection: it ships as a default.
namespace Cipher {

// The data enciphered and written as Base64 text.
QByteArray Encrypt(QByteArrayView data, const QString& password, int offset);

// The data Encrypt was given, or nothing when the text is not Base64, is too short, or fails its
// authentication under this password and offset.
std::optional<QByteArray> Decrypt(QByteArrayView data, const QString& password, int offset);

// Decrypt over the text's own buffer, for the resources of tens of megabytes: the Base64 is decoded where
// it lies and the cipher text is authenticated and deciphered in the same pass, a slice at a time, so the
// file is never held twice. False, with the buffer's content undefined, where Decrypt gives nothing.
bool DecryptInPlace(QByteArray& data, const QString& password, int offset);

} // namespace Cipher
