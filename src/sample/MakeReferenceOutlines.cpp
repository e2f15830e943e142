// Writes the reference outlines that ship in the program's library: two short outlines of our own, one
// marked as a user's and one as a publisher's, through the program's own file codec.

#include "platform/AtomicFileWriter.h"
#include "project/ReferenceCodec.h"
#include "text/SpellingModule.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

struct Step
{
    const char* title;
    const char* content;
    const char* script;
};

// The PowerView structure as the main window keeps it: each section its name, its colour as nine digits
// (red, green, blue), its length in steps and its description, then the section separator.
QString threeActs()
{
    const char* const sections[][3] = {{"Beginning", "255198140", "The world, the people and the trouble."},
                                       {"Middle", "189225255", "The struggle, each step costing more."},
                                       {"End", "230202255", "The last confrontation and what it leaves."}};
    QString text;
    for (const auto& [name, colour, description] : sections)
        text += QStringLiteral("%1\t%2\t1\t%3\t<|>\t<|>").arg(QLatin1String(name), QLatin1String(colour),
                                                             QLatin1String(description));
    return text;
}

ReferenceCodec::Outline outline(const QString& title, const QString& genre, const QString& origin,
                                std::initializer_list<Step> steps)
{
    ReferenceCodec::Outline o;
    o.header = {ReferenceCodec::versionHeader, title, QStringLiteral("Storyloom"), genre,
                // The creation date as the program's own export writes it: the short date, which the
                // library's "Created" column shows whole and sorts by.
                QStringLiteral("3/1/2024"), origin, QString::number(steps.size()), QStringLiteral("Arial"),
                QStringLiteral("14"), QStringLiteral("Courier"), QStringLiteral("12"), QStringLiteral("108"),
                QStringLiteral("72"), QStringLiteral("72"), QStringLiteral("72"), QStringLiteral("0"),
                QStringLiteral("111111"), QStringLiteral("(MORE)"), QStringLiteral("(cont'd)"),
                QStringLiteral("(CONTINUED)"), QStringLiteral("CONTINUED:")};
    int number = 0;
    for (const Step& step : steps)
        o.steps << QStringList{QStringLiteral("%1.").arg(++number),
                               QString::fromUtf8(step.title),
                               QString(),
                               QString::fromUtf8(step.content),
                               QString(),
                               QString::fromUtf8(step.script),
                               QString(),
                               QStringLiteral("5:5:5:5:5:5:5:5:5:5:5:5:5")};
    o.structure = threeActs();
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: sl_makereferences <library folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const auto write = [&folder](const QString& name, const ReferenceCodec::Outline& o) {
        AtomicFileWriter::writeWhole(
            folder + QLatin1Char('/') + name,
            ReferenceCodec::encode(ReferenceCodec::compose(o), SpellingModule::defaultResourcePassword));
    };
    write(QStringLiteral("The Lighthouse Keeper.slr"),
          outline(QStringLiteral("The Lighthouse Keeper"), QStringLiteral("Drama"), QStringLiteral("User"),
                  {{"A storm warning", "Old Tom hears the radio warning and climbs to the lamp.",
                    "INT. LIGHTHOUSE - NIGHT\r\rTom climbs the stairs.\r\rTOM\r(quietly)\rHello."},
                   {"The boat in trouble", "A small boat drifts towards the rocks.", ""},
                   {"The rescue", "Tom rows out against the waves and brings the boy home.", ""}}));
    write(QStringLiteral("Three Act Mystery.slr"),
          outline(QStringLiteral("Three Act Mystery"), QStringLiteral("Mystery"), QStringLiteral("Publisher"),
                  {{"The body in the library", "A guest is found dead; the detective arrives.", ""},
                   {"False leads", "Every suspect has an alibi, and one of them is lying.", ""},
                   {"The reveal", "The detective gathers everyone and names the culprit.", ""}}));
    return 0;
}
