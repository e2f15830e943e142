#include "controls/StatusBarClass.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/PrefContainer.h"
#include "controls/ControlText.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

// The pictures sit in a library of their own; naming them here keeps the linker from dropping them.
static void loadStatusArt()
{
    Q_INIT_RESOURCE(art);
}

namespace {

// One of our built-in pictures, loaded on first use and kept; nullptr while it cannot be loaded.
Picture* builtInPicture(const QString& name)
{
    static QHash<QString, std::shared_ptr<Picture>> loaded;
    static const bool artLoaded = (loadStatusArt(), true);
    Q_UNUSED(artLoaded);
    std::shared_ptr<Picture>& picture = loaded[name];
    if (!picture) {
        const QImage image(QStringLiteral(":/%1.png").arg(name));
        if (!image.isNull())
            picture = std::make_shared<Picture>(image);
    }
    return picture.get();
}

Picture& requirePicture(const QString& name)
{
    return requireObject(builtInPicture(name), "status bar picture");
}

struct Blend
{
    QColor from;
    QColor to;

    QColor at(double t) const
    {
        const auto channel = [t](int a, int b) { return static_cast<int>(a * (1 - t) + b * t); };
        return {channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue())};
    }
};

// A weight of zero over zero (a band of no height) counts as zero.
double ratio(double over, double under)
{
    return under == 0 ? 0 : over / under;
}

// A full-width row; a one-pixel band draws far faster than a line.
void drawRow(Graphics& g, int row, const QColor& colour)
{
    g.ForeColor = colour;
    g.FillRect(0, row, g.Width(), 1);
}

// The two-band gradient with its border rows: the upper band a straight ramp from the top to row split,
// the lower band from split to the bottom lightening by split / row.
void drawBands(Graphics& g, int height, const Blend& upper, const Blend& lower, const QColor (&border)[3])
{
    const int split = static_cast<int>(height / 10.0 * 4);
    for (int row = 0; row <= split; ++row)
        drawRow(g, row, upper.at(ratio(row, split)));
    for (int row = split; row < height; ++row)
        drawRow(g, row, lower.at(ratio(split, row)));
    const int rows[] = {0, 1, 2, height - 3, height - 2, height - 1};
    for (int i = 0; i < 6; ++i)
        drawRow(g, rows[i], border[i < 3 ? i : 5 - i]);
}

// The plain text of the bar: what its surface measures labels in, and what the main label is drawn in.
void setPlainText(Graphics& g)
{
    g.ForeColor = Qt::black;
    g.Bold = false;
    g.TextFont = QStringLiteral("System");
    g.TextSize = 12;
}

int baselineOf(int height, double ascent)
{
    return static_cast<int>(height / 2.0 + ascent / 2 - 1);
}

// How far past its advance a glyph's ink may reach: a bold letter's overhang, its antialiased edge.
constexpr int inkOverhang = 2;

// The x that the ink of text drawn at x stays left of, measured in the font it is drawn in.
int inkEnd(Graphics& g, const QString& text, double x)
{
    return static_cast<int>(std::ceil(x + g.StringWidth(text))) + inkOverhang;
}

bool isOneOf(int page, std::initializer_list<int> pages)
{
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

PrefContainer* preferences()
{
    return &App::instance().prefs();
}

} // namespace

std::unique_ptr<Picture> StatusBarClass::createBackground()
{
    auto picture = std::make_unique<Picture>(width(), height());
    if (picture->image().isNull())
        return nullptr;
    return withTrail("StatusBar.createBackground", [&] {
        drawBackground(picture->graphics());
        return std::move(picture);
    });
}

void StatusBarClass::drawBackground(Graphics& g) const
{
    const QColor greyBorder[3] = {{135, 135, 135}, {193, 193, 193}, {221, 221, 221}};
    const QColor purpleBorder[3] = {{182, 154, 204}, {207, 188, 223}, {231, 221, 240}};
    if (changeColor)
        drawBands(g, height(), {{236, 233, 244}, {215, 207, 233}}, {{236, 233, 244}, {202, 181, 219}},
                  purpleBorder);
    else
        drawBands(g, height(), {{252, 252, 252}, {239, 239, 239}}, {{252, 252, 252}, {224, 224, 224}},
                  greyBorder);
}

