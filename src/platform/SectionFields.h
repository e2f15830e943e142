#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// A saved section of Tab-separated values read back (document settings, fonts): value n is the n-th field
// counted from 1. Nothing is validated: a missing field reads as empty, 0 or off, and fields past the last
// one asked for are never read.
class SectionFields
{
public:
    explicit SectionFields(const QString& section);

    QString text(int position) const;
    // The field's leading number made whole by dropping its fraction ("1.5" 1, "012" 12, "abc" 0).
    std::int32_t integer(int position) const;
    // On when the field's integer is not 0.
    bool flag(int position) const;
    // The field's leading number as it stands (inches, zoom factors).
    double number(int position) const;

private:
    QStringList mFields;
};
