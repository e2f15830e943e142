#include "output/PrintModule.h"

#include "app/MethodsDisplay.h"
#include "app/UtilityModule.h"
#include "editor/CapitalsText.h"
#include "output/OutputHost.h"
#include "output/PreviewWindow.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

bool isAction(const PrintRun& run, const char* kind)
{
    return run.gathered.action == QLatin1String(kind);
}

// The text in the system encoding with every character at its position: a character whose conversion
// takes more or fewer places keeps its own, so each record still describes its character.
QString convertKeepingPositions(const QString& text)
{
    const QString converted = UtilityModule::convertText(text);
    if (converted.size() == text.size())
        return converted;
    QString kept;
    kept.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const bool pair =
            text.at(k).isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate();
        const QString character = text.mid(k, pair ? 2 : 1);
        const QString one = UtilityModule::convertText(character);
        kept += one.size() == character.size() ? one : character;
        k += pair ? 1 : 0;
    }
    return kept;
}

bool showsCapitals(int element)
{
    return element == 1 || element == 3 || element == 6 || element == 7;
}

// The lines one rendering pass walks: all of them when printing, those of the view's pages in a preview.
struct Walk
{
    int first = 1;
    int last = 0;
};

Walk previewWalk(const PrintRun& run, int currentPage, int pagesViewed)
{
    const int q = currentPage - run.titlePageCount - run.keyPageCount;
    Walk walk{1, run.lines};
    const auto firstOfPage = [&run](int pageNumber) {
        for (int J = 1; J <= run.lines; ++J)
            if (run.PageAtLine.at(J) == pageNumber)
                return J;
        return 0;
    };
    if (const int first = firstOfPage(q); first > 0)
        walk.first = first;
    const int next = firstOfPage(q + pagesViewed);
    if (next > 0 && next - 1 >= walk.first)
        walk.last = next - 1;
    return walk;
}

// Whether the text after position t - 1 opens a paragraph: its break record, or at the very start a
// text that opens with a return.
bool opensParagraph(const PrintRun& run, int t)
{
    const int before = t - 1;
    if (before < 1 || before > run.gathered.propsCount || !run.gathered.props.at(before).isLineBreak)
        return false;
    return before != 1 || run.printData.startsWith(paragraphBreak);
}

void advanceProgress(const PrintRun& run, int length)
{
    if (run.printPreview || isAction(run, "Profile") || isAction(run, "Arc"))
        return;
    Methods::updateProgressBar(isAction(run, "Spotlight") ? 1 : length);
}

class PageLoop
{
public:
    PageLoop(PrintRun& run, int currentPage, int pagesViewed) : mRun(run), mViewed(pagesViewed)
    {
        mWalk = run.printPreview ? previewWalk(run, currentPage, pagesViewed) : Walk{1, run.lines};
        if (!run.printPreview) {
            mFirst = run.g->FirstPage();
            mLast = run.g->LastPage();
        }
        const double z = run.zoomRatio;
        mStartBaseline = run.topMargin * z + getHeaderOffset(run) * z + run.ascent;
        mBaseline = mStartBaseline;
        mLeading = getlsValue(run, 1, false);
    }

    void run()
    {
        for (int J = mWalk.first; J <= mWalk.last; ++J)
            if (!drawLine(J))
                return;
    }

private:
    // False when the walk stops after this line.
    bool drawLine(int J)
    {
        const int s = mRun.nLines.at(J);
        const int t = mRun.nLines.at(J + 1);
        const int carrier = mRun.gathered.lineFormatRecord(s, getLastBreak(mRun, s));
        QString text = mRun.gathered.text.mid(s - 1, t - s);
        if (mRun.scriptMode && showsCapitals(mRun.gathered.paragraphFormatOn(carrier).element))
            text = CapitalsText::keepingLength(text);
        advanceProgress(mRun, static_cast<int>(text.size()));
        if (!mRun.printPreview && mPage < mFirst)
            mSkipping = true;
        const QList<int>& pageAt = mRun.PageAtLine;
        const bool closesPage = J + 1 <= mRun.lines && pageAt.at(J) < pageAt.at(J + 1);
        if (!mSkipping)
            draw(J, text, s, t, carrier, closesPage);
        mPending = closesPage;
        if (closesPage)
            ++mPage;
        nextSpacing(J, t);
        return advance();
    }

