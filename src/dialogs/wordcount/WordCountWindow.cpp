/*
 * Shows word and character counts as labels laid over a drawn table picture. The constructor
 * builds the fixed-size window with empty value labels, instance() hands out the open window or a
 * fresh one, and fill() draws the picture and writes the numbers. Closing goes through done(),
 * which marks the window as closed and passes it to releaseLater, so the next instance() call
 * opens another.
 */
#include "dialogs/wordcount/WordCountWindow.h"

#include "app/MethodsSounds.h"
#include "app/MethodsWindows.h"
#include "app/ReleaseLater.h"
#include "app/UtilityModule.h"
#include "controls/picCanvas.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/WordStatistics.h"
#include "platform/DetachControls.h"
#include "platform/FontFamilies.h"
#include "platform/Graphics.h"
#include "platform/ImplicitInstance.h"
#include "platform/Picture.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

// Window coordinates of the canvas; its labels sit on it, so they are placed relative to it.
const QRect canvasRect(14, 17, 302, 226);

} // namespace

WordCountWindow::WordCountWindow()
{
    Layout();
    CreateControls();
}

WordCountWindow::~WordCountWindow()
{
    detachControls(*this);
}

void WordCountWindow::Layout()
{
    setWindowTitle(QStringLiteral("Word Count"));
    // CustomizeWindowHint drops the default title bar hints, so only the title and the close box
    // asked for here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(330, 294);
}

void WordCountWindow::CreateControls()
{
    Canvas1 = new picCanvas(this);
    Canvas1->setGeometry(canvasRect);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    SelectedLabel = makeLabel(QStringLiteral("Selected Text:"), 26, 49, 98, true);
    OutlineLabel = makeLabel(QStringLiteral("Full Outline:"), 26, 167, 94, true);
    ScriptLabel = makeLabel(QStringLiteral("Full Script:"), 26, 192, 90, true);
    NotesLabel = makeLabel(QStringLiteral("Full Notes:"), 26, 217, 94, true);
    OStepLabel = makeLabel(QStringLiteral("Outline Step:"), 26, 83, 105, true);
    SStepLabel = makeLabel(QStringLiteral("Script Step:"), 26, 108, 90, true);
    NStepLabel = makeLabel(QStringLiteral("Notes Step:"), 26, 133, 94, true);
    // The order matters: entries 0 to 6 are the word labels and 7 to 13 the character labels, both
    // in the row order of rowTops. Entry 9, SStepCharacters, lands at left 226 and top rowTops[9 %
    // 7] = 108, level with the Script Step caption.
    QLabel** values[] = {&SelectedWords,    &OStepWords,      &SStepWords,      &NStepWords,
                         &OutlineWords,     &ScriptWords,     &NotesWords,      &SelectedCharacters,
                         &OStepCharacters,  &SStepCharacters, &NStepCharacters, &OutlineCharacters,
                         &ScriptCharacters, &NotesCharacters};
    const int rowTops[] = {49, 83, 108, 133, 167, 192, 217};
    for (int i = 0; i < 14; ++i)
        *values[i] = makeLabel(QString(), i < 7 ? 136 : 226, rowTops[i % 7], 88, false);
    PushButton1 = new QPushButton(QStringLiteral("&OK"), this);
    PushButton1->setGeometry(248, 258, 68, 20);
    PushButton1->setFont(FontFamilies::systemFont(13));
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, [this] { accept(); });
}

