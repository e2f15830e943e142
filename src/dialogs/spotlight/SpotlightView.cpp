/*
 * Drives a spotlight's menus, canvas and scroll bar. A menu choice that needs a new picture posts
 * the collection by name; parseScript() then reads the menus, collects the lines and hands the
 * canvas its bands, and scrolling merely moves the offset within them. Because a collection also
 * refills the talking-to menu, flags separate the user's choices from the code's: fillingList
 * during a refill, Rendering while the scroll bar is reset, talkingToAction while a talking-to
 * choice awaits its run. createSpotlightControls() must come before the methods that use the
 * controls.
 */
#include "dialogs/spotlight/SpotlightView.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/spotlight/SpotlightCanvas.h"
#include "dialogs/spotlight/SpotlightSource.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ResourcePicture.h"
#include "output/SpotlightBands.h"
#include "output/SpotlightText.h"
#include "platform/FailureBoundary.h"
#include "platform/FlagGuard.h"
#include "platform/FontFamilies.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

// Row 0 of this menu and of the character menu is a prompt, not a name, which is why the choices
// are tested with >= 1.
const QString talkingToFirst = QStringLiteral("Talking to...");

QFont menuFont(const QString& name)
{
    QFont font(FontFamilies::installedFamily(name));
    font.setPixelSize(12);
    return font;
}

// The width at which the closed menu shows each of its rows whole: the widest row in the menu's own font,
// with the arrow and the frame the style puts around it.
int widthShowingEveryRow(const QComboBox& menu)
{
    const QFontMetrics metrics(menu.font());
    int widest = 0;
    for (int i = 0; i < menu.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(menu.itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(&menu);
    option.frame = menu.hasFrame();
    option.editable = menu.isEditable();
    return menu.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, menu.height()), &menu)
        .width();
}

} // namespace

SpotlightView::SpotlightView(Kind kind, QWidget* parent, Qt::WindowFlags flags)
    : FailureGuarded(parent, flags), mKind(std::move(kind))
{}

SpotlightView::~SpotlightView() = default;

void SpotlightView::createSpotlightControls(const QList<QRect>& menus, const QRect& canvas,
                                            const QRect& scrollbar)
{
    QComboBox** made[] = {&CharacterMenu, &ExtensionsMenu, &TalkingToMenu};
    for (int i = 0; i < 3; ++i) {
        *made[i] = new QComboBox(this);
        (*made[i])->setGeometry(menus.at(i));
        (*made[i])->setFont(menuFont(QStringLiteral("System")));
        // The designed widths are the starting point that fitMenus() can raise but not lower.
        mMenuWidths << menus.at(i).width();
    }
    // Filled before the signals are connected, so selecting the first row does not reach
    // ExtensionsMenu_Change().
    ExtensionsMenu->addItems({QStringLiteral("Include Extensions (VO, OS etc)"),
                              QStringLiteral("Exclude Extensions (VO, OS etc)"),
                              QStringLiteral("Only Voice-Over")});
    DialogueCanvas = new SpotlightCanvas(this);
    DialogueCanvas->setGeometry(canvas);
    DialogueCanvas->setFocusPolicy(Qt::StrongFocus);
    DialogueScrollbar = new QScrollBar(Qt::Vertical, this);
    DialogueScrollbar->setGeometry(scrollbar);
    DialogueScrollbar->setRange(0, 100);
    DialogueScrollbar->setSingleStep(1);
    DialogueScrollbar->setPageStep(20);
    DialogueScrollbar->setTracking(true);

    connect(CharacterMenu, &QComboBox::currentIndexChanged, this,
            FailureBoundary::slot([this](int) { CharacterMenu_Change(); }));
    connect(ExtensionsMenu, &QComboBox::currentIndexChanged, this,
            FailureBoundary::slot([this](int) { ExtensionsMenu_Change(); }));
    connect(TalkingToMenu, &QComboBox::currentIndexChanged, this,
            FailureBoundary::slot([this](int) { TalkingToMenu_Change(); }));
    connect(DialogueScrollbar, &QScrollBar::valueChanged, this,
            FailureBoundary::slot([this](int) { DialogueScrollbar_ValueChanged(); }));
}

