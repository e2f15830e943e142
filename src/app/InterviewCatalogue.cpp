/*
 * Holds the character interview as a table of lines and hands it out as one text with a carriage
 * return between entries. Entries that begin with "%Label%" head a group, and the others are its
 * questions. The placeholders, such as %Character% and %GenderHisHer%, leave here unreplaced.
 * Neighbouring literals with no comma between them form one entry, as in the question about
 * siblings, so a comma forgotten between two questions would merge them and move each later entry
 * up by one.
 */
#include "app/InterviewCatalogue.h"

#include <QStringList>

namespace {

// Two spaces after an inner question mark belong to the text.
const char* const lines[InterviewCatalogue::lineCount] = {
    "%Label%Growing Up",
    "Where did %Character% grow up?",
    "Does %Character% have any brothers or sisters?  If so, what are their names and occupations?",
    "How does %Character% feel about %GenderHisHer% siblings?  Who are/were %Character%%Apostrophe% parents "
    "and what did/do they do?",
    "How does %Character% feel about %GenderHisHer% mother and father?",
    "How would %Character% describe %GenderHisHer% childhood?",
    "What is %Character%%Apostrophe% earliest memory?",
    "Was %Character% ever seriously ill when %GenderHeShe% was a child?",
    "What schooling did %Character% have and did %GenderHeShe% enjoy it?",
    "Where did %Character% learn most of %GenderHisHer% skills and other abilities?",
    "Did %Character% have any role models or major influences while growing up?",
    "What did %Character% want to be when %GenderHeShe% grew up?",
    "What were %Character%%Apostrophe% favorite activities?",
    "What kinds of personality traits did %Character% display?",
    "Was %Character% a popular child?  Who were %GenderHisHer% friends and what were they like?",
    "When and with whom was %Character%%Apostrophe% first kiss?",
    "When and with whom was %Character%%Apostrophe% first sexual experience?",
    "If %Character% is a supernatural being, how did %GenderHeShe% become what %GenderHeShe% is?",
    "%Label%Past Influences",
    "What does %Character% consider the most important event of %GenderHisHer% life so far?",
    "What does %Character% consider %GenderHisHer% greatest achievement so far?",
    "What is %Character%%Apostrophe% greatest regret?",
    "What is the most evil thing %Character% has ever done?",
    "Does %Character% have a criminal record?",
    "What was the most traumatic thing that ever happened to %Character%?",
    "What is the most exciting thing that ever happened to %Character%?",
    "What is the most embarrassing thing that ever happened to %Character%?",
    "If %Character% could change one thing from %GenderHisHer% past, what would it be and why?",
    "What is %Character%%Apostrophe% best memory?",
    "What is %Character%%Apostrophe% worst memory?",
    "What was %Character%%Apostrophe% most recent dream/nightmare?",
    "How does %Character% feel about death?",
    "%Label%Present",
    "Where does %Character% live and with whom?",
    "Where does %Character% work and how long has %GenderHeShe% worked there?",
    "Does %Character% enjoy %GenderHisHer% work?  If not, what would %GenderHeShe% rather do?",
    "Write a physical description of %Character% inlcuding factors such as height, weight, race, hair and "
    "eye "
    "color, style of dress, and any tattoos, scars, or distinguishing marks.",
    "To which social class does %Character% belong?",
    "Does %Character% have any allergies, diseases, or other physical weaknesses?",
    "What does %Character% have in %GenderHisHer% pockets?",
    "Does %Character% have any quirks, strange mannerisms, annoying habits, or other defining "
    "characteristics?",
    "Is %Character% an angry or a passive person?",
    "%Label%Beliefs & Opinions",
    "Is %Character% an optimist or a pessimist?",
    "What is %Character%%Apostrophe% greatest fear?",
    "What are %Character%%Apostrophe% religious views?",
    "What are %Character%%Apostrophe% political views?",
    "What are %Character%%apostrophe% views on sex?",
    "Does %Character% believe in the existence of soul mates and true love?",
    "What is %Character%%Apostrophe% idea of happiness and success?",
    "How honest is %Character% about %GenderHisHer% thoughts and feelings?",
    "Does %Character% have any biases or prejudices?",
    "Is there anything %Character% absolutely refuses to do under any circumstances?",
    "Is %Character% able to kill?  Under what circumstances would %GenderHeShe% find killing justified?",
    "Who or what would %Character% die for or otherwise go to extremes for?",
    "%Label%Relationships",
    "Who is the most important person in %Character%%Apostrophe% life, and why?",
    "Who does %Character% respect the most, and why?",
    "Who are %Character%%Apostrophe% friends and best friend?",
    "Does %Character% have a spouse or significant other?  If so, describe this person.",
    "Has %Character% ever been in love?  If so, describe what happened.",
    "What does %Character% look for in a potential lover?",
    "How close is %Character% to %GenderHisHer% family?",
    "Who would %Character% turn to if %GenderHeShe% were in desperate need of help?",
    "Who is the person %Character% despises the most, and why?",
    "Does %Character% tend to argue with people or avoid conflict?",
    "Does %Character% care what others think of %GenderHimHer%?",
    "%Label%Likes And Dislikes",
    "What are %Character%%Apostrophe% favorite hobbies, sport and pastimes?",
    "What is %Character%%Apostrophe% most treasured possession?",
    "What is %Character%%Apostrophe% favorite food and drink?",
    "What is %Character%%Apostrophe% favorite movie, book, song/album, and why?",
    "Does %Character% smoke, drink, use drugs or gamble?  If so, why?",
    "What makes %Character% laugh?",
    "What makes %Character% cry?",
    "What makes %Character% angry?",
    "What makes %Character% scared?",
    "%Label%Self Image",
    "How would %Character% describe %GenderHisHer% personality?",
    "How would others describe %Character%?",
    "What is %Character%%Apostrophe% greatest strength?",
    "What is %Character%%Apostrophe% greatest weakness?",
    "If %Character% could change one thing about %GenderHisHer% life/looks, what would it be?",
    "What goal does %Character% most want to accomplish in %GenderHisHer% lifetime?",
    "What would %Character% most like to be remembered for after %GenderHisHer% death?",
};

} // namespace

// The reference points to a static text and stays valid until the program's statics are destroyed.
// It is const and shared by every caller, so filling in the placeholders for one character has to
// be done on a copy.
const QString& InterviewCatalogue::text()
{
    // The lambda runs once, on the first call, and later calls return the finished text without
    // joining again. Building it inside an initializer lets the result be const, and C++
    // guarantees that the initialization happens once even if threads meet here.
    static const QString joined = [] {
        QStringList all;
        // The loop covers lineCount entries, whatever the table fills. More initializers than that
        // would not compile, but fewer would leave null pointers at the end; fromUtf8 turns each
        // into an empty string, and the text would end in blank lines. The constant and the table
        // therefore have to change together.
        for (const char* line : lines)
            all << QString::fromUtf8(line);
        // The separator is a carriage return, not a line feed, so splitting at a line feed would
        // give the whole text back as one piece. It stands only between entries, with none after
        // the last. No entry contains one itself, so splitting at character 13 gives back the
        // table's own indexes: 0 is the label "Growing Up", 1 its first question and 18 the label
        // "Past Influences".
        return all.join(QChar(13));
    }();
    return joined;
}
