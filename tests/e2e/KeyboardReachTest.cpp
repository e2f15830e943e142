#include "SampleProjectSession.h"
#include "ShownWindow.h"
#include "WriterSession.h"

#include "app/MsgWindow.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "controls/radioItem.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/import/ImportFileChooser.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/OutputWizard.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Listbox.h"
#include "platform/Mnemonics.h"
#include "prefs/PrefsWindow.h"
#include "text/SpellingModule.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// Every control of a dialog is reached from the keyboard: Tab walks them all and comes back to the first,
// Ctrl+Tab and Ctrl+Shift+Tab turn the tab pages, each button answers to an access key of its own, and
// Escape closes the dialog.

namespace {

// The control a person lands on: a radio group is one stop, the text of an editable box is the box.
QWidget* stopOf(QWidget* widget, QWidget& window)
{
    for (QWidget* up = widget; up && up != &window; up = up->parentWidget()) {
        if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up))
            widget = up;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && radio->autoExclusive())
        return radio->parentWidget();
    return widget;
}

QString nameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    const QString name = widget->objectName();
    return QLatin1String(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// The stops a person can reach in the window as it shows now.
QList<QWidget*> reachableStops(QWidget& window)
{
    QList<QWidget*> stops;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool takesTab = (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (control->window() != &window || !takesTab || !control->isVisible() || !control->isEnabled() ||
            control->focusProxy())
            continue;
        QWidget* stop = stopOf(control, window);
        if (!stops.contains(stop))
            stops << stop;
    }
    return stops;
}

struct TabWalk
{
    QList<QWidget*> visited;
    QString fault;
};

// Tab from the first control until the keyboard is back on it.
TabWalk walkWithTab(QWidget& window, QWidget& first)
{
    TabWalk walk;
    first.setFocus(Qt::TabFocusReason);
    QWidget* start = stopOf(QApplication::focusWidget(), window);
    const int bound = 3 * static_cast<int>(reachableStops(window).size()) + 3;
    QWidget* last = start;
    for (int press = 0; press < bound; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = stopOf(QApplication::focusWidget(), window);
        if (now == start)
            return walk;
        if (now == last) {
            walk.fault = QStringLiteral("Tab stays in ") + nameOf(now);
            return walk;
        }
        if (!now || now->window() != &window) {
            walk.fault = QStringLiteral("Tab left the window for ") + nameOf(now);
            return walk;
        }
        walk.visited << now;
        last = now;
    }
    walk.fault = QStringLiteral("Tab never came back to ") + nameOf(start);
    return walk;
}

// The captions a person reaches with Alt and a letter: each shown button (push, check or radio), titled
// group, tab and field's label of the window, named for the failure.
QList<std::pair<QString, QString>> keyedCaptions(const QWidget& window)
{
    QList<std::pair<QString, QString>> captions;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisible())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            captions.append({nameOf(button), button->text()});
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            captions.append({nameOf(group), group->title()});
        else if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
            captions.append({nameOf(label), label->text()});
        else if (const auto* tabs = qobject_cast<const QTabBar*>(control))
            for (int tab = 0; tab < tabs->count(); ++tab)
                captions.append({QStringLiteral("tab \"%1\"").arg(tabs->tabText(tab)), tabs->tabText(tab)});
    }
    captions.removeIf([](const auto& caption) { return caption.second.isEmpty(); });
    return captions;
}

// A push button with a letter in its caption and no access key, or a key that two captions shown together
// answer to: Alt and that letter then only moves the focus between them.
QStringList accessKeyFaults(const QWidget& window)
{
    QStringList faults;
    QString taken;
    for (const auto& [name, caption] : keyedCaptions(window)) {
        const QChar key = Mnemonics::accessKey(caption);
        const bool hasALetter =
            std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
        if (key.isNull() && hasALetter && name.startsWith(QLatin1String("QPushButton")))
            faults << QStringLiteral("no access key on ") + name;
        if (!key.isNull() && taken.contains(key))
            faults << QStringLiteral("access key of %1 (\"%2\") taken twice").arg(name, caption);
        taken += key;
    }
    return faults;
}

// Each push button, and each check box, radio button, titled group, tab and label that has a key, is
// reached with Alt and a letter nothing else shown with it answers to. (A window whose captions outnumber
// the letters leaves a few of the others without one.) A caption the program sets anew is given its key
// once it is painted, so the check waits for the keys to settle.
void expectAccessKeysOfTheirOwn(const QWidget& window, const QString& what)
{
    if (QTest::qWaitFor([&window] { return accessKeyFaults(window).isEmpty(); }))
        return;
    for (const QString& fault : accessKeyFaults(window))
        ADD_FAILURE() << what.toStdString() << ": " << fault.toStdString();
}

