#pragma once

#include "app/MethodsMessages.h"
#include "platform/FolderItem.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace Methods {

// The last non-empty help text ZuzodIvud showed; kept for the whole run so that a resize can redraw it.
inline QString zuzodIvudText;

// Draws the help text ("Heading - |Explanation") as a pale yellow panel the size of the main window's
// status bar and shows it there; an empty text changes nothing.
void showHelp(const QString& text);

// Opens "User Guide.pdf" from the application's folder, or tells the user that it is missing.
void showHelpFile();

// Opens the address in the desktop's web browser; a desktop that has none tells the user where the page is.
void openWebAddress(const QUrl& address);

// The desktop behind showHelpFile; tests replace it so that nothing opens or blocks.
struct UserGuideDesktop
{
    // Opens a document with the desktop's default application for it, brought to the front.
    std::function<void(const FolderItem&)> openDocument;
    std::function<bool(const QString& windowTitle, const QString& heading, const QString& explanation,
                       int iconKind, const QString& button1Caption, QWidget* parent, bool showSecondButton)>
        showMessage;
};
UserGuideDesktop& userGuideDesktop();

} // namespace Methods
