/*
 * Checks the section that holds the formats of the eight screenplay elements, seven values each,
 * and its way through the preferences into a field's element dictionary. setElements writes a
 * section to the preferences and the script field, getElementData builds one, and restoreElements
 * puts the defaults back. The last test calls setElementDictionary directly to show that it copies
 * the preferences to the one field it is given.
 */
#include "SectionsFixture.h"

#include "editor/ElementTable.h"
#include "project/MethodsSections.h"
#include "support/FailureMessage.h"

namespace {

// The default formats, element by element in section order: Alignment, LS, SB, Return, SK, LM, RM.
const QString defaultElements = QStringLiteral("0\t0\t0\t0\t0\t1.25\t1.13\t"
                                               "0\t0\t1\t2\t1\t1.25\t1.13\t"
                                               "0\t0\t1\t2\t2\t1.25\t1.13\t"
                                               "0\t0\t1\t5\t3\t3.50\t1.13\t"
                                               "0\t0\t0\t5\t4\t3.00\t3.25\t"
                                               "0\t0\t0\t2\t5\t2.50\t2.25\t"
                                               "2\t0\t1\t1\t6\t3.75\t1.13\t"
                                               "0\t0\t1\t2\t7\t1.25\t1.13\t");

const char* const integerSuffixes[] = {"Alignment", "LS", "SB", "Return", "SK"};
const char* const marginSuffixes[] = {"LM", "RM"};

// Joins the element's name and the suffix into the name used by both the preferences and the
// dictionary: element 0 with "LM" gives "GeneralLM".
QString key(int element, const char* suffix)
{
    return ElementTable::keyName(element) + QLatin1String(suffix);
}

using SectionElements = SectionsFixture;

TEST_F(SectionElements, restoredDefaultsGiveTheDefaultSectionWhateverTheStoreHeld)
{
    // Values away from the defaults, one number and one margin, prove that the restore overwrites
    // them.
    prefs().PutInteger(QStringLiteral("DialogueSB"), 2);
    prefs().PutString(QStringLiteral("ShotRM"), QStringLiteral("2.00"));
    prefs().PutBoolean(QStringLiteral("ResetElements"), false);
    Methods::restoreElements();
    EXPECT_EQ(Methods::getElementData(), defaultElements);
    EXPECT_EQ(script().elementDict.Value(QStringLiteral("DialogueSB")).toInt(), 0)
        << "restoring leaves the field's dictionary to its caller";
}

TEST_F(SectionElements, returnComesBeforeTheShortcutAndReachesTheScriptField)
{
    // The values are alignment 1, LS 2, SB 1, Return 5, SK 3, then the two margins. Return and SK
    // differ, so reading them in the wrong order would fail.
    Methods::setElements(QStringLiteral("1\t2\t1\t5\t3\t1.5\t0.90\t"));
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("GeneralAlignment")), 1);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("GeneralLS")), 2);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("GeneralReturn")), 5);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("GeneralSK")), 3);
    // Margins are kept as the text they came in: "1.5" is not padded to "1.50".
    EXPECT_EQ(prefs().GetString(QStringLiteral("GeneralLM")), QStringLiteral("1.5"));
    EXPECT_EQ(script().elementDict.Value(QStringLiteral("GeneralReturn")).toInt(), 5);
    EXPECT_EQ(script().elementDict.Value(QStringLiteral("GeneralSK")).toInt(), 3);
    EXPECT_EQ(script().elementDict.Value(QStringLiteral("GeneralRM")).toString(), QStringLiteral("0.90"));
}