// Alt and the button's access key, as a person presses them in the window, which has the keyboard, once
// it shows its keys.
void pressAccessKey(QWidget& window, const QAbstractButton& button)
{
    expectAccessKeysOfTheirOwn(window, window.windowTitle());
    const QChar key = Mnemonics::accessKey(button.text());
    ASSERT_FALSE(key.isNull()) << "no access key on " << button.text().toStdString();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&window] {
        return QApplication::focusWidget() && QApplication::focusWidget()->window() == &window;
    })) << "the window never had the keyboard";
    QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
}

void expectEveryStopReached(QWidget& window, const QString& where)
{
    expectAccessKeysOfTheirOwn(window, where);
    const QList<QWidget*> stops = reachableStops(window);
    ASSERT_FALSE(stops.isEmpty()) << where.toStdString() << ": nothing takes the keyboard";
    QWidget* first = window.focusWidget() ? window.focusWidget() : stops.first();
    const TabWalk walk = walkWithTab(window, *first);
    QStringList path;
    for (const QWidget* stop : walk.visited)
        path << nameOf(stop);
    EXPECT_TRUE(walk.fault.isEmpty()) << where.toStdString() << ": " << walk.fault.toStdString() << " after "
                                      << path.join(QStringLiteral(", ")).toStdString();
    for (QWidget* stop : stops)
        EXPECT_TRUE(walk.visited.contains(stop) || stop == stopOf(first, window))
            << where.toStdString() << ": Tab never reaches " << nameOf(stop).toStdString() << " (walked "
            << path.join(QStringLiteral(", ")).toStdString() << ")";
}

// Ctrl+Tab turns to each page after the shown one and Ctrl+Shift+Tab back, and each page is walked.
void walkEveryPage(QWidget& window, QTabWidget& tabs, const QString& where)
{
    for (int page = 0; page < tabs.count(); ++page) {
        if (page > 0) {
            const int before = tabs.currentIndex();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            ASSERT_EQ(tabs.currentIndex(), (before + 1) % tabs.count())
                << where.toStdString() << ": Ctrl+Tab";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                            Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_EQ(tabs.currentIndex(), before) << where.toStdString() << ": Ctrl+Shift+Tab";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        }
        expectEveryStopReached(
            window, where + QStringLiteral(", page \"%1\"").arg(tabs.tabText(tabs.currentIndex())));
    }
}

void walkTheWindow(QWidget& window, const QString& what)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }))
        << what.toStdString() << " never had the keyboard";
    const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
    if (tabs.isEmpty())
        expectEveryStopReached(window, what);
    else
        walkEveryPage(window, *tabs.first(), what);
    const QPointer<QWidget> open(&window);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&open] { return !open || !open->isVisible(); }))
        << what.toStdString() << ": Escape leaves it open";
    if (open && open->isVisible())
        open->close();
}

// The button marked default, or else OK, which a window that marks none presses on Return itself.
QPushButton* defaultButtonOf(QWidget& window)
{
    QPushButton* ok = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() != &window || !button->isVisible())
            continue;
        if (button->isDefault())
            return button;
        if (button->text() == QLatin1String("&OK"))
            ok = button;
    }
    return ok;
}

// A text field may take Return itself (to the next field, to its partner), and Return on a button other
// than the default presses that one; on the button marked default it presses the default.
bool leavesReturnToTheWindow(const QWidget* control)
{
    const auto* button = qobject_cast<const QPushButton*>(control);
    return control && !qobject_cast<const CanvasField*>(control) && (!button || button->isDefault());
}

