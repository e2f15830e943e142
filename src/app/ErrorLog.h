#pragma once

#include "app/MainWindowHost.h"

#include <QDateTime>
#include <QString>

#include <optional>

class RuntimeException;

// The report an unhandled failure leaves in "Error.log".
namespace ErrorLog {

// The state of the open project and main window at the moment of the failure. The defaults are
// what a new main window shows.
struct WindowSnapshot
{
    int steps = 0;
    int scenes = 0;
    qint32 outline = 0;
    qint32 script = 0;
    qint32 notes = 0;
    int view = 0;
    std::optional<FocusedFieldState> field;
    int screenWidth = 0;
    int screenHeight = 0;
    int outlineIndex = -1;
    int sceneIndex = -1;
    bool fullContentMode = false;
};

// "Nil Object Exception", "Out of Bounds", ...; empty for the kinds the report does not name.
QString kindLabel(const RuntimeException& failure);

// The sentence added to the failure's message, never to the report.
QString supportSentence();

QString buildReport(const QDateTime& createdAt, const QString& systemInformation,
                    const WindowSnapshot& window, const QString& kind, const QString& message);

// Where the log lives: the program's folder in the user's application data.
QString logFilePath();
// The log as its readers find it, creating nothing: the file in the program's folder, which may not exist;
// empty when there is no program folder, so there is no log to show.
QString existingLogPath();
// Writes the report after the earlier ones, which are dropped once they exceed 10,000 characters.
// The file is replaced whole; False when it could not be written.
bool appendReport(const QString& path, const QString& report);

} // namespace ErrorLog
