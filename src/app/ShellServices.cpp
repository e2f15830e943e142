#include "app/ShellServices.h"

#include "app/MethodsMessages.h"
#include "platform/NumberText.h"
#include "platform/SpecialFolder.h"

#include <QDir>
#include <QSysInfo>

namespace ShellServices {
namespace {

QString defaultSystemInformation()
{
    const QString tabs = QStringLiteral("\t\t");
    const QString end = QStringLiteral("\n");
    return QStringLiteral("OS Version:") + tabs + QSysInfo::prettyProductName() + end +
           QStringLiteral("RAM Size:") + tabs + QStringLiteral("Unknown") + end +
           QStringLiteral("CPU Type:") + tabs + QSysInfo::currentCpuArchitecture() + end +
           QStringLiteral("CPU Speed:") + tabs + QStringLiteral("Unknown") + end;
}

bool defaultIsInsideTrash(const QString& path)
{
    const QString trash = SpecialFolder::path(SpecialFolder::Kind::Trash);
    if (trash.isEmpty() || path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(path);
    return clean.compare(trash, Qt::CaseInsensitive) == 0 ||
           clean.startsWith(trash + QLatin1Char('/'), Qt::CaseInsensitive);
}

} // namespace

void installDefaults()
{
    if (!systemLanguageEncoding)
        systemLanguageEncoding = [] { return QStringLiteral("UTF-8"); };
    if (!systemInformation)
        systemInformation = defaultSystemInformation;
    if (!isInsideTrash)
        isInsideTrash = defaultIsInsideTrash;
    if (!ACOff)
        ACOff = [] {};
    if (!openOutline)
        openOutline = [](const FolderItem&, const QString&) {};
    if (!showGettingStarted)
        showGettingStarted = [] {};
    if (!displayMessage)
        displayMessage = [](const QString& title, const QString& text, QWidget* parent) {
            Methods::showMsgBox(title, title, text, 0, QStringLiteral("&OK"), parent, false);
        };
}

} // namespace ShellServices