// The control the dialog opens with, or when that is a text field, the first control after it in Tab order
// that leaves Return to the window.
QWidget* controlLeavingReturn(QWidget& window)
{
    if (!qobject_cast<const CanvasField*>(QApplication::focusWidget()))
        return QApplication::focusWidget();
    const int bound = static_cast<int>(reachableStops(window).size()) + 1;
    for (int press = 0; press < bound && !leavesReturnToTheWindow(QApplication::focusWidget()); ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* control = QApplication::focusWidget();
    return leavesReturnToTheWindow(control) ? control : nullptr;
}

// The import's open-file dialog, answered as Cancel answers it.
class CancelledImportFile : public ImportFileChooser
{
public:
    explicit CancelledImportFile(bool& asked) : mAsked(asked) {}
    FolderItem chooseImportFile(QWidget*, const FolderItem&, const QString&) override
    {
        mAsked = true;
        return {};
    }

private:
    bool& mAsked;
};

// Return pressed on a control that has no use of its own for it presses the default button. A default
// button that asks for a file does so once its click has returned to the event loop, and the chooser is
// answered before the window closes.
void expectReturnPressesTheDefault(QWidget& window, const QString& what, bool asksForAFile)
{
    QPushButton* defaultButton = defaultButtonOf(window);
    window.activateWindow();
    QWidget* control = QTest::qWaitFor([&window] { return window.isActiveWindow(); })
                           ? controlLeavingReturn(window)
                           : nullptr;
    if (!defaultButton || !control) {
        ADD_FAILURE() << what.toStdString() << ": no default button, or every control takes Return itself";
        window.close();
        return;
    }
    const QSignalSpy pressed(defaultButton, &QPushButton::clicked);
    const QPointer<QWidget> open(&window);
    bool asked = false;
    if (asksForAFile)
        ImportFileChooser::setCurrent(std::make_unique<CancelledImportFile>(asked));
    QTest::keyClick(control, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1) << what.toStdString() << ": Return never pressed "
                                  << nameOf(defaultButton).toStdString();
    if (asksForAFile) {
        EXPECT_TRUE(QTest::qWaitFor([&asked] { return asked; }))
            << what.toStdString() << ": no file asked for";
        ImportFileChooser::setCurrent(nullptr);
    }
    if (open && open->isVisible())
        open->close();
}

// Return on Cancel, reached by Tab, presses Cancel and not the default button: the writer's edits go.
void expectReturnPressesTheFocusedButton(QWidget& window, const QString& what)
{
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    const auto cancel = std::find_if(buttons.begin(), buttons.end(), [&window](const QPushButton* button) {
        return button->window() == &window && button->isVisible() &&
               Mnemonics::shownText(button->text()) == QLatin1String("Cancel");
    });
    QPushButton* defaultButton = defaultButtonOf(window);
    const QPointer<QWidget> open(&window);
    window.activateWindow();
    if (cancel != buttons.end() && defaultButton && defaultButton != *cancel &&
        QTest::qWaitFor([&window] { return window.isActiveWindow(); })) {
        const int bound = static_cast<int>(reachableStops(window).size()) + 1;
        for (int press = 0; press < bound && QApplication::focusWidget() != *cancel; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), *cancel) << what.toStdString() << ": Tab never reaches Cancel";
        const QSignalSpy cancelled(*cancel, &QPushButton::clicked);
        const QSignalSpy defaulted(defaultButton, &QPushButton::clicked);
        QTest::keyClick(*cancel, Qt::Key_Return);
        EXPECT_EQ(cancelled.count(), 1) << what.toStdString() << ": Return on Cancel never pressed it";
        EXPECT_EQ(defaulted.count(), 0) << what.toStdString() << ": Return on Cancel pressed the default";
    }
    if (open && open->isVisible())
        open->close();
}

struct Dialog
{
    const char* what;
    const char* item;
    int page;
    // Whether the default button asks for a file (Import's opens a chooser).
    bool asksForAFile;
};

const Dialog dialogs[] = {
    {"Page Setup", "FilePageSetup", OutlinePages::script, false},
    {"Preferences", "OptionsPreferences", OutlinePages::outline, false},
    {"the export wizard", "FileExport", OutlinePages::outline, false},
    {"the print wizard", "FilePrint", OutlinePages::outline, false},
    {"Import", "FileImport", OutlinePages::outline, true},
    {"Elements", "FormatElements", OutlinePages::script, false},
    {"Customer Support", "HelpSupport", OutlinePages::outline, false},
    {"Auto-Complete", "FormatAutoComplete", OutlinePages::script, false},
    {"Headers & Footers", "FormatHeadersFooters", OutlinePages::script, false},
    {"Mores & Continueds", "FormatMoresContinueds", OutlinePages::script, false},
    {"Project Info", "OptionsProjectInfo", OutlinePages::outline, false},
    {"the character profile wizard", "ToolsCharacterProfileWizard", OutlinePages::characters, false},
};

// Opens each dialog of the table from its menu item and hands the window to a check.
class DialogSession : public WriterSession
{
protected:
    void everyDialog(const std::function<void(QWidget&, const Dialog&)>& check)
    {
        for (const Dialog& d : dialogs) {
            SCOPED_TRACE(d.what);
            showPage(d.page);
            settle();
            answerModal(
                QLatin1String(d.what),
                [](QWidget& modal) { return qobject_cast<MsgWindow*>(&modal) == nullptr; },
                [&d, check](QWidget& modal) { check(modal, d); });
            if (!choose(QLatin1String(d.item)))
                continue;
            EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); })) << d.what << " never opened";
            settle();
        }
    }
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isChangedElsewhereQuestion(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box && box->windowTitle() == QLatin1String("File Changed");
}

const QAbstractButton& buttonShowing(const QMessageBox& box, const QString& shown)
{
    const QList<QAbstractButton*> buttons = box.buttons();
    const auto button = std::find_if(buttons.begin(), buttons.end(), [&shown](const QAbstractButton* b) {
        return Mnemonics::shownText(b->text()) == shown;
    });
    EXPECT_NE(button, buttons.end()) << "no button " << shown.toStdString();
    return button == buttons.end() ? *box.defaultButton() : **button;
}

} // namespace