std::unique_ptr<Picture> StatusBarClass::getSectionBG(int index, bool)
{
    return withTrail("StatusBar.getSectionBG", [&] {
        if (index < 0 || index >= static_cast<int>(Sections.size()))
            throw RuntimeException::outOfBounds(QStringLiteral("getSectionBG"));
        const sbSection& section = Sections[index];
        auto picture = std::make_unique<Picture>(section.width, height());
        const bool grey = section.bgColor.compare(QLatin1String("Grey"), Qt::CaseInsensitive) == 0;
        Graphics& g = picture->graphics();
        if (grey) {
            const QColor bevel[3] = {{135, 135, 135}, {193, 193, 193}, {221, 221, 221}};
            drawBands(g, height(), {{180, 180, 180}, {148, 148, 148}}, {{180, 180, 180}, {90, 90, 90}},
                      bevel);
        } else {
            const QColor bevel[3] = {{143, 97, 182}, {191, 165, 213}, {221, 208, 231}};
            drawBands(g, height(), {{169, 153, 200}, {144, 126, 182}}, {{169, 153, 200}, {99, 52, 137}},
                      bevel);
        }
        g.DrawPicture(requirePicture(grey ? QStringLiteral("greyarrow") : QStringLiteral("purplearrow")), 0,
                      0);
        return picture;
    });
}

void StatusBarClass::updateCanvas()
{
    withTrail("StatusBar.updateCanvas", [&] {
        mLabelsPending = false; // what follows draws the labels as they are now
        if (Methods::HelpOpen || width() <= 0 || height() <= 0)
            return;
        if (ProgressActive && value <= 0)
            return; // the bar keeps what it shows
        const ProgressShown progress{progressFillWidth(), changeColor, size()};
        // A long run calls here for every item; one that moves the fill by less than a pixel leaves the
        // bar as it is on screen.
        if (ProgressActive && mShownProgress == progress)
            return;
        if (!ProgressActive && drawOnlyWhatChanged())
            return;
        if (ProgressActive) {
            drawProgress(progress);
            mShownProgress = progress;
            showOnScreen(true); // long operations run without painting in between
            return;
        }
        std::unique_ptr<Picture> background = createBackground();
        Picture& b = requireObject(background.get(), "status bar background");
        drawTexts(b);
        controlGraphics().DrawPicture(b, 0, 0);
        mShownProgress.reset();
        // Taken after the drawing, which lays the sections' left edges.
        mShownTexts = textsShown();
        mShownTextsPixels = shownImage().cacheKey();
        showOnScreen(false);
    });
}

int StatusBarClass::progressFillWidth() const
{
    const int w = width();
    // A value over a maximum of 0 or less fills the bar; a fill wider than the bar is clipped to it.
    const long long filled = maximum <= 0 ? w : std::llround(double(value) / maximum * w);
    return static_cast<int>(std::clamp<long long>(filled, 0, w));
}

// The empty bar goes onto the screen and the fill over it, as the fill over the empty bar would go there.
// The fill is the same in every column, so a fill that has grown over what the screen shows draws only
// the columns it gained: a long run draws the bar hundreds of times.
void StatusBarClass::drawProgress(const ProgressShown& progress)
{
    Graphics& g = controlGraphics();
    const bool grown = mShownProgress && mShownProgress->size == progress.size &&
                       mShownProgress->changeColor == progress.changeColor &&
                       mShownProgress->fillWidth <= progress.fillWidth;
    const int from = grown ? mShownProgress->fillWidth : 0;
    if (!grown)
        g.DrawPicture(emptyBar(), 0, 0);
    const int gained = progress.fillWidth - from;
    if (gained > 0)
        g.DrawPicture(progressFill(), from, 0, gained, height(), from, 0, gained, height());
}

// A long run draws the bar at every step of its fill, a key its labels; the empty bar is the same at each,
// until the bar's size or colour changes.
Picture& StatusBarClass::emptyBar()
{
    if (!mEmptyBar || mEmptyBarSize != size() || mEmptyBarPurple != changeColor) {
        mEmptyBar = createBackground();
        requireObject(mEmptyBar.get(), "status bar background");
        mEmptyBarSize = size();
        mEmptyBarPurple = changeColor;
    }
    return *mEmptyBar;
}

// The whole bar filled, the pattern stretched over it as over any fill, which shows part of it.
Picture& StatusBarClass::progressFill()
{
    if (!mProgressFill || mProgressFill->Width() != width() || mProgressFill->Height() != height()) {
        Picture& pattern = requirePicture(QStringLiteral("progresspattern3"));
        mProgressFill = std::make_unique<Picture>(width(), height());
        mProgressFill->graphics().DrawPicture(pattern, 0, 0, width(), height(), 0, 0, pattern.Width(),
                                              pattern.Height());
    }
    return *mProgressFill;
}

