/*
 * Builds the text report of a failure and adds it to the log file. buildReport turns a snapshot of
 * the window and the failure's kind and message into tabbed lines, with rows of dashes between the
 * sections. appendReport then joins that text to what the log already holds and writes the whole
 * file anew. The two path functions name the same file, but only the one meant for writing creates
 * its folder.
 */
#include "app/ErrorLog.h"

#include "app/MethodsFolders.h"
#include "platform/AtomicFileWriter.h"
#include "platform/RuntimeException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace ErrorLog {
namespace {

const QString lineEnd = QStringLiteral("\n");
const QString dashes = QString(55, QLatin1Char('-'));
constexpr qsizetype keptCharacters = 10000;

class ReportText
{
public:
    // The tab count depends on the label's length: with tab stops every eight columns, "Field:"
    // with three tabs and "Selstart:" with two both put their value at column 24.
    void line(const QString& label, int tabs, const QString& value)
    {
        mText += label + QString(tabs, QLatin1Char('\t')) + value + lineEnd;
    }
    void line(const QString& label, int tabs, qint64 value) { line(label, tabs, QString::number(value)); }
    // Adds no line end, so the text passed in must bring its own or the next line runs on from it.
    void raw(const QString& text) { mText += text; }
    void dashLine() { mText += dashes + lineEnd; }
    QString text() const { return mText; }

private:
    QString mText;
};

void fieldLines(ReportText& out, const FocusedFieldState& field)
{
    out.line(QStringLiteral("Field:"), 3, field.name);
    out.line(QStringLiteral("Selstart:"), 2, field.SelStart);
    out.line(QStringLiteral("Currentline:"), 2, field.currentline);
    out.line(QStringLiteral("Sellength:"), 2, field.SelLength);
    out.line(QStringLiteral("Startline:"), 2, field.startline);
    out.line(QStringLiteral("Endline:"), 2, field.endline);
    out.line(QStringLiteral("len(text):"), 2, field.textLength);
    out.line(QStringLiteral("ubound(props):"), 2, field.propsUpperBound);
    out.line(QStringLiteral("Lines:"), 3, field.lines);
    out.line(QStringLiteral("Pages:"), 3, field.Pages);
    out.line(QStringLiteral("Firstline:"), 2, field.firstline);
    out.line(QStringLiteral("Lastline:"), 2, field.lastline);
    out.line(QStringLiteral("Lines p/screen:"), 2, field.linesperscreen);
    out.line(QStringLiteral("PageView:"), 2, field.PageView ? 1 : 0);
    // Without a scrollbar the two scroll lines are left out rather than written as zero, so a
    // field's section has 19 lines instead of 21.
    if (field.hasScrollbar) {
        out.line(QStringLiteral("Scroll Value:"), 2, field.scrollValue);
        out.line(QStringLiteral("Scroll Max:"), 2, field.scrollMaximum);
    }
    out.line(QStringLiteral("Zoom:"), 3, QString::number(field.Zoom));
    out.line(QStringLiteral("Font:"), 3, field.TextFont);
    out.line(QStringLiteral("Size:"), 3, field.TextSize);
    out.line(QStringLiteral("Field Width:"), 2, field.width);
    out.line(QStringLiteral("Field Height:"), 2, field.height);
}

} // namespace

QString kindLabel(const RuntimeException& failure)
{
    switch (failure.kind()) {
    case RuntimeException::Kind::NilObject:
        return QStringLiteral("Nil Object Exception");
    case RuntimeException::Kind::OutOfBounds:
        return QStringLiteral("Out of Bounds");
    case RuntimeException::Kind::TypeMismatch:
        return QStringLiteral("Type Mismatch");
    case RuntimeException::Kind::KeyNotFound:
        return QStringLiteral("KeyNotFoundException");
    case RuntimeException::Kind::UnsupportedFormat:
        return QStringLiteral("UnsupportedFormatException");
    // A kind without a label here gives an empty text. Passed on to buildReport as the kind, that
    // leaves nothing but two spaces between the asterisks.
    default:
        return {};
    }
}

QString supportSentence()
{
    return QStringLiteral("If you continue to receive this message, please contact Storyloom Support.");
}

QString buildReport(const QDateTime& createdAt, const QString& systemInformation,
                    const WindowSnapshot& window, const QString& kind, const QString& message)
{
    // The date and time follow the user's system locale, while the labels stay in English, so code
    // reading a report back can't count on one date format.
    const QLocale locale = QLocale::system();
    ReportText out;
    out.line(QStringLiteral("Report Created:"), 2,
             locale.toString(createdAt.date(), QLocale::LongFormat) + QStringLiteral(" at ") +
                 locale.toString(createdAt.time(), QLocale::LongFormat));
    out.line(QStringLiteral("Version:"), 3, QStringLiteral(STORYLOOM_VERSION));
    out.raw(systemInformation);
    out.dashLine();
    out.line(QStringLiteral("Steps:"), 2, window.steps);
    out.line(QStringLiteral("Scenes:"), 2, window.scenes);
    out.line(QStringLiteral("Outline:"), 2, window.outline);
    out.line(QStringLiteral("Script:"), 2, window.script);
    out.line(QStringLiteral("Notes:"), 2, window.notes);
    out.line(QStringLiteral("View:"), 2, window.view);
    out.dashLine();
    // With no field in the snapshot the whole field section is missing and the screen lines follow
    // the dashes directly.
    if (window.field)
        fieldLines(out, *window.field);
    out.line(QStringLiteral("Screen Width:"), 2, window.screenWidth);
    out.line(QStringLiteral("Screen Height:"), 2, window.screenHeight);
    out.line(QStringLiteral("Outline Index:"), 2, window.outlineIndex);
    out.line(QStringLiteral("Scene Index:"), 2, window.sceneIndex);
    out.line(QStringLiteral("Full Content Mode:"), 2,
             window.fullContentMode ? QStringLiteral("Yes") : QStringLiteral("No"));
    out.dashLine();
    out.raw(QStringLiteral("*** ") + kind + QStringLiteral(" ***") + lineEnd);
    out.raw(QStringLiteral("Error Message: ") + message + lineEnd);
    out.dashLine();
    return out.text();
}

// Makes the folder before returning the path, because a first failure may come before anything
// else has created it. Code that merely wants to look at the log should use existingLogPath.
QString logFilePath()
{
    const QString folder = Methods::programDataFolder();
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("Error.log"));
}

QString existingLogPath()
{
    const QString folder = Methods::programDataFolder();
    return QFileInfo(folder).isDir() ? QDir(folder).filePath(QStringLiteral("Error.log")) : QString();
}

bool appendReport(const QString& path, const QString& report)
{
    QString earlier;
    // A log that can't be opened, such as one not yet made, counts as empty. The QFile lives only
    // as long as this if statement, so it is closed before the writer replaces the file.
    if (QFile existing(path); existing.open(QIODevice::ReadOnly))
        earlier = QString::fromUtf8(existing.readAll());
    // The limit is tested on the earlier text alone, before the new report is added. A log of
    // 9,900 characters plus a report of 1,200 is kept as 11,100; the next call finds it over the
    // limit and starts again with just its own report.
    if (earlier.size() > keptCharacters)
        earlier.clear();
    AtomicFileWriter writer(path);
    writer.write((earlier + report).toUtf8());
    return writer.commit();
}

} // namespace ErrorLog
