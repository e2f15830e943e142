/*
 * Opens the auto-complete dialog through the main window's own route and gives tests short helpers
 * to work it. SetUp() replaces the blocking modal show and the colour picker, then empties the
 * global lists, so a test fills in lists and preferences after SetUp() and before open(). open()
 * records the dialog that showTab() uses later. The input helpers end in settle(), so results can
 * be read at once.
 */
#pragma once

#include "../mainwindow/ShellFixture.h"

#include "controls/SelectColorBevel.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/autocomplete/ACWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/UpperLayers.h"
#include "platform/Listbox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

// A real auto-complete dialog over a real main window, shown without blocking; the colour picker
// answers with a colour of the test's choice.
class AutoCompleteFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), true);
        prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Arial"));
        // A plain show() returns immediately; a blocking one would keep open() from ever reaching
        // the test's next step.
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        // Reads pickedColour at the time of the call. It is empty until a test sets it.
        SelectColorBevel::setPicker([this](QWidget*, const QColor&) { return pickedColour; });
        using namespace CanvasFieldGlobals;
        // These lists are globals and would otherwise carry rows from one test into the next.
        for (QStringList* list :
             {&ACCharacters, &ACExtensions, &ACIntros, &ACLocations, &ACTimes, &ACTransitions})
            list->clear();
        ACIntroSeparator = QStringLiteral(". ");
        ACTimeSeparator = QStringLiteral(" - ");
    }

    void TearDown() override
    {
        // Some tests end with the dialog open. It is released before the main window beneath it is
        // torn down.
        if (ImplicitInstance<ACWindow>::exists())
            ImplicitInstance<ACWindow>::release();
        // The picker holds a pointer to this fixture and must not outlive it.
        SelectColorBevel::setPicker({});
        ShellFixture::TearDown();
    }

    static PrefContainer& prefs() { return App::instance().prefs(); }

    // Opens the dialog as the Format menu does.
    ACWindow& open()
    {
        window->upperLayers().dialogs().showACWindow();
        dialog = &ACWindow::instance();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        settle();
        return *dialog;
    }

    static void settle()
    {
        // Several rounds, because handling one event can post another, such as a focus change that
        // queues its own follow-up.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void showTab(int tab)
    {
        dialog->ACPanel->setCurrentIndex(tab);
        settle();
    }

    static QStringList rows(const Listbox& list)
    {
        QStringList texts;
        for (int row = 0; row < list.ListCount(); ++row)
            texts << list.Cell(row, 0);
        return texts;
    }

    void clickRow(Listbox& list, int row)
    {
        // The click lands on the middle of the row's visible rectangle, so the row must exist and
        // be scrolled into view.
        const QRect rect = list.visualItemRect(list.topLevelItem(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(), rect.center());
        settle();
    }

    static void type(CanvasField* field, const QString& text)
    {
        QTest::keyClicks(field, text);
        settle();
    }

    static bool gone() { return !ACWindow::isOpen(); }

    // Set by open(); showTab() must not be called before it.
    ACWindow* dialog = nullptr;
    std::optional<QColor> pickedColour;
};
