#pragma once

#include "output/GatheredText.h"
#include "support/StoredFormat.h"

#include <QCryptographicHash>

#include <string>

// Every field of every record and the text, one record a line, so that any change in what the gatherers
// receive changes the digest.
inline std::string fingerprint(const GatheredText& gathered)
{
    QString out = gathered.text + u'\n';
    for (const charProps& r : gathered.props) {
        const CharFormats::Entry& format = storedFormat(r);
        out += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 ")
                   .arg(r.bold)
                   .arg(r.italic)
                   .arg(r.underline)
                   .arg(r.textcolor)
                   .arg(r.hasStyle)
                   .arg(r.isLineBreak)
                   .arg(format.alignment)
                   .arg(format.element)
                   .arg(r.linenum) +
               QStringLiteral("%1 %2 [%3] [%4] %5 %6 %7 [%8] %9 ")
                   .arg(format.linespacing)
                   .arg(r.strikeout)
                   .arg(format.LM, format.RM)
                   .arg(format.spacebefore)
                   .arg(r.lineStart)
                   .arg(r.forceBreak)
                   .arg(r.ID() == noPageMark ? QString() : QString::number(r.ID()))
                   .arg(r.misSpelled) +
               // The 0 stands where the records once had a flag that was never set in gathered text,
               // so that the digests recorded before it went still compare.
               QStringLiteral("%1 0 %2 %3 %4\n")
                   .arg(r.wordLength)
                   .arg(r.stepNumber)
                   .arg(format.LM.isNull())
                   .arg(format.RM.isNull());
    }
    return QCryptographicHash::hash(out.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
}
