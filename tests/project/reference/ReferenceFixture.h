/*
 * Extends the project fixture with an empty reference library and helpers that fill it. A test
 * describes an outline in a sketch, which is composed, encoded and written to the library folder;
 * the save info returned by write is what open needs to show it. Message boxes are answered at
 * once and their texts collected in order, so tests run without a user and can compare them.
 * Globals changed in SetUp are put back in TearDown.
 */
#pragma once

#include "../ProjectFixture.h"

#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "platform/FlagGuard.h"
#include "platform/FolderItem.h"
#include "platform/Listbox.h"
#include "project/ReferenceCodec.h"
#include "project/reference/ReferenceOutlines.h"
#include "undo/UndoableListbox.h"

#include <QFile>
#include <QLabel>

// A main window with a library folder of its own, outlines written through the codec, and the message
// boxes recorded instead of shown.
class ReferenceFixture : public ProjectFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because the library folder is made below its root.
        ProjectFixture::SetUp();
        library = root + QStringLiteral("/Library");
        QDir().mkpath(library);
        Methods::LibraryFolder = FolderItem(library);
        Methods::refAvailable = false;
        // The runner stands in for the modal loop: it notes title and explanation, then presses
        // the first button, so the code that showed the box goes on.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            boxes << box.TitleText->text() + QStringLiteral(" / ") + box.ExplanationText->text();
            box.Button1_Action();
        });
    }

    void TearDown() override
    {
        // The runner holds a pointer to this fixture and must be gone before the fixture is.
        MsgWindow::setModalRunner({});
        Methods::refAvailable = false;
        Methods::LibraryFolder = FolderItem();
        ProjectFixture::TearDown();
    }

    // The parts of an outline that tests vary; the other header fields are fixed in outline(). The
    // defaults describe a consistent outline of three steps.
    struct OutlineSketch
    {
        QString title = QStringLiteral("Heist");
        int steps = 3;
        // A null string takes the number from steps. An empty string that is not null is written
        // as it is, which gives an empty field.
        QString stepCount; // field 7 when not the step count
        QString header = ReferenceCodec::versionHeader;
        QString origin = QStringLiteral("User");
        QString secure = QStringLiteral("0");
        QString created = QStringLiteral("2024-01-01 10:00:00");
    };

    static ReferenceCodec::Outline outline(const OutlineSketch& sketch)
    {
        ReferenceCodec::Outline o;
        // The order is that of the file and fields are found by position alone, so an entry added
        // or moved here shifts the ones behind it.
        o.header = {sketch.header,
                    sketch.title,
                    QStringLiteral("Ann Author"),
                    QStringLiteral("Thriller"),
                    sketch.created,
                    sketch.origin,
                    sketch.stepCount.isNull() ? QString::number(sketch.steps) : sketch.stepCount,
                    QStringLiteral("Arial"),
                    QStringLiteral("14"),
                    QStringLiteral("Courier"),
                    QStringLiteral("12"),
                    QStringLiteral("108"),
                    QStringLiteral("72"),
                    QStringLiteral("36"),
                    QStringLiteral("48"),
                    sketch.secure,
                    QStringLiteral("101010"),
                    QStringLiteral("(MORE)"),
                    QStringLiteral("(cont'd)"),
                    QStringLiteral("(CONTINUED)"),
                    QStringLiteral("CONTINUED:")};
        // Each step has eight cells. Step 2 gets an empty script cell, so three steps cover both a
        // step with script and one without.
        for (int s = 1; s <= sketch.steps; ++s)
            o.steps << QStringList{QStringLiteral("%1.").arg(s),
                                   sketch.title + QStringLiteral(" step %1").arg(s),
                                   QString(),
                                   QStringLiteral("Content %1").arg(s),
                                   QString(),
                                   s == 2 ? QString() : QStringLiteral("SCRIPT %1").arg(s),
                                   QString(),
                                   QStringLiteral("1:2:3:4:5:6:7:8:9:10:11:12:13")};
        o.structure = QStringLiteral("structure of ") + sketch.title;
        return o;
    }

    // Writes the bytes as given, so a test can also place damaged content in the library. An
    // existing file of that name is replaced.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = library + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return FolderItem(path).SaveInfo();
    }

    QString write(const QString& name, const OutlineSketch& sketch)
    {
        return write(name, ReferenceCodec::encode(ReferenceCodec::compose(outline(sketch)),
                                                  ReferenceCodec::password()));
    }

    // The user's outline with this many steps, the given one selected (0-based).
    void userSteps(int count, int selected)
    {
        UndoableListbox& list = *window->OutlineList;
        list.DeleteAllRows();
        for (int s = 1; s <= count; ++s) {
            // Makes one empty cell per column, so the row is complete before its number is set.
            QStringList cells(list.ColumnCount());
            cells[0] = QStringLiteral("%1.").arg(s);
            list.AddRow(cells);
        }
        // The step count is kept apart from the list and has to be set along with the rows.
        Methods::Steps = count;
        // Marks the selection as made by code while the index changes; the guard ends with this
        // method.
        const FlagGuard byCode(Methods::IndexChange, true);
        list.setListIndex(selected);
    }

    void open(const QString& mode, const QString& saveInfo)
    {
        ReferenceOutlines::OpenReference(*window, mode, saveInfo);
    }

    QString title() const { return window->referencePanel().RefTitleField->Text(); }
    QString content() const { return window->referencePanel().RefSceneField->Text(); }

    QString library;
    // One entry per box, as "title / explanation", oldest first. A test that expects one message
    // after several actions clears the list in between.
    QStringList boxes;
};