WRITER_SCENARIO_OF(DialogSession, KeyboardReach, tabReachesEveryControlOfEveryDialog)
{
    everyDialog([](QWidget& modal, const Dialog& d) { walkTheWindow(modal, QLatin1String(d.what)); });
}

WRITER_SCENARIO_OF(DialogSession, KeyboardReach, returnPressesTheDefaultButtonOfEveryDialog)
{
    everyDialog([](QWidget& modal, const Dialog& d) {
        expectReturnPressesTheDefault(modal, QLatin1String(d.what), d.asksForAFile);
    });
}

WRITER_SCENARIO_OF(DialogSession, KeyboardReach, returnPressesTheFocusedButtonOfEveryDialog)
{
    everyDialog([](QWidget& modal, const Dialog& d) {
        expectReturnPressesTheFocusedButton(modal, QLatin1String(d.what));
    });
}

namespace {

// With the keyboard on each control a tab shows, Ctrl+Tab shows the next tab and Ctrl+Shift+Tab the one
// before, on every tab of the window.
void expectCtrlTabTurnsTheTabsFromEveryControl(QWidget& window, const QString& what)
{
    auto* pages = window.findChild<QTabWidget*>();
    if (!pages)
        return;
    const int count = pages->count();
    const struct
    {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    } turns[] = {{"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
                 {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1}};
    // The tab a step away that can be shown.
    const auto next = [pages, count](int page, int step) {
        do
            page = (page + step + count) % count;
        while (!pages->isTabEnabled(page));
        return page;
    };
    for (int page = 0; page < count; ++page) {
        if (!pages->isTabEnabled(page))
            continue;
        pages->setCurrentIndex(page);
        for (QWidget* stop : reachableStops(window)) {
            for (const auto& turn : turns) {
                pages->setCurrentIndex(page);
                // A floating window counts as active while shown; the keys' shortcuts go by the window the
                // desktop activated.
                window.activateWindow();
                ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }))
                    << what.toStdString() << " never had the keyboard";
                stop->setFocus(Qt::TabFocusReason);
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : stop, turn.key,
                                turn.modifiers);
                EXPECT_EQ(pages->currentIndex(), next(page, turn.step))
                    << what.toStdString() << ", tab \"" << pages->tabText(page).toStdString()
                    << "\": " << turn.keys << " from " << nameOf(stop).toStdString();
            }
        }
    }
}

} // namespace

// Every window with tabs turns them with Ctrl+Tab and Ctrl+Shift+Tab wherever the keyboard is: the dialogs
// of the table that have tabs, Find & Replace and Spelling.
WRITER_SCENARIO_OF(DialogSession, KeyboardReach, ctrlTabTurnsTheTabsOfEveryWindowFromEveryControl)
{
    everyDialog([](QWidget& modal, const Dialog& d) {
        expectCtrlTabTurnsTheTabsFromEveryControl(modal, QLatin1String(d.what));
        modal.close();
    });
    showPage(OutlinePages::script);
    const struct
    {
        const char* what;
        const char* item;
        std::function<QWidget*()> shown;
    } floating[] = {{"Find & Replace", "EditFind", [] { return shownWindow<FindWindow>(); }},
                    {"Spelling", "ToolsSpelling", [] { return shownWindow<SpellCheckWindow>(); }}};
    for (const auto& f : floating) {
        ASSERT_TRUE(choose(QLatin1String(f.item)));
        ASSERT_TRUE(waitUntil([&f] { return f.shown() != nullptr; })) << f.what << " never opened";
        expectCtrlTabTurnsTheTabsFromEveryControl(*f.shown(), QLatin1String(f.what));
        f.shown()->close();
        settle();
    }
}

WRITER_SCENARIO(KeyboardReach, tabReachesEveryControlOfFindAndReplace)
{
    showPage(OutlinePages::outline);
    ASSERT_TRUE(choose(QStringLiteral("EditFind")));
    QWidget* find = QApplication::activeWindow();
    ASSERT_TRUE(waitUntil([&find] {
        find = QApplication::activeWindow();
        return find && find != &OutlineWindow::instance();
    }));
    walkTheWindow(*find, QStringLiteral("Find & Replace"));
}

namespace {

// Opens the export wizard and then the print wizard from their menu items, hands each to a walk and closes
// it after.
class OutputWizardSession : public WriterSession
{
protected:
    void inEveryOutputWizard(const std::function<void(OutputWizard&)>& walk)
    {
        showPage(OutlinePages::outline);
        for (const char* item : {"FileExport", "FilePrint"}) {
            SCOPED_TRACE(item);
            answerModal(
                QLatin1String(item),
                [](QWidget& modal) { return qobject_cast<OutputWizard*>(&modal) != nullptr; },
                [&walk](QWidget& modal) {
                    walk(static_cast<OutputWizard&>(modal));
                    modal.close();
                });
            ASSERT_TRUE(choose(QLatin1String(item)));
            EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); }));
            settle();
        }
    }
};

} // namespace

