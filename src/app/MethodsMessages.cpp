#include "app/MethodsMessages.h"

#include "app/MsgWindow.h"
#include "platform/FailureTrail.h"

#include <QLabel>
#include <QPushButton>

namespace Methods {
namespace {

QString iconName(int iconKind)
{
    switch (iconKind) {
    case 0:
        return QStringLiteral("Note");
    case 1:
        return QStringLiteral("Caution");
    case 2:
        return QStringLiteral("Stop");
    default:
        return {};
    }
}

} // namespace

bool showMsgBox(const QString& windowTitle, const QString& heading, const QString& explanation, int iconKind,
                const QString& button1Caption, QWidget* parent, bool showSecondButton)
{
    return withTrail("Methods.showMsgBox", [&] {
        MsgWindow& box = MsgWindow::instance();
        box.setWindowTitle(windowTitle);
        box.TitleText->setText(heading);
        box.ExplanationText->setText(explanation);
        box.Button1->setText(button1Caption);
        box.icon = iconName(iconKind);
        box.Button2->setVisible(showSecondButton);
        box.ShowModalWithin(parent);
        box.Close();
        return true;
    });
}

} // namespace Methods