    void draw(int J, const QString& text, int s, int t, int carrier, bool closesPage)
    {
        if (mPending) {
            if (mRun.showHeader)
                createHeader(mRun, mRun.PageAtLine.at(J));
            renderPageTop(mRun, s, J, mBaseline);
        }
        renderLine(mRun, text, s, mBaseline, carrier, J);
        if (closesPage)
            renderPageBottom(mRun, mBaseline + mRun.lineHeight * mRun.zoomRatio, t, J + 1);
        if ((closesPage || J == mRun.lines) && mRun.showFooter)
            createFooter(mRun, mRun.PageAtLine.at(J));
    }

    void nextSpacing(int J, int t)
    {
        const bool paragraph = J < mRun.lines && opensParagraph(mRun, t);
        mSpaceBefore =
            paragraph && !mPending ? mRun.gathered.paragraphFormatOn(t - 1).spacebefore * mRun.lineHeight : 0;
        if (J == mRun.lines)
            mLeading = 0;
        else if (paragraph)
            mLeading = getlsValue(mRun, t - 1, false);
    }

    bool advance()
    {
        const double z = mRun.zoomRatio;
        if (!mRun.printPreview && mPage > mLast)
            return false;
        if (!mPending) {
            mBaseline += mRun.lineHeight * z + mSpaceBefore * z + mLeading * z;
            return true;
        }
        mBaseline = mStartBaseline;
        mSpaceBefore = 0;
        if (mRun.printPreview) {
            if (mViewed != 2)
                return false;
            useSecondPreviewPage(mRun);
            return true;
        }
        if (!mSkipping)
            mRun.g->NextPage();
        if (mFirst <= mPage && mPage <= mLast)
            mSkipping = false;
        return true;
    }

    PrintRun& mRun;
    int mViewed;
    Walk mWalk;
    int mFirst = 1;
    int mLast = INT_MAX;
    int mPage = 1;
    double mStartBaseline = 0;
    double mBaseline = 0;
    int mLeading = 0;
    int mSpaceBefore = 0;
    bool mPending = true;
    bool mSkipping = false;
};

// Whether this rendering pass walks text lines: always when printing; in a preview only when its view
// still has room and the next page of the view is a text page.
bool walksText(const PrintRun& run, int currentPage, int pagesViewed)
{
    return !run.printPreview || (run.pagesDisplayed < pagesViewed &&
                                 run.titlePageCount + run.keyPageCount < currentPage + run.pagesDisplayed);
}

// The title page goes ahead of the key and the body; a preview past the title pages it counted skips it.
void drawTitlePage(PrintRun& run, int currentPage, int pagesViewed)
{
    if (!run.gathered.option("titlepage"))
        return;
    if (!run.printPreview)
        createTitlePage(run, 0, 0);
    else if (run.titlePageCount == 0 || currentPage <= run.titlePageCount)
        createTitlePage(run, currentPage, pagesViewed);
    // Without a body the title pages are all the preview has to turn.
    if (run.printPreview)
        PreviewWindow::instance().pageCount = run.titlePageCount;
}

void layOut(PrintRun& run, int currentPage, int pagesViewed)
{
    drawTitlePage(run, currentPage, pagesViewed);
    createFontArrays(run, false);
    if (run.gathered.text.isEmpty())
        return;
    if (run.addKey && (!run.printPreview || run.keyPageCount == 0 || run.pagesDisplayed < pagesViewed))
        createKey(run, currentPage, pagesViewed);
    printWrap(run);
    if (run.printPreview)
        PreviewWindow::instance().pageCount = run.Pages + run.titlePageCount + run.keyPageCount;
    if (!walksText(run, currentPage, pagesViewed))
        return;
    if (!run.printPreview && isAction(run, "Spotlight"))
        OutputHost::setProgressMaximum(run.lines);
    PageLoop(run, currentPage, pagesViewed).run();
}

} // namespace

void useSecondPreviewPage(PrintRun& run)
{
    requireObject(run.previewPic2.get(), "PrintModule.previewPic2");
    run.g = std::make_unique<PicturePage>(run.previewPic2);
    Graphics& graphics = run.g->graphics();
    graphics.TextFont = run.printFont;
    graphics.TextSize = run.printSize * run.zoomRatio;
}

void runPrint(PrintRun& run, int currentPage, int pagesViewed)
{
    withTrail("PrintModule.runPrint", [&] {
        requireObject(run.g.get(), "PrintModule.g");
        run.pagesDisplayed = 0;
        run.renderPowerView = false;
        run.gathered.text = convertKeepingPositions(run.gathered.text);
        run.printData = run.gathered.text;
        run.gathered.propsCount = run.gathered.upperBound();
        resetHF(run);
        layOut(run, currentPage, pagesViewed);
        // Releasing the printer's page ends the job and hands the sheets over.
        if (!run.printPreview)
            run.g.reset();
    });
}

} // namespace PrintModule
