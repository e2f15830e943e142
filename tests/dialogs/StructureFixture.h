/*
 * Puts the structure editor under test control over a live main window. SetUp swaps the blocking
 * or chance-driven parts for hooks and fills the window's structure listbox; openEditor then opens
 * the editor, with editPV telling whether it works on that listbox. Tests drive the popup menus
 * through choose, and read results back as list columns, canvas pixels and recorded messages. The
 * hooks and Methods flags are static and outlive a test, so TearDown puts them back.
 */
#pragma once

#include "../mainwindow/ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MsgWindow.h"
#include "controls/SelectColorBevel.h"
#include "controls/picCanvas.h"
#include "dialogs/structure/MethodsStructure.h"
#include "dialogs/structure/PVWindow.h"
#include "dialogs/structure/PopupMenuButton.h"
#include "dialogs/structure/StructureEditor.h"
#include "dialogs/structure/StructureList.h"
#include "dialogs/structure/UpDownArrows.h"
#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/MethodsPowerView.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

// A real main window whose structure list holds the built-in structure, and the structure editor opened
// on it with nothing modal: the editor's modal show returns at once, messages are recorded, colours come
// from a fixed sequence.
class StructureFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Methods::setModalShow([](QWidget&) {});
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            messages << box.TitleText->text() + QLatin1Char('|') + box.ExplanationText->text();
        });
        // Values are taken from the front, and an empty queue gives 0: with {10, 20} queued, the
        // calls return 10, 20, 0, 0.
        PVWindow::setRandomComponent(
            [this] { return randomValues.isEmpty() ? 0 : randomValues.takeFirst(); });
        Methods::PVUserView = true;
        Methods::editPV = false;
        fillStore(Methods::defaultStructure());
    }

    void TearDown() override
    {
        // The editor goes first, while the hooks and the main window it may use still stand. The
        // message and colour hooks capture this fixture, so they must be cleared before it is
        // destroyed.
        if (PVWindow::exists())
            ImplicitInstance<PVWindow>::release();
        MsgWindow::setModalRunner({});
        PVWindow::setRandomComponent({});
        PVWindow::setTemplateChooser({});
        SelectColorBevel::setPicker({});
        Methods::setTemplateSaveChooser({});
        Methods::PVUserView = true;
        Methods::editPV = false;
        ShellFixture::TearDown();
    }

    UndoableListbox& store() { return *window->PVListbox; }

    // The sections as the main window keeps them, each point row after its section when withPoints.
    void fillStore(const QList<Methods::StructureSection>& sections, bool withPoints = false)
    {
        store().DeleteAllRows();
        int position = 0;
        for (const Methods::StructureSection& section : sections) {
            // A section's points travel in one cell: five tab-separated fields per point, each
            // record closed by pointEnd. A section without points leaves the cell empty.
            QString pointsText;
            for (const Methods::StructurePoint& point : section.points)
                pointsText += point.name + '\t' + point.colour + '\t' + QString::number(point.offset) + '\t' +
                              QString::number(point.length) + '\t' + point.description + Methods::pointEnd;
            // The last cell numbers sections, not rows. With point rows, a first section of two
            // points fills rows 0 to 2, and the next section, at row 3, gets number 1.
            store().AddRow(QStringList{section.name, QString(), QString::number(section.length),
                                       section.description, section.colour, pointsText, QString(),
                                       QString::number(position++)});
            if (!withPoints)
                continue;
            for (const Methods::StructurePoint& point : section.points)
                store().AddRow(QStringList{point.name, QString(), QString::number(point.length),
                                           point.description, point.colour, QString(),
                                           QString::number(point.offset), QString()});
        }
        Methods::updatePV(store());
    }

    PVWindow& openEditor(bool onStore = true)
    {
        Methods::editPV = onStore;
        return PVWindow::instance();
    }

    static QStringList rows(const Listbox& list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list.ListCount(); ++row)
            cells << list.Cell(row, column);
        return cells;
    }

    static QStringList menuTexts(PopupMenuButton& button)
    {
        // The menu's actions are read after the press. Separators stay in the result as "-", so an
        // index here is also the action's position in the menu, which choose relies on.
        button.press();
        QStringList texts;
        for (QAction* action : button.menu().actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        button.menu().hide();
        return texts;
    }

    static void choose(PopupMenuButton& button, const QString& text)
    {
        const QStringList texts = menuTexts(button);
        // A failed assertion leaves this helper but not the calling test. When a text occurs
        // twice, the first one is chosen.
        ASSERT_TRUE(texts.contains(text)) << text.toStdString();
        button.choose(static_cast<int>(texts.indexOf(text)));
    }

    static QRgb pixel(picCanvas* canvas, int x, int y)
    {
        // The mask drops the alpha byte, so results compare with plain 0xRRGGBB values.
        return canvas->myPic->image().pixel(x, y) & 0xFFFFFF;
    }

    QStringList messages;
    QList<int> randomValues;
};
