#include "platform/Mnemonics.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A find window in small: a labelled field, two buttons, a check box, a titled group of radio buttons and
// two tab pages, each with a check box of its own.
struct FindDialog
{
    QDialog window;
    QLabel* label = new QLabel(QStringLiteral("&Title:"), &window);
    QPushButton* ok = new QPushButton(QStringLiteral("&OK"), &window);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    QCheckBox* matchCase = new QCheckBox(QStringLiteral("Match Case"), &window);
    QGroupBox* searchIn = new QGroupBox(QStringLiteral("Search In"), &window);
    QRadioButton* steps = new QRadioButton(QStringLiteral("Steps"), searchIn);
    QRadioButton* script = new QRadioButton(QStringLiteral("Script"), searchIn);
    QTabWidget* tabs = new QTabWidget(&window);
    QCheckBox* wrap = new QCheckBox(QStringLiteral("Wrap"));
    QCheckBox* wrapLines = new QCheckBox(QStringLiteral("Wrap Lines"));

    FindDialog()
    {
        label->setBuddy(new QLineEdit(&window));
        tabs->addTab(wrap, QStringLiteral("Find"));
        tabs->addTab(wrapLines, QStringLiteral("Go To"));
    }

    // The captions shown together while the tab page is up.
    QStringList shownWith(const QCheckBox* page) const
    {
        return {label->text(),
                ok->text(),
                cancel->text(),
                matchCase->text(),
                searchIn->title(),
                steps->text(),
                script->text(),
                tabs->tabBar()->tabText(0),
                tabs->tabBar()->tabText(1),
                page->text()};
    }
};

} // namespace

// Every caption a person reaches with Alt gets a letter of its own among those shown with it; keys given by
// hand stay, and the pages of a tab widget, never shown together, may share a letter.
TEST(Mnemonics, everyButtonGroupAndTabOfAWindowGetsAKeyOfItsOwn)
{
    FindDialog find;
    Mnemonics::give(find.window);

    EXPECT_EQ(find.label->text(), QStringLiteral("&Title:"));
    EXPECT_EQ(find.ok->text(), QStringLiteral("&OK"));
    for (const QCheckBox* page : {find.wrap, find.wrapLines}) {
        SCOPED_TRACE(page->text().toStdString());
        QString taken;
        for (const QString& caption : find.shownWith(page)) {
            const QChar key = Mnemonics::accessKey(caption);
            EXPECT_FALSE(key.isNull()) << caption.toStdString() << " has no key";
            EXPECT_FALSE(!key.isNull() && taken.contains(key)) << caption.toStdString() << " shares its key";
            taken += key;
        }
    }
    EXPECT_EQ(find.wrap->text(), QStringLiteral("&Wrap"));
    EXPECT_EQ(find.wrapLines->text(), QStringLiteral("&Wrap Lines"));
}

// Whether each caption has a key and no two of them share one.
bool keysOfTheirOwn(const QStringList& captions)
{
    QString taken;
    for (const QString& caption : captions) {
        const QChar key = Mnemonics::accessKey(caption);
        if (key.isNull() || taken.contains(key))
            return false;
        taken += key;
    }
    return true;
}