void SpotlightView::setMenuFont(QComboBox& menu) const
{
    const PrefContainer& prefs = App::instance().prefs();
    menu.setFont(menuFont(prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont"))
                              ? QStringLiteral("System")
                              : prefs.GetString(QStringLiteral("DSFont"))));
}

void SpotlightView::CharacterMenu_Open()
{
    // The first row's Change shows the empty picture.
    CharacterMenu->addItem(QStringLiteral("Select Character"));
    const UndoableListbox& characters = *OutlineWindow::instance().characterPanel().CharacterList;
    for (int i = 0; i < characters.ListCount(); ++i)
        CharacterMenu->addItem(characters.Cell(i, 0));
    CharacterMenu->setCurrentIndex(0);
    // The font is set first because fitMenus() measures the rows in it.
    setMenuFont(*CharacterMenu);
    fitMenus();
}

void SpotlightView::TalkingToMenu_Open()
{
    setMenuFont(*TalkingToMenu);
    refillTalkingTo({});
}

void SpotlightView::refillTalkingTo(const QStringList& names)
{
    // clear() moves the index to -1 and the first added row moves it to 0. Under the flag
    // TalkingToMenu_Change() only notes these rows, so no collection starts and lastTalkIndex ends
    // at 0.
    const FlagGuard filling(fillingList, true);
    TalkingToMenu->clear();
    TalkingToMenu->addItem(talkingToFirst);
    TalkingToMenu->addItems(names);
    TalkingToMenu->setCurrentIndex(0);
    fitMenus();
}

void SpotlightView::fitMenus()
{
    const QComboBox* menus[] = {CharacterMenu, ExtensionsMenu, TalkingToMenu};
    // Widths only grow: a menu raised from 118 to 150 stays at 150 when shorter names follow. A
    // refill after a collection may resize the canvas and post another run; the same names then
    // ask for no new width, so the runs do not keep triggering each other.
    for (int i = 0; i < 3; ++i)
        mMenuWidths[i] = std::max(mMenuWidths[i], widthShowingEveryRow(*menus[i]));
    const QSize canvas = DialogueCanvas->size();
    placeMenus(mMenuWidths);
    if (DialogueCanvas->size() == canvas)
        return;
    // A picture is made for one canvas size. After a resize a chosen character is collected again,
    // and without one the empty picture is redrawn.
    if (CharacterMenu->currentIndex() >= 1)
        post();
    else
        resetPic();
}

// The collection is requested from the main window by its action name instead of being run inside
// the menu's signal.
void SpotlightView::post() const
{
    OutlineWindow::instance().runGlitchTimer(mKind.action);
}

void SpotlightView::CharacterMenu_Change()
{
    talkingToAction = false;
    // The names listed belong to the former character, so they go before the new collection
    // supplies its own.
    if (TalkingToMenu->count() > 1)
        refillTalkingTo({});
    const int row = CharacterMenu->currentIndex();
    if (row == 0)
        resetPic();
    else if (row != lastCharIndex)
        post();
    lastCharIndex = row;
}

void SpotlightView::ExtensionsMenu_Change()
{
    talkingToAction = false;
    const int row = ExtensionsMenu->currentIndex();
    // The voice-over row switches the talking-to menu off. Its selected row may remain, but
    // collectAndShow() ignores it while the menu is disabled.
    TalkingToMenu->setEnabled(row != 2);
    if (CharacterMenu->currentIndex() >= 1 && row != lastExtIndex)
        post();
    lastExtIndex = row;
}

void SpotlightView::TalkingToMenu_Change()
{
    const int row = TalkingToMenu->currentIndex();
    if (!fillingList && CharacterMenu->currentIndex() >= 1) {
        // Marks a picked name so that the coming run leaves this menu as it is. Picking row 2 sets
        // the flag and collects for that name; going back to row 0 leaves it unset, and that run
        // rebuilds the list.
        if (row >= 1)
            talkingToAction = true;
        if (row != lastTalkIndex)
            post();
        else
            talkingToAction = false;
    }
    lastTalkIndex = row;
}

void SpotlightView::DialogueScrollbar_ValueChanged()
{
    // While a collection resets the bar, the canvas still holds the former picture, which must not
    // be painted again at the top.
    if (!Rendering)
        renderPic(DialogueScrollbar->value());
}