// The output wizards' steps, turned with Alt and Next's key: what each step shows keeps keys of its own,
// and the step lists' "Check All", captioned as its step comes, gets one.
WRITER_SCENARIO_OF(OutputWizardSession, KeyboardReach, accessKeysStayTheirOwnThroughTheOutputWizardsSteps)
{
    inEveryOutputWizard([](OutputWizard& wizard) {
        wizard.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&wizard] { return wizard.isActiveWindow(); }));
        for (;;) {
            const QString step = wizard.indexArray.value(wizard.index);
            expectAccessKeysOfTheirOwn(wizard, step);
            if (wizard.checkAllCheckbox->isVisible()) {
                EXPECT_TRUE(QTest::qWaitFor([&wizard] {
                    return !Mnemonics::accessKey(wizard.checkAllCheckbox->text()).isNull();
                })) << step.toStdString()
                    << ": no access key on \"Check All\"";
            }
            const int before = wizard.index;
            if (before + 1 >= wizard.indexArray.size())
                break;
            pressAccessKey(wizard, *wizard.NextButton);
            ASSERT_TRUE(QTest::qWaitFor([&wizard, before] { return wizard.index == before + 1; }))
                << step.toStdString() << ": Alt and Next's key never turned the step";
        }
    });
}

// Spelling as it runs: once Start has found a word its button reads Close, and the window's keys stay its
// own, its tabs' with them; Alt and Ignore All's key then presses Ignore All.
WRITER_SCENARIO_OF(SampleProjectSession, KeyboardReach, spellingKeepsKeysOfItsOwnOnceItRuns)
{
    openSample(OutlinePages::script);
    clickToEnd(*window().scriptPage().ScriptField);
    type(QStringLiteral(" Zqxwv"));
    SpellCheckWindow& spelling = openSpelling();
    activate(spelling);
    expectAccessKeysOfTheirOwn(spelling, QStringLiteral("Spelling"));
    pressAccessKey(spelling, *spelling.StartButton);
    ASSERT_TRUE(waitUntil([&spelling] { return spelling.IgnoreAllButton->isEnabled(); }))
        << "Alt and Start's key found no word";
    EXPECT_EQ(Mnemonics::shownText(spelling.StartButton->text()), QStringLiteral("Close"));
    expectAccessKeysOfTheirOwn(spelling, QStringLiteral("Spelling, under way"));

    const QString word = spelling.misspelledStatic->text();
    answerEveryModal([](QWidget& modal) { modal.close(); });
    pressAccessKey(spelling, *spelling.IgnoreAllButton);
    EXPECT_TRUE(waitUntil([&word] { return SpellingModule::ignoredList.contains(word); }))
        << "Alt and Ignore All's key never ignored " << word.toStdString();
    settle();
    answerEveryModal({});
    if (SpellCheckWindow::isOpen())
        SpellCheckWindow::instance().close();
}

// A save over a file another program changed asks first. Its keys are its own, Save Anyway's apart from
// Save As's, and each presses its button: Save As's asks for a new file (cancelled here, so nothing is
// written), Save Anyway's replaces the other program's words.
WRITER_SCENARIO(KeyboardReach, theQuestionOfAFileChangedElsewhereAnswersToItsKeys)
{
    OutlineWindow& w = window();
    const QString draft = documents() + QStringLiteral("/Draft.slp");
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral("Mine"));
    saveAs(draft);
    const QByteArray theirs("another program's words");
    const struct
    {
        const char* button;
        bool replaces;
    } cases[] = {{"Save As...", false}, {"Save Anyway", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QFile other(draft);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write(theirs) == theirs.size());
        other.close();
        type(QStringLiteral("!"));
        answerModal(QStringLiteral("the changed-file question"), isChangedElsewhereQuestion,
                    [&c](QWidget& modal) {
                        expectAccessKeysOfTheirOwn(modal, QStringLiteral("File Changed"));
                        pressAccessKey(
                            modal, buttonShowing(static_cast<QMessageBox&>(modal), QLatin1String(c.button)));
                        if (!QTest::qWaitFor([&modal] { return !modal.isVisible(); })) {
                            ADD_FAILURE() << "the key pressed no button";
                            modal.close();
                        }
                    });
        if (!c.replaces)
            choosers().saveAnswers.push_back(FolderItem());
        press(Qt::Key_S, Qt::ControlModifier);
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_TRUE(choosers().saveAnswers.empty()) << "no new file was asked for";
        EXPECT_EQ(bytesOf(draft) != theirs, c.replaces);
    }
}

