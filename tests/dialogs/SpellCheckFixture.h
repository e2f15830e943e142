/*
 * Drives the spell-check window over a real main window without anyone at the screen. SetUp puts
 * in a small engine, a user folder under the test's root and its own modal runners, so prompts and
 * messages land in lists. A test usually fills the outline with makeSteps(), calls open(), then
 * uses press() and compares shown() or the recorded lists. The engine, word lists and flags belong
 * to the whole program, so they are put back in TearDown to keep one test from leaking into the
 * next.
 */
#pragma once

#include "../mainwindow/ShellFixture.h"
#include "../undo/QStringPrinting.h"

#include "app/MethodsOutlineState.h"
#include "app/MsgWindow.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/spelling/ResumeWindow.h"
#include "dialogs/spelling/SpellCheckState.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/UpperLayers.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "text/SpellingEngine.h"
#include "text/SpellingModule.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <functional>

// A dictionary of a few words whose suggestion for any word is "the".
class SmallDictionary : public SpellingEngine
{
public:
    explicit SmallDictionary(QSet<QString> words) : mWords(std::move(words)) {}
    // The word is upper-cased before the lookup, so the set must hold upper-case entries: "café"
    // is found as "CAFÉ".
    bool accepts(const QString& word) const override { return mWords.contains(word.toUpper()); }
    QStringList suggestionsFor(const QString& word, int) const override
    {
        // Gives "The" for teh in any mix of cases and an empty list for other words.
        return word.compare(QLatin1String("teh"), Qt::CaseInsensitive) == 0 ? QStringList{"The"}
                                                                            : QStringList{};
    }

private:
    QSet<QString> mWords;
};

// The spell-check window over a real main window with steps of the test's own, a small dictionary, the
// message boxes recorded and the resume prompt answered by the test.
class SpellCheckFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        SpellingModule::installEngine(std::make_shared<SmallDictionary>(
            QSet<QString>{"THE", "CAT", "ON", "MAT", "FINE", "HERE", "CAFÉ", "A", "DOG", "RAN"}));
        Methods::gotDictionary = true;
        SpellingModule::ignoredList.clear();
        SpellingModule::userWords.clear();
        // Takes the place of showing a modal window. The text and spellAction are recorded before
        // OK is clicked, because a test expects "reCheck" while the prompt is up and an empty
        // action afterwards.
        Methods::setModalShow([this](QWidget& shown) {
            if (auto* prompt = qobject_cast<ResumeWindow*>(&shown)) {
                prompts << prompt->StaticText1->text();
                actionWhileAsked << SpellCheckWindow::instance().spellAction;
                answer(*prompt);
                prompt->OKButton->click();
            }
        });
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            messages << box.windowTitle() + QLatin1Char('|') + box.TitleText->text();
        });
        // Points the user folder at the test's root, where userFileWritten() looks for User.dic.
        Methods::UserFolder = FolderItem(root);
        SpellingModule::userWordsLoaded = true;
    }

    void TearDown() override
    {
        if (ImplicitInstance<SpellCheckWindow>::exists())
            ImplicitInstance<SpellCheckWindow>::release();
        // The runner captures this fixture, so it must not outlive the test.
        MsgWindow::setModalRunner({});
        Methods::gotDictionary = false;
        Methods::SpellOpen = false;
        Methods::searching = false;
        SpellingModule::installEngine(nullptr);
        SpellingModule::ignoredList.clear();
        SpellingModule::userWords.clear();
        SpellingModule::userWordsLoaded = false;
        Methods::UserFolder = FolderItem();
        ShellFixture::TearDown();
    }

    // Steps of (title, content), the row selected and shown in the fields, the histories empty.
    void makeSteps(const QList<std::pair<QString, QString>>& steps, int selected = 0)
    {
        {
            // The guard covers the rebuilding of the rows and ends with the inner block, so the
            // selection below happens with the flag back at its former value.
            const FlagGuard building(Methods::ProcessingData, true);
            window->TabsPanel->setCurrentIndex(0);
            window->OutlineList->DeleteAllRows();
            for (qsizetype i = 0; i < steps.size(); ++i) {
                QStringList cells(12);
                cells[0] = QString::number(i + 1) + QLatin1Char('.');
                cells[1] = steps[i].first;
                cells[3] = steps[i].second;
                cells[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
                window->OutlineList->AddRow(cells);
            }
            Methods::Steps = int(steps.size());
            window->OutlineList->lastSetIndex = -1;
        }
        window->OutlineList->setListIndex(selected);
        // Reset comes last so that nothing recorded while building or selecting stays undoable;
        // tests count the entries or undo down to index -1.
        window->uMgr->Reset();
    }

    // Opens the window as the Tools menu does on the outline without a selection.
    SpellCheckWindow& open()
    {
        SpellingHost& spelling = window->upperLayers().spelling();
        spelling.showSpellCheckWindow();
        spelling.setSpellFieldMenu(0);
        spelling.selectSpellStart();
        // Fetched anew at each opening, since a finished pass closes the window and an older
        // pointer must not be used again.
        spell = &SpellCheckWindow::instance();
        return *spell;
    }

    // Presses a button and lets its queued action run.
    static void press(QPushButton* button)
    {
        button->click();
        settle();
    }

    static void settle()
    {
        // Several rounds, so that work queued by a queued action also gets its turn.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The shown word: its field, row, start and length.
    struct Shown
    {
        CanvasField* field;
        int row;
        int start;
        int length;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const
    {
        CanvasField* field = Methods::SearchField;
        return {field, window->OutlineList->ListIndex(), field->SelStart, field->SelLength};
    }

    QStringList undoNames() const
    {
        QStringList names;
        const UndoStack& stack = *window->uMgr;
        // The index names the last undoable action, so it is included; at -1 the history is empty
        // and the loop does not run.
        for (int k = 0; k <= stack.index; ++k)
            names << stack.actions[static_cast<std::size_t>(k)]->menuText;
        return names;
    }

    SpellCheckWindow* spell = nullptr;
    // By default the prompt keeps the choice it came up with.
    std::function<void(ResumeWindow&)> answer = [](ResumeWindow&) {};
    QStringList prompts;
    QStringList actionWhileAsked;
    QStringList messages;
    bool userFileWritten() const { return QFileInfo::exists(root + QStringLiteral("/User.dic")); }
};