// Keys a caption brings with it stay where nothing shown with it brought the same one; of two that clash
// the later keeps its words and moves its key, and a destructive button's key gives way to a safe one's
// wherever it stands.
TEST(Mnemonics, captionsShownTogetherNeverKeepOneKeyOfTheirOwn)
{
    QDialog question;
    auto* box = new QDialogButtonBox(&question);
    QPushButton* replace = box->addButton(QStringLiteral("Save &Anyway"), QDialogButtonBox::DestructiveRole);
    QPushButton* saveAs = box->addButton(QStringLiteral("Save &As..."), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    Mnemonics::give(question);
    EXPECT_EQ(saveAs->text(), QStringLiteral("Save &As..."));
    EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(Mnemonics::shownText(replace->text()), QStringLiteral("Save Anyway"));
    EXPECT_TRUE(keysOfTheirOwn({replace->text(), saveAs->text(), cancel->text()}))
        << replace->text().toStdString();

    QDialog spelling;
    auto* ignoreAll = new QPushButton(QStringLiteral("Ignore &All"), &spelling);
    auto* replaceAll = new QPushButton(QStringLiteral("Replace &All"), &spelling);
    Mnemonics::give(spelling);
    EXPECT_EQ(ignoreAll->text(), QStringLiteral("Ignore &All"));
    EXPECT_EQ(Mnemonics::shownText(replaceAll->text()), QStringLiteral("Replace All"));
    EXPECT_TRUE(keysOfTheirOwn({ignoreAll->text(), replaceAll->text()})) << replaceAll->text().toStdString();
}

// A caption the program sets once the window is up is taken as it sets it: its own key holds and a key
// given before to one shown with it moves, and the next give, with nothing set anew, changes nothing.
TEST(Mnemonics, aCaptionSetAnewKeepsItsKeyAndMovesOneGivenBefore)
{
    QDialog window;
    auto* tabs = new QTabWidget(&window);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Spell Check"));
    tabs->addTab(new QWidget, QStringLiteral("Thesaurus"));
    auto* start = new QPushButton(QStringLiteral("&Start"), page);
    Mnemonics::give(window);
    ASSERT_EQ(tabs->tabText(0), QStringLiteral("Spell &Check"));
    EXPECT_FALSE(Mnemonics::captionsChanged(*start));

    start->setText(QStringLiteral("&Close"));
    EXPECT_TRUE(Mnemonics::captionsChanged(*start));
    Mnemonics::give(window);

    EXPECT_EQ(start->text(), QStringLiteral("&Close"));
    const QString moved = tabs->tabText(0);
    EXPECT_EQ(Mnemonics::shownText(moved), QStringLiteral("Spell Check"));
    EXPECT_FALSE(QStringLiteral("ct").contains(Mnemonics::accessKey(moved))) << moved.toStdString();
    EXPECT_FALSE(Mnemonics::captionsChanged(*start) || Mnemonics::captionsChanged(*tabs->tabBar()));
    Mnemonics::give(window);
    EXPECT_EQ(tabs->tabText(0), moved);

    start->setText(QStringLiteral("&Start"));
    Mnemonics::give(window);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Spell &Check"));
}

// Two items of one menu that bring one key of their own: the upper keeps it, the lower is given another,
// and the key chooses it in the open menu. Once the upper is hidden the lower has its own key again.
TEST(Mnemonics, itemsOfOneMenuNeverKeepOneKeyOfTheirOwn)
{
    QMenu menu;
    QAction* save = menu.addAction(QStringLiteral("&Save"));
    QAction* selectAll = menu.addAction(QStringLiteral("&Select All"));
    QAction* split = menu.addAction(QStringLiteral("Split"));
    Mnemonics::give(menu.actions());
    EXPECT_EQ(save->text(), QStringLiteral("&Save"));
    const QChar moved = Mnemonics::accessKey(selectAll->text());
    EXPECT_EQ(Mnemonics::shownText(selectAll->text()), QStringLiteral("Select All"));
    const QChar splitKey = Mnemonics::accessKey(split->text());
    EXPECT_FALSE(moved.isNull() || moved == u's' || moved == splitKey || splitKey == u's')
        << selectAll->text().toStdString() << " " << split->text().toStdString();

    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QSignalSpy chosen(selectAll, &QAction::triggered);
    QTest::keyClick(&menu, moved.toLatin1());
    EXPECT_EQ(chosen.count(), 1) << "its key did not choose Select All";

    save->setVisible(false);
    Mnemonics::give(menu.actions());
    EXPECT_EQ(selectAll->text(), QStringLiteral("&Select All"));
    save->setVisible(true);
    Mnemonics::give(menu.actions());
    EXPECT_EQ(save->text(), QStringLiteral("&Save"));
    EXPECT_NE(Mnemonics::accessKey(selectAll->text()), u's');
}
