#include "dialogs/spelling/SpellingWindows.h"

#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "dialogs/spelling/ThesWindow.h"
#include "dialogs/spelling/ThesaurusLookup.h"
#include "mainwindow/OutlineWindow.h"
#include "text/SpellingModule.h"

#include <QRadioButton>

namespace {

// The open window's operation; nothing once it closed.
template <class F> auto onOpenWindow(F operation)
{
    return [operation](auto... args) {
        if (SpellCheckWindow::isOpen())
            operation(SpellCheckWindow::instance(), args...);
    };
}

// The word's entry on the spell-check window's thesaurus tab, or in the thesaurus window.
void checkThesaurus(const QString& word, bool inSpellWindow)
{
    if (inSpellWindow) {
        if (SpellCheckWindow::isOpen()) {
            SpellCheckWindow& window = SpellCheckWindow::instance();
            ThesaurusLookup::show(word, *window.infoField, &window);
        }
    } else if (ThesWindow::isOpen()) {
        ThesWindow::instance().lookUp(word);
    }
}

} // namespace

void installSpellCheckWindow(OutlineWindow& window)
{
    NamedServices& services = window.services;
    services.set<void>(QStringLiteral("SpellCheckWindow.Show"), std::function<void()>([] {
                           Methods::showWindow(&SpellCheckWindow::instance(), false);
                       }));
    services.set<void>(QStringLiteral("SpellCheckWindow.Close"),
                       std::function<void()>(onOpenWindow([](SpellCheckWindow& w) { w.endWindow(); })));
    services.set<void>(QStringLiteral("SpellCheckWindow.Hide"),
                       std::function<void()>(onOpenWindow([](SpellCheckWindow& w) { w.hide(); })));
    services.set<void, int>(QStringLiteral("SpellCheckWindow.setFieldMenu"),
                            std::function<void(int)>(
                                onOpenWindow([](SpellCheckWindow& w, int index) { w.setFieldMenu(index); })));
    services.set<void, QString>(
        QStringLiteral("SpellCheckWindow.checkSelected"),
        std::function<void(QString)>(
            onOpenWindow([](SpellCheckWindow& w, const QString& text) { w.checkSelected(text); })));
    services.set<void>(
        QStringLiteral("SpellCheckWindow.selectStart"),
        std::function<void()>(onOpenWindow([](SpellCheckWindow& w) { w.selectRadio(w.startRadioButton); })));
    services.set<void>(QStringLiteral("SpellCheckWindow.resume"),
                       std::function<void()>(onOpenWindow([](SpellCheckWindow& w) { w.resume(); })));
    services.set<void, int>(QStringLiteral("SpellCheckWindow.updateControls"),
                            std::function<void(int)>(onOpenWindow(
                                [](SpellCheckWindow& w, int panel) { w.updateControls(panel); })));
    services.set<bool>(QStringLiteral("SpellCheckWindow.checkStarted"), std::function<bool()>([] {
                           return SpellCheckWindow::isOpen() && SpellCheckWindow::instance().checkStarted();
                       }));
    services.set<void>(QStringLiteral("ThesWindow.Hide"), std::function<void()>([] {
                           if (ThesWindow::isOpen())
                               ThesWindow::instance().hide();
                       }));
    // Opens the window when none is open; its opening looks Methods::thesWord up.
    services.set<void>(QStringLiteral("ThesWindow.Show"),
                       std::function<void()>([] { Methods::showWindow(&ThesWindow::instance(), false); }));
    services.set<CanvasField*>(QStringLiteral("ThesWindow.findField"), std::function<CanvasField*()>([] {
                                   return ThesWindow::isOpen() ? ThesWindow::instance().findField : nullptr;
                               }));
    services.set<void, QString, bool>(QStringLiteral("SpellingModule.checkThesaurus"),
                                      std::function<void(QString, bool)>(checkThesaurus));
    services.set<void>(QStringLiteral("ThesWindow.Close"), std::function<void()>([] {
                           if (ThesWindow::isOpen())
                               ThesWindow::instance().close();
                       }));
    // The thesaurus command and the context menu: an open window looks the new word up, else it opens.
    SpellingModule::showThesaurus = [] {
        if (ThesWindow::isOpen())
            ThesWindow::instance().showWord(Methods::thesWord);
        else
            Methods::showWindow(&ThesWindow::instance(), false);
    };
    services.set<void>(QStringLiteral("SpellingModule.saveUser"),
                       std::function<void()>(SpellingModule::saveUser));
    services.set<bool>(QStringLiteral("SpellingModule.loadThesaurus"),
                       std::function<bool()>(ThesaurusLookup::load));
    SpellingModule::spellCheckWindow = []() -> QWidget* {
        return SpellCheckWindow::isOpen() ? &SpellCheckWindow::instance() : nullptr;
    };
    SpellingModule::learnInSpellWindow = [](const QString& word) {
        if (SpellCheckWindow::isOpen())
            SpellCheckWindow::instance().learnWord(word);
        else
            SpellingModule::userWords << word;
    };
}
