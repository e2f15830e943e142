#include "WriterSession.h"

#include "app/MethodsFolders.h"
#include "app/MsgWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "support/ReadOnlyMount.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <optional>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

bool isOffer(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box && box->windowTitle() == QStringLiteral("Recovered Changes");
}

// The copy the offer names, as its informative text gives it.
QString offeredCopy(QWidget& modal)
{
    return static_cast<QMessageBox&>(modal).informativeText().section(u'"', 1, 1);
}

void clickDelete(QWidget& modal)
{
    for (QAbstractButton* button : static_cast<QMessageBox&>(modal).buttons())
        if (button->text() == QStringLiteral("&Delete"))
            button->click();
}

std::function<bool(QWidget&)> isMessage(const QString& title)
{
    return [title](QWidget& modal) {
        auto* box = qobject_cast<MsgWindow*>(&modal);
        return box && box->TitleText->text() == title;
    };
}

// The pixels a text inks in black: drawn by the widget itself, or on one line as long as the text.
int inkOf(const QImage& picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 128;
    return ink;
}
int inkOnOneLine(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QImage line(metrics.horizontalAdvance(text) + 20, metrics.height() + 10, QImage::Format_RGB32);
    line.fill(Qt::white);
    QPainter painter(&line);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 5 + metrics.ascent(), text);
    painter.end();
    return inkOf(line);
}

// The message reads whole: every line of the explanation stands above the button with no scroll bar, and
// every character of it is inked in its place, a path longer than a line too.
void expectReadWhole(MsgWindow& box)
{
    const QWidget& place = *box.ExplanationArea->viewport();
    const QString text = box.ExplanationText->text();
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(box.ExplanationArea->verticalScrollBar()->isVisible());
    EXPECT_LE(box.ExplanationText->heightForWidth(place.width()), place.height());
    EXPECT_LE(box.ExplanationArea->geometry().bottom(), box.Button1->geometry().top());
    EXPECT_LE(box.Button1->geometry().bottom(), box.height());
    const int shown = inkOf(box.grab(box.ExplanationArea->geometry()).toImage());
    const int whole = inkOnOneLine(text, box.ExplanationText->font());
    EXPECT_GT(shown, whole * 9 / 10) << "of the text's ink, " << shown << " of " << whole << " is shown";
}

// A folder name longer than the message's lines, with no space to break it at.
const QString longFolder = QStringLiteral("/mnt/") + QString(90, u'x') + QStringLiteral("/Backup");

// The list of copies in the preference file, written by hand (or by another program) between two starts.
class HandWrittenListSession : public WriterSession
{
protected:
    QString backups() const { return documents() + QStringLiteral("/Storyloom Documents/Backup"); }
    QString preferenceFile() const
    {
        return home() + QStringLiteral("/preferences/") + Methods::programFolderName() +
               QStringLiteral("/Prefs.dat");
    }
    static QByteArray saveInfo(const QString& path) { return path.toUtf8().toBase64(); }

    // Each entry names a file (or none) and the reason a copy was not written (or none).
    struct Entry
    {
        QString file;
        QString failure;
    };
    void addToTheList(const QList<Entry>& entries)
    {
        QByteArray lines;
        for (int i = 0; i < entries.size(); ++i) {
            const QByteArray number = QByteArray::number(i + 1);
            lines += "RecoveredCopy(" + number + ") = " + saveInfo(entries.at(i).file) + '\n';
            lines += "RecoveredProject(" + number + ") = Draft.slp\n";
            lines += "RecoveredFailure(" + number + ") = " + entries.at(i).failure.toUtf8() + '\n';
            lines += "RecoveredSaved(" + number + ") = \n";
        }
        QFile file(preferenceFile());
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_EQ(file.write(lines), lines.size());
    }

    // Quits as it always does, which writes the preference file.
    void quit()
    {
        settle();
        choose(QStringLiteral("FileQuit"));
        EXPECT_TRUE(waitUntil([this] { return !window().isVisible(); }));
    }
};

// What the damaged list names, each with whether it is a recovered copy.
struct Named
{
    const char* what;
    QString path;
    bool copy;
};

