/*
 * Checks the writer and the reader of tab-separated sections. SectionText must keep one tab per
 * value and never let neighbouring values form a structural separator, which it prevents by
 * changing tabs inside values and adding a space where needed. SectionFields must find fields by
 * number and read damaged or missing ones without failing.
 */
#include "project/SectionText.h"
#include "platform/SectionFields.h"

#include <gtest/gtest.h>

namespace {

const QString tab(QChar(9));
const QString nul(QChar(0));

struct ValuesCase
{
    QStringList values;
    QString section;
};

TEST(SectionText, valuesKeepTheirPlaceWhateverTheyHold)
{
    // A space goes in before the tab only where a separator would arise: "<<" then ">>" is written
    // as "<< ", tab, ">>", while ">>" then "<<" stays as it is. In "<<\t" the inner tab already
    // becomes a space, so no second one is added.
    const ValuesCase cases[] = {
        {{"a", "", "b"}, "a\t\tb\t"},
        {{"one\ttwo", "x"}, "one two\tx\t"},
        {{"left <<", ">> right"}, "left << \t>> right\t"},
        {{"<<", ">>", "<<", ">>"}, "<< \t>>\t<< \t>>\t"},
        {{"<<", "", ">>"}, "<<\t\t>>\t"},
        {{">>", "<<"}, ">>\t<<\t"},
        {{"<<\t", ">>"}, "<< \t>>\t"},
        {{"a<|>", "<|>b", "<#>", "<#>"}, "a<|> \t<|>b\t<#> \t<#>\t"},
        {{QStringLiteral("nul") + nul + QStringLiteral("kept")}, QStringLiteral("nul") + nul + "kept\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.join(QLatin1Char('|')).toStdString());
        SectionText text;
        for (const QString& value : c.values)
            text.addText(value);
        EXPECT_EQ(text.text(), c.section);
        for (const char* structural : {"<<\t>>", "<|>\t<|>", "<#>\t<#>"})
            EXPECT_FALSE(text.text().contains(QLatin1String(structural)));
        // The tab count equals the number of values, so no value was split or lost.
        EXPECT_EQ(text.text().count(tab), c.values.size());
    }
}

TEST(SectionText, entriesLoseTheirNulsAndFieldsCloseWithOneTab)
{
    SectionText text;
    text.addText(QStringLiteral("x <<"));
    // An entry loses its NULs because a NUL closes each entry; its tab becomes a space. The value
    // before ends in "<<" and this entry starts with ">>", so a space is added between them as
    // well. The empty entry that follows leaves just its NUL.
    text.addEntry(QStringLiteral(">>A") + nul + QStringLiteral("B\tC"));
    text.addEntry(QString());
    text.endField();
    text.endField();
    text.addInteger(-12);
    text.addFlag(true);
    text.addFlag(false);
    // The last integer gets no closing tab.
    text.addLastInteger(14);
    EXPECT_EQ(text.text(), QStringLiteral("x << \t>>AB C") + nul + nul + "\t\t-12\t1\t0\t14");
    EXPECT_EQ(SectionText::heldEntry(QStringLiteral("a") + nul + QStringLiteral("\tb")),
              QStringLiteral("a b"));
    EXPECT_EQ(SectionText::heldValue(QStringLiteral("a") + nul + QStringLiteral("\tb")),
              QStringLiteral("a") + nul + QStringLiteral(" b"));
}

struct FieldCase
{
    const char* field;
    std::int32_t integer;
    bool flag;
};

TEST(SectionFields, fieldsCountFromOneAndReadTheirLeadingNumber)
{
    // Reading stops where the number does: 1.5 gives 1 and 012 gives 12. The flag follows the
    // integer, so 0.5 is off.
    const FieldCase cases[] = {
        {"1.5", 1, true}, {"012", 12, true}, {"abc", 0, false}, {"", 0, false},
        {"-1", -1, true}, {"2", 2, true},    {"0.5", 0, false}, {" 7x", 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const SectionFields fields(QStringLiteral("first\t") + QLatin1String(c.field) + tab);
        EXPECT_EQ(fields.integer(2), c.integer);
        EXPECT_EQ(fields.flag(2), c.flag);
    }
    // The last field counts even without a closing tab. Field 0 and fields past the end read as
    // empty, or as 0 for an integer.
    const SectionFields fields(QStringLiteral("a\tb"));
    EXPECT_EQ(fields.text(1), QStringLiteral("a"));
    EXPECT_EQ(fields.text(2), QStringLiteral("b"));
    EXPECT_EQ(fields.text(3), QString());
    EXPECT_EQ(fields.text(0), QString());
    EXPECT_EQ(fields.integer(9), 0);
}

} // namespace
