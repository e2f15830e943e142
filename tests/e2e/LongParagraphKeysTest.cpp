#include "SentenceBreaksSession.h"
#include "support/LaidOutAnew.h"
#include "support/LayoutChecks.h"
#include "support/StoredFormat.h"
#include "support/WalkSeeds.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QStringList>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

using namespace LaidOutAnewCheck;

namespace {

// The writer's long scene, pasted from a plain screenplay text: a heading, an action paragraph and a speech
// of many pages each, and a short answer after it, so that a pass that measures the speech to its end goes
// on past it.
class LongParagraphSession : public SentenceBreaksSession
{
public:
    // The seeds the scene is drawn from, one a stage.
    static QList<unsigned> seeds() { return walkSeeds({4107}); }

protected:
    void play() override;

private:
    CanvasField& script() const { return *window().scriptPage().ScriptField; }

    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
        settle();
    }

    // The caret walked to a position with the arrow keys and Home.
    void caretTo(int position)
    {
        CanvasField& field = script();
        const int line = field.getLine(position);
        for (int k = 0; field.currentline != line && k < 10'000; ++k)
            press(field.currentline < line ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(field.currentline, line);
        press(Qt::Key_Home);
        for (int k = 0; field.SelStart < position && k < 500; ++k)
            press(Qt::Key_Right);
        ASSERT_EQ(field.SelStart, position);
    }

    // Once the typing timer has laid out what a key's pass left for later, the field's layout against the
    // same text laid out anew.
    void expectLaidOutAsAnew(const std::string& after)
    {
        CanvasField& field = script();
        ASSERT_NO_FATAL_FAILURE(waitForTheDeferredWrap());
        const Layout typed = layoutOf(field);
        const Layout anew = layoutOf(LaidOutAnew(field));
        ASSERT_TRUE(typed == anew) << after << ": " << firstDifference(field, typed, anew);
    }

    // With sentence breaks a page end that an earlier pass forced holds until a later pass releases it, so
    // the pages after a key may end elsewhere than the same text laid out anew ends them: the layout is held
    // to what every reader of it relies on instead.
    void expectSoundLayout(const std::string& after)
    {
        ASSERT_NO_FATAL_FAILURE(waitForTheDeferredWrap());
        SCOPED_TRACE(after);
        LayoutChecks::expectLayoutInvariants(script());
    }

    void waitForTheDeferredWrap()
    {
        CanvasField& field = script();
        ASSERT_TRUE(waitUntil([&field] { return field.updateWrapPos == 0; }))
            << "the deferred wrap never ran";
    }

    // The first and last positions of the one paragraph of the element that is longer than a few pages.
    std::pair<int, int> longParagraph(int element) const
    {
        const CanvasField& field = script();
        const QString text = field.Text();
        QList<std::pair<int, int>> found;
        for (int first = 1; first <= field.textLength();) {
            const int next = static_cast<int>(text.indexOf(QChar(paragraphBreak), first - 1)) + 1;
            const int last = next >= 1 ? next - 1 : field.textLength();
            if (last - first >= 10'000 &&
                storedFormat(field.wholeRecord(first > 1 ? first - 1 : 1)).element == element)
                found.append({first, last});
            first = last + 2;
        }
        EXPECT_EQ(found.size(), 1) << "long paragraphs of element " << element;
        return found.value(0);
    }

    int firstLineOfPage(int page) const
    {
        const CanvasField& field = script();
        int line = 1;
        while (line <= field.lines && field.PageAtLine[line] < page)
            ++line;
        return line;
    }

    // A letter, a sentence's end and the next sentence's start typed at the last line of two pages of the
    // paragraph and at the first line of the page after each, each key checked.
    void typeAcrossPageEnds(int element)
    {
        CanvasField& field = script();
        const auto [first, last] = longParagraph(element);
        ASSERT_GE(first, 1);
        const int firstPage = field.PageAtLine[field.getLine(first)];
        ASSERT_GE(field.PageAtLine[field.getLine(last)] - firstPage, 8) << "element " << element;
        for (const int page : {firstPage + 2, firstPage + 5}) {
            for (const bool nextPage : {false, true}) {
                const int line = firstLineOfPage(page + 1) - (nextPage ? 0 : 1);
                const int at = nextPage ? field.nLines[line] + 3 : field.nLines[line + 1] - 3;
                SCOPED_TRACE(testing::Message() << "element " << element << ", page " << page << ", "
                                                << (nextPage ? "the next page's first line" : "its last line")
                                                << ", position " << at);
                ASSERT_NO_FATAL_FAILURE(caretTo(at));
                for (const QChar key : QStringLiteral("e. Then ")) {
                    type(QString(key));
                    const std::string after = "the key '" + QString(key).toStdString() + "'";
                    if (field.SmartBreaks)
                        ASSERT_NO_FATAL_FAILURE(expectSoundLayout(after));
                    else
                        ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew(after));
                }
            }
        }
    }
};

// A writer types a letter, a sentence's end and spaces into an action paragraph and a speech of many pages,
// at the last line of a page and the first of the next, in both views of the script, with sentence breaks
// on (as a first start and an imported screenplay have them) and then off. Each view shows the lines and
// pages the same text gets laid out anew; after every key the layout is sound with sentence breaks, and
// with plain breaks it is the one the text gets laid out anew.
void LongParagraphSession::play()
{
    const unsigned seed = seeds().value(stage() - 1);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    const QString action = LayoutChecks::words(random, 4'300);
    const QString speech = LayoutChecks::words(random, 2'600);
    showPage(OutlinePages::script);
    CanvasField& field = script();
    clickToEnd(field);
    // Paste As Script reads the cue and the speech by their indents, as a plain screenplay text sets them.
    ASSERT_NO_FATAL_FAILURE(paste(QStringLiteral("INT. STATION - NIGHT\n\n") + action +
                                  QStringLiteral("\n\n                    ANNA\n          ") + speech +
                                  QStringLiteral("\n\n                    BEN\n          Go home.\n")));
    for (const bool smartBreaks : {true, false}) {
        SCOPED_TRACE(smartBreaks ? "sentence breaks" : "plain breaks");
        ASSERT_NO_FATAL_FAILURE(setSmartBreaks(smartBreaks));
        for (const bool fullScript : {false, true}) {
            SCOPED_TRACE(fullScript ? "full script" : "step by step");
            ASSERT_TRUE(choose(fullScript ? QStringLiteral("ScriptViewFullScript")
                                          : QStringLiteral("ScriptViewStepByStep")));
            settle();
            ASSERT_EQ(field.FullContentMode, fullScript);
            ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("the view's own layout"));
            for (const int element : {ElementTable::Action, ElementTable::Dialogue})
                ASSERT_NO_FATAL_FAILURE(typeAcrossPageEnds(element));
        }
    }
}

} // namespace

// Each seed a stage of its own, in a fresh program.
TEST(LongParagraphKeys, keysAcrossPageEndsKeepTheLayoutSound)
{
    WriterSession::runStages<LongParagraphSession>("LongParagraphKeys.keysAcrossPageEndsKeepTheLayoutSound",
                                                   int(LongParagraphSession::seeds().size()));
}