bool StatusBarClass::drawOnlyWhatChanged()
{
    if (!mShownTexts || shownImage().cacheKey() != mShownTextsPixels)
        return false;
    const TextsShown texts = textsShown();
    if (*mShownTexts == texts)
        return true;
    const std::vector<size_t> relabelled = relabelledSections(texts);
    if (relabelled.empty())
        return false;
    // From the left, so that each section's drawing knows where the new ink of those to its left ends.
    for (auto index = relabelled.rbegin(); index != relabelled.rend(); ++index)
        if (!redrawSection(*index))
            return false;
    mShownTexts = texts;
    mShownTextsPixels = shownImage().cacheKey();
    return true;
}

std::vector<size_t> StatusBarClass::relabelledSections(const TextsShown& texts) const
{
    const std::vector<sbSection>& shown = mShownTexts->sections;
    if (shown.size() != texts.sections.size())
        return {};
    TextsShown relabelled = *mShownTexts;
    std::vector<size_t> positions;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].label != texts.sections[i].label) {
            relabelled.sections[i].label = texts.sections[i].label;
            positions.push_back(i);
        }
    }
    return relabelled == texts ? positions : std::vector<size_t>{};
}

bool StatusBarClass::redrawSection(size_t index)
{
    const sbSection& section = Sections[index];
    const int right = section.left + section.width;
    if (mInkEnds[index + 1] > right)
        return false;
    // Up to the separator of the section to its right.
    const QRect area = QRect(section.left, 0, section.width, height()) & rect();
    Graphics& g = controlGraphics();
    g.SetClip(area);
    g.DrawPicture(emptyBar(), area.x(), area.y(), area.width(), area.height(), area.x(), area.y(),
                  area.width(), area.height());
    const int inkEnd = drawSection(g, index);
    // The texts to its left whose ink reaches into it are drawn after it, as in the whole drawing.
    for (size_t later = index + 1; later < Sections.size(); ++later)
        if (mInkEnds[later + 1] > section.left)
            drawSection(g, later);
    if (mInkEnds[0] > section.left)
        drawMainLabelInItsRoom(g);
    g.ClearClip();
    setPlainText(g);
    if (inkEnd > right)
        return false;
    mInkEnds[index + 1] = inkEnd;
    if (!mPainting)
        update(area);
    return true;
}

void StatusBarClass::drawTexts(Picture& background)
{
    Graphics& g = background.graphics();
    mInkEnds.assign(Sections.size() + 1, 0);
    int running = 0;
    for (size_t i = 0; i < Sections.size(); ++i) {
        running += Sections[i].width;
        Sections[i].left = width() - running;
        mInkEnds[i + 1] = drawSection(g, i);
    }
    mInkEnds[0] = drawMainLabelInItsRoom(g);
}

int StatusBarClass::drawMainLabelInItsRoom(Graphics& g)
{
    setPlainText(g);
    const QString shown = truncateLabel(g, mLabel, 0);
    mMainLabelCut = shown != mLabel;
    // The main label sits by the ascent of the bar's own surface, in whatever font that holds.
    return drawMainLabel(g, shown, baselineOf(height(), ControlText::TextAscent(controlGraphics())));
}

int StatusBarClass::drawSection(Graphics& g, size_t index)
{
    const sbSection& section = Sections[index];
    const int left = section.left;
    const int h = height();
    g.ForeColor = changeColor ? QColor(110, 82, 151) : QColor(192, 192, 192);
    g.DrawLine(left, 4, left, h - 4);
    g.ForeColor = QColor(242, 242, 242);
    g.DrawLine(left + 1, 4, left + 1, h - 4);
    const bool highlighted = section.hoverHighlight;
    if (highlighted)
        g.DrawPicture(*getSectionBG(static_cast<int>(index), false), left, 0);
    setPlainText(g);
    g.ForeColor = highlighted ? QColor(Qt::white) : QColor(Qt::black);
    g.Bold = highlighted;
    const QString shown = truncateLabel(g, section.label, static_cast<int>(index) + 1);
    const int x = left + 10 + (highlighted ? requirePicture(QStringLiteral("greyarrow")).Width() : 0);
    const int baseline = baselineOf(h, ControlText::TextAscent(g));
    if (index > 0 && index == Sections.size() - 1)
        return drawLastSection(g, shown, x, baseline);
    g.DrawString(shown, x, baseline);
    return inkEnd(g, shown, x);
}

