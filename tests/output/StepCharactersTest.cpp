#include "output/StepCharacters.h"

#include <random>

#include <gtest/gtest.h>

namespace {

QString separator(char16_t mark)
{
    return QString(QChar(mark)) + QChar(0) + QChar(mark);
}

// Texts made mostly of marks and Chr(0) put every overlap and every near miss of a separator at the ends,
// side by side and inside one another; the splitter must part them where the general split does.
TEST(StepCharacters, SplitsWhereTheGeneralSplitDoes)
{
    std::mt19937 random(53);
    const QString alphabet = QStringLiteral("|^a") + QChar(0);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k)
            text += alphabet.at(static_cast<int>(random() % alphabet.size()));
        for (const char16_t mark : {u'|', u'^'}) {
            SCOPED_TRACE(text.toUtf8().toPercentEncoding().toStdString());
            EXPECT_EQ(StepCharacters::split(text, mark), QStringView(text).split(separator(mark)));
        }
    }
}

TEST(StepCharacters, TheFirstRecordOfAKeyAnswers)
{
    const auto record = [](const QStringList& fields) { return fields.join(separator(u'^')); };
    StepCharacters characters(QStringList{record({"Ann", "wants", "", "", "", "KEY1"}),
                                          record({"Bob", "needs", "", "", "", "KEY2"}),
                                          record({"Ann again", "", "", "", "", "KEY1"}), record({"short"})}
                                  .join(separator(u'|')));
    const QList<QStringView> bob = characters.recordOf(QStringLiteral("KEY2"));
    ASSERT_EQ(bob.size(), 6);
    EXPECT_EQ(bob.at(0), u"Bob");
    EXPECT_EQ(StepCharacters::field(characters.recordOf(QStringLiteral("KEY1")), 1), u"wants");
    EXPECT_TRUE(characters.recordOf(QStringLiteral("KEY3")).isEmpty());
    EXPECT_TRUE(characters.recordOf(QStringLiteral("short")).isEmpty()) << "a name is not a key";
    EXPECT_TRUE(StepCharacters::field(bob, 9).isEmpty());
}

} // namespace
