#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Standard Base64 decoding for large texts (the enciphered resources run to tens of megabytes): whole
// groups of four characters go in one step.
namespace Base64 {

// The bytes the text stands for, accepting exactly what QByteArray::fromBase64Encoding accepts with
// AbortOnBase64DecodingErrors: the standard alphabet, padding optional, and at most two "=" that close a
// text whose length is a multiple of four. Nothing for any other text.
std::optional<QByteArray> decode(QByteArrayView text);

// The same decoding written over the text itself (the bytes never run ahead of the characters they come
// from), so a resource is never held twice; False, with the buffer's content undefined, where decode
// gives nothing.
bool decodeInPlace(QByteArray& text);

} // namespace Base64
