#include "AutoCompleteFixture.h"

#include "editor/AutoCompleteWindow.h"

#include <QRandomGenerator>

using namespace AC;
using namespace CanvasFieldGlobals;

// Keys at random in a screenplay with learned lists: the records stay one per character, the popup shows
// exactly while the offer says it is open, and undoing every entry gives the first text back.
TEST_F(AutoCompleteTest, randomKeysKeepTheRecordsAndThePopupInStep)
{
    ACLocations = {u"KITCHEN"_qs, u"HALL"_qs, u"HOUSE"_qs};
    ACCharacters = {u"JOHN"_qs, u"JOE"_qs, u"ANNA"_qs};
    auto host = popupHost();
    host->script(u"INT. HALL - DAY|"_qs, {SceneHeading, Action}, 17);
    const QString first = host->field->Text();
    const QList<charProps> firstRecords = recordCopies(*host->field);
    QRandomGenerator random(29);
    const QString letters = u"INTEXKCHALOUSJD.-( "_qs;
    for (int k = 0; k < 150; ++k) {
        const int pick = static_cast<int>(random.bounded(10));
        if (pick == 0)
            host->key(Qt::Key_Tab, Qt::NoModifier, tabKey);
        else if (pick == 1)
            host->key(Qt::Key_Return, Qt::NoModifier, returnKey);
        else if (pick == 2)
            host->key(Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        else if (pick == 3)
            host->key(Qt::Key_Down, Qt::NoModifier, QString(QChar(31)));
        else if (pick == 4)
            host->key(Qt::Key_Up, Qt::NoModifier, QString(QChar(30)));
        else
            host->type(letters.at(static_cast<int>(random.bounded(letters.size()))));
        ASSERT_TRUE(host->consistent()) << k;
        settle();
        ASSERT_EQ(AutoCompleteWin && AutoCompleteWin->isVisible(), ACOpen) << k;
    }
    ACOff();
    settle();
    while (host->uMgr().index >= 0)
        host->uMgr().Undo();
    EXPECT_EQ(host->field->Text(), first);
    EXPECT_TRUE(sameRecords(recordCopies(*host->field), firstRecords));
}