void SpotlightView::scrollByWheel(int deltaY)
{
    // One unit of wheel movement is five rows of the picture, so 3 moves it by 15; setValue()
    // keeps the result within the bar's range.
    DialogueScrollbar->setValue(DialogueScrollbar->value() + 5 * deltaY);
}

void SpotlightView::parseScript()
{
    SpotlightText::trailed(mKind.className + QStringLiteral(".parseScript"), [&] { collectAndShow(); });
}

void SpotlightView::collectAndShow()
{
    // Whatever happens, the run leaves no progress display and no pending talking-to choice behind.
    const auto finish = qScopeGuard([this] {
        talkingToAction = false;
        runEnded();
    });
    const OutlineWindow& main = OutlineWindow::instance();
    SpotlightFilters filters;
    // With the prompt row chosen the filter keeps its default instead of receiving the prompt's
    // text.
    if (CharacterMenu->currentIndex() >= 1)
        filters.character = CharacterMenu->currentText();
    if (TalkingToMenu->currentIndex() >= 1 && TalkingToMenu->isEnabled())
        filters.talkingTo = TalkingToMenu->currentText();
    filters.extensions = SpotlightFilters::extensionsForRow(ExtensionsMenu->currentIndex());

    const int width = DialogueCanvas->width();
    const int height = DialogueCanvas->height();
    SpotlightCollector::Owner owner{mKind.className, characterNames, scriptProps, talkingToAction,
                                    mKind.emptyScriptHasTemplate};
    // runSinks() is called before collecting starts. On a wizard's page it empties the record of
    // the last run, so a run that fails leaves nothing to output.
    SpotlightCollector collector(owner, SpotlightSource::scriptMetrics(main, width), runSinks());
    const SpotlightLines lines =
        collector.collect(SpotlightSource::outlineRows(main), filters, width, height);
    // Built before the scroll bar and canvas are touched: if collecting or this step throws, the
    // former picture stays in place.
    auto bands = std::make_shared<const SpotlightBands>(lines, width, SpotlightSource::pictureFonts(main));

    {
        const FlagGuard rendering(Rendering, true);
        DialogueScrollbar->setValue(0);
    }
    // The highest offset puts the picture's last row at the canvas's bottom: 1000 rows on a canvas
    // of 282 give 718.
    DialogueScrollbar->setMaximum(lines.pictureHeight - height);
    DialogueScrollbar->setSingleStep(lines.lineHeight);
    DialogueScrollbar->setPageStep(lines.lineHeight > 0 ? lines.pictureHeight / lines.lineHeight : 0);
    DialogueCanvas->setBands(std::move(bands));
    // Needed even though the bar is at 0 already: its reset was kept from painting, and the canvas
    // still has its former offset.
    DialogueCanvas->showBand(0);
    DialogueCanvas->setFocus();
    runShown(lines);

    // After a talking-to choice the menu is left alone, because a refill would jump back to the
    // prompt row and lose the name just picked.
    if (!talkingToAction)
        refillTalkingTo(characterNames);
}

void SpotlightView::renderPic(int offset)
{
    SpotlightText::trailed(mKind.className + QStringLiteral(".renderPic"),
                           [&] { DialogueCanvas->showBand(offset); });
}

void SpotlightView::resetPic()
{
    SpotlightText::trailed(mKind.className + QStringLiteral(".resetPic"), [&] {
        Picture* art = nullptr;
        try {
            art = &resourcePicture(QStringLiteral("spotlight.jpg"));
        } catch (const RuntimeException&) {
            // Without its illustration the empty state is plain white.
        }
        // Pulls a scrolled bar back to 0. That may paint the former bands once more, which is why
        // the empty picture is set afterwards.
        DialogueScrollbar->setMaximum(0);
        // The bands must go first, since the canvas prefers them to a stored picture.
        DialogueCanvas->setBands(nullptr);
        DialogueCanvas->setPic(SpotlightPicture::drawEmpty(DialogueCanvas->width(), DialogueCanvas->height(),
                                                           art, mKind.artLeft));
        DialogueCanvas->showBand(0);
        DialogueCanvas->setFocus();
    });
}
