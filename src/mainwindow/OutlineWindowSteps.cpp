#include "mainwindow/OutlineWindow.h"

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
// The merge dialog

void OutlineWindow::EditMergeSteps_Action()
{
    if (!Methods::Controls)
        return;
    SaveData();
    MergeWindow dialog(*OutlineList, this);
    Methods::showWindow(&dialog, true);
}

// ---------------------------------------------------------------------------------------------------
// The list's events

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
        mStepConsole->setListIcon(QLatin1String(list == stepList ? "reflist" : "userlist"));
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
