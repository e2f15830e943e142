/*
 * Draws the reference page's film strips, icon and step rows, and ties the page's controls to
 * their handlers. install makes the connections; from then on events drive the code. A new row in
 * the reference list is mirrored into the outline list, and then setReference refills the two
 * fields and UpdateRefIcon picks the icon's face. A click on the icon runs ToggleReference, which
 * flips RefScriptView, sets the scene field up for the new view and calls the same two methods.
 * Methods::refAvailable gates the icon, its tooltip and the toggle, while IndexChange and
 * ProcessingData hold back the list's reaction to changes made by code.
 */
#include "project/reference/ReferenceOutlines.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CaseRules.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SpellingHost.h"
#include "platform/Canvas.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QComboBox>
#include <QPainter>
#include <QStackedWidget>

namespace {

const QColor frameColour(127, 157, 185);

// The icon's faces: blank, "show the outline" and "show the script".
enum class IconFace
{
    // Must stay the first value: an icon whose property was never set reads back as 0, which then
    // means an empty icon.
    Blank,
    Outline,
    Script,
};
// Carries the face from UpdateRefIcon, which stores it as an int, to RefIcon_Paint, which casts it
// back.
constexpr const char* faceProperty = "referenceIconFace";

// Column 5 holds the step's script text, the same cell setReference shows in script view. The row
// is checked before the cell is read, so no selection (-1) answers false.
bool selectedStepHasScript(const OutlineWindow& w)
{
    const Listbox& list = *w.ReferenceList;
    const int row = list.ListIndex();
    return row >= 0 && row < list.ListCount() && !list.Cell(row, 5).isEmpty();
}

// A film strip 31 pixels wide: dark frame with sprocket holes, light frames between them.
QImage filmStrip()
{
    QImage image(31, 40, QImage::Format_ARGB32);
    image.fill(QColor(40, 40, 40));
    QPainter p(&image);
    p.fillRect(8, 4, 15, 32, QColor(120, 130, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Holes start at y = 4, 14, 24 and 34. The step of 10 divides the height of 40, so the next
    // tile's first hole falls at 44 and the spacing runs on unbroken from tile to tile.
    for (int y = 4; y < 40; y += 10) {
        p.drawRect(2, y, 3, 5);
        p.drawRect(26, y, 3, 5);
    }
    return image;
}

// Drawn on the first call and kept, so both side canvases share one picture and repaints cost no
// new drawing.
const QImage& filmStripPicture()
{
    static const QImage picture = filmStrip();
    return picture;
}

// The toggle's two pictures: a page of script lines or a list of outline rows.
QImage iconPicture(bool outline)
{
    QImage image(20, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(frameColour.darker(130));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 17, 21);
    p.setPen(outline ? QColor(0, 117, 215) : QColor(60, 60, 60));
    // Five lines, at y = 5, 8, 11, 14 and 17. In the script picture the odd ones (5, 11, 17) are
    // short, from 7 to 12, and the even ones run from 4 to 15; in the outline picture all five run
    // the full width.
    for (int y = 5; y < 20; y += 3)
        p.drawLine(outline ? 4 : (y % 2 ? 7 : 4), y, outline ? 15 : (y % 2 ? 12 : 15), y);
    return image;
}

// Every face but Outline gets the script picture, so a caller has to sort out Blank beforehand, as
// RefIcon_Paint does.
const QImage& facePicture(IconFace face)
{
    static const QImage outline = iconPicture(true);
    static const QImage script = iconPicture(false);
    return face == IconFace::Outline ? outline : script;
}

void tileFilmStrip(QPainter& g, const QWidget& canvas, bool left)
{
    const QImage& picture = filmStripPicture();
    const int width = canvas.width();
    const int height = canvas.height();
    int y = 0;
    // Draws at least one tile and lets the last one run over the lower edge: a canvas 100 high
    // gets tiles at 0, 40 and 80.
    do {
        g.drawImage(0, y, picture);
        y += picture.height();
    } while (y < height);
    // The frame comes after the tiles, which would otherwise cover it. Each canvas gets a line
    // along its top, its bottom and one side, chosen by left.
    g.setPen(frameColour);
    g.drawLine(0, 0, width, 0);
    g.drawLine(0, height - 1, width, height - 1);
    if (left)
        g.drawLine(0, 0, 0, height);
    else
        g.drawLine(width - 1, 0, width - 1, height - 1);
}

// The tooltip names the view a click leads to. With withCursor false, as after a click, the text
// alone is renewed and the cursor stays as it is.
void setIconHelp(OutlineWindow& w, bool withCursor)
{
    if (!Methods::refAvailable)
        return;
    // True exactly when a click would switch views: script view can be left at any time, but
    // entering it needs a script in the selected step.
    const bool script = w.referencePanel().RefScriptView || selectedStepHasScript(w);
    w.referencePanel().RefIcon->setToolTip(w.referencePanel().RefScriptView ? QStringLiteral("Show Outline")
                                           : script                         ? QStringLiteral("Show Script")
                                                                            : QString());
    if (withCursor)
        w.referencePanel().RefIcon->setCursor(script ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RefIcon_Paint(OutlineWindow& w, QPainter& g)
{
    const int width = w.referencePanel().RefIcon->width();
    const int height = w.referencePanel().RefIcon->height();
    g.fillRect(0, 0, width, height, Qt::white);
    g.setPen(frameColour);
    g.drawLine(-1, 0, width, 0);
    g.setPen(Qt::black);
    g.drawLine(-1, height - 1, width, height - 1);
    const auto face = IconFace(w.referencePanel().RefIcon->property(faceProperty).toInt());
    // Background and border lines are already drawn here, so leaving early still wipes an earlier
    // picture off the icon.
    if (!Methods::refAvailable || face == IconFace::Blank)
        return;
    const QImage& picture = facePicture(face);
    // Centres the 20 by 24 picture, rounding down: an icon 31 wide places it at x = (31 - 20) / 2
    // = 5.
    g.drawImage((width - picture.width()) / 2, (height - picture.height()) / 2, picture);
}

// Keeps the selection to one of the page's two fields: the field that gains focus clears the
// other's, and that one is redrawn only if it had something selected.
void referenceField_GotFocus(OutlineWindow& w, CanvasField& other, int code)
{
    w.ActiveField = code;
    if (other.TextSelected) {
        other.DeselectText();
        other.drawTextPic();
    }
    w.commandSurface().updateFontMenu();
}

void referenceField_MouseDown(OutlineWindow& w, CanvasField& field, int code)
{
    w.ActiveField = code;
    if (Methods::SpellOpen)
        w.upperLayers().spelling().resumeSpellCheck();
    w.stepFields().takeSearchField(&field);
}

} // namespace

// The face shows what a click would switch to, not the current view, so script view gets the
// outline face. Call this after any change to RefScriptView or to the selected row, since both
// decide the face.
void ReferenceOutlines::UpdateRefIcon(OutlineWindow& w)
{
    withTrail("OutlineWindow.updateRefIcon", [&] {
        if (!Methods::refAvailable)
            return;
        const IconFace face = w.referencePanel().RefScriptView ? IconFace::Outline
                              : selectedStepHasScript(w)       ? IconFace::Script
                                                               : IconFace::Blank;
        w.referencePanel().RefIcon->setProperty(faceProperty, int(face));
        // Storing a dynamic property repaints nothing by itself, so the repaint is requested here;
        // RefIcon_Paint then reads the stored face.
        w.referencePanel().RefIcon->update();
        Methods::ShowStatusBar(true);
    });
}

// Switches the scene field between the two views. In outline view a click on a step without script
// changes nothing but the Find controls.
void ReferenceOutlines::ToggleReference(OutlineWindow& w)
{
    if (!Methods::refAvailable)
        return;
    CanvasField& content = *w.referencePanel().RefSceneField;
    if (w.referencePanel().RefScriptView) {
        // Flipped before setReference runs, because that method picks the outline or script cells
        // by this flag. The field's font, margins and view are likewise set before the text is
        // filled in again.
        w.referencePanel().RefScriptView = false;
        w.commandSurface().ZoomMenu->setEnabled(false);
        content.ScriptFormat = false;
        content.LeftMargin = content.RightMargin = content.TopMargin = content.BottomMargin = 0;
        content.TextFont = w.referencePanel().RefOFont;
        content.TextSize = w.referencePanel().RefOSize;
        content.Zoom = 1.0F;
        content.setView(QStringLiteral("NormalWrap"));
        content.pageSettings().hasHeader = content.pageSettings().hasFooter = false;
        setReference(w);
        UpdateRefIcon(w);
    } else if (selectedStepHasScript(w)) {
        w.referencePanel().RefScriptView = true;
        w.commandSurface().ZoomMenu->setEnabled(true);
        content.ScriptFormat = true;
        content.LeftMargin = w.referencePanel().RefLM;
        content.RightMargin = w.referencePanel().RefRM;
        content.TopMargin = w.referencePanel().RefTM;
        content.BottomMargin = w.referencePanel().RefBM;
        content.TextFont = w.referencePanel().RefSFont;
        content.TextSize = w.referencePanel().RefSSize;
        // Taken over from the script page's field each time script view is entered; the way back
        // sets 1.0.
        content.Zoom = w.scriptPage().ScriptField->Zoom;
        const bool pageView = App::instance().prefs().GetBoolean(QStringLiteral("PageView"));
        content.setView(pageView ? QStringLiteral("PageView") : QStringLiteral("PrintWrap"));
        content.pageSettings().hasHeader = content.pageSettings().hasFooter = true;
        setReference(w);
        UpdateRefIcon(w);
    }
    // Runs after either branch, and also when neither was taken.
    if (Methods::FindOpen)
        w.upperLayers().find().updateControls(w.TabsPanel->currentIndex());
}

void ReferenceOutlines::ReferenceList_Change(OutlineWindow& w)
{
    const Listbox& list = *w.ReferenceList;
    const int row = list.ListIndex();
    // With IndexChange set, the row was moved by code and is not passed on. A row past the
    // outline's end is not passed on either: with 30 outline rows, row 35 fails 35 <= 29, yet its
    // step is still shown below. Row -1 passes the test, so a cleared selection is mirrored too.
    if (!Methods::IndexChange && row <= w.OutlineList->ListCount() - 1) {
        // Raised before setListIndex, so that whatever this call sets off finds the flag already
        // set.
        w.ChangeSignal = true;
        w.OutlineList->setListIndex(row);
    }
    // OpenReference keeps ProcessingData set during a load, when rows are still being replaced.
    // The refresh skipped here is done once by refreshPanels at the end.
    if (Methods::ProcessingData || row < 0 || row >= list.ListCount())
        return;
    setReference(w);
    UpdateRefIcon(w);
    w.updateSlider();
    w.generateFactorGraph();
    w.setFactorKey(0);
}

// Paints in layers, and the order matters: the stripe on even rows, then the selection over it,
// then the icon on top. Each path answers true, also for a row outside the list, where nothing is
// painted.
bool ReferenceOutlines::ReferenceList_CellBackgroundPaint(OutlineWindow& w, QPainter& g, int row, int column)
{
    const Listbox& list = *w.ReferenceList;
    if (row < 0 || row >= list.ListCount())
        return true;
    if (row % 2 == 0)
        g.fillRect(g.clipBoundingRect().toAlignedRect(), QColor(253, 227, 192));
    if (row == list.ListIndex())
        paintSelection(g, w.OutlineList->rowheight, QColor(244, 194, 122), QColor(244, 148, 46),
                       QColor(244, 157, 45));
    if (column == 0 && w.IconsVisible) {
        const std::unique_ptr<Picture> picture = w.getRowPicture(row, QStringLiteral("Reference"));
        // Drawing at -20 moves the picture left, so that its column 20 lands at x = 0 and the
        // first 20 columns fall outside.
        g.drawImage(-20, 0, picture->drawnImage(QRect(0, 0, picture->Width(), picture->Height())));
    }
    return true;
}

// Sets only the pen and the font and draws no text itself; each path answers false.
bool ReferenceOutlines::ReferenceList_CellTextPaint(OutlineWindow& w, QPainter& g, int row, int column)
{
    const Listbox& list = *w.ReferenceList;
    if (row < 0 || row >= list.ListCount())
        return false;
    if (row == list.ListIndex())
        g.setPen(QColor(255, 255, 255));
    const PrefContainer& prefs = App::instance().prefs();
    const Listbox& library = *w.referencePanel().LibraryList;
    const int libraryRow = library.ListIndex();
    // True only if the default-font preference is off and a library row is selected whose column 5
    // is not "Publisher". The range tests stand before the Cell call, so that no cell is read
    // without a valid row.
    const bool display =
        !prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont")) && libraryRow >= 0 &&
        libraryRow < library.ListCount() &&
        library.Cell(libraryRow, 5).compare(QLatin1String("Publisher"), Qt::CaseInsensitive) != 0;
    // Column 0 uses "System" whatever the preferences say. The other columns take the DSFont
    // preference if display is true, else the outline font from the reference's header.
    const QString family = column == 0 ? QStringLiteral("System")
                           : display   ? prefs.GetString(QStringLiteral("DSFont"))
                                       : w.referencePanel().RefOFont;
    QFont font = g.font();
    font.setFamily(FontFamilies::installedFamily(family));
    g.setFont(font);
    return false;
}

bool ReferenceOutlines::ReferenceList_MouseDown(OutlineWindow& w)
{
    // Read before the menu is forced on below, then put back, so the two calls leave the enabled
    // state as it was.
    const bool zoomEnabled = w.commandSurface().ZoomMenu->isEnabled();
    for (QWidget* menu : std::initializer_list<QWidget*>{w.commandSurface().FontMenu,
                                                         w.commandSurface().SizeMenu, w.ElementMenu})
        if (menu)
            menu->repaint();
    w.commandSurface().ZoomMenu->setEnabled(true);
    w.commandSurface().ZoomMenu->setEnabled(zoomEnabled);
    return false;
}

// Call it once per window: a second call would connect every signal again and run its handler
// twice. With &w as context, Qt drops the connections when the window goes. The handlers stored in
// the lists and the icon also hold w by reference, so they must not run after it.
void ReferenceOutlines::install(OutlineWindow& w)
{
    // The lambda takes no parameters, so this helper fits any signal and drops its arguments.
    const auto on = [&w](auto* sender, auto signal, void (*handler)(OutlineWindow&)) {
        QObject::connect(sender, signal, &w, [&w, handler] { handler(w); });
    };
    on(w.referencePanel().LibraryList, &Listbox::Change, &LibraryList_Change);
    on(w.referencePanel().LibraryList, &Listbox::DoubleClick, &LibraryList_DoubleClick);
    on(w.ReferenceList, &Listbox::Change, &ReferenceList_Change);

    Listbox& library = *w.referencePanel().LibraryList;
    library.setSortColumn(0);
    library.setColumnAlignment(3, Qt::AlignHCenter);
    library.setColumnSortDirection(3, -1);
    library.setHeadingClickSorts(true);
    // The key is the lower-cased text, so "Noir" and "noir" give the same key.
    library.SortTextKey = [](const QString& text) { return CaseRules::lower(text).text; };
    library.CompareRowsHandler = [&w](int row1, int row2, int column, int& result) {
        return LibraryList_CompareRows(w, row1, row2, column, result);
    };
    library.CellBackgroundPaintHandler = [&w](QPainter& g, int row, int column) {
        return LibraryList_CellBackgroundPaint(w, g, row, column);
    };
    library.CellTextPaintHandler = [&w](QPainter& g, int row, int column) {
        return LibraryList_CellTextPaint(w, g, row, column);
    };
    w.ReferenceList->CellBackgroundPaintHandler = [&w](QPainter& g, int row, int column) {
        return ReferenceList_CellBackgroundPaint(w, g, row, column);
    };
    w.ReferenceList->CellTextPaintHandler = [&w](QPainter& g, int row, int column) {
        return ReferenceList_CellTextPaint(w, g, row, column);
    };
    w.ReferenceList->MouseDownHandler = [&w](int, int) { return ReferenceList_MouseDown(w); };

    const auto paint = [&w](Canvas* canvas, auto body) {
        QObject::connect(canvas, &Canvas::Paint, &w, body);
    };
    paint(w.referencePanel().RefCanvasLeft,
          [&w](QPainter& g) { tileFilmStrip(g, *w.referencePanel().RefCanvasLeft, true); });
    paint(w.referencePanel().RefCanvasRight,
          [&w](QPainter& g) { tileFilmStrip(g, *w.referencePanel().RefCanvasRight, false); });
    paint(w.referencePanel().RefIcon, [&w](QPainter& g) { RefIcon_Paint(w, g); });
    QObject::connect(w.referencePanel().RefIcon, &Canvas::MouseEnter, &w, [&w] { setIconHelp(w, true); });
    w.referencePanel().RefIcon->MouseDownHandler = [&w](int, int) {
        // Toggle first: setIconHelp reads RefScriptView and must see the new view to name the next
        // one.
        ToggleReference(w);
        setIconHelp(w, false);
        return false;
    };

    // Pairs each field with its counterpart, whose selection it clears on focus, and with the code
    // it writes to ActiveField: 5 for the title, 6 for the scene.
    const struct
    {
        CanvasField* field;
        CanvasField* other;
        int code;
    } fields[] = {{w.referencePanel().RefTitleField, w.referencePanel().RefSceneField, 5},
                  {w.referencePanel().RefSceneField, w.referencePanel().RefTitleField, 6}};
    for (const auto& f : fields) {
        // Copied out of the table because the lambdas outlive it: they capture these values, not a
        // reference to f, which dangles once install returns.
        CanvasField* field = f.field;
        CanvasField* other = f.other;
        const int code = f.code;
        const auto on = [&w, field](auto signal, auto handler) {
            QObject::connect(field, signal, &w, std::move(handler));
        };
        // The same colour as frameColour: 0x7F is 127, 0x9D is 157 and 0xB9 is 185.
        on(&CanvasField::Open, [field] { field->options().BorderColor = 0x7F9DB9; });
        on(&CanvasField::SelChange, [&w, field] { w.commandSurface().setCutCopy(field->TextSelected); });
        on(&CanvasField::LostFocus, [&w] {
            if (w.SelectedText)
                w.commandSurface().setCutCopy(false);
        });
        on(&CanvasField::GotFocus, [&w, other, code] { referenceField_GotFocus(w, *other, code); });
        on(&CanvasField::MouseDown, [&w, field, code] { referenceField_MouseDown(w, *field, code); });
    }
    // The text reaches the status bar only in script view with the reference tab in front, so the
    // scene field does not overwrite the label while another tab shows.
    QObject::connect(w.referencePanel().RefSceneField, &CanvasField::UpdateStatusBar, &w,
                     [&w](const QString& text) {
                         if (w.referencePanel().RefSceneField->ScriptFormat &&
                             w.TabsPanel->currentIndex() == OutlinePages::reference)
                             w.StatusBar->setLabel(text, 2);
                     });
}
