#include "editor/FakeSpellingEngine.h"
#include "editor/TypingFieldHost.h"
#include "editor/lineProps.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QImage>
#include <QPair>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QStringList dictionary = {QStringLiteral("cat"), QStringLiteral("sat"), QStringLiteral("the")};

TypingFieldHost& spellingField(TypingFieldHost& host)
{
    host.field->spelling().liveSpell = true;
    host.field->contextMenu().spellMenu = true;
    return host;
}

int redPixels(CanvasField& field)
{
    field.refreshField(true);
    const QImage shot = field.grab().toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == QColor(255, 0, 0))
                ++count;
    return count;
}

QString marks(const CanvasField& field)
{
    QString result;
    for (int p = 1; p <= field.textLength(); ++p)
        result +=
            field.props[p].misSpelled ? QString::number(field.props[p].wordLength) : QStringLiteral(".");
    return result;
}

TEST(LiveSpelling, drawingMarksOnlyRejectedWords)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host;
    spellingField(host).load(QStringLiteral("Teh cat sat"), 12);
    host.field->renderer().renderText(false);
    EXPECT_EQ(marks(*host.field), QStringLiteral("333........"));
}

TEST(LiveSpelling, aWordHoldingTheCaretShowsNoMarkUntilTheCaretLeaves)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host;
    spellingField(host).load(para(QStringLiteral("Teh|cat")), 4);
    EXPECT_EQ(redPixels(*host.field), 0);
    host.field->updateCharPos(6, false);
    EXPECT_GT(redPixels(*host.field), 0);
}

TEST(LiveSpelling, withoutLiveSpellingNothingIsChecked)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host;
    host.load(para(QStringLiteral("Teh|cat")), 6);
    EXPECT_EQ(marks(*host.field), QStringLiteral("......."));
    EXPECT_EQ(redPixels(*host.field), 0);
}

TEST(LiveSpelling, spellUpdateFlipsOnlyChangedVerdicts)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host;
    spellingField(host).load(QStringLiteral("Teh cat sat"), 12);
    host.field->renderer().renderText(false);
    spelling.engine->words.insert(QStringLiteral("Teh"));
    spelling.engine->words.remove(QStringLiteral("sat"));
    host.field->spellUpdate();
    EXPECT_EQ(marks(*host.field), QStringLiteral("........333"));
    QString stale;
    for (int p = 1; p <= 11; ++p)
        stale += host.field->props[p].unMarked ? QLatin1Char('u') : QLatin1Char('.');
    EXPECT_EQ(stale, QStringLiteral("uuu.....uuu"));
    EXPECT_EQ(host.field->props[1].wordLength, 0);
}

QByteArray recordBytes(const CanvasField& field)
{
    QByteArray bytes;
    for (int p = 0; p <= field.propsBound(); ++p)
        bytes.append(reinterpret_cast<const char*>(&field.props[p]), sizeof(charProps));
    return bytes;
}

// Drawing reads the marks and writes none: with the word lists changed and the caret moved off the
// rejected word since the marks were made, a line drawn twice, plain and highlighted, leaves every record
// as it found it.
TEST(LiveSpelling, drawingALineLeavesEveryRecordAsItWas)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host;
    CanvasField& f = *spellingField(host).field;
    host.load(QStringLiteral("Teh cat sat"), 2);
    f.renderer().renderText(false);
    spelling.engine->words.insert(QStringLiteral("Teh"));
    spelling.engine->words.remove(QStringLiteral("sat"));
    f.SelStart = 6;
    const QByteArray marked = recordBytes(f);
    ASSERT_EQ(marks(f), QStringLiteral("333........"));
    for (const bool selected : {false, true, false}) {
        Picture line(f.viewport().getWidth(), f.inkMargins.above + f.Lineheight + f.inkMargins.below);
        f.renderer().drawLine(line, 1, 1, f.inkMargins.above + f.ascent, selected, true);
        EXPECT_EQ(recordBytes(f), marked) << selected;
    }
}

TEST(LiveSpelling, isMisspelledChecksTheWordAtTheCaret)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host;
    CanvasField& f = *spellingField(host).field;

    host.load(QStringLiteral("Teh cat"), 2);
    SpellingModule::suggestions.clear();
    EXPECT_TRUE(f.spelling().isMisspelled());
    EXPECT_EQ(f.spelling().spellSelStart, 1);
    EXPECT_EQ(f.spelling().spellLength, 3);
    EXPECT_EQ(f.spelling().spellWord, QStringLiteral("Teh"));
    EXPECT_EQ(SpellingModule::suggestions, (QStringList{QStringLiteral("the"), QStringLiteral("tea")}));
    EXPECT_FALSE(f.spelling().updateSpell);

    host.load(QStringLiteral("Teh cat"), 6);
    EXPECT_FALSE(f.spelling().isMisspelled());
    EXPECT_EQ(f.spelling().spellSelStart, 0);
    EXPECT_EQ(f.spelling().spellLength, 0);
    EXPECT_EQ(f.spelling().spellWord, QString());

    // No word, and the empty word behind "Hi!", leave the recorded word alone.
    for (const auto& [text, caret] :
         {std::pair{QStringLiteral("  "), 1}, std::pair{QStringLiteral("Hi!"), 4}}) {
        f.spelling().spellSelStart = 9;
        host.load(text, caret);
        EXPECT_FALSE(f.spelling().isMisspelled()) << text.toStdString();
        EXPECT_EQ(f.spelling().spellSelStart, 9);
    }
}

TEST(LiveSpelling, everyWordPassesUntilTheDictionaryIsLoaded)
{
    const InstalledSpelling spelling(dictionary);
    const FlagGuard notLoaded(Methods::gotDictionary, false);
    EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("Teh")));
}

// The rows of a picture holding ink.
QPair<int, int> inkedRows(const QImage& image)
{
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != Qt::white) {
                top = std::min(top, y);
                bottom = y;
            }
    return {top, bottom};
}

// A dash between words, or any punctuation without a letter, is no word to mark: the line shows it as
// its font draws it and nothing under it.
TEST(LiveSpelling, punctuationWithoutALetterIsNeverMarked)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host;
    spellingField(host).load(QStringLiteral("cat \u2014 sat"), 1);
    host.field->renderer().renderText(false);
    EXPECT_EQ(marks(*host.field), QStringLiteral("........."));

    const QString dashes = QStringLiteral("\u2014 \u2026 \u2014\u2014");
    host.load(dashes, static_cast<int>(dashes.size()) + 1);
    host.field->renderer().renderText(false);
    CanvasField& f = *host.field;
    EXPECT_EQ(marks(f), QStringLiteral("......"));
    const Picture& line = *f.oldLineProps.value(1)->linePic;
    Picture own(line.Width(), line.Height());
    Graphics& g = own.graphics();
    g.TextFont = f.TextFont;
    g.TextSize = f.TextSize * f.Zoom;
    g.DrawString(dashes, 10, f.inkMargins.above + f.ascent);
    EXPECT_EQ(inkedRows(f.oldLineProps.value(1)->linePic->image()), inkedRows(own.image()));
}

} // namespace
