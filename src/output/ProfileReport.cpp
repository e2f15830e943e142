#include "output/ProfileReport.h"

#include "app/InterviewCatalogue.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsOutlineState.h"
#include "app/ProfileRecord.h"
#include "app/UtilityModule.h"
#include "output/OutputHost.h"
#include "output/ReportJob.h"
#include "platform/Listbox.h"

#include <array>
#include <utility>

namespace ProfileReport {

namespace {

const QChar CR(13);
const QString headingStyle = QStringLiteral("1|10100000000000110000.000.00\u00AC");
const QString labelStyle = QStringLiteral("1|10000000000000110000.000.00\u00AC");
const QString questionStyle = QStringLiteral("1|01000000000000110000.000.00\u00AC");
const QString labelMark = QStringLiteral("%Label%");

// The character list's columns after the name, which is column 0.
constexpr int recordColumn = 1;
constexpr int keyColumn = 2;

struct DetailLine
{
    const char* label;
    int field;
};

// Field 0 stands for the gender word; "Name:" is drawn from fields 1 and 2.
constexpr std::array<DetailLine, 13> detailLines{{
    {"Age:", 3},
    {"Sex:", 0},
    {"Marital Status:", 5},
    {"# Children:", 6},
    {"Siblings:", 7},
    {"Religion:", 8},
    {"Education:", 9},
    {"Occupation:", 10},
    {"Origin:", 11},
    {"Residence:", 12},
    {"Mode of Transport:", 13},
    {"Character Flaw:", 14},
    {"Life Ambition:", 15},
}};

struct TextSection
{
    const char* option;
    const char* title;
    int field;
};

constexpr std::array<TextSection, 3> textSections{{
    {"bio", "BIOGRAPHY", 17},
    {"arc", "ARC", 18},
    {"notes", "NOTES", 19},
}};

// The words a character's profile fills in: from its first name and gender. The pronouns and the
// apostrophe are held converted to the system encoding, as the interview lines take them.
struct CharacterWords
{
    QString firstName;
    QString gender;
    QString subject;
    QString possessive;
    QString object;
    QString apostrophe;

    static CharacterWords of(const QStringList& fields)
    {
        CharacterWords words;
        words.firstName = fields.at(0);
        const bool male = fields.at(ProfileRecord::genderField - 1).compare(u"0", Qt::CaseInsensitive) == 0;
        words.gender = male ? QStringLiteral("Male") : QStringLiteral("Female");
        words.subject = UtilityModule::convertText(male ? QStringLiteral("he") : QStringLiteral("she"));
        words.possessive = UtilityModule::convertText(male ? QStringLiteral("his") : QStringLiteral("her"));
        words.object = UtilityModule::convertText(male ? QStringLiteral("him") : QStringLiteral("her"));
        words.apostrophe = UtilityModule::convertText(
            words.firstName.endsWith(u's', Qt::CaseInsensitive) ? QStringLiteral("'") : QStringLiteral("'s"));
        return words;
    }

    // One interview line with its placeholders filled in, in the order the wizard fills them. Every
    // placeholder starts with "%", so a line left without one is filled.
    QString fill(QString line) const
    {
        const std::pair<QLatin1StringView, const QString&> words[] = {
            {QLatin1StringView("%Character%"), firstName},     {QLatin1StringView("%GenderHeShe%"), subject},
            {QLatin1StringView("%GenderHisHer%"), possessive}, {QLatin1StringView("%GenderHimHer%"), object},
            {QLatin1StringView("%Apostrophe%"), apostrophe},
        };
        for (const auto& [placeholder, word] : words) {
            if (!line.contains(u'%'))
                break;
            line.replace(placeholder, word, Qt::CaseInsensitive);
        }
        return line;
    }
};

bool hasAnswer(const QStringList& answers, int line)
{
    return !answers.value(line - 1).trimmed().isEmpty();
}

// An interview line as every character's interview takes it: a label's text without its mark, or a
// question with its placeholders.
struct InterviewLine
{
    bool isLabel;
    QString text;
};

QList<InterviewLine> interviewLines()
{
    QList<InterviewLine> lines;
    for (const QString& line : InterviewCatalogue::text().split(CR)) {
        const bool label = line.contains(labelMark, Qt::CaseInsensitive);
        lines.append({label, label ? QString(line).remove(labelMark, Qt::CaseInsensitive) : line});
    }
    return lines;
}

class ProfileRun
{
public:
    explicit ProfileRun(const ReportJob& job)
        : mJob(job), mCharacters(OutputHost::characterList()), mInterview(interviewLines())
    {}

    void run()
    {
        const int rows = mCharacters.ListCount();
        QStringList selection;
        for (int row = 0; row < rows; ++row)
            if (ReportJob::ticked(mJob.characterTicks, row))
                selection.append(mCharacters.Cell(row, keyColumn));
        OutputHost::setProgressMaximum(static_cast<int>(selection.size()) - 1);
        for (qsizetype k = 0; k < selection.size(); ++k)
            appendCharacter(k, selection.at(k), rows);
        mJob.chopPropsBreak();
    }

private:
    bool option(const char* key) const { return mJob.gathered.option(key); }

