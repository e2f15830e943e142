#pragma once

#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QDir>
#include <QFile>

#include <csignal>

#include <unistd.h>

// The writer's words are kept in a recovered copy by a hang-up, and the project they belong to is then
// marked open on another machine: the next start asks about both.
class RecoveredDraftSession : public WriterSession
{
protected:
    QString draft() const { return QDir(documents()).filePath(QStringLiteral("Draft.slp")); }

    void leaveTheWordsInARecoveredCopy()
    {
        App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        saveAs(draft());
        clickToEnd(*window().scriptPage().ScriptField);
        press(Qt::Key_Return);
        type(QStringLiteral("He waits."));
        ASSERT_TRUE(modifiedMark());
        ASSERT_EQ(::kill(::getpid(), SIGHUP), 0);
        ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); })) << "the signal left the window open";
        QFile mark(QDir(documents()).filePath(QStringLiteral(".Draft.slp.lock")));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.write("4242\nstoryloom\nelsewhere.example\n");
    }
};
