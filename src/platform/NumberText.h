#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The framework's conversions between numbers and texts, in one place so that every layer rounds and
// truncates the same way.
namespace NumberText {

// "Val": the number at the start of the text (after spaces and tabs), 0 when there is none.
// Accepts a sign, digits with one decimal point, an exponent, and "&h" hexadecimal.
double val(QStringView text);

// A fractional value made whole: the fraction is dropped (toward zero), out-of-range values saturate
// and NaN gives 0.
std::int32_t toInt32(double value);
std::int64_t toInt64(double value);

// Fixed-point text with the given number of decimals ("0.00" is 2), rounding half away from zero, so that
// 0.125 gives "0.13" and -0.125 gives "-0.13". A negative zero is written without its sign.
QString formatFixed(double value, int decimals);

// The framework's Format for the patterns the program uses: "0", "0.0", "0.00", "0.000" and the like;
// "#" is a digit shown only where significant ("##" on 0 gives "", "#.00" on 0.5 ".50"), and with a "#"
// pattern a value that is not a number gives "nan".
QString Format(double value, QStringView pattern);

} // namespace NumberText

using NumberText::val;
