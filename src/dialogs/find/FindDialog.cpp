#include "dialogs/find/FindDialog.h"

#include "app/Methods.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/find/SmartSearchSheet.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

void showFind(OutlineWindow& w, int tab)
{
    withTrail("OutlineWindow.showFind", [&] {
        FindWindow& find = FindWindow::instance();
        const QRect main = w.geometry();
        find.move(main.left() + main.width() / 2 - find.width() / 2,
                  main.top() + main.height() / 2 - find.height() / 2);
        find.FindPanel->setCurrentIndex(tab);
        find.show();
        if (tab == FindWindow::gotoTab) {
            find.GotoMenu->setFocus();
        } else if (tab == FindWindow::smartTab) {
            using namespace OutlinePages;
            find.smartField->setFocus();
            const int page = w.TabsPanel->currentIndex();
            find.choose(page == reference && Methods::refAvailable ? find.RefRadioButton
                                                                   : find.UserRadioButton);
            if (page == outline || page == script || page == notes || page == reference)
                FindWindow::chooseItem(find.localeMenu,
                                       page == script || (page == reference && w.RefScriptView)
                                           ? QStringLiteral("Script")
                                       : page == notes ? QStringLiteral("Notes")
                                                       : QStringLiteral("Outline"));
        }
    });
}

void installFindWindow(OutlineWindow& w)
{
    NamedServices& s = w.services;
    // Only the openers create the window; everything else acts on an open one.
    const auto onOpen = [](auto action) {
        return [action] {
            if (Methods::FindOpen)
                action(FindWindow::instance());
        };
    };
    s.set<void, int>(QStringLiteral("OutlineWindow.showFind"),
                     std::function<void(int)>([&w](int tab) { showFind(w, tab); }));
    s.set<void, int>(QStringLiteral("FindWindow.updateControls"), std::function<void(int)>([](int page) {
                         if (Methods::FindOpen)
                             FindWindow::instance().updateControls(page);
                     }));
    s.set<void>(QStringLiteral("FindWindow.Close"),
                std::function<void()>(onOpen([](FindWindow& f) { f.endWindow(); })));
    s.set<void>(QStringLiteral("FindWindow.Hide"),
                std::function<void()>(onOpen([](FindWindow& f) { f.hide(); })));
    s.set<void>(QStringLiteral("FindWindow.Show"),
                std::function<void()>(onOpen([](FindWindow& f) { f.show(); })));
    // After a fruitless SmartSearch from the window: the writer types the next word straight away.
    s.set<void>(QStringLiteral("FindWindow.SetFocus"), std::function<void()>(onOpen([](FindWindow& f) {
                    f.activateWindow();
                    f.smartField->setFocus();
                })));
    s.set<void>(QStringLiteral("FindWindow.fillSteps"),
                std::function<void()>(onOpen([](FindWindow& f) { f.fillSteps(); })));
    s.set<void>(QStringLiteral("FindWindow.fillPages"),
                std::function<void()>(onOpen([](FindWindow& f) { f.fillPages(); })));
    s.set<int>(QStringLiteral("FindWindow.FindPanel"), std::function<int()>([] {
                   return Methods::FindOpen ? FindWindow::instance().FindPanel->currentIndex() : -1;
               }));
    s.set<bool>(QStringLiteral("FindWindow.GotoStepRadioButton"), std::function<bool()>([] {
                    return Methods::FindOpen && FindWindow::instance().GotoStepRadioButton->isChecked();
                }));
    // The SmartSearch openers fill the field before the window shows: this one creates the window.
    s.set<CanvasField*>(QStringLiteral("FindWindow.smartField"),
                        std::function<CanvasField*()>([] { return FindWindow::instance().smartField; }));
    s.set<QString>(QStringLiteral("FindWindow.FindField.Text"), std::function<QString()>([] {
                       return Methods::FindOpen ? FindWindow::instance().FindField->Text() : QString();
                   }));
    s.set<bool>(QStringLiteral("FindWindow.ReplaceButton.Enabled"), std::function<bool()>([] {
                    return Methods::FindOpen && FindWindow::instance().ReplaceButton->isEnabled();
                }));
    s.set<void, bool>(QStringLiteral("FindWindow.ReplaceButton.setEnabled"),
                      std::function<void(bool)>([](bool on) {
                          if (Methods::FindOpen)
                              FindWindow::instance().ReplaceButton->setEnabled(on);
                      }));
    s.set<void, QString>(QStringLiteral("FindWindow.disableReplaceUnless"),
                         std::function<void(QString)>([](const QString& selected) {
                             if (Methods::FindOpen && selected != FindWindow::instance().FindField->Text())
                                 FindWindow::instance().ReplaceButton->setEnabled(false);
                         }));
    s.set<void>(QStringLiteral("helpTagWindow.Close"),
                std::function<void()>([] { SmartSearchSheet::closeOpen(); }));
}