StatusBarClass::TextsShown StatusBarClass::textsShown() const
{
    TextsShown texts;
    texts.label = mLabel;
    texts.sections = Sections;
    texts.changeColor = changeColor;
    texts.size = size();
    if (inMainWindow() && !preferences()->GetBoolean(QStringLiteral("UseDefaultSystemFont"))) {
        MainWindowHost& host = App::instance().mainWindowHost();
        texts.page = host.visiblePage();
        texts.fullScript = host.scriptFullContentMode();
        texts.displayFont = preferences()->GetString(QStringLiteral("DSFont"));
        texts.libraryOutline = libraryTest();
    }
    return texts;
}

bool StatusBarClass::inMainWindow() const
{
    const App& app = App::instance();
    return app.hasMainWindowHost() && app.mainWindowIfOpen() == window();
}

bool StatusBarClass::libraryTest() const
{
    if (!Methods::refAvailable)
        return false;
    Listbox& library = App::instance().mainWindowHost().libraryList();
    const int row = library.ListIndex();
    return library.ListCount() > 0 && row >= 0 &&
           library.Cell(row, 5).compare(QLatin1String("Publisher"), Qt::CaseInsensitive) != 0;
}

// On the characters, reference and library pages the leftmost section names a project item, drawn in the
// user's display font.
int StatusBarClass::drawLastSection(Graphics& g, const QString& text, int x, int baseline)
{
    const bool applies = inMainWindow() && !preferences()->GetBoolean(QStringLiteral("UseDefaultSystemFont"));
    const int page = applies ? App::instance().mainWindowHost().visiblePage() : -1;
    if (!applies || !isOneOf(page, {3, 5, 6}) || !(page == 3 || libraryTest())) {
        g.DrawString(text, x, baseline);
        return inkEnd(g, text, x);
    }
    QString rest = text;
    if (page == 6) {
        const QString loaded = QStringLiteral("Loaded: ");
        g.DrawString(loaded, x, baseline);
        x = static_cast<int>(x + ControlText::StringWidth(g, loaded));
        rest.remove(loaded, Qt::CaseInsensitive);
    }
    g.TextFont = preferences()->GetString(QStringLiteral("DSFont"));
    g.DrawString(rest, x, baseline);
    const int end = inkEnd(g, rest, x);
    g.TextFont = QStringLiteral("System");
    return end;
}

// The name after the split (a step's title, an outline's name) is drawn in the user's display font.
int StatusBarClass::drawMainLabel(Graphics& g, const QString& text, int baseline)
{
    constexpr int left = 7;
    int split = 0;
    if (inMainWindow() && !preferences()->GetBoolean(QStringLiteral("UseDefaultSystemFont"))) {
        MainWindowHost& host = App::instance().mainWindowHost();
        const int page = host.visiblePage();
        const auto position = [&](const char* mark) {
            return text.indexOf(QLatin1String(mark), 0, Qt::CaseInsensitive) + 1;
        };
        const auto contains = [&](const char* part) {
            return text.contains(QLatin1String(part), Qt::CaseInsensitive);
        };
        if (isOneOf(page, {1, 8}) && host.scriptFullContentMode())
            split = position(":");
        else if (page == 7 && contains("User Outline -"))
            split = position("-");
        else if (page == 7 && contains("Reference Outline -") && libraryTest())
            split = position("-");
        else if (isOneOf(page, {0, 1, 2, 3, 4, 5, 7, 8}))
            split = position(".");
    }
    if (split < 1) {
        g.DrawString(text, left, baseline);
        return inkEnd(g, text, left);
    }
    const QString head = text.left(split);
    g.DrawString(head, left, baseline);
    const int x = static_cast<int>(left + ControlText::StringWidth(g, head));
    g.TextFont = preferences()->GetString(QStringLiteral("DSFont"));
    g.DrawString(text.mid(split), x, baseline);
    const int end = inkEnd(g, text.mid(split), x);
    g.TextFont = QStringLiteral("System");
    return end;
}

void StatusBarClass::paintEvent(QPaintEvent* event)
{
    // Before the painting, which asks for no more painting: the labels' areas may lie outside this one.
    drawPendingLabels();
    const FlagGuard painting(mPainting, true);
    QPainter painter(this);
    if (Methods::HelpOpen && myPic) {
        drawPicture(painter);
        return;
    }
    // A new size (or the first show) composes the bar first; any other paint shows what was composed.
    if (!mScreen || mScreen->Width() != std::max(width(), 1) || mScreen->Height() != std::max(height(), 1))
        updateCanvas();
    painter.drawImage(event->rect(), shownImage(), event->rect());
}
