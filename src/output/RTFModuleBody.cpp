#include "output/RTFModule.h"

#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "output/GatheredText.h"
#include "output/OutputHost.h"
#include "output/RtfRunWords.h"
#include "platform/FailureTrail.h"
#include "platform/RuntimeException.h"

#include <array>

namespace RTFModule {

namespace {

constexpr std::array elementKeys{"General",       "Slug",     "Action",     "Character",
                                 "Parenthetical", "Dialogue", "Transition", "Shot"};
constexpr QChar bullet(0x2022);

// The script elements' own margins in inches, read once per body.
struct ElementMargins
{
    std::array<QString, elementKeys.size()> left;
    std::array<QString, elementKeys.size()> right;

    static ElementMargins ofScriptField()
    {
        const auto& dictionary = OutputHost::scriptField().elementDict;
        ElementMargins margins;
        for (std::size_t e = 0; e < elementKeys.size(); ++e) {
            const QString key = QLatin1String(elementKeys[e]);
            margins.left[e] = dictionary.Value(key + QLatin1String("LM")).toString();
            margins.right[e] = dictionary.Value(key + QLatin1String("RM")).toString();
        }
        return margins;
    }
    // An element code outside the table takes the General element's margins.
    static std::size_t slot(int element)
    {
        return element >= 0 && element < static_cast<int>(elementKeys.size()) ? element : 0;
    }
};

class BodyWriter
{
public:
    explicit BodyWriter(RTFRun& run)
        : mRun(run), mText(run.job.gathered.text), mProps(run.job.gathered.props), mRuns(run)
    {
        if (run.scriptMode)
            mMargins = ElementMargins::ofScriptField();
    }

    void write()
    {
        // The paragraph before the opening break, which has no break of its own to say its format.
        if (mRun.job.gathered.opensWithEmptiedParagraph())
            addFormatWords(paragraphFormatKeptOn(recordOf(0)));
        for (qsizetype i = 0; i < mText.size();) {
            const charProps& record = recordOf(i + 1);
            if (record.isLineBreak || i == 0)
                addParagraphWords(record);
            mRuns.addRun(mWords, record);
            flushWords();
            qsizetype units = 1;
            if (!record.isLineBreak || (i == 0 && mText[0] != paragraphBreak))
                units = appendCharacter(i);
            mRuns.remember(record);
            i += units;
        }
    }

private:
    const charProps& recordOf(qsizetype position) const
    {
        if (position >= mProps.size())
            throw RuntimeException::outOfBounds(
                QStringLiteral("no format record for character %1").arg(position));
        return mProps.at(position);
    }

    void addParagraphWords(const charProps& record)
    {
        if (record.isLineBreak) {
            mWords += mBulletOpen ? QLatin1String("\\par\\b0") : QLatin1String("\\par");
            mBulletOpen = false;
        }
        addFormatWords(paragraphFormatKeptOn(record));
    }

    void addFormatWords(const CharFormats::Entry& format)
    {
        if (mRun.scriptMode)
            addScriptWords(format);
        RtfRunWords::addAlignment(mWords, format.alignment);
        mRuns.addSpacing(mWords, format);
    }

    void addScriptWords(const CharFormats::Entry& format)
    {
        const int element = format.element;
        const bool capitals = element == 1 || element == 3 || element == 6 || element == 7;
        mWords += capitals ? QLatin1String("\\caps") : QLatin1String("\\caps0");
        const std::size_t slot = ElementMargins::slot(element);
        const QString& left = format.LM == QLatin1String("0.00") ? mMargins.left[slot] : format.LM;
        const QString& right = format.RM == QLatin1String("0.00") ? mMargins.right[slot] : format.RM;
        mWords += QLatin1String("\\li") + QString::number(RtfRunWords::indent(left, mRun.LeftMargin));
        mWords += QLatin1String("\\ri") + QString::number(RtfRunWords::indent(right, mRun.RightMargin));
    }

    void flushWords()
    {
        if (mWords.isEmpty())
            return;
        mRun.body += mWords;
        mRun.body += u' ';
        mWords.clear();
    }

    qsizetype appendCharacter(qsizetype at)
    {
        QString& body = mRun.body;
        const QChar c = mText[at];
        if (c == u'{') {
            body += QLatin1String("\\{");
        } else if (c == u'}') {
            body += QLatin1String("\\}");
        } else if (c == u'\\') {
            body += QLatin1String("\\\\");
        } else if (c == u'\t') {
            // The space ends the control word, so a letter or digit after the tab stays text.
            body += QLatin1String("\\tx3600\\tab ");
        } else if (c.isNull()) {
            body += u' ';
        } else if (c == bullet) {
            body += QLatin1String("\\b\\bullet ");
            mBulletOpen = true;
        } else {
            return mRun.codePage.append(body, mText, at);
        }
        return 1;
    }

    RTFRun& mRun;
    QStringView mText;
    const QList<charProps>& mProps;
    RtfRunWords mRuns;
    ElementMargins mMargins;
    QString mWords;
    bool mBulletOpen = false;
};

} // namespace

void addBody(RTFRun& run)
{
    withTrail("RTFModule.addBody", [&] {
        run.body.reserve(run.body.size() + run.job.gathered.text.size() * 2);
        BodyWriter(run).write();
    });
}

} // namespace RTFModule
