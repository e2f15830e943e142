#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MenuBar1.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/MergeWindow.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/Canvas.h"
#include "platform/ControlEvents.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/FontFamilies.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QStackedWidget>

using namespace OutlinePages;

namespace {

const QString zeroLevels = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");

PrefContainer& prefs()
{
    return App::instance().prefs();
}

QString userListFont()
{
    return prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont"))
               ? QStringLiteral("System")
               : prefs().GetString(QStringLiteral("DSFont"));
}

// The number a label starts with ("12." gives 12); none gives 0.
int leadingNumber(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return end == 0 ? 0 : QStringView(text).left(end).toInt();
}

// One of the row icons, read on first use and kept; an unreadable one is tried again next time.
const QImage& rowIcon(const QString& name)
{
    static QHash<QString, QImage> icons;
    const auto known = icons.constFind(name);
    if (known != icons.cend())
        return *known;
    QImage image(QStringLiteral(":/") + name + QStringLiteral(".gif"));
    if (image.isNull())
        throw RuntimeException::nilObject(QStringLiteral("The picture ") + name +
                                          QStringLiteral(" cannot be read."));
    return *icons.insert(name, image);
}

std::unique_ptr<Picture> blankPicture()
{
    const QImage& snicon = rowIcon(QStringLiteral("snicon"));
    auto picture = std::make_unique<Picture>(snicon.width() + 12, snicon.height());
    picture->Transparent = true;
    return picture;
}

// A picture W(snicon) + 12 (or W(cicon) + 12) wide with its icon at (12, 0), white keyed out.
std::unique_ptr<Picture> iconPicture(const QString& name, int width)
{
    auto picture = std::make_unique<Picture>(width, rowIcon(QStringLiteral("snicon")).height());
    picture->graphics().drawImage(rowIcon(name), 12, 0);
    picture->Transparent = true;
    return picture;
}

std::unique_ptr<Picture> contentPicture(const QString& name)
{
    return iconPicture(name, rowIcon(QStringLiteral("snicon")).width() + 12);
}

// The icon name by which of content, script and notes are filled; empty for none.
QString contentIconName(bool content, bool script, bool notes)
{
    QString name;
    if (content)
        name += QLatin1Char('o');
    if (script)
        name += QLatin1Char('s');
    if (notes)
        name += QLatin1Char('n');
    return name.isEmpty() ? name : name + QStringLiteral("icon");
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Setting up

void OutlineWindow::setUpOutline()
{
    bindOutlineList();
    connect(&ControlEvents::of(bottomToolbar), &ControlEvents::Open, this,
            &OutlineWindow::bottomToolbar_Open);
    connect(bottomToolbar, &KillerToolBar::HelpTagText, this, &OutlineWindow::bottomToolbar_HelpTagText);
    connect(bottomToolbar, &KillerToolBar::MouseExit, this, &OutlineWindow::bottomToolbar_MouseExit);
    connect(bottomToolbar, &KillerToolBar::Action, this, &OutlineWindow::bottomToolbar_Action);
}

void OutlineWindow::EditMergeSteps_Action()
{
    if (!Methods::Controls)
        return;
    SaveData();
    MergeWindow dialog(*OutlineList, this);
    Methods::showWindow(&dialog, true);
}

void OutlineWindow::bindOutlineList()
{
    connect(OutlineList, &Listbox::Change, this, &OutlineWindow::OutlineList_Change);
    connect(OutlineList, &Listbox::DoubleClick, this, &OutlineWindow::OutlineList_DoubleClick);
    OutlineList->MouseDownHandler = [this](int x, int y) { return OutlineList_MouseDown(x, y); };
    OutlineList->CompareRowsHandler = [this](int row1, int row2, int column, int& result) {
        return OutlineList_CompareRows(row1, row2, column, result);
    };
    OutlineList->CellBackgroundPaintHandler = [this](QPainter& g, int row, int column) {
        return OutlineList_CellBackgroundPaint(g, row, column);
    };
    OutlineList->CellTextPaintHandler = [this](QPainter& g, int row, int column) {
        return OutlineList_CellTextPaint(g, row, column);
    };
}

// ---------------------------------------------------------------------------------------------------
// The list's events

void OutlineWindow::OutlineList_Open()
{
    OutlineList->DeleteAllRows();
    QStringList cells(OutlineList->ColumnCount());
    cells[0] = QStringLiteral("1.");
    OutlineList->AddRow(cells);
    {
        // The window is still being built: the change this raises only keeps the count.
        const FlagGuard opening(Methods::ProcessingData, true);
        OutlineList->setListIndex(0);
    }
    OutlineList->setSortColumn(0);
    Methods::Steps = 1;
    OutlineList->setCell(0, 11, zeroLevels);
    OutlineList->setTextFont(userListFont());
}

bool OutlineWindow::OutlineList_MouseDown(int, int)
{
    if (scriptPage().doubleClickModeChange || scriptPage().lastModeChangeTicks + 30 >= tickCount())
        return true;
    if (TabsPanel->currentIndex() == characters)
        SaveData();
    ChangeSignal = true;
    return false;
}

void OutlineWindow::OutlineList_Change()
{
    withTrail("OutlineWindow.OutlineList.Change", [&] {
        Methods::Steps = OutlineList->ListCount();
        changedStep = false;
        if (!Methods::ProcessingData) {
            CanvasFieldGlobals::ACOff();
            int row = OutlineList->ListIndex();
            if (row < 0) {
                if (OutlineList->ListCount() == 0) {
                    ChangeSignal = false;
                    return;
                }
                row = std::min(Methods::CurrentStep >= 1 ? Methods::CurrentStep - 1 : 0,
                               OutlineList->ListCount() - 1);
                // The selection comes back through this handler, which does the rest for that row.
                OutlineList->setListIndex(row);
                ChangeSignal = false;
                return;
            }
            if (Methods::Steps > 1 && row != OutlineList->lastSetIndex && ChangeSignal &&
                !OutlineList->Dragged) {
                OutlineList->uChangeRow(QStringLiteral("Change Step"));
                changedStep = true;
            }
            mStepFields->setStepCanvas(row + 1);
            if (row != OutlineList->lastSetIndex || OutlineList->Dragged) {
                setFieldsData(true, true);
                resetFieldsData();
                UpdateListbox();
            }
            setFieldFocus();
            if (Methods::refAvailable) {
                const FlagGuard byCode(Methods::IndexChange, true);
                ReferenceList->setListIndex(std::min(row, ReferenceList->ListCount() - 1));
            }
            Methods::ShowStatusBar(true);
            if (!Methods::searching) {
                if (Methods::SpellOpen)
                    upperLayers().spelling().resumeSpellCheck();
                Methods::NewSearch = true;
                Methods::FoundWord = false;
            }
            const int page = TabsPanel->currentIndex();
            if (page != outline &&
                (ListPanel->currentIndex() == storyTaskList || page == storyTasks || page == titlePage))
                TabsPanel->setCurrentIndex(outline);
            mCommandSurface->updateGotoMenu();
        }
        ChangeSignal = false;
    });
}

void OutlineWindow::OutlineList_DoubleClick()
{
    withTrail("OutlineWindow.OutlineList.DoubleClick", [&] {
        const int page = TabsPanel->currentIndex();
        if (!Methods::Controls || Methods::ProcessingData || scriptPage().settingScriptMode ||
            scriptPage().doubleClickModeChange || scriptPage().lastModeChangeTicks + 30 >= tickCount() ||
            (page != script && page != cards))
            return;
        scriptPage().doubleClickModeChange = true;
        if (page == script)
            SaveData();
        prefs().PutBoolean(QStringLiteral("FullScriptMode"), true);
        scriptPage().ScriptField->FullContentMode = true;
        if (changedStep)
            scriptPage().ScriptField->SelStart = 1;
        runGlitchTimer(QLatin1String(page == script ? "FullScriptMode" : "FullScriptModeScenes"));
    });
}

bool OutlineWindow::OutlineList_CompareRows(int row1, int row2, int column, int& result)
{
    result = leadingNumber(OutlineList->Cell(row1, column)) > leadingNumber(OutlineList->Cell(row2, column))
                 ? 1
                 : -1;
    return true;
}

bool OutlineWindow::OutlineList_HeaderPressed(int)
{
    return true;
}

bool OutlineWindow::OutlineList_CellBackgroundPaint(QPainter& g, int row, int column)
{
    if (row < 0 || row >= OutlineList->ListCount())
        return true;
    const QRect cell = g.clipBoundingRect().toAlignedRect();
    if (row % 2 == 0)
        g.fillRect(cell, QColor(232, 235, 255));
    const bool selected = row == OutlineList->ListIndex();
    if (selected) {
        // Blended line by line over the row height and one more line, with a lighter edge on top.
        const QColor first(80, 171, 233), last(0, 117, 215);
        const int height = std::max(1, OutlineList->rowheight);
        for (int i = 0; i <= height; ++i) {
            const double share = double(i) / height;
            g.setPen(QColor(int(first.red() + (last.red() - first.red()) * share),
                            int(first.green() + (last.green() - first.green()) * share),
                            int(first.blue() + (last.blue() - first.blue()) * share)));
            g.drawLine(-1, i, cell.right(), i);
        }
        g.setPen(QColor(15, 145, 224));
        g.drawLine(-1, 0, cell.right(), 0);
    }
    const QString highlight = OutlineList->Cell(row, 5);
    if (ShowHighlights && !highlight.isEmpty() && !selected)
        g.fillRect(cell, QColor::fromRgb(CanvasFieldGlobals::getColor(highlight)));
    if (IconsVisible && column == 0) {
        const std::unique_ptr<Picture> picture = getRowPicture(row, QStringLiteral("Outline"));
        g.drawImage(-20, 0, picture->drawnImage(QRect(0, 0, picture->Width(), picture->Height())));
    }
    return true;
}

bool OutlineWindow::OutlineList_CellTextPaint(QPainter& g, int row, int column)
{
    if (row < 0 || row >= OutlineList->ListCount())
        return false;
    if (row == OutlineList->ListIndex())
        g.setPen(QColor(255, 255, 255));
    const bool systemFont = prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont")) || column == 0;
    QFont font = g.font();
    font.setFamily(FontFamilies::installedFamily(systemFont ? QStringLiteral("System")
                                                            : prefs().GetString(QStringLiteral("DSFont"))));
    g.setFont(font);
    return false;
}

// ---------------------------------------------------------------------------------------------------
// The list panel and the content icons

void OutlineWindow::ListPanel_Change()
{
    const int list = ListPanel->currentIndex();
    auto* console = qobject_cast<KillerToolBar*>(bottomToolbar);
    if (CanvasFieldGlobals::ACOpen && TabsPanel->currentIndex() != outline &&
        TabsPanel->currentIndex() != script)
        CanvasFieldGlobals::ACOff();
    if (Methods::refAvailable && (list == stepList || list == referenceList))
        setListIcon(QLatin1String(list == stepList ? "reflist" : "userlist"));
    if (console) {
        const auto enable = [&](const char* name) {
            if (!console->ButtonEnabled(QLatin1String(name)))
                console->EnableButton(QLatin1String(name), true, false);
        };
        const auto disable = [&](const char* name) {
            console->EnableButton(QLatin1String(name), false, false);
        };
        if (list == stepList) {
            enable("highlight");
            if (Methods::refAvailable)
                enable("list");
            if (!console->ButtonEnabled(QStringLiteral("add"))) {
                enable("add");
                enable("delete");
            }
        } else if (list == referenceList) {
            enable("list");
            disable("highlight");
            if (oneOf(TabsPanel->currentIndex(), {reference, library})) {
                disable("add");
                disable("delete");
            }
        } else if (list == sceneList) {
            disable("highlight");
            disable("list");
        }
    }
    if (TabsPanel->currentIndex() == titlePage && ActiveField != 7)
        TabsPanel->setCurrentIndex(outline);
    const int page = TabsPanel->currentIndex();
    bool handled = true;
    if (!PanelChange && list == storyTaskList && page != storyTasks)
        TabsPanel->setCurrentIndex(storyTasks);
    else if (!PanelChange && list == powerViewList && page != powerView)
        TabsPanel->setCurrentIndex(powerView);
    else if (!PanelChange && oneOf(list, {stepList, referenceList}) && page == powerView)
        TabsPanel->setCurrentIndex(outline);
    else if (!PanelChange && scriptPage().ScriptField->FullContentMode && oneOf(page, {script, cards}) &&
             oneOf(list, {stepList, referenceList}))
        TabsPanel->setCurrentIndex(list == stepList ? outline : reference);
    else if (PanelChange)
        PanelChange = false;
    else
        handled = false;
    if (list == stepList || list == referenceList)
        LastPanel = list;
    if (!handled) {
        mCommandSurface->ZoomMenu->setCurrentText(mCommandSurface->lastZoom);
        if (console)
            console->Update();
    }
    Methods::ShowStatusBar(true);
}

void OutlineWindow::ToggleListbox()
{
    withTrail("OutlineWindow.ToggleListbox", [&] {
        IconsVisible = !IconsVisible;
        setColumnWidth(*OutlineList, 0, QLatin1String(IconsVisible ? "85" : "35"));
        OutlineList->setColumnTextOffset(0, IconsVisible ? 50 : 0);
        if (Methods::refAvailable) {
            setColumnWidth(*ReferenceList, 0, QLatin1String(IconsVisible ? "70" : "35"));
            ReferenceList->setColumnTextOffset(0, IconsVisible ? 35 : 0);
        }
        setColumnWidth(*scriptPage().sceneListPanel().SceneList, 0, QLatin1String(IconsVisible ? "75" : "0"));
        if (auto* console = qobject_cast<KillerToolBar*>(bottomToolbar))
            console->SelectButton(QStringLiteral("content"), IconsVisible, false);
        const bool sceneNumbers =
            scriptPage().ScriptField->sceneNumberLeft || scriptPage().ScriptField->sceneNumberRight;
        setColumnWidth(*scriptPage().sceneListPanel().SceneList, 1, QLatin1String(sceneNumbers ? "25" : "0"));
        setColumnWidth(*scriptPage().sceneListPanel().SceneList, 2, QStringLiteral("*"));
        prefs().PutBoolean(QStringLiteral("contentIcons"), IconsVisible);
        UpdateListbox();
        if (width() - 25 < WindowSplitter1->Position())
            WindowSplitter1->setPosition(width() - 229);
    });
}

void OutlineWindow::UpdateListbox()
{
    withTrail("OutlineWindow.UpdateListbox", [&] {
        OutlineList->InvalidateCell(-1, -1);
        if (Methods::refAvailable)
            ReferenceList->InvalidateCell(-1, -1);
        scriptPage().sceneListPanel().SceneList->InvalidateCell(-1, -1);
    });
}

// ---------------------------------------------------------------------------------------------------
// Row pictures

std::unique_ptr<Picture> OutlineWindow::getRowPicture(int row, const QString& kind)
{
    return withTrail("OutlineWindow.getRowPicture", [&]() -> std::unique_ptr<Picture> {
        std::unique_ptr<Picture> blank = blankPicture();
        const auto inList = [&](const Listbox& list) {
            return IconsVisible && row >= 0 && row < list.ListCount();
        };
        if (kind == QLatin1String("SceneList")) {
            if (!inList(*scriptPage().sceneListPanel().SceneList))
                return blank;
            const int step = scriptPage().sceneListPanel().SceneList->Cell(row, 3).toInt();
            if (scriptPage().sceneListPanel().SceneList->Cell(row, 5).toInt() < 1)
                return blank;
            const QImage& marker = rowIcon(QStringLiteral("stepmarker"));
            auto picture = std::make_unique<Picture>(marker.width() + 12, marker.height());
            Picture copy(marker.width(), marker.height());
            copy.Transparent = true;
            copy.graphics().drawImage(marker, 0, 0);
            Graphics& g = picture->graphics();
            g.Bold = true;
            g.TextFont = Methods::DisplayTextFont;
            g.TextSize = 11;
            if (row == scriptPage().sceneListPanel().SceneList->ListIndex()) {
                g.ForeColor = QColor(131, 81, 193);
                g.FillRect(0, 0, picture->Width(), picture->Height());
                g.ForeColor = QColor(254, 254, 254);
            } else {
                picture->Transparent = true;
                g.ForeColor = Qt::black;
            }
            g.DrawPicture(copy, 12, -1);
            g.DrawString(QStringLiteral("Step: ") + QString::number(step), 5, 12);
            return picture;
        }
        if (kind == QLatin1String("Reference")) {
            if (!inList(*ReferenceList))
                return blank;
            const QString name = contentIconName(!ReferenceList->Cell(row, 3).isEmpty(),
                                                 !ReferenceList->Cell(row, 5).isEmpty(), false);
            return name.isEmpty() ? std::move(blank) : contentPicture(name);
        }
        if (!inList(*OutlineList))
            return blank;
        if (TabsPanel->currentIndex() != characters) {
            const QString name =
                contentIconName(!OutlineList->Cell(row, 3).isEmpty(), !OutlineList->Cell(row, 6).isEmpty(),
                                !OutlineList->Cell(row, 8).isEmpty());
            return name.isEmpty() ? std::move(blank) : contentPicture(name);
        }
        const int character = mCharacterPanel->CharacterList->ListIndex();
        if (character < 0)
            return blank;
        const QString key = mCharacterPanel->CharacterList->Cell(character, 2);
        if (key.isEmpty() || !Methods::charDict.HasKey(key))
            return blank;
        const int count = characterPanel().getSpeechCount(Methods::charDict.Value(key), row);
        const bool listed = OutlineList->Cell(row, 10).contains(key, Qt::CaseInsensitive);
        const int width = rowIcon(QStringLiteral("cicon")).width() + 12;
        if (count < 1)
            return listed ? iconPicture(QStringLiteral("cicon"), width) : std::move(blank);
        const bool current = row == OutlineList->ListIndex();
        auto picture = iconPicture(
            QLatin1String(listed ? (current ? "cdicon2" : "cdicon") : (current ? "sbicon2" : "sbicon")),
            width);
        Graphics& g = picture->graphics();
        g.ForeColor = current ? QColor(Qt::black) : QColor(255, 255, 255);
        g.Bold = true;
        g.TextFont = Methods::DisplayTextFont;
        g.TextSize = 9;
        const QString digits = QString::number(count);
        g.DrawString(digits, int(13 - g.StringWidth(digits) / 2) + 45, 11);
        return picture;
    });
}