namespace {

// Tab from where the keyboard is until it is on the control; false when Tab never gets there.
bool tabTo(QWidget& window, QWidget& control)
{
    const int bound = static_cast<int>(reachableStops(window).size()) + 1;
    for (int press = 0; press < bound && QApplication::focusWidget() != &control; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == &control;
}

// Whether the pane's keyboard is on the section's header (item -1) or on its option.
bool keyboardOn(const PreferencePane& pane, std::size_t section, int item)
{
    const PreferencePaneSection& on = *pane.Sections[section];
    const auto focused =
        std::find_if(on.Items.begin(), on.Items.end(), [](const auto& option) { return option->HasFocus; });
    return on.HasFocus &&
           (item < 0 ? focused == on.Items.end() || !on.Visible : focused - on.Items.begin() == item);
}

// The arrow pressed until the pane's keyboard is on the stop, as a person walks it.
bool arrowTo(PreferencePane& pane, std::size_t section, int item, Qt::Key arrow = Qt::Key_Down)
{
    for (int press = 0; press < 200 && !keyboardOn(pane, section, item); ++press)
        QTest::keyClick(&pane, arrow);
    return keyboardOn(pane, section, item);
}

// Every option of every section the pane offers, chosen by Down and Space: a radio option comes on, a
// check option turns over. Space on a closed header opens it.
void chooseEveryOptionByKeys(PreferencePane& pane, const QString& where)
{
    const auto first = std::find_if(pane.Sections.begin(), pane.Sections.end(),
                                    [](const auto& section) { return section->enabled; });
    ASSERT_NE(first, pane.Sections.end()) << where.toStdString() << ": no section to choose from";
    const auto top = static_cast<std::size_t>(first - pane.Sections.begin());
    ASSERT_TRUE(arrowTo(pane, top, -1, Qt::Key_Up)) << where.toStdString() << ": Up never reaches the top";
    for (std::size_t s = 0; s < pane.Sections.size(); ++s) {
        if (!pane.Sections[s]->enabled)
            continue;
        const QString section = where + QStringLiteral(", ") + pane.Sections[s]->Name;
        ASSERT_TRUE(arrowTo(pane, s, -1)) << section.toStdString() << ": Down never reaches the header";
        if (!pane.Sections[s]->Visible)
            QTest::keyClick(&pane, Qt::Key_Space);
        ASSERT_TRUE(pane.Sections[s]->Visible) << section.toStdString() << ": Space never opens it";
        for (int i = 0; i < pane.Sections[s]->Count(); ++i) {
            const QString option = section + QStringLiteral(", ") + pane.Sections[s]->Items[i]->Name;
            ASSERT_TRUE(arrowTo(pane, s, i)) << option.toStdString() << ": Down never reaches it";
            const bool radio = dynamic_cast<const radioItem*>(pane.Sections[s]->Items[i].get()) != nullptr;
            const bool before = pane.Sections[s]->Items[i]->isOn();
            QTest::keyClick(&pane, Qt::Key_Space);
            ASSERT_LT(s, pane.Sections.size());
            EXPECT_EQ(pane.Sections[s]->Items[i]->isOn(), radio || !before)
                << option.toStdString() << ": Space never chose it";
        }
    }
}

// Up to the format's option, already walked past, and Space.
void chooseFormatByKeys(PreferencePane& pane, const QString& format)
{
    const auto& options = pane.Sections.front()->Items;
    const auto at = std::find_if(options.begin(), options.end(),
                                 [&format](const auto& option) { return option->Name == format; });
    ASSERT_NE(at, options.end()) << "no format " << format.toStdString();
    const int index = static_cast<int>(at - options.begin());
    ASSERT_TRUE(arrowTo(pane, 0, index, Qt::Key_Up));
    QTest::keyClick(&pane, Qt::Key_Space);
    EXPECT_TRUE(pane.Sections.front()->Items[index]->isOn()) << format.toStdString() << " never chosen";
}

// The wizard's step turned by Alt and the button's key until it stands at the step.
void turnTo(OutputWizard& wizard, int step)
{
    for (int press = 0; press < 5 && wizard.index != step; ++press) {
        QPushButton& button = wizard.index < step ? *wizard.NextButton : *wizard.BackButton;
        const int before = wizard.index;
        pressAccessKey(wizard, button);
        ASSERT_TRUE(QTest::qWaitFor([&wizard, before] { return wizard.index != before; }))
            << "Alt and " << button.text().toStdString() << "'s key never turned the step";
    }
    ASSERT_EQ(wizard.index, step);
}

} // namespace

// A kind chosen with Alt and its radio button's key, the export wizard's every file format and then, on
// the last step, every option are chosen with Tab, the arrows and Space; the print wizard's options too.
WRITER_SCENARIO_OF(OutputWizardSession, KeyboardReach, everyKindFormatAndOptionOfTheOutputWizardsByKeys)
{
    inEveryOutputWizard([](OutputWizard& wizard) {
        for (QRadioButton* kind :
             {wizard.OutlineRadioButton, wizard.ScriptRadioButton, wizard.NotesRadioButton}) {
            const QString where = Mnemonics::shownText(kind->text());
            turnTo(wizard, 0);
            pressAccessKey(wizard, *kind);
            ASSERT_TRUE(QTest::qWaitFor([kind] { return kind->isChecked(); }))
                << where.toStdString() << ": Alt and its key never chose the kind";
            if (auto* exportWizard = qobject_cast<ExportWindow*>(&wizard)) {
                ASSERT_TRUE(tabTo(wizard, *exportWizard->formatCanvas))
                    << where.toStdString() << ": Tab never reaches File Format";
                chooseEveryOptionByKeys(*exportWizard->formatCanvas, where);
                chooseFormatByKeys(*exportWizard->formatCanvas, QStringLiteral("pdf"));
            }
            turnTo(wizard, static_cast<int>(wizard.indexArray.size()) - 1);
            ASSERT_TRUE(tabTo(wizard, *wizard.optionsCanvas))
                << where.toStdString() << ": Tab never reaches the options";
            chooseEveryOptionByKeys(*wizard.optionsCanvas, where);
        }
    });
}

// Ctrl+Tab and Ctrl+Shift+Tab turn Find & Replace's tabs with the keyboard on the "Search in" box too.
WRITER_SCENARIO(KeyboardReach, ctrlTabTurnsFindsTabsFromTheSearchInBox)
{
    showPage(OutlinePages::outline);
    ASSERT_TRUE(choose(QStringLiteral("EditFind")));
    ASSERT_TRUE(waitUntil([] { return shownWindow<FindWindow>() != nullptr; }));
    auto& find = static_cast<FindWindow&>(*shownWindow<FindWindow>());
    activate(find);
    ASSERT_TRUE(tabTo(find, *find.FieldMenu)) << "Tab never reaches the \"Search in\" box";
    const int shown = find.FindPanel->currentIndex();
    QTest::keyClick(find.FieldMenu, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(find.FindPanel->currentIndex(), (shown + 1) % find.FindPanel->count()) << "Ctrl+Tab";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(find.FindPanel->currentIndex(), shown) << "Ctrl+Shift+Tab";
    find.close();
}

namespace {

// Down through Preferences' page list, and a Tab walk of File Locations on the way.
void walkPreferencesByKeys(PrefsWindow& prefs)
{
    prefs.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&prefs] { return prefs.isActiveWindow(); }));
    ASSERT_TRUE(tabTo(prefs, *prefs.PrefsListbox)) << "Tab never reaches the page list";
    for (int page = 1; page < prefs.PrefsPanel->count(); ++page) {
        QTest::keyClick(prefs.PrefsListbox, Qt::Key_Down);
        ASSERT_EQ(prefs.PrefsPanel->currentIndex(), page) << "Down stopped at page " << page - 1;
        ASSERT_EQ(QApplication::focusWidget(), prefs.PrefsListbox) << "page " << page << " took the keyboard";
        if (prefs.PrefsPanel->currentWidget()->findChild<QWidget*>(QStringLiteral("SaveDirectoryField")))
            expectEveryStopReached(prefs, QStringLiteral("Preferences, File Locations"));
        ASSERT_TRUE(tabTo(prefs, *prefs.PrefsListbox));
    }
}

} // namespace

