#pragma once

class OutlineWindow;

// Binds the profile wizard to a main window: its deferred action "CharacterWizard" opens the wizard for
// OutlineWindow::WizardIndex, and "CharacterWindow.closeSaved" ends an open wizard before a save.
void installCharacterWizard(OutlineWindow& window);
