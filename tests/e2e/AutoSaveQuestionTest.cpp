#include "ProjectView.h"
#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/WindowTimer.h"
#include "project/AutoSaveWindow.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// With Auto-Save and its question on (as they come), the timer ticks while the writer types: the question
// waits for a pause, so no key of the sentence answers it, and once it shows, Return still saves.
WRITER_SCENARIO(AutoSaveQuestion, waitsForAPauseInTheTyping)
{
    OutlineWindow& w = window();
    const QString draft = documents() + QStringLiteral("/Draft.slp");
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. BARN - DAY"));
    press(Qt::Key_Return);
    saveAs(draft);
    const QByteArray saved = bytesOf(draft);
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_TRUE(w.AutoSaveTimer->isActive());

    clickToEnd(*w.scriptPage().ScriptField);
    const QString sentence =
        QStringLiteral("Snow falls on the old roof and more snow falls on the barn door.");
    // The writer goes on typing whatever opens meanwhile.
    answerEveryModal([](QWidget&) {});
    // The auto-save timer's tick, as the running timer gives it.
    typeSteadily(sentence, 40, 700, [&w] {
        if (w.AutoSaveTimer->isActive())
            QMetaObject::invokeMethod(w.AutoSaveTimer, "timeout");
    });
    answerEveryModal({});
    settle();
    EXPECT_EQ(ProjectView::paragraphs(*w.scriptPage().ScriptField).last().text, sentence);
    EXPECT_TRUE(bytesOf(draft) == saved) << "the project was saved unasked";

    answerModal(
        QStringLiteral("the auto-save question, answered with Return"),
        [](QWidget& modal) { return qobject_cast<AutoSaveWindow*>(&modal) != nullptr; },
        [](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Return); });
    pause(3 * 60);
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "the pause brought no question";
    settle();
    EXPECT_FALSE(modifiedMark());
    EXPECT_FALSE(bytesOf(draft) == saved) << "Return saved nothing";
}
