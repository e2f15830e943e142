/*
 * Pins the text format in which one character's profile is stored, by building records from a
 * Profile and reading them back field by field. A record holds the text fields, then one field of
 * interview answers, then one of relationships. Fields are parted by F, while answers and
 * relationships nest inside their own field and end with E. The last test checks the interview
 * catalogue, because its line count fixes how many answers a record carries.
 */
#include "app/ProfileRecord.h"
#include "app/InterviewCatalogue.h"

#include <gtest/gtest.h>

namespace {

const QString F = ProfileRecord::fieldSeparator();
const QString E = ProfileRecord::entryTerminator();
const QString K = ProfileRecord::keySeparator();

// Fills every slot that build() expects, so a test changes just the entries it is about. Field
// numbers count from 1 here, while the texts list counts from 0, so field 17 is texts[16].
ProfileRecord::Profile emptyProfile(const QString& name)
{
    ProfileRecord::Profile profile;
    profile.texts << name;
    for (int field = 2; field <= ProfileRecord::textFieldCount; ++field)
        profile.texts << (field == ProfileRecord::genderField ? QStringLiteral("0") : QString());
    for (int line = 0; line < InterviewCatalogue::lineCount; ++line)
        profile.answers << QString();
    return profile;
}

} // namespace

TEST(ProfileRecord, aNewCharacterAmongTwoOthersIsStoredFieldByField)
{
    ProfileRecord::Profile anna = emptyProfile(QStringLiteral("Anna"));
    anna.relationships = {{QStringLiteral("AAAAAAAAAA"), QString()},
                          {QStringLiteral("BBBBBBBBBB"), QString()}};
    // The gender digit is the fourth field, after the name and two empty ones. Counting on, 3 + 1
    // + 15 = 19 separators follow the 19 texts, then 85 terminated answers, then the
    // relationships, where each entry keeps its key even without a text.
    const QString expected = QStringLiteral("Anna") + F + F + F + QStringLiteral("0") + F + F.repeated(15) +
                             E.repeated(85) + F + QStringLiteral("AAAAAAAAAA") + K + E +
                             QStringLiteral("BBBBBBBBBB") + K + E;
    EXPECT_EQ(ProfileRecord::build(anna), expected);

    // Without relationships the separator before them is still written, so the last field is
    // present but empty.
    anna.relationships.clear();
    EXPECT_TRUE(ProfileRecord::build(anna).endsWith(E.repeated(85) + F));
}

TEST(ProfileRecord, textsAreTrimmedAndLoseTheirNulsKeysStayAsTheyAre)
{
    ProfileRecord::Profile profile = emptyProfile(QStringLiteral("  Anna \t"));
    // Trimming touches only the ends of a text: the line break between the two sentences has to
    // survive.
    profile.texts[16] = QStringLiteral(" Born in Rome.\rMoved to Oslo. ");
    profile.answers[1] = QStringLiteral("   ");
    profile.answers[2] = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    profile.relationships = {{QStringLiteral("KEY"), QStringLiteral(" sister ")}};
    const QStringList fields = ProfileRecord::fields(ProfileRecord::build(profile));
    EXPECT_EQ(fields[0], QStringLiteral("Anna"));
    EXPECT_EQ(fields[16], QStringLiteral("Born in Rome.\rMoved to Oslo."));
    const QStringList answers = ProfileRecord::answers(fields[19]);
    EXPECT_EQ(answers[1], QString());
    EXPECT_EQ(answers[2], QStringLiteral("ab"));
    // Taken with front() because the terminator of the last entry leaves one more, empty
    // relationship behind it.
    EXPECT_EQ(ProfileRecord::relationships(fields[20]).front(),
              (ProfileRecord::Relationship{QStringLiteral("KEY"), QStringLiteral("sister")}));
}

TEST(ProfileRecord, readingToleratesShortLongAndOlderRecords)
{
    // Two stored fields are padded with empty ones up to 21, so callers can index any field
    // without checking the size first.
    const QStringList shortRecord =
        ProfileRecord::fields(QStringLiteral("Anna") + F + QStringLiteral("Smith"));
    EXPECT_EQ(shortRecord.size(), 21);
    EXPECT_EQ(shortRecord[1], QStringLiteral("Smith"));
    EXPECT_EQ(shortRecord[20], QString());

    QString longRecord;
    // Fields 22 and 23 are dropped, not folded into the last one, which stays exactly "21".
    for (int field = 1; field <= 23; ++field)
        longRecord += QString::number(field) + F;
    const QStringList fields = ProfileRecord::fields(longRecord);
    EXPECT_EQ(fields.size(), 21);
    EXPECT_EQ(fields[20], QStringLiteral("21"));

    // The colon form of older projects: the text is everything after the first colon.
    const auto older = ProfileRecord::relationships(QStringLiteral("AAAAAAAAAA:Met at 10:30") + E +
                                                    QStringLiteral("BBBBBBBBBB") + E);
    // Two terminated entries read back as three, since the piece after the last terminator counts
    // as an empty relationship.
    ASSERT_EQ(older.size(), 3u);
    EXPECT_EQ(older[0],
              (ProfileRecord::Relationship{QStringLiteral("AAAAAAAAAA"), QStringLiteral("Met at 10:30")}));
    EXPECT_EQ(older[1], (ProfileRecord::Relationship{QStringLiteral("BBBBBBBBBB"), QString()}));
    EXPECT_EQ(older[2], ProfileRecord::Relationship{});

    // Each entry picks its own separator: in a keyed entry a colon is ordinary text, and an older entry
    // beside it still parts at its colon.
    const auto mixed =
        ProfileRecord::relationships(QStringLiteral("AAAAAAAAAA") + K + QStringLiteral("at 10:30") + E +
                                     QStringLiteral("BBBBBBBBBB:x") + E);
    EXPECT_EQ(mixed[0].text, QStringLiteral("at 10:30"));
    EXPECT_EQ(mixed[1], (ProfileRecord::Relationship{QStringLiteral("BBBBBBBBBB"), QStringLiteral("x")}));
}

TEST(ProfileRecord, theGenderDigitChoosesFemaleOnlyForOne)
{
    // Anything but a one falls back to index 0, and a blank after the digit does no harm: "1 "
    // still gives 1.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"0", 0}, {"1", 1}, {"x", 0}, {"2", 0}, {"1 ", 1}};
    for (const auto& [text, index] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ProfileRecord::genderIndex(QString::fromLatin1(text)), index);
    }
}

TEST(InterviewCatalogue, eightyFiveLinesWithSevenLabelsInTheirPlaces)
{
    // Labels take up line numbers too, so 85 lines are 7 headings and 78 questions, and a line
    // added or removed would shift the answers of stored records.
    const QStringList lines = InterviewCatalogue::text().split(QChar(13));
    ASSERT_EQ(lines.size(), InterviewCatalogue::lineCount);
    QList<int> labels;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("%Label%")))
            labels << i;
    EXPECT_EQ(labels, (QList<int>{0, 18, 32, 42, 55, 67, 77}));
    EXPECT_EQ(InterviewCatalogue::text().count(QLatin1String("%GenderHisHer%")), 16);
    EXPECT_EQ(InterviewCatalogue::text().count(QLatin1String("%GenderHeShe%")), 9);
}
