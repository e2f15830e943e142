#include "ScriptFieldHost.h"

#include "editor/CanvasFieldModel.h"
#include "editor/RecordEdits.h"
#include "editor/ScreenplayParagraphs.h"
#include "support/StoredFormat.h"

#include <gtest/gtest.h>

#include <random>

using namespace ElementTable;

namespace {

// A screenplay of scenes (heading, action, four speeches, one with a parenthetical, a closing action and
// now and then a transition) of about that many pages, every fifth paragraph with a bold and an italic
// word, in the text and style string a project would store.
std::pair<QString, QString> screenplay(int pages)
{
    const QStringList words{"the", "door",  "opens.", "She",   "waits", "a",    "long",    "moment",
                            "and", "then",  "Mr.",    "Smith", "walks", "in;",  "rain",    "falls",
                            "-",   "hard.", "night",  "looks", "at",    "him,", "\"No.\"", "window"};
    std::mt19937 random(1250);
    const auto phrase = [&](int count) {
        QStringList chosen;
        for (int w = 0; w < count; ++w)
            chosen << words[static_cast<int>(random() % words.size())];
        return chosen.join(QLatin1Char(' '));
    };
    QStringList paragraphs;
    QList<int> elements;
    qsizetype length = 0;
    const auto add = [&](int element, const QString& text) {
        paragraphs << text;
        elements << element;
        length += text.size() + 1;
    };
    // About 1,650 characters make a page of US Letter script; add counts them.
    int scene = 0;
    while (length < pages * 1650) {
        ++scene;
        add(SceneHeading, QStringLiteral("INT. ROOM %1 - NIGHT").arg(scene));
        add(Action, phrase(40));
        for (int speech = 0; speech < 4; ++speech) {
            add(Character, speech % 2 ? QStringLiteral("ANNA") : QStringLiteral("MR. SMITH"));
            if (speech == 1)
                add(Parenthetical, QStringLiteral("(quietly)"));
            add(Dialogue, phrase(25));
        }
        add(Action, phrase(30));
        if (scene % 4 == 0)
            add(Transition, QStringLiteral("CUT TO:"));
    }
    CanvasFieldModel model;
    ScreenplayParagraphs::load(model, paragraphs, elements);
    int breakAt = 1;
    for (qsizetype k = 0; k < paragraphs.size(); ++k) {
        for (int i = breakAt + 2; k % 5 == 0 && i < breakAt + 6 && i <= model.propsBound(); ++i)
            RecordEdits(model)[i].bold = RecordEdits(model)[i].hasStyle = true;
        for (int i = breakAt + 8; k % 5 == 0 && i < breakAt + 12 && i <= model.propsBound(); ++i)
            RecordEdits(model)[i].italic = RecordEdits(model)[i].hasStyle = true;
        breakAt = static_cast<int>(model.Text().indexOf(QChar(13), breakAt)) + 1;
    }
    return {model.Text(), model.getStyle()};
}

struct View
{
    const char* name;
    bool pageView;
    bool smartBreaks;
};
const View normalWrap{"normal wrap", false, false};
const View pageView{"page view", true, false};
const View smartBreaks{"page view with smart breaks", true, true};

struct PasteHost : ScriptFieldHost
{
    PasteHost(const View& view, int pages)
        : ScriptFieldHost([&](CanvasField& f) {
              f.Styled = true;
              f.PageView = f.PrintWrap = view.pageView;
              f.SmartBreaks = view.smartBreaks;
          })
    {
        const auto [text, style] = screenplay(pages);
        field->setTextAndStyle(text, style);
        settle();
        uMgr().Reset();
    }

    // The layout the field's timer finishes after a smart break moved a page.
    void settle()
    {
        while (field->updateWrapPos > 0)
            field->updateWrap();
    }
};

// Where every character stands in the layout, and the line and page tables.
struct Layout
{
    QList<int> lineStarts;
    QList<int> pageAtLine;
    int pages = 0;
    QList<std::array<int, 5>> places;

