#include "OutlineFixture.h"
#include "PrintDaySession.h"
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "editor/ScreenplayParagraphs.h"
#include "mainwindow/OutlinePages.h"
#include "support/PdfText.h"

#include <QDir>
#include <QSet>

// With smart breaks on, a script breaks its pages in the same places in the view and in its PDF, a page
// ending short of a lone heading or cue, a speech split only after a full stop and a paragraph with no
// sentence end moved whole.
namespace {

using namespace ElementTable;

struct Para
{
    int element;
    QString text;
};

// One scene of every kind of block a page may break in: a heading and the action it holds, a cue with
// its parenthetical and a speech of short sentences, a cue with a one-line speech, an action with no
// sentence end and a transition. The scene's number makes its words its own.
QList<Para> scene(int n)
{
    const QString s = QString::number(n);
    return {
        {SceneHeading, QStringLiteral("INT. LIGHTHOUSE %1 - NIGHT").arg(s)},
        {Action, QStringLiteral("Waves%1 hit the rocks below the lamp room. The keeper climbs the stairs "
                                "slowly and stops at the top. Rain runs down the glass.")
                     .arg(s)},
        {Character, QStringLiteral("MARA%1").arg(s)},
        {Parenthetical, QStringLiteral("(quietly%1)").arg(s)},
        {Dialogue, QStringLiteral("I kept%1 the light on. Every night. Nobody came back for it, and still I "
                                  "kept it burning. Why would I stop now? Tell me that. The ferry came in "
                                  "once a week. Then once a month. Then the ferry stopped and the lamp went "
                                  "on turning for nobody at all.")
                       .arg(s)},
        {Character, QStringLiteral("TOMAS%1").arg(s)},
        {Dialogue, QStringLiteral("You never had%1 to stop.").arg(s)},
        {Action, QStringLiteral("The lamp%1 turns and turns over the black water while the ferry waits far "
                                "out beyond the reef and the gulls circle the mast and the rain comes in off "
                                "the sea in long grey "
                                "curtains that hide the harbour and the houses and the road down to the pier")
                     .arg(s)},
        {Transition, QStringLiteral("CUT TO%1:").arg(s)},
    };
}

// Scenes with one more line of general text before each than the last had, up to a dozen and again from
// none, so the pages fill at a different line of a scene every time.
QList<Para> scenes(int count)
{
    QList<Para> script;
    for (int n = 1; n <= count; ++n) {
        for (int line = 0; line < n % 13; ++line)
            script.append({General, QStringLiteral("Beat%1x%2.").arg(n).arg(line)});
        script.append(scene(n));
    }
    return script;
}

// The script as one step's row, its style string in the stored form.
OutlineFixture::Outline oneStep(const QList<Para>& script)
{
    QStringList texts;
    QList<int> elements;
    for (const Para& p : script) {
        texts << p.text;
        elements << p.element;
    }
    CanvasFieldModel model;
    ScreenplayParagraphs::load(model, texts, elements);
    return OutlineFixture::makeOutline({model.Text(), model.getStyle(), {}, {}, {}, {}}, 1);
}

// A line as a reader compares it: capitals, one space between words, no control characters.
QString comparable(const QString& line)
{
    QString shown;
    for (const QChar c : line)
        shown += c.unicode() < 32 ? QChar(u' ') : c;
    return shown.simplified().toUpper();
}

// The view's page of each of its lines, and each line's first position.
struct ViewLine
{
    int page;
    int start;
    QString text;
};

QList<ViewLine> viewLines(const CanvasField& field)
{
    QList<ViewLine> lines;
    for (int line = 1; line <= field.lines; ++line) {
        const int start = field.nLines.at(line);
        const QString text = comparable(field.Text().mid(start - 1, field.nLines.at(line + 1) - start));
        if (!text.isEmpty())
            lines.append({field.PageAtLine.at(line), start, text});
    }
    return lines;
}

// Where the PDF parts from the view: a view line not printed, in the view's order, on the page the view
// lays it on, the PDF's first page being the title page. Empty when they agree.
QString partingFrom(const QList<ViewLine>& view, const PdfText& pdf)
{
    if (view.isEmpty() || pdf.pageCount() != view.last().page + 1)
        return QStringLiteral("the PDF has %1 pages after its title page").arg(pdf.pageCount() - 1);
    int page = 0;
    QString printed;
    qsizetype from = 0;
    for (const ViewLine& line : view) {
        if (line.page != page) {
            page = line.page;
            printed = comparable(pdf.pageLines(page + 1).join(u' '));
            from = 0;
        }
        const qsizetype at = printed.indexOf(line.text, from);
        if (at < 0)
            return QStringLiteral("\"%1\" is not printed on page %2").arg(line.text).arg(page);
        from = at + line.text.size();
    }
    return {};
}

class SmartPageBreaksSession : public PrintDaySession
{
protected:
    QString exportedPdf()
    {
        const QString file = QDir(documents()).filePath(QStringLiteral("Script.pdf"));
        const QStringList ticks{QStringLiteral("content"), QStringLiteral("titlepage")};
        const Told told = exportTicking(&OutputWizard::ScriptRadioButton, QStringLiteral("pdf"), file, ticks);
        EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
        return file;
    }
};

// The element of the paragraph holding the position, and whether the position opens it.
struct Holder
{
    int element;
    bool opens;
};

Holder holderOf(const CanvasField& field, int position)
{
    return {field.paragraphElementAt(position),
            position == 1 || position == field.getLastBreak(position) + 1};
}

// How each page after the first opens, as the rules for a full page let it: a heading or cue never ends a
// page alone, and a paragraph goes on over a page only after a full stop. The kinds of opening seen, an
// element for a paragraph that opens the page and its negative for one that goes on.
QSet<int> pageOpenings(const CanvasField& field, const QList<ViewLine>& view)
{
    QSet<int> opening;
    for (qsizetype k = 1; k < view.size(); ++k) {
        if (view[k].page == view[k - 1].page)
            continue;
        SCOPED_TRACE(view[k].text.toStdString());
        const Holder first = holderOf(field, view[k].start);
        const Holder last = holderOf(field, view[k - 1].start);
        EXPECT_FALSE(last.opens && (last.element == SceneHeading || last.element == Character))
            << "a page ends with a heading or cue alone";
        if (!first.opens) {
            EXPECT_TRUE(field.Text().left(view[k].start - 1).trimmed().endsWith(u'.'))
                << "a paragraph split but not after a full stop";
            EXPECT_NE(first.element, Parenthetical);
        }
        opening.insert(first.opens ? first.element : -first.element);
    }
    return opening;
}

} // namespace

WRITER_SCENARIO_OF(SmartPageBreaksSession, SmartPageBreaks, theViewAndThePdfBreakTheirPagesAlike)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    openSample(OutlinePages::outline);
    OutlineFixture::fill(window(), oneStep(scenes(40)));
    settle();
    showPage(OutlinePages::script);
    const PdfText pdf(exportedPdf());
    ASSERT_TRUE(pdf.isValid());
    for (const bool fullScript : {false, true}) {
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        chooseView(fullScript);
        const CanvasField& field = scriptField();
        ASSERT_TRUE(field.SmartBreaks);
        const QList<ViewLine> view = viewLines(field);
        ASSERT_GE(view.last().page, 25);
        const QSet<int> opening = pageOpenings(field, view);
        EXPECT_TRUE(opening.contains(SceneHeading)) << "no heading went to a page with its action";
        EXPECT_TRUE(opening.contains(Character)) << "no cue went to a page with its speech";
        EXPECT_TRUE(opening.contains(-Dialogue)) << "no speech was split at a sentence";
        EXPECT_TRUE(opening.contains(Action)) << "no action without a sentence end moved whole";
        EXPECT_EQ(partingFrom(view, pdf), QString());
    }
}
