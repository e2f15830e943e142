#include "platform/Mnemonics.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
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
