#pragma once

#include "platform/FailureGuarded.h"

#include <QLineEdit>

#include <functional>

// The first page number: a bordered one-line text of at most three characters typed or pasted. The limit
// is kept on input only, so a longer stored number is still shown whole.
class FirstPageField : public FailureGuarded<QLineEdit>
{
    Q_OBJECT

public:
    static constexpr int typedLimit = 3;

    explicit FirstPageField(QWidget* parent = nullptr);

    // The owner's answer to a key (as the editor's one-character key text): True refuses it.
    std::function<bool(const QString& key)> KeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool guardedEvent(QEvent* event) override;

private:
    int roomLeft() const;
    void pasteFiltered(const QString& text);
};
