#include "formats/import/PdfFontSpaces.h"

#include "platform/FontFamilies.h"

#include <QFont>
#include <QRawFont>
#include <QRegularExpression>

namespace {

// Letters and digits only, so that "LiberationSans" finds "Liberation Sans".
QString squeezed(const QString& name)
{
    QString key;
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            key += c.toCaseFolded();
    }
    return key;
}

// The family a PDF font name stands for: the name without its subset tag and its style after a comma
// or hyphen, spelled as the font menu offers it, with or without a foundry's "MT" or "PS" ending
// ("ArialMT", but "Nimbus Mono PS").
QString drawnFamily(const QString& pdfFontName)
{
    static const QRegularExpression subsetTag(QStringLiteral("^[A-Z]{6}\\+"));
    static const QRegularExpression style(QStringLiteral("[,-].*$"));
    static const QRegularExpression foundryEnding(QStringLiteral("(PSMT|MT|PS)$"));
    const QString family = QString(pdfFontName).remove(subsetTag).remove(style);
    const QString bare = QString(family).remove(foundryEnding);
    const QStringList offered = FontFamilies::menuFamilies();
    for (const QString& name : {family, bare}) {
        const QString key = squeezed(name);
        for (const QString& menuName : offered) {
            if (squeezed(menuName) == key)
                return FontFamilies::installedFamily(menuName);
        }
    }
    return FontFamilies::installedFamily(family);
}

double spaceAdvancePerEm(const QString& family)
{
    QRawFont font = QRawFont::fromFont(QFont(family));
    if (!font.isValid() || font.unitsPerEm() <= 0)
        return 0;
    font.setPixelSize(font.unitsPerEm());
    const QList<QPointF> advances = font.advancesForGlyphIndexes(
        font.glyphIndexesForString(QStringLiteral(" ")), QRawFont::UseDesignMetrics);
    return advances.isEmpty() ? 0 : advances.first().x() / font.unitsPerEm();
}

} // namespace

double PdfFontSpaces::perEm(const QString& pdfFontName)
{
    if (const auto it = known.constFind(pdfFontName); it != known.constEnd())
        return *it;
    const double advance = spaceAdvancePerEm(drawnFamily(pdfFontName));
    known.insert(pdfFontName, advance);
    return advance;
}
