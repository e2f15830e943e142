#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Strict Base64 decoding (standard alphabet, no line breaks): the same bytes and the same refusals as
// QByteArray::fromBase64Encoding with AbortOnBase64DecodingErrors, several times faster on the padded
// text the program writes, which is the only kind it decodes in bulk.
namespace Base64Decoder {

std::optional<QByteArray> decode(QByteArrayView text);

} // namespace Base64Decoder
