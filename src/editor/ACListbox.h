#pragma once

#include "platform/FailureGuarded.h"

#include <QListWidget>

// The list of the auto-complete popup. The highlighted row is painted with a blue gradient and white
// text; keys typed while it has the focus go to the popup's setIndex and stop there.
class ACListbox : public FailureGuarded<QListWidget>
{
    Q_OBJECT

public:
    explicit ACListbox(QWidget* parent = nullptr);

Q_SIGNALS:
    // A row was clicked.
    void Chosen(int row);
    // A key typed while the list has the focus, as the editor names it.
    void KeyTyped(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