// Down in Preferences' page list shows every page in turn with the keyboard staying in the list, and on
// File Locations Tab reaches every control, the four browse buttons among them.
WRITER_SCENARIO(KeyboardReach, downWalksEveryPreferencesPageAndTabEveryControlOfFileLocations)
{
    showPage(OutlinePages::outline);
    answerModal(
        QStringLiteral("Preferences"),
        [](QWidget& modal) { return qobject_cast<PrefsWindow*>(&modal) != nullptr; },
        [](QWidget& modal) {
            walkPreferencesByKeys(static_cast<PrefsWindow&>(modal));
            modal.close();
        });
    ASSERT_TRUE(choose(QStringLiteral("OptionsPreferences")));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); }));
    settle();
}

namespace {

// Space on a list's row reached by Tab and Down, the first one unticked (a list all ticked: the second):
// that row's check turns over and no other's.
void tickARowByKeys(OutputWizard& wizard, Listbox& list, const QString& where)
{
    ASSERT_GT(list.ListCount(), 1) << where.toStdString() << ": nothing to choose from";
    ASSERT_TRUE(tabTo(wizard, list)) << where.toStdString() << ": Tab never reaches the list";
    const QList<bool> before = OutputWizard::rowChecks(list);
    const auto unticked = std::find(before.begin(), before.end(), false);
    const auto row = unticked == before.end() ? 1 : unticked - before.begin();
    QTest::keyClick(&list, Qt::Key_Home);
    for (qsizetype down = 0; down < row; ++down)
        QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Space);
    QList<bool> expected = before;
    expected[row] = !expected[row];
    EXPECT_EQ(OutputWizard::rowChecks(list), expected)
        << where.toStdString() << ": Space never ticked the row";
}