// Captions in Arial, values in the interface font, all 12 pixels; the canvas picture shows through.
QLabel* WordCountWindow::makeLabel(const QString& text, int left, int top, int width, bool caption)
{
    auto* label = new QLabel(text, Canvas1);
    // Callers pass window coordinates; taking off the canvas corner turns 26, 49 into 12, 32.
    label->setGeometry(QRect(left, top, width, 20).translated(-canvasRect.topLeft()));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font = caption ? QFont(FontFamilies::installedFamily(QStringLiteral("Arial")))
                         : FontFamilies::systemFont(12);
    font.setPixelSize(12);
    label->setFont(font);
    label->setAlignment(caption ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

WordCountWindow& WordCountWindow::instance()
{
    // A closed window can still exist until its release, so it counts as not open. This is read
    // before openInstance, because afterwards a new window could not be told from one that was
    // already there.
    const bool opening = !ImplicitInstance<WordCountWindow>::exists() ||
                         ImplicitInstance<WordCountWindow>::get().closedForGood();
    WordCountWindow& window = openInstance<WordCountWindow>();
    // Run once per opening and not for a window already open, to pair with the single Event_Close
    // in done().
    if (opening)
        window.Event_Open();
    return window;
}

bool WordCountWindow::isOpen()
{
    return ImplicitInstance<WordCountWindow>::exists() && !ImplicitInstance<WordCountWindow>::get().mClosed;
}

void WordCountWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
}

void WordCountWindow::Event_Close()
{
    Methods::showFloating();
}

// OK, Return, Escape and the close box all end here: the window closes for good.
void WordCountWindow::done(int result)
{
    QDialog::done(result);
    // The exchange sets the flag and returns its old value, so a second done() stops here and
    // neither shows the floating windows nor releases the window again.
    if (std::exchange(mClosed, true))
        return;
    Event_Close();
    releaseLater(this);
}

std::shared_ptr<Picture> WordCountWindow::tablePicture(int width, int height)
{
    auto picture = std::make_shared<Picture>(width, height);
    Graphics& g = picture->graphics();
    g.ForeColor = QColor(255, 255, 255);
    g.FillRect(0, 0, width, height);
    UtilityModule::DrawGradient(g, 0, 26, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224), -1,
                                0);
    g.ForeColor = QColor(233, 233, 233);
    g.FillRect(0, 26, 121, height);
    g.ForeColor = QColor(127, 157, 185);
    g.DrawRect(0, 0, width, height);
    // The grid goes on after the fills, which would otherwise cover it. Its lines fit the labels:
    // on the canvas the selection row starts at 32, the step rows at 66 to 116 and the totals at
    // 150 to 200, so 57 and 141 fall between the groups.
    for (const int y : {26, 57, 141})
        g.DrawLine(0, y, width, y);
    for (const int x : {121, 211})
        g.DrawLine(x, 0, x, height);
    g.ForeColor = Qt::white;
    g.Bold = true;
    g.TextFont = Methods::DisplayTextFont;
    g.TextSize = Methods::DisplayTextSize;
    // Puts the text's middle near y 13, half of the 26 pixel header: an ascent of 10 gives a
    // baseline of 18.
    const double baseline = 13 + g.TextAscent() / 2;
    const std::pair<QString, int> titles[] = {{QStringLiteral("Words"), 120},
                                              {QStringLiteral("Characters"), 210}};
    // Centres each title in its 90 pixel column: "Words" at a width of 40 would start at 120 + 25
    // = 145.
    for (const auto& [title, left] : titles)
        g.DrawString(title, int(left + (90 - int(g.StringWidth(title))) / 2.0), int(baseline));
    return picture;
}

void WordCountWindow::fill(const WordStatistics& stats)
{
    // The picture holds no counts; those are only in the labels, which lie on the canvas.
    Canvas1->setPic(tablePicture(canvasRect.width(), canvasRect.height()));
    Canvas1->drawPic();
    // One step number serves all three captions: 7 gives "Outline Step 7:", "Script Step 7:" and
    // "Notes Step 7:".
    const QString step = QString::number(stats.stepNumber) + QLatin1Char(':');
    OStepLabel->setText(QStringLiteral("Outline Step ") + step);
    SStepLabel->setText(QStringLiteral("Script Step ") + step);
    NStepLabel->setText(QStringLiteral("Notes Step ") + step);
    show(SelectedWords, SelectedCharacters, stats.selection);
    show(OStepWords, OStepCharacters, stats.stepOutline);
    show(SStepWords, SStepCharacters, stats.stepScript);
    show(NStepWords, NStepCharacters, stats.stepNotes);
    show(OutlineWords, OutlineCharacters, stats.outline);
    show(ScriptWords, ScriptCharacters, stats.script);
    show(NotesWords, NotesCharacters, stats.notes);
}

// Inside this class the name hides QWidget::show(), so showing the window takes a call through a
// base class.
void WordCountWindow::show(QLabel* words, QLabel* characters, const WordCounts& counts)
{
    words->setText(QString::number(counts.words));
    characters->setText(QString::number(counts.characters));
}
