/*
 * Holds the number and key rules of the margin fields as functions on plain text, touching no
 * widget. value reads a text as a number; fieldForm, stepUp and stepDown turn the result back into
 * marked text. These three need a non-empty list in ascending order, because they fall back on its
 * ends. filterKey sorts a key into refused, typed by the field, or replacing the whole text.
 */
#include "dialogs/elements/MarginRules.h"

#include "platform/NumberText.h"

namespace MarginRules {

namespace {

QString withMark(const QString& text)
{
    return text + inchMark;
}

bool wholeSelected(const FieldState& field)
{
    // An empty field with no selection counts as wholly selected as well, both lengths being 0.
    return field.selLength == field.text.size();
}

KeyOutcome refused()
{
    return {};
}

KeyOutcome typed()
{
    return {true, false, {}, 0};
}

KeyOutcome replacedBy(const QString& text, int caret = 0)
{
    return {false, true, text, caret};
}

// A point and an inch mark follow one rule: a second one only comes in by replacing a selection that
// holds the first; a first one into an empty or wholly selected field starts the value at "0.".
KeyOutcome separator(const FieldState& field, QChar key, const QString& restart)
{
    if (!field.text.contains(key))
        return field.text.isEmpty() || wholeSelected(field) ? replacedBy(restart) : typed();
    if (!field.textSelected || !field.selText.contains(key))
        return refused();
    return wholeSelected(field) ? replacedBy(restart) : typed();
}

} // namespace

const QStringList& steps()
{
    // Built once, on the first call: 2/8 gives 0.25 and 32/8 gives 4.00, 31 steps in all.
    static const QStringList list = [] {
        QStringList all;
        for (int eighth = 2; eighth <= 32; ++eighth)
            all << NumberText::formatFixed(eighth / 8.0, 2);
        return all;
    }();
    return list;
}

double value(QStringView text)
{
    QString plain = text.toString();
    plain.remove(inchMark);
    return NumberText::val(plain);
}

QString cellText(QStringView text)
{
    return NumberText::formatFixed(value(text), 2);
}

QString fieldForm(QStringView text, const QStringList& list)
{
    // Values are held within the list's ends but not moved to a step: 0 becomes 0.25, 9 becomes
    // 4.00 and 1.3 becomes 1.30.
    const double v = value(text);
    if (v < value(list.first()))
        return withMark(list.first());
    if (value(list.last()) < v)
        return withMark(list.last());
    return withMark(NumberText::formatFixed(v, 2));
}

QString stepUp(QStringView text, const QStringList& list)
{
    const double v = value(text);
    for (const QString& step : list)
        if (v < value(step))
            return withMark(step);
    return withMark(list.last());
}

QString stepDown(QStringView text, const QStringList& list)
{
    // Searching from the end finds the nearest lower step: 1.60 goes to 1.50, and 0.25 stays.
    const double v = value(text);
    for (auto step = list.crbegin(); step != list.crend(); ++step)
        if (value(*step) < v)
            return withMark(*step);
    return withMark(list.first());
}

bool breaksOneInch(double pageInches, double left, double right)
{
    // Exactly one inch passes: 8.5 - (3.5 + 4) is 1. The largest margin checkField allows relies
    // on this.
    return pageInches - (left + right) < 1.0;
}

bool acceptsInserted(QStringView text)
{
    // One other character, such as a minus sign or a space, refuses the whole text.
    for (const QChar c : text)
        if (!c.isDigit() && c != QLatin1Char('.') && c != inchMark)
            return false;
    return !text.isEmpty();
}

KeyOutcome filterKey(const FieldState& field, QChar key)
{
    const char16_t code = key.unicode();
    if (code == 9 || code == 3 || code == 13)
        return refused();
    const bool digit = code >= u'0' && code <= u'9';
    // The first digit is completed to a value: 2 becomes 2. with the inch mark, and the caret goes
    // to its end, 3.
    if (digit && (field.text.isEmpty() || wholeSelected(field))) {
        const QString text = QString(key) + QLatin1Char('.') + inchMark;
        return replacedBy(text, int(text.size()));
    }
    if (key == QLatin1Char('.'))
        return separator(field, key, QStringLiteral("0."));
    if (key == inchMark)
        return separator(field, key, withMark(QStringLiteral("0.")));
    switch (code) {
    case 8:   // Backspace
    case 28:  // left arrow
    case 29:  // right arrow
    case 1:   // Home
    case 4:   // End
    case 127: // forward Delete
        return typed();
    default:
        // A digit that gets here goes into a field that is partly filled, at the caret or over a
        // partial selection.
        return digit ? typed() : refused();
    }
}

} // namespace MarginRules
