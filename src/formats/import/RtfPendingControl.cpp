#include "formats/import/RtfPendingControl.h"

#include "output/RTFModuleScanner.h"

namespace {

// No control word is longer than 32 letters: a longer one is no word the reader knows, whatever follows,
// so one letter more than that is kept.
constexpr qsizetype mostLetters = 33;
// A parameter's zeros after its sign add nothing, so that so many numeric characters decide its value:
// either one of them ends the number, or the number is past what an int holds and saturates.
constexpr qsizetype mostDigits = 24;

} // namespace

void RtfPendingControl::begin()
{
    phase = Phase::Lead;
    text.clear();
}

void RtfPendingControl::take(QStringView source, qsizetype& position)
{
    while (position < source.size() && phase != Phase::Ended) {
        const QChar c = source[position];
        if (phase == Phase::Lead) {
            takeLead(c);
        } else if (phase == Phase::Hex) {
            // An escape is its two characters, whatever they are.
            text += c;
            if (text.size() == 3)
                phase = Phase::Ended;
        } else if (phase == Phase::Letters && RTFModule::RtfIsAlpha(c)) {
            if (text.size() < mostLetters)
                text += c;
        } else if (phase == Phase::Letters) {
            digitsStart = text.size();
            phase = Phase::Digits;
            continue;
        } else if (RTFModule::RtfIsNumeric(c)) {
            takeDigit(c);
        } else {
            phase = Phase::Ended;
            if (c != u' ')
                return;
        }
        ++position;
    }
}

void RtfPendingControl::takeLead(QChar c)
{
    text += c;
    if (c == u'\'')
        phase = Phase::Hex;
    else if (RTFModule::RtfIsAlpha(c))
        phase = Phase::Letters;
    else
        phase = Phase::Ended;
}

void RtfPendingControl::takeDigit(QChar c)
{
    const QStringView digits = QStringView(text).mid(digitsStart);
    const QStringView unsignedDigits = digits.startsWith(u'-') ? digits.mid(1) : digits;
    if (c == u'0' && unsignedDigits == u"0")
        return;
    if (digits.size() < mostDigits)
        text += c;
}

void RtfPendingControl::finish(QStringView& word, int& parameter)
{
    qsizetype position = 0;
    RTFModule::RtfParseCommand(text, position, word, parameter);
    phase = Phase::Closed;
}
