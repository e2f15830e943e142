#include "OutputSession.h"
#include "ProjectView.h"

#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/DragItem.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <tuple>

// Text one character past the most the program takes in at once, imported, pasted and dropped from
// another program: each is refused
// with the count before anything is laid out, and the project and the field stay as they were. A script's
// count stops as soon as it passes the most, before the end of its file, so it tells the least it holds.

namespace {

constexpr qsizetype oneOver = 20'000'001;
const QString tooLongToImport = QStringLiteral(
    "This file holds more text than Storyloom can open (20,000,001 characters; the most is 20,000,000).");
const QString scriptTooLongToImport =
    QStringLiteral("This file holds more text than Storyloom can open (at least 20,000,001 characters; the most "
                   "is 20,000,000).");
const QString tooLongToPaste =
    QStringLiteral("The text is too long to paste (20,000,001 characters; the most is 20,000,000).");

// Short lines of action, then as many letters as make up the count.
QByteArray plainScript(qsizetype characters)
{
    const QByteArray line("John walks in and sits down.\n");
    QByteArray text = line.repeated(characters / line.size());
    return text + QByteArray(characters - text.size(), 'x');
}

// Action paragraphs of 999 letters, joined by returns as the import joins them, the last two longer.
QByteArray finalDraftScript(qsizetype characters)
{
    const qsizetype paragraphs = (characters + 1) / 1000;
    const QByteArray paragraph =
        "<Paragraph Type=\"Action\"><Text>" + QByteArray(999, 'x') + "</Text></Paragraph>";
    const QByteArray last = "<Paragraph Type=\"Action\"><Text>" +
                            QByteArray(999 + characters + 1 - paragraphs * 1000, 'x') + "</Text></Paragraph>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FinalDraft DocumentType=\"Script\" "
           "Version=\"1\"><Content>" +
           paragraph.repeated(paragraphs - 1) + last + "</Content></FinalDraft>\n";
}

} // namespace

WRITER_SCENARIO_OF(OutputSession, TextLimit, importsAndPastesOneCharacterTooLongAreRefused)
{
    openSample(OutlinePages::script);
    const QStringList content = ProjectView::content(window());
    const QString title = windowTitle();
    const QString documents = QDir(this->documents()).path();
    writeBytes(documents + QStringLiteral("/Long.txt"), plainScript(oneOver));
    writeBytes(documents + QStringLiteral("/Long.fdx"), finalDraftScript(oneOver));
    for (const auto& [file, row, message] : {std::tuple{"Long.txt", plainTextRow, tooLongToImport},
                                             std::tuple{"Long.fdx", finalDraftRow, scriptTooLongToImport}}) {
        SCOPED_TRACE(file);
        const Told told = importThroughDialog(documents + u'/' + QLatin1String(file), row);
        EXPECT_EQ(told.title, QStringLiteral("File Import Failed"));
        EXPECT_EQ(told.text, message);
        EXPECT_EQ(ProjectView::content(window()), content);
        EXPECT_EQ(windowTitle(), title);
    }

    CanvasField& script = *window().scriptPage().ScriptField;
    const QString before = script.Text();
    const QString tooLong(oneOver, u'x');
    QApplication::clipboard()->setText(tooLong);
    QMimeData dropped;
    dropped.setText(tooLong);
    const DragItem item = DragItem::fromMimeData(&dropped);
    const std::pair<const char*, std::function<bool()>> ways[] = {
        {"EditPaste", [this] { return choose(QStringLiteral("EditPaste")); }},
        {"EditPasteAsScript", [this] { return choose(QStringLiteral("EditPasteAsScript")); }},
        {"a drop from another program", [&script, &item] {
             script.input().Event_DropObject(&item, 0);
             return true;
         }}};
    for (const auto& [way, takeIn] : ways) {
        SCOPED_TRACE(way);
        clickToEnd(script);
        QString told;
        answerModal(
            QStringLiteral("the refused paste"),
            [](QWidget& modal) { return qobject_cast<MsgWindow*>(&modal); },
            [&told](QWidget& modal) {
                auto& box = static_cast<MsgWindow&>(modal);
                told = box.ExplanationText->text();
                QTest::mouseClick(box.Button1, Qt::LeftButton);
            });
        ASSERT_TRUE(takeIn());
        EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); }));
        settle();
        EXPECT_EQ(told, tooLongToPaste);
        EXPECT_EQ(script.Text(), before);
    }
}