TEST_F(SectionElements, anEmptySectionStoresZerosAndEmptyMarginsEverywhere)
{
    // Missing numbers are stored as 0 and missing margins as empty text, so no earlier value of an
    // element survives an empty section.
    Methods::setElements(QString());
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        for (const char* suffix : integerSuffixes) {
            EXPECT_EQ(prefs().Get(key(element, suffix)), QStringLiteral("0"))
                << key(element, suffix).toStdString();
            EXPECT_EQ(script().elementDict.Value(key(element, suffix)), QVariant(0));
        }
        for (const char* suffix : marginSuffixes) {
            EXPECT_EQ(prefs().Get(key(element, suffix)), QString());
            EXPECT_EQ(script().elementDict.Value(key(element, suffix)), QVariant(QString()));
        }
    }
}

TEST_F(SectionElements, shotHoldsFieldsFiftyToFiftySixAndLaterFieldsAreNeverRead)
{
    QString section = defaultElements;
    // Replaces the last element's seven values and adds two more. The length of 100 runs past the
    // end of the string, which just replaces everything up to it.
    section.replace(section.size() - QStringLiteral("0\t0\t1\t2\t7\t1.25\t1.13\t").size(), 100,
                    QStringLiteral("3\t2\t2\t0\t21\t0.50\t0.25\t9\t9\t"));
    Methods::setElements(section);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ShotAlignment")), 3);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ShotSK")), 21);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ShotRM")), QStringLiteral("0.25"));
    // Transition comes right before Shot, so its unchanged alignment shows that the new values did
    // not slip into the neighbouring element.
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("TransitionAlignment")), 2);
    // The two surplus values, "9" and Tab twice, are four characters, and they do not come back.
    EXPECT_EQ(Methods::getElementData(), section.left(section.size() - 4));
}

TEST_F(SectionElements, theDictionaryTakesTheStoreAsItStandsAndOnlyTheFieldGiven)
{
    // Removes every element preference, so that apart from the two Slug values set next, the
    // dictionary is filled from missing keys.
    for (int element = 0; element < ElementTable::elementCount; ++element)
        for (const char* suffix : {"LM", "RM", "Return", "SB", "LS", "Alignment", "SK"})
            prefs().Delete(key(element, suffix));
    prefs().PutString(QStringLiteral("SlugLM"), QStringLiteral("1.5"));
    // Text that is no number reaches the dictionary as the number 0, the same as a missing key.
    prefs().PutString(QStringLiteral("SlugSB"), QStringLiteral("two"));
    const QVariant scriptsDialogueLM = script().elementDict.Value(QStringLiteral("DialogueLM"));

    CanvasField& reference = *window->referencePanel().RefSceneField;
    // Emptied first, so the count and the key order below come from this single call.
    reference.elementDict.Clear();
    window->setElementDictionary(&reference);
    // Eight elements with seven keys each make 56. The keys of an element run from LM to SK, which
    // is not the order of the section.
    ASSERT_EQ(reference.elementDict.Count(), 56);
    EXPECT_EQ(reference.elementDict.Key(0), QStringLiteral("GeneralLM"));
    EXPECT_EQ(reference.elementDict.Key(55), QStringLiteral("ShotSK"));
    EXPECT_EQ(reference.elementDict.Value(QStringLiteral("SlugLM")), QVariant(QStringLiteral("1.5")));
    EXPECT_EQ(reference.elementDict.Value(QStringLiteral("SlugSB")), QVariant(0));
    EXPECT_EQ(reference.elementDict.Value(QStringLiteral("ActionRM")), QVariant(QString()));
    EXPECT_EQ(reference.elementDict.Value(QStringLiteral("ShotSK")), QVariant(0));
    // The script field's dictionary keeps its value although the preference behind it was deleted,
    // because only the reference field was passed in.
    EXPECT_EQ(script().elementDict.Value(QStringLiteral("DialogueLM")), scriptsDialogueLM);

    // A null field raises a failure whose message ends with the method's name after a carriage
    // return.
    const QString trail = failureMessage([&] { window->setElementDictionary(nullptr); });
    EXPECT_TRUE(trail.endsWith(QStringLiteral("\rOutlineWindow.setElementDictionary")))
        << trail.toStdString();
}

} // namespace