    void append(const QString& text, const QString& style) const { mJob.setProps(text, style); }
    void appendTitle(const char* word) const
    {
        append(mJob.fixedWord(QLatin1String(word)) + CR + CR, labelStyle);
    }

    // Sections are kept apart by one empty paragraph, however their text ended.
    void separate() const
    {
        if (!mJob.gathered.text.endsWith(QString(CR) + CR))
            append(QString(CR) + CR, QString());
    }

    QString recordOf(const QString& key, int rows) const
    {
        for (int row = 0; row < rows; ++row)
            if (mCharacters.Cell(row, keyColumn).compare(key, Qt::CaseInsensitive) == 0)
                return mCharacters.Cell(row, recordColumn);
        return {};
    }

    void appendCharacter(qsizetype k, const QString& key, int rows)
    {
        Methods::updateProgressBar(1);
        if (k >= 1)
            separate();
        const QString heading = mJob.fixedWord(QStringLiteral("Character Profile: ")) +
                                Methods::charDict.Lookup(key, {}) + CR + CR;
        mJob.markHeading(static_cast<int>(heading.size()));
        append(heading, headingStyle);
        const QStringList fields = ProfileRecord::fields(recordOf(key, rows));
        const CharacterWords words = CharacterWords::of(fields);
        if (option("basic"))
            appendBasicDetails(fields, words);
        for (const TextSection& section : textSections)
            if (option(section.option))
                appendTextSection(section, fields);
        if (option("interview"))
            appendInterview(fields, words);
        if (option("relationships"))
            appendRelationships(fields, words);
    }

    void appendDetail(const QString& label, const QString& value) const
    {
        append(mJob.label(label), labelStyle);
        append(value + CR, QString());
    }

    void appendBasicDetails(const QStringList& fields, const CharacterWords& words) const
    {
        appendTitle("BASIC DETAILS");
        appendDetail(QStringLiteral("Name:"),
                     fields.at(0) + mJob.fixedWord(QStringLiteral(" ")) + fields.at(1));
        for (const DetailLine& line : detailLines) {
            const QString value = line.field == 0 ? mJob.fixedWord(words.gender) : fields.at(line.field - 1);
            appendDetail(QLatin1String(line.label), value);
        }
        appendDetail(QStringLiteral("Physical Description:"), fields.at(15));
    }

    void appendTextSection(const TextSection& section, const QStringList& fields) const
    {
        separate();
        appendTitle(section.title);
        append(fields.at(section.field - 1), QString());
    }

    // Answer n belongs to interview line n, so lines are classified before they are filled in.
    void appendInterview(const QStringList& fields, const CharacterWords& words) const
    {
        separate();
        appendTitle("INTERVIEW");
        const QStringList answers = ProfileRecord::answers(fields.at(ProfileRecord::answersField - 1));
        for (int n = 1; n <= mInterview.size(); ++n) {
            const InterviewLine& line = mInterview.at(n - 1);
            if (line.isLabel) {
                if (sectionAnswered(answers, n))
                    append(mJob.fixedWord(line.text) + CR + CR, labelStyle);
            } else if (hasAnswer(answers, n)) {
                append(mJob.fixedWord(QStringLiteral("Q: ")), labelStyle);
                append(mJob.fixedWord(words.fill(line.text)) + CR, questionStyle);
                append(mJob.fixedWord(QStringLiteral("A: ")), labelStyle);
                append(answers.at(n - 1) + CR + CR, QString());
            }
        }
    }

    bool sectionAnswered(const QStringList& answers, int labelLine) const
    {
        for (int k = labelLine + 1; k <= mInterview.size() && !mInterview.at(k - 1).isLabel; ++k)
            if (hasAnswer(answers, k))
                return true;
        return false;
    }

    void appendRelationships(const QStringList& fields, const CharacterWords& words) const
    {
        separate();
        appendTitle("RELATIONSHIPS");
        const auto relationships =
            ProfileRecord::relationships(fields.at(ProfileRecord::relationshipsField - 1));
        for (const ProfileRecord::Relationship& relationship : relationships) {
            if (!Methods::charDict.HasKey(relationship.key) || relationship.text.isEmpty())
                continue;
            append(words.firstName + mJob.fixedWord(QStringLiteral(" & ")) +
                       Methods::charDict.Value(relationship.key) + CR + CR,
                   labelStyle);
            append(relationship.text + CR + CR, QString());
        }
    }

    const ReportJob& mJob;
    Listbox& mCharacters;
    const QList<InterviewLine> mInterview;
};

} // namespace

void build(const ReportJob& job)
{
    ProfileRun(job).run();
}

} // namespace ProfileReport
