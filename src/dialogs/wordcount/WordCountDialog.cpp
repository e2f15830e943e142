/*
 * Registers the word count service on the main window: each call gets the shared table window,
 * fills it with counts collected at that moment and then shows it.
 */
#include "dialogs/wordcount/WordCountDialog.h"

#include "app/MethodsWindows.h"
#include "dialogs/wordcount/WordCountWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WordStatistics.h"
#include "platform/FailureTrail.h"

void installWordCountDialog(OutlineWindow& window)
{
    // The stored function keeps a reference to window, so it must not run after that window is
    // gone.
    window.services.set<void>(QStringLiteral("OutlineWindow.wordStats"), std::function<void()>([&window] {
                                  withTrail("OutlineWindow.wordStats", [&] {
                                      WordCountWindow& table = WordCountWindow::instance();
                                      table.fill(WordStatisticsCount::collect(window));
                                      Methods::showWindow(&table, true);
                                  });
                              }));
}
