#include "platform/SectionFields.h"

#include "platform/NumberText.h"

SectionFields::SectionFields(const QString& section) : mFields(section.split(QChar(9))) {}

QString SectionFields::text(int position) const
{
    return position >= 1 && position <= mFields.size() ? mFields.at(position - 1) : QString();
}

std::int32_t SectionFields::integer(int position) const
{
    return NumberText::toInt32(number(position));
}

bool SectionFields::flag(int position) const
{
    return integer(position) != 0;
}

double SectionFields::number(int position) const
{
    return val(text(position));
}
