#include "project/SectionText.h"

namespace {

constexpr QChar tab{9};
constexpr QChar nul{0};

// The separators the body and the PowerView cells are split on, as the halves either side of their Tab.
struct SeparatorHalves
{
    QLatin1StringView before;
    QLatin1StringView after;
};
constexpr SeparatorHalves separators[] = {{QLatin1StringView("<<\t"), QLatin1StringView(">>")},
                                          {QLatin1StringView("<|>\t"), QLatin1StringView("<|>")},
                                          {QLatin1StringView("<#>\t"), QLatin1StringView("<#>")}};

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

// A separator can only form across a structural Tab: a value that ends in its first half and has just been
// closed, and a value that begins with its second half.
void SectionText::startValue(const QString& held)
{
    for (const auto& [before, after] : separators)
        if (held.startsWith(after) && mText.endsWith(before)) {
            mText.insert(mText.size() - 1, QLatin1Char(' '));
            break;
        }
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