// Every menu of the spotlight page reached by Tab and moved by Down.
void chooseInEverySpotlightMenuByKeys(OutputWizard& wizard, const QString& where)
{
    for (QComboBox* menu : wizard.spotlightPage->findChildren<QComboBox*>()) {
        if (!menu->isVisible() || !menu->isEnabled() || menu->count() < 2)
            continue;
        const QString named = where + QStringLiteral(", ") + nameOf(menu);
        ASSERT_TRUE(tabTo(wizard, *menu)) << named.toStdString() << ": Tab never reaches it";
        const int before = menu->currentIndex();
        QTest::keyClick(menu, before + 1 < menu->count() ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_NE(menu->currentIndex(), before) << named.toStdString() << ": the arrow never moved it";
    }
}

// "Check All" under a list reached by Tab and turned by Space, each time every row following it; the list
// is left all ticked.
void checkAllByKeys(OutputWizard& wizard, Listbox& list, const QString& where)
{
    QCheckBox& box = *wizard.checkAllCheckbox;
    ASSERT_TRUE(tabTo(wizard, box)) << where.toStdString() << ": Tab never reaches Check All";
    for (int press = 0; press < 2 || !box.isChecked(); ++press) {
        ASSERT_LT(press, 3);
        const bool before = box.isChecked();
        QTest::keyClick(&box, Qt::Key_Space);
        ASSERT_NE(box.isChecked(), before) << where.toStdString() << ": Space never turned Check All";
        EXPECT_EQ(OutputWizard::rowChecks(list), QList<bool>(list.ListCount(), box.isChecked()))
            << where.toStdString() << ": the rows never followed Check All";
    }
}

// What the shown step of the wizard offers, chosen by keys: a row of its list, its menus, its options.
void chooseOnTheStepByKeys(OutputWizard& wizard, const QString& where)
{
    if (Listbox* list = wizard.shownList()) {
        if (wizard.checkAllCheckbox->isVisible())
            checkAllByKeys(wizard, *list, where);
        tickARowByKeys(wizard, *list, where);
    } else if (wizard.spotlightPage->isVisible())
        chooseInEverySpotlightMenuByKeys(wizard, where);
    if (wizard.optionsCanvas->isVisible()) {
        ASSERT_TRUE(tabTo(wizard, *wizard.optionsCanvas)) << where.toStdString() << ": Tab never reaches it";
        chooseEveryOptionByKeys(*wizard.optionsCanvas, where);
    }
}

} // namespace

// In the sample project, which has characters, dialogue and tasks, each export kind that chooses from
// them is chosen with Alt and its key and walked to Export by keys alone: its format, its lists, the
// spotlight's menus and its options, each step turned by Next's key.
WRITER_SCENARIO_OF(SampleProjectSession, KeyboardReach, everyKindOfCharactersOrTasksExportsByKeys)
{
    openSample(OutlinePages::outline);
    answerModal(
        QStringLiteral("the export wizard"),
        [](QWidget& modal) { return qobject_cast<ExportWindow*>(&modal) != nullptr; },
        [](QWidget& modal) {
            auto& wizard = static_cast<ExportWindow&>(modal);
            for (QRadioButton* kind :
                 {wizard.ProfileRadioButton, wizard.ArcRadioButton, wizard.FactorRadioButton,
                  wizard.SpotlightRadioButton, wizard.TasksRadioButton}) {
                const QString where = Mnemonics::shownText(kind->text());
                SCOPED_TRACE(where.toStdString());
                turnTo(wizard, 0);
                pressAccessKey(wizard, *kind);
                ASSERT_TRUE(QTest::qWaitFor([kind] { return kind->isChecked(); }))
                    << where.toStdString() << ": Alt and its key never chose the kind";
                ASSERT_TRUE(tabTo(wizard, *wizard.formatCanvas))
                    << where.toStdString() << ": Tab never reaches File Format";
                chooseEveryOptionByKeys(*wizard.formatCanvas, where);
                for (int step = 1; step < wizard.indexArray.size(); ++step) {
                    turnTo(wizard, step);
                    chooseOnTheStepByKeys(wizard, where + QStringLiteral(", ") + wizard.indexArray.at(step));
                }
                EXPECT_EQ(Mnemonics::shownText(wizard.NextButton->text()), QStringLiteral("Export"))
                    << where.toStdString();
                EXPECT_TRUE(wizard.NextButton->isEnabled())
                    << where.toStdString() << ": Export cannot be pressed";
                EXPECT_TRUE(tabTo(wizard, *wizard.NextButton))
                    << where.toStdString() << ": Tab never reaches Export";
            }
            modal.close();
        });
    ASSERT_TRUE(choose(QStringLiteral("FileExport")));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); }));
    settle();
}
