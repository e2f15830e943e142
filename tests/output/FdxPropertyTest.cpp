/*
 * Exports 25 random scripts and checks that each character comes back in its paragraph with its
 * style and colour. While a script is gathered, the expected characters are built from the same
 * text and records; the tree from exportAndRead is then decoded into the same form and compared.
 * Working character by character leaves open where the writer splits its runs.
 */
#include "FdxExport.h"

#include <random>

using namespace FdxTree;

namespace {

// One character as the document should give it back: its text and its five run values.
struct Written
{
    QString text;
    QString style;
    ColorValue colour = 0;

    bool operator==(const Written&) const = default;
};

// The order of the words must match the writer's, since whole strings are compared: bold and
// underline give "Bold+Underline". A plain record gives an empty string, just as a run without the
// attribute does.
QString styleOf(const charProps& record)
{
    QStringList words;
    if (record.bold)
        words << QStringLiteral("Bold");
    if (record.italic)
        words << QStringLiteral("Italic");
    if (record.underline)
        words << QStringLiteral("Underline");
    if (record.strikeout)
        words << QStringLiteral("Strikeout");
    return words.join(QLatin1Char('+'));
}

ColorValue colourOf(const QString& hex)
{
    // A bare run carries no colour and stands for black.
    if (hex.isEmpty())
        return 0;
    // Undoes the writer's scaling by 255: in "#FE0100000000" part 0 is FE01, or 65025, and 65025 /
    // 255 is 255.
    const auto part = [&](int index) {
        return static_cast<ColorValue>(hex.mid(1 + index * 4, 4).toInt(nullptr, 16) / 255);
    };
    return part(0) << 16 | part(1) << 8 | part(2);
}

// Every character of a paragraph's runs with the style its run carries.
QList<Written> decoded(const XmlNode* paragraph)
{
    QList<Written> characters;
    for (const XmlNode* run : elements(paragraph, QStringLiteral("Text"))) {
        const QString style = run->attribute(QStringLiteral("Style"));
        const ColorValue colour = colourOf(run->attribute(QStringLiteral("Color")));
        for (const QChar character : text(run))
            characters.append({QString(character), style, colour});
    }
    return characters;
}

// Indexed by element number, so the order matters.
const char16_t* const typeNames[] = {u"General",       u"Scene Heading", u"Action",     u"Character",
                                     u"Parenthetical", u"Dialogue",      u"Transition", u"Shot"};

} // namespace

TEST_F(FdxExport, randomScriptsComeBackParagraphByParagraphFromTheTree)
{
    // Holds characters that XML must escape, but no return, which would start a paragraph that the
    // expected list lacks.
    const QString alphabet = QStringLiteral("abcxyz \u00e9\u00df&<>\"'.-\t");
    const ColorValue colours[] = {0, 0xFF0000, 0x00FF00, 0x0A0B0C};
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // The generator's sequence is fixed by the standard and the remainder is plain arithmetic,
        // so a failing seed gives the same script again.
        const auto pick = [&](int count) {
            return static_cast<int>(random() % static_cast<unsigned>(count));
        };
        exportRun.gathered.clear();
        exportRun.exportSceneNumbers = seed % 2 == 0;
        QList<int> paragraphElements;
        QList<QList<Written>> expected;
        const int paragraphCount = 1 + pick(12);
        for (int paragraph = 0; paragraph < paragraphCount; ++paragraph) {
            const int element = pick(8);
            QString text;
            for (int length = pick(20); length > 0; --length)
                text += alphabet.at(pick(static_cast<int>(alphabet.size())));
            // The first paragraph keeps its element on its first character; without one the
            // element would be lost.
            if (paragraph == 0 && text.isEmpty())
                text = QStringLiteral("x");
            addParagraph(element, text);
            // For "ab", return, "cd" the size is 5, so the second paragraph starts at record 5 - 2
            // + 1 = 4.
            const int first = static_cast<int>(exportRun.gathered.text.size() - text.size()) + 1;
            QList<Written> characters;
            for (int position = first; position < first + text.size(); ++position) {
                charProps& record = exportRun.gathered.props[position];
                // Changes single fields, because the script's first record also holds the
                // paragraph's format.
                record.bold = pick(3) == 0;
                record.italic = pick(4) == 0;
                record.underline = pick(6) == 0;
                record.strikeout = pick(8) == 0;
                record.textcolor = colours[pick(4)];
                const bool capitals = element == 1 || element == 3 || element == 6 || element == 7;
                const QChar character = exportRun.gathered.text.at(position - 1);
                characters.append(
                    {QString(capitals ? character.toUpper() : character), styleOf(record), record.textcolor});
            }
            paragraphElements << element;
            expected << characters;
        }

        const XmlNode* root = exportAndRead();
        ASSERT_NE(root, nullptr);
        const QList<const XmlNode*> paragraphs = elements(element(root, QStringLiteral("Content")));
        // Guards the indexing below, and also catches a stray element in the content.
        ASSERT_EQ(paragraphs.size(), paragraphCount);
        int scene = 0;
        for (int index = 0; index < paragraphCount; ++index) {
            const XmlNode* paragraph = paragraphs[index];
            const int element = paragraphElements[index];
            EXPECT_EQ(paragraph->attribute(QStringLiteral("Type")), QString::fromUtf16(typeNames[element]));
            const bool numbered = exportRun.exportSceneNumbers && element == 1;
            // The counter advances on numbered headings alone; other paragraphs must read back an
            // empty value.
            EXPECT_EQ(paragraph->attribute(QStringLiteral("Number")),
                      numbered ? QString::number(++scene) : QString());
            EXPECT_EQ(decoded(paragraph), expected[index]) << "paragraph " << index;
        }
    }
}
