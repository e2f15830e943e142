#include "project/SectionText.h"

namespace {

constexpr QChar tab{9};
constexpr QChar nul{0};

} // namespace

SectionText::SectionText(qsizetype expectedLength)
{
    mText.reserve(expectedLength);
}

QString SectionText::heldValue(const QString& value)
{
    QString held = value;
    held.replace(tab, QLatin1Char(' '));
    return held;
}

QString SectionText::heldEntry(const QString& entry)
{
    QString held = heldValue(entry);
    held.remove(nul);
    return held;
}

// The separator can only form across a structural Tab: a value that ends in "<<" and has just been closed,
// and a value that begins with ">>".
void SectionText::startValue(const QString& held)
{
    if (held.startsWith(QLatin1String(">>")) && mText.endsWith(QLatin1String("<<\t")))
        mText.insert(mText.size() - 1, QLatin1Char(' '));
    mText += held;
}

void SectionText::addText(const QString& value)
{
    startValue(heldValue(value));
    mText += tab;
}

void SectionText::addInteger(std::int64_t number)
{
    mText += QString::number(number);
    mText += tab;
}

void SectionText::addFlag(bool on)
{
    mText += on ? QLatin1Char('1') : QLatin1Char('0');
    mText += tab;
}

void SectionText::addLastInteger(std::int64_t number)
{
    mText += QString::number(number);
}

void SectionText::addEntry(const QString& entry)
{
    startValue(heldEntry(entry));
    mText += nul;
}

void SectionText::endField()
{
    mText += tab;
}