    bool operator==(const Layout&) const = default;
};

Layout layoutOf(const CanvasField& f)
{
    Layout layout{f.nLines, f.PageAtLine, f.Pages, {}};
    for (int p = 1; p <= f.propsBound(); ++p) {
        const charProps& r = f.wholeRecord(p);
        layout.places.append(
            {r.linenum, r.lineStart, r.forceBreak, storedFormat(r).element, storedFormat(r).alignment});
    }
    return layout;
}

// The field's layout equals the one a full wrap of its text and records lays out from nothing.
void expectFreshLayout(PasteHost& host, const char* moment)
{
    SCOPED_TRACE(moment);
    host.settle();
    const Layout kept = layoutOf(*host.field);
    host.field->Pages = 0;
    host.field->updateWrap();
    host.settle();
    const Layout fresh = layoutOf(*host.field);
    ASSERT_EQ(kept.lineStarts, fresh.lineStarts);
    ASSERT_EQ(kept.pageAtLine, fresh.pageAtLine);
    ASSERT_EQ(kept.pages, fresh.pages);
    for (qsizetype k = 0; k < kept.places.size(); ++k)
        ASSERT_EQ(kept.places[k], fresh.places[k]) << "position " << k + 1;
}

} // namespace

// The styled paste of a 150-page script's copy over the whole text gives back its text and records,
// laid out as a full wrap lays them out; so do its Undo and Redo.
TEST(PasteLayout, aWholeScriptPastedOverItselfLaysOutAsAFullWrap)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    for (const View& view : {normalWrap, pageView, smartBreaks}) {
        SCOPED_TRACE(view.name);
        PasteHost host(view, 150);
        CanvasField& f = *host.field;
        const QString text = f.Text();
        const QList<charProps> records = recordCopies(f);
        if (view.pageView) {
            ASSERT_GT(f.Pages, 100);
        }
        f.caret().SelectAll();
        f.Copy();
        f.caret().SelectAll();
        f.Paste();
        EXPECT_EQ(f.Text(), text);
        EXPECT_TRUE(sameRecords(recordCopies(f), records));
        expectFreshLayout(host, "paste");
        host.uMgr().Undo();
        EXPECT_EQ(f.Text(), text);
        EXPECT_TRUE(sameRecords(recordCopies(f), records));
        expectFreshLayout(host, "undo");
        host.uMgr().Redo();
        EXPECT_TRUE(sameRecords(recordCopies(f), records));
        expectFreshLayout(host, "redo");
    }
}

// Random copies of a few characters to several paragraphs, pasted at the caret or over a selection,
// with and without the copy's paragraph formats, and their Undo and Redo, lay out as a full wrap does.
TEST(PasteLayout, randomPastesLayOutAsAFullWrap)
{
    for (const bool retainFormat : {true, false}) {
        PreferenceSwitch retain(QStringLiteral("retainFormat"), retainFormat);
        for (const View& view : {normalWrap, pageView}) {
            SCOPED_TRACE(view.name);
            PasteHost host(view, 12);
            CanvasField& f = *host.field;
            std::mt19937 random(retainFormat ? 41 : 42);
            const auto below = [&](int bound) { return static_cast<int>(random() % std::max(bound, 1)); };
            for (int round = 0; round < 30; ++round) {
                SCOPED_TRACE(round);
                const int start = 1 + below(f.textLength());
                f.setSelection(start, 1 + below(std::min(600, f.textLength() - start + 1)), false);
                f.Copy();
                f.DeselectText();
                const int target = 1 + below(f.textLength());
                if (below(2) == 0)
                    f.setSelection(target, 1 + below(std::min(300, f.textLength() - target + 1)), false);
                else
                    f.updateCharPos(target, false);
                f.Paste();
                ASSERT_EQ(f.propsBound(), f.textLength());
                expectFreshLayout(host, "paste");
                if (round % 3 == 0) {
                    host.uMgr().Undo();
                    expectFreshLayout(host, "undo");
                    host.uMgr().Redo();
                    expectFreshLayout(host, "redo");
                }
            }
        }
    }
}
