/*
 * Registers two named services on the main window: one shows the shared wizard window through
 * Methods::showWindow, the other ends that wizard.
 */
#include "dialogs/wizard/CharacterWizard.h"

#include "app/MethodsWindows.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "mainwindow/OutlineWindow.h"

void installCharacterWizard(OutlineWindow& window)
{
    window.services.set<void>(QStringLiteral("CharacterWindow.showModal"), std::function<void()>([] {
                                  Methods::showWindow(&CharacterWindow::instance(), true);
                              }));
    window.services.set<void>(QStringLiteral("CharacterWindow.closeSaved"), std::function<void()>([] {
                                  // With no wizard open the service does nothing, so callers need
                                  // not check first.
                                  if (!CharacterWindow::isOpen())
                                      return;
                                  CharacterWindow& wizard = CharacterWindow::instance();
                                  // Set before endWindow runs, so whatever endWindow calls already
                                  // sees the flag.
                                  wizard.closingWindow = true;
                                  wizard.endWindow();
                              }));
}
