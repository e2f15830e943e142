#pragma once

#include <QString>

// An indent as a style string's four-character place holds it: padded with spaces, never wider.
QString indentPlace(const QString& indent);
