#include "editor/FakeSpellingEngine.h"
#include "editor/TypingFieldHost.h"
#include "editor/VerticalScrollbar.h"
#include "editor/lineProps.h"
#include "editor/typingTimer.h"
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
        result += field.characterFields(p).misSpelled ? QString::number(field.characterFields(p).wordLength)
                                                      : QStringLiteral(".");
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

// The columns of the field's screen that show the red of a mark, drawn as they stand: no mark is made.
QList<int> markedColumns(CanvasField& field)
{
    field.renderer().renderText(true);
    field.SetPic();
    const QImage shot = field.grab().toImage();
    QList<int> columns;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixelColor(x, y) == QColor(255, 0, 0)) {
                columns.append(x);
                break;
            }
    return columns;
}

TEST(LiveSpelling, spellUpdateFlipsOnlyChangedVerdicts)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host;
    spellingField(host).load(QStringLiteral("Teh cat sat"), 6);
    const QList<int> before = markedColumns(*host.field);
    spelling.engine->words.insert(QStringLiteral("Teh"));
    spelling.engine->words.remove(QStringLiteral("sat"));
    host.field->spellUpdate();
    EXPECT_EQ(marks(*host.field), QStringLiteral("........333"));
    EXPECT_EQ(host.field->characterFields(1).wordLength, 0);
    // The screen follows: the mark under the first word goes, one under the last comes.
    const QList<int> after = markedColumns(*host.field);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_FALSE(after.isEmpty());
    EXPECT_LT(before.last(), after.first());
}

// A word typed a character at a time takes its mark at the typing timer's free tick, and shows it once
// the caret has left the word; a tick with nothing left to mark draws nothing.
TEST(LiveSpelling, aTypedWordIsMarkedAtTheTypingTimersTick)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host;
    CanvasField& f = *spellingField(host).field;
    host.load(QStringLiteral("cat"), 4);
    host.type(QStringLiteral(" teh"));
    EXPECT_EQ(marks(f), QStringLiteral("......."));
    f.myTypingTimer->Event_Action();
    EXPECT_EQ(marks(f), QStringLiteral("....333"));
    EXPECT_TRUE(markedColumns(f).isEmpty()) << "the caret is in the word";
    host.type(QStringLiteral(" "));
    EXPECT_EQ(marks(f), QStringLiteral("....333.")) << "a space leaves the word at once";
    EXPECT_FALSE(markedColumns(f).isEmpty());
    for (int tick = 0; tick < 3; ++tick)
        f.myTypingTimer->Event_Action();
    EXPECT_FALSE(f.spelling().markView(false));
}

// Lines that come into view take their marks as the view reaches them: a long text is marked no further
// than the screen shows.
TEST(LiveSpelling, aLineScrolledIntoViewShowsItsMarks)
{
    const InstalledSpelling spelling(dictionary);
    TypingFieldHost host([](CanvasField& field) {
        auto* bar = new VerticalScrollbar(field.parentWidget());
        bar->setGeometry(480, 0, 16, 400);
        field.viewport().setVerticalScrollbar(bar);
    });
    CanvasField& f = *spellingField(host).field;
    QStringList paragraphs(80, QStringLiteral("the cat sat"));
    paragraphs[40] = QStringLiteral("teh cat");
    host.load(paragraphs.join(QChar(13)), 1);
    const int word = static_cast<int>(f.Text().indexOf(QStringLiteral("teh"))) + 1;
    EXPECT_FALSE(f.characterFields(word).misSpelled) << "out of view";
    f.viewport().myVerticalScrollbar()->setValue(f.getLine(word) - 5);
    EXPECT_TRUE(f.characterFields(word).misSpelled);
    EXPECT_FALSE(markedColumns(f).isEmpty());
}

QByteArray recordBytes(const CanvasField& field)
{
    QByteArray bytes;
    for (int p = 0; p <= field.propsBound(); ++p)
        bytes.append(reinterpret_cast<const char*>(&field.wholeRecord(p)), sizeof(charProps));
    return bytes;
}

// Drawing reads the marks and writes none: with the word lists changed and the caret moved off the
// rejected word since the marks were made, a line drawn twice, plain and highlighted, and a whole render
// with a selection, leave every record as they found it.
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
    f.setSelection(1, 7, false);
    const QByteArray selected = recordBytes(f);
    f.renderer().renderText(true);
    f.renderer().renderSelection();
    EXPECT_EQ(recordBytes(f), selected) << "a render pass";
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
    const Picture& line = *f.renderer().oldLineProps.value(1)->linePic;
    Picture own(line.Width(), line.Height());
    Graphics& g = own.graphics();
    g.TextFont = f.TextFont;
    g.TextSize = f.TextSize * f.Zoom;
    g.DrawString(dashes, 10, f.inkMargins.above + f.ascent);
    EXPECT_EQ(inkedRows(f.renderer().oldLineProps.value(1)->linePic->image()), inkedRows(own.image()));
}

} // namespace
