#pragma once

#include <QString>

// Text-and-style operations of the output: a styled text travels as its text and its style string of
// position-keyed records, each "position|flags¬".
namespace ExportModule {

// Removes trailing carriage returns, each with the last record of style; at most count of them when
// count is above 0, every one otherwise.
void chopLastBreak(QString& text, QString& style, int count);

// The style string with every record's position moved by offset when it lies after after; empty
// records are dropped.
QString getStyle(const QString& style, int offset, int after);

} // namespace ExportModule
