#pragma once

#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/Listbox.h"
#include "prefs/PrefsWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

// A session that sets the script's page breaks as the writer does, through the preferences.
class SentenceBreaksSession : public WriterSession
{
protected:
    // Options > Preferences, the Script Options page, "Break Dialogue & Action at Sentences" clicked when it
    // stands otherwise, OK.
    void setSmartBreaks(bool on)
    {
        answerModal(
            QStringLiteral("the preferences, sentence breaks ") +
                (on ? QStringLiteral("on") : QStringLiteral("off")),
            [](QWidget& modal) { return qobject_cast<PrefsWindow*>(&modal) != nullptr; },
            [this, on](QWidget& modal) {
                auto& dialog = static_cast<PrefsWindow&>(modal);
                Listbox& pages = *dialog.PrefsListbox;
                int row = 0;
                while (row < pages.ListCount() && pages.Cell(row, 0) != QLatin1String("Script Options"))
                    ++row;
                clickRow(pages, row);
                QCheckBox& box = *dialog.SmartBreaksCheckbox;
                ASSERT_TRUE(waitUntil([&box] { return box.isVisible(); }))
                    << "the Script Options page never showed";
                if (box.isChecked() != on) {
                    // A check box takes a click on its square.
                    QStyleOptionButton option;
                    option.initFrom(&box);
                    click(box,
                          box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box).center());
                }
                EXPECT_EQ(box.isChecked(), on);
                click(*dialog.OKButton);
            });
        ASSERT_TRUE(choose(QStringLiteral("OptionsPreferences")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !PrefsWindow::isOpen(); }));
        settle();
        ASSERT_EQ(window().scriptPage().ScriptField->SmartBreaks, on);
    }
};
