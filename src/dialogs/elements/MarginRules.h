#pragma once

#include <QString>
#include <QStringList>

// The rules of a margin field, independent of any window: a margin is shown in inches followed by one
// inch mark ("1.50\""), read back by dropping every mark and taking the leading number.
namespace MarginRules {

inline constexpr QChar inchMark = QLatin1Char('"');

// The quarter inch to four inches in eighths, two decimals each ("0.25", "0.38", ... "4.00").
const QStringList& steps();

// The text without inch marks, read as its leading number; 0 when there is none.
double value(QStringView text);
// The value written with two decimals and no mark ("1.5\"" gives "1.50", "abc" "0.00").
QString cellText(QStringView text);
// The value held between the first and last step, two decimals and the mark ("9" gives "4.00\"").
QString fieldForm(QStringView text, const QStringList& steps);

// The smallest step above the value (the last step when none is), and the largest below it (the first
// when none is), each with the mark.
QString stepUp(QStringView text, const QStringList& steps);
QString stepDown(QStringView text, const QStringList& steps);

// True when the two margins leave less than one inch of the page's width for text.
bool breaksOneInch(double pageInches, double left, double right);

// A pasted or dropped text is taken only when it holds digits, points and inch marks alone.
bool acceptsInserted(QStringView text);

// A key typed into a margin field: what the field holds and what the key does to it.
struct FieldState
{
    QString text;
    int selLength = 0;
    QString selText;
    bool textSelected = false;
};

struct KeyOutcome
{
    bool typed = false;    // the field inserts the key itself
    bool replaces = false; // the field's whole text becomes `text`
    QString text;
    int caret = 0; // 1-based caret after a replacement with a caret; 0 leaves it
};

KeyOutcome filterKey(const FieldState& field, QChar key);

} // namespace MarginRules