class DamagedListSession : public HandWrittenListSession
{
protected:
    QList<Named> named() const
    {
        return {
            {"a notes file outside every copies' folder", documents() + QStringLiteral("/Notes.txt"), false},
            {"a file with a copy's name outside the copies' folders",
             documents() + QStringLiteral("/Elsewhere/Recovered Draft 2026-12-30 09.00.00.slp"), false},
            {"a project in the backups' folder without a copy's name",
             backups() + QStringLiteral("/Draft.slp"), false},
            {"a recovered copy", backups() + QStringLiteral("/Recovered Draft 2026-12-31 10.00.00.slp"),
             true},
        };
    }

    void beforeStart() override
    {
        if (stage() != 2)
            return;
        QList<Entry> entries;
        for (const Named& each : named()) {
            ASSERT_TRUE(write(each.path, QByteArray("Words kept by the writer: ") + each.what));
            entries.append({each.path, {}});
        }
        // The newest entry, said first.
        entries.append({{},
                        QStringLiteral("The recovered copy could not be written to \"") + longFolder +
                            QStringLiteral("\": No space left on device.")});
        addToTheList(entries);
        answerModal(QStringLiteral("the note of the words not kept"),
                    isMessage(QStringLiteral("Unsaved Changes Lost.")), [](QWidget& modal) {
                        auto& box = static_cast<MsgWindow&>(modal);
                        expectReadWhole(box);
                        QTest::mouseClick(box.Button1, Qt::LeftButton);
                    });
        // Whatever else is offered, the writer deletes.
        answerEveryModal([this](QWidget& modal) {
            if (isOffer(modal)) {
                mDeleteChosen << offeredCopy(modal);
                clickDelete(modal);
            }
        });
    }

    QStringList mDeleteChosen;
};

} // namespace

// A list that names files which are no recovered copies: only the copy is offered and deleted, every other
// file stays as it was, and no entry is left in the list.
WRITER_SCENARIO_OF(DamagedListSession, RecoveredList, deleteTakesOnlyARecoveredCopy)
{
    if (stage() == 1) {
        quit();
        EXPECT_TRUE(playNextStage());
        return;
    }
    settle();
    EXPECT_TRUE(modalsAnswered());
    QStringList copies;
    for (const Named& each : named()) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(QFile::exists(each.path), !each.copy);
        if (!each.copy)
            EXPECT_EQ(bytesOf(each.path), QByteArray(QByteArray("Words kept by the writer: ") + each.what));
        if (each.copy)
            copies << QDir::toNativeSeparators(each.path);
        EXPECT_FALSE(bytesOf(preferenceFile()).contains(saveInfo(each.path))) << "the entry stayed listed";
    }
    EXPECT_EQ(mDeleteChosen, copies);
}

namespace {

// The recovered copy is on a disk mounted read-only when the writer deletes it.
class StubbornCopySession : public HandWrittenListSession
{
protected:
    QString copy() const { return backups() + QStringLiteral("/Recovered Draft 2026-12-31 10.00.00.slp"); }

    void beforeStart() override
    {
        if (stage() != 2)
            return;
        ASSERT_TRUE(write(copy(), "Words kept by the writer."));
        addToTheList({{copy(), {}}});
        mReadOnly.emplace(backups());
        if (!*mReadOnly)
            return;
        answerModal(QStringLiteral("the offer, deleted"), isOffer, clickDelete);
        answerModal(QStringLiteral("the note that the copy could not be deleted"),
                    isMessage(QStringLiteral("Can't Delete Recovered Copy.")), [](QWidget& modal) {
                        auto& box = static_cast<MsgWindow&>(modal);
                        expectReadWhole(box);
                        QTest::mouseClick(box.Button1, Qt::LeftButton);
                    });
    }

    std::optional<ReadOnlyMount> mReadOnly;
};

} // namespace

WRITER_SCENARIO_OF(StubbornCopySession, RecoveredList, aDeleteThatFailsSaysWhyInLinesThatReadWhole)
{
    if (stage() == 1) {
        quit();
        EXPECT_TRUE(playNextStage());
        return;
    }
    if (!*mReadOnly)
        GTEST_SKIP() << "this machine mounts no folder read-only for a test";
    settle();
    EXPECT_TRUE(modalsAnswered());
    EXPECT_TRUE(QFile::exists(copy()));
}
