// Writes each harness's seed corpus with the program's own writers: seeds <folder> [<project>] makes
// <folder>/<target>/ for every target; the plain body of the project file, when one is named (the sample
// project the build writes), seeds the whole project's opening.
#include "ImportSeeds.h"
#include "OutputSeeds.h"
#include "SeedFiles.h"

#include "app/CanvasFieldGlobals.h"
#include "app/ErrorLog.h"
#include "app/Methods.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/SingleInstance.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "mainwindow/MethodsPowerView.h"
#include "platform/EventYield.h"
#include "platform/FolderItem.h"
#include "platform/SpecialFolder.h"
#include "platform/TextEncoding.h"
#include "project/ProjectCodec.h"
#include "project/ProjectFileLock.h"
#include "project/ReferenceCodec.h"
#include "text/SpellingCodes.h"
#include "text/SpellingModule.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

namespace {

// Relies on main having pointed the preferences folder at a temporary one, since this really
// writes the preference file. The first entries go through the setters for integers, doubles,
// colours, dates and strings; the last two put an equals sign, a leading '#' and ';', outer
// spaces, a tab, line ends and characters beyond ASCII into keys and values.
void preferenceSeeds(const QString& folder)
{
    PrefContainer store(QStringLiteral("Prefs"));
    store.PutInteger(QStringLiteral("SplitterPos"), 227);
    store.PutDouble(QStringLiteral("SlugRM"), 1.13);
    store.PutColor(QStringLiteral("HighlightColor"), QColor(253, 227, 192));
    store.PutDate(QStringLiteral("updateChecked"), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)));
    store.PutString(QStringLiteral("winSettings"), QStringLiteral("-1:-1:780:525"));
    store.PutString(QStringLiteral("Zoom"), QStringLiteral("100%"));
    store.PutString(QStringLiteral("a = b"), QStringLiteral("  both ends\tand\rlines\n"));
    store.PutString(QStringLiteral("#NotAComment"), QStringLiteral(";value \u00e9\U0001F3AC"));
    store.Write();
    // The seed is the file's bytes as they stand on disk, not the values in the store, so the file
    // has to be read back after Write. One that cannot be opened counts as a missing seed.
    QFile written(Methods::PreferenceFile.AbsolutePath());
    if (written.open(QIODevice::ReadOnly))
        save(folder, QStringLiteral("written"), written.readAll());
    else
        missingSeed(QStringLiteral("The preference store wrote nothing"));
}

// Gives only the style string; the caller puts the text in front of it. The text must not be
// empty, because the margin below is set on the first paragraph without asking whether there is
// one.
QString styleOf(const QString& text, bool bold)
{
    CanvasFieldModel field;
    // The script format, the line mode and the element dictionary are in place before any record
    // is made, so the records are built in a field already set up for a script.
    field.ScriptFormat = true;
    field.Multiline = true;
    ElementTable::fillFallback(field.elementDict);
    field.createProps(0);
    field.SelStart = 1 + static_cast<int>(text.size());
    field.setTextValue(text);
    field.buildCharProps(text, QStringLiteral("add"));
    for (int i = 1; i <= field.propsBound(); ++i) {
        RecordEdits(field)[i].bold = bold && i % 3 == 0;
        // Colour does not depend on bold, so the plain variant still changes style at every fifth
        // record.
        RecordEdits(field)[i].textcolor = i % 5 == 0 ? 0xC81E05 : 0;
        RecordEdits(field)[i].hasStyle = bold && i % 3 == 0;
    }
    RecordEdits(field).paragraphRecord(1).setLM(QStringLiteral("1.50"));
    return field.getStyle();
}

void styleSeeds(const QString& folder)
{
    const QString texts[] = {QStringLiteral("Ab\rcd"),
                             QStringLiteral("INT. HOUSE - DAY\rShe waits.\r\rJOHN\r(quietly)\rHello.")};
    int number = 0;
    // Each text is saved plain and then bold, giving written-1 and written-2 for the first and
    // written-3 and written-4 for the second. The second has two carriage returns in a row, which
    // makes an empty paragraph.
    for (const QString& text : texts)
        for (const bool bold : {false, true})
            save(folder, QStringLiteral("written-%1").arg(++number),
                 text.toUtf8() + '\0' + styleOf(text, bold).toUtf8());
}

void folderSeeds(const QString& folder)
{
    // Three shapes of path: an ordinary one with a space in it, one whose last name is 60
    // characters but 120 bytes in UTF-8, and the root, which has no name at all.
    const QString paths[] = {QStringLiteral("/home/writer/Storyloom Documents/Projects/Draft.slp"),
                             QStringLiteral("/tmp/") + QString(60, QChar(0x00e9)), QStringLiteral("/")};
    int number = 0;
    for (const QString& path : paths)
        save(folder, QStringLiteral("written-%1").arg(++number), FolderItem(path).SaveInfo().toUtf8());
}

void instanceSeeds(const QString& folder)
{
    // The bytes come from the function that makes the program's own message, so the seeds follow
    // any change to its layout. The second path has a name beyond ASCII, where characters and
    // bytes differ in number.
    save(folder, QStringLiteral("written-1"),
         SingleInstance::message(QStringLiteral("/home/writer/Draft.slp")));
    save(folder, QStringLiteral("written-2"),
         SingleInstance::message(QStringLiteral("/tmp/\u65e5\u672c.slp")));
}

// A saved project, one cut into two pairs, and a legacy file of plain fields.
void projectSeeds(const QString& folder)
{
    using namespace ProjectCodec;
    QStringList sections;
    // Nineteen sections, as many as the empty body in openingSeeds has. Each holds a tab, a
    // carriage return and a character beyond ASCII, so that separators and encoding are both put
    // to use.
    for (int n = 1; n <= 19; ++n)
        sections << QStringLiteral("section\t%1\r\u00e9").arg(n);
    const QByteArray file = encode(sections, {3, 1, 2}, defaultPassword);
    save(folder, QStringLiteral("written-1"), file);
    // The first four bytes are the length in front of the text; they are dropped because each part
    // gets a length of its own below.
    const QByteArray text = file.mid(4);
    QByteArray pairs;
    // The cut comes after seven bytes: a text of 100 bytes becomes a length of 7 with seven bytes,
    // then a length of 93 with the rest. Joined again, the parts give the same text as written-1.
    for (const QByteArray& part : {text.left(7), text.mid(7)}) {
        QByteArray length(4, '\0');
        // The buffer must already hold four bytes, as the number is written straight into it,
        // highest byte first: 7 becomes 00 00 00 07.
        qToBigEndian<qint32>(static_cast<qint32>(part.size()), length.data());
        pairs += length + part;
    }
    save(folder, QStringLiteral("written-2"), pairs);
    // These fields are not passed through encode. The last byte, 0x8E, is an e with an acute
    // accent in Mac Roman and is not valid UTF-8 on its own.
    const QByteArray legacy = "[2][***]" + SEP.toLatin1() + "[1.0]" + SEP.toLatin1() + "Caf\x8e";
    QByteArray legacyLength(4, '\0');
    qToBigEndian<qint32>(static_cast<qint32>(legacy.size()), legacyLength.data());
    save(folder, QStringLiteral("written-3"), legacyLength + legacy);
}

// The fields of older projects after their header: two steps, a PowerView structure and tasks, once
// in UTF-8 and once in Mac Roman; and one that names a step count far beyond its fields.
void legacySeeds(const QString& folder)
{
    using namespace ProjectCodec;
    // Fourteen fields stand before the steps. The one at index 8 is the step count and must agree
    // with the loop below; a field added before it would also move the index used for written-3.
    QStringList fields = {QStringLiteral("Old Caf\u00e9"),
                          QStringLiteral("Ann Author"),
                          QStringLiteral("Drama"),
                          QStringLiteral("Theme"),
                          QStringLiteral("Logline"),
                          QStringLiteral("1/1/1999"),
                          QString(),
                          QString(),
                          QStringLiteral("2"),
                          QStringLiteral("1"),
                          QString(),
                          QString(),
                          QStringLiteral("Notes\n\tend"),
                          QString()};
    // Six fields a step, so the two steps fill indexes 14 to 25 and the three fields after them
    // bring the total to 29.
    for (int step = 1; step <= 2; ++step)
        fields << QStringLiteral("%1.").arg(step) << QStringLiteral("Step\t%1").arg(step)
               << QStringLiteral("ignored") << QStringLiteral("Content\r%1").arg(step)
               << QStringLiteral("ignored") << QStringLiteral("YES");
    fields << QString() << QStringLiteral("1:3:15:18:24:30:36:46")
           << QStringLiteral("Plan**\t**Info||\t||Done**\t****\t**Checked||\t||");
    const QString text = fields.join(SEP);
    save(folder, QStringLiteral("written-1"), text.toUtf8());
    // The same text as written-1, so only the encoding differs: the accented letter is one byte
    // here and two there.
    save(folder, QStringLiteral("written-2"), TextEncoding(TextEncoding::Id::MacRoman).encode(text));
    // At six fields a step this count asks for 4294967292 fields, four short of 2^32 and too many
    // for a signed 32-bit number, while the file still holds 29.
    fields[8] = QStringLiteral("715827882");
    save(folder, QStringLiteral("written-3"), fields.join(SEP).toUtf8());
}

// Names dropped onto the character lists, the leading byte choosing the step's list first or not.
void characterDropSeeds(const QString& folder)
{
    // The second name joins its zero byte as a QByteArray, because a plain literal that starts
    // with a zero would be taken as empty. In the others the letter after \x01 is no hex digit, so
    // the escape ends where it should.
    const QByteArray names[] = {"\x01JOHN", QByteArray(1, '\0') + "Mary Ann (V.O.)",
                                "\x01Jos\xc3\xa9\nSecond line"};
    int number = 0;
    for (const QByteArray& name : names)
        save(folder, QStringLiteral("written-%1").arg(++number), name);
}

// Outline texts as the reference-outline writer composes them: one of three steps with a structure, and
// one that names no steps.
void referenceSeeds(const QString& folder)
{
    ReferenceCodec::Outline outline;
    // The field at index 6 is the number of steps and has to match the loop below; the second seed
    // changes it through the same index.
    outline.header = {ReferenceCodec::versionHeader,
                      QStringLiteral("Heist"),
                      QStringLiteral("Ann Author"),
                      QStringLiteral("Thriller"),
                      QStringLiteral("2024-01-01 10:00:00"),
                      QStringLiteral("User"),
                      QStringLiteral("3"),
                      QStringLiteral("Arial"),
                      QStringLiteral("14"),
                      QStringLiteral("Courier"),
                      QStringLiteral("12"),
                      QStringLiteral("108"),
                      QStringLiteral("72"),
                      QStringLiteral("36"),
                      QStringLiteral("48"),
                      QStringLiteral("0"),
                      QStringLiteral("101010"),
                      QStringLiteral("(MORE)"),
                      QStringLiteral("(cont'd)"),
                      QStringLiteral("(CONTINUED)"),
                      QStringLiteral("CONTINUED:")};
    // Eight fields a step, and empty ones are kept as empty strings so that the later fields hold
    // their places.
    for (int s = 1; s <= 3; ++s)
        outline.steps << QStringList{QStringLiteral("%1.").arg(s),
                                     QStringLiteral("Step %1").arg(s),
                                     QStringLiteral("1|00000000000011100000.000.00\u00AC"),
                                     QStringLiteral("Content %1").arg(s),
                                     QString(),
                                     QStringLiteral("INT. VAULT - NIGHT\rThey wait."),
                                     QString(),
                                     QStringLiteral("1:2:3:4:5:6:7:8:9:10:11:12:13")};
    outline.structure = Methods::defaultStructureText();
    save(folder, QStringLiteral("written-1"), ReferenceCodec::compose(outline).toUtf8());
    // The same outline is used again once the first seed is saved. Steps and step count change
    // together, or the header would promise three steps that the text does not hold.
    outline.steps.clear();
    outline.header[6] = QStringLiteral("0");
    outline.structure.clear();
    save(folder, QStringLiteral("written-2"), ReferenceCodec::compose(outline).toUtf8());
}

void templateSeeds(const QString& folder)
{
    save(folder, QStringLiteral("written-1"), Methods::defaultStructureText().toUtf8());
    // The eight numbers joined by colons have the same form as the structure field in legacySeeds;
    // here convertPV turns them into text before they are saved.
    save(folder, QStringLiteral("written-2"),
         Methods::convertPV(QStringLiteral("1:2:14:8:23:29:35:45")).toUtf8());
}

void pasteSeeds(const QString& folder)
{
    // The three texts differ in their line ends: line feeds with empty lines between, a carriage
    // return with a line feed, and none at all.
    const char* const texts[] = {"INT. HOUSE - DAY\nShe waits.\n\nJOHN\n(quietly)\nHello.\n\nCUT TO:",
                                 "A line from another program\r\nand its next one", "plain"};
    int number = 0;
    for (const char* text : texts) {
        ++number;
        // The leading byte changes with the text: 5, 10 and 15.
        save(folder, QStringLiteral("written-%1").arg(number), QByteArray(1, char(number * 5)) + text);
    }
}

// The dictionary's three sections as the build's dictionary tool lays them out, over a few words; the
// user's words as the spelling module writes them; thesaurus lines as the thesaurus tool writes them.
void spellingSeeds(const QString& folder)
{
    // The first byte of each spelling seed tells which kind of text follows: 0 for the dictionary,
    // 1 for the user's words, 2 for the thesaurus.
    const QStringList words = {QStringLiteral("THE"), QStringLiteral("WORLD"), QStringLiteral("RUN"),
                               QStringLiteral("DON'T"), QStringLiteral("HOUSE")};
    QByteArray soundexLines;
    for (const QString& word : words)
        soundexLines += SpellingCodes::soundex(word.toUtf8(), true) + ' ' + word.toUtf8() + '\n';
    // The three sections are the words one to a line, the lines of code and word, and the
    // corrections, parted by "<<", a tab and ">>". Trimming takes the last line feed off the
    // middle section, so the mark follows its last word directly.
    save(folder, QStringLiteral("written-1"),
         QByteArray(1, '\0') + words.join(QLatin1Char('\n')).toUtf8() + "<<\t>>" + soundexLines.trimmed() +
             "<<\t>>teh->the\nwether->whether,weather");

    // saveUser writes into the user folder, so that is pointed at a temporary one first. The
    // folder goes away when this function returns, which is why User.dic is read back here.
    QTemporaryDir user;
    Methods::UserFolder = FolderItem(user.path());
    // The words are assigned by hand and not loaded from a file, so the flag is set by hand too.
    // The list ends with an empty word on purpose.
    SpellingModule::userWordsLoaded = true;
    SpellingModule::userWords = {QStringLiteral("Storyloom"), QStringLiteral("caf\u00e9"), QString()};
    SpellingModule::saveUser();
    QFile written(QDir(user.path()).filePath(QStringLiteral("User.dic")));
    if (written.open(QIODevice::ReadOnly))
        save(folder, QStringLiteral("written-2"), '\1' + written.readAll());

    // An entry is six fields parted by tabs and closed by a carriage return, with empty fields
    // kept: "run" has neither an example nor a last field. "house" comes twice, as two parts of
    // speech of one word.
    save(folder, QStringLiteral("written-3"),
         "\2house\tnoun\ta dwelling\tthe house is old\thome, dwelling\t\r"
         "house\tverb\tto shelter\t\tlodge, shelter\tevict\rrun\tverb\tmove fast\t\tsprint\t\r");
}

void shellSeeds(const QString& folder)
{
    // The first byte again names the kind of input: 0 for an update reply, 1 for an error report,
    // 2 for a short number as text. Zero needs a QByteArray of its own, since a literal would end
    // at it.
    const QByteArray reply(1, '\0');
    save(folder, QStringLiteral("written-1"), reply + "WEB UPDATE 3.1.3");
    save(folder, QStringLiteral("written-2"), reply + "DIRECT UPDATE 99.0.0");
    // Date, system name and window state are fixed values and not taken from the machine that
    // makes the seeds.
    const QString report = ErrorLog::buildReport(
        QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)), QStringLiteral("Linux 6.1"),
        ErrorLog::WindowSnapshot{}, QStringLiteral("Out of Bounds"), QStringLiteral("Index 3\rA.b"));
    save(folder, QStringLiteral("written-3"), '\1' + report.toUtf8());
    // The QByteArray is needed: a char added to a bare literal would move the pointer instead of
    // joining the two.
    save(folder, QStringLiteral("written-4"), '\2' + QByteArray("12"));
    save(folder, QStringLiteral("written-5"), '\2' + QByteArray("1.50\n"));
}

// The mark the program leaves beside a project it has open, and the same mark as another machine's.
void projectLockSeeds(const QString& folder)
{
    const QTemporaryDir projects;
    const FolderItem project(QDir(projects.path()).filePath(QStringLiteral("Draft.slp")));
    // Only the mark is wanted; the project file itself is not created here.
    ProjectFileLock::hold(project);
    QFile mark(QDir(projects.path()).filePath(QStringLiteral(".Draft.slp.lock")));
    // Read while Draft.slp is still the project held, before the next line hands the lock an empty
    // item. A mark that cannot be opened and one that is empty both end up as empty bytes and are
    // reported alike.
    const QByteArray ours = mark.open(QIODevice::ReadOnly) ? mark.readAll() : QByteArray();
    ProjectFileLock::hold(FolderItem());
    if (ours.isEmpty()) {
        missingSeed(QStringLiteral("No mark was written beside %1").arg(project.AbsolutePath()));
        return;
    }
    save(folder, QStringLiteral("written-1"), ours);
    QList<QByteArray> lines = ours.split('\n');
    // The third line is the one that names the machine; the rest stays as written, so the two
    // seeds differ in that line alone.
    if (lines.size() > 2)
        lines[2] = "another-machine";
    save(folder, QStringLiteral("written-2"), lines.join('\n'));
}

// Plain bodies: one of every section empty, and the named project's.
void openingSeeds(const QString& folder, const QString& project)
{
    using namespace ProjectCodec;
    // Nineteen empty sections come out as just the 18 separators between them.
    save(folder, QStringLiteral("written-1"), QStringList(19).join(SEP).toUtf8());
    // Having no project is not a failure: the corpus then simply has the one opening seed.
    if (project.isEmpty())
        return;
    QFile file(project);
    // A file that will not open is given the Unreadable refusal by hand, so it takes the same path
    // below as one that decode turns down.
    const Decoded decoded = file.open(QIODevice::ReadOnly)
                                ? decode(file.readAll(), Version::running(), defaultPassword)
                                : Decoded{Refusal::Unreadable, {}, false, {}};
    if (decoded.refusal == Refusal::None)
        save(folder, QStringLiteral("written-2"), decoded.fields.join(SEP).toUtf8());
    else
        missingSeed(QStringLiteral("The project %1 could not be read").arg(project));
}

} // namespace

// Returns 2 for wrong arguments, 1 when any seed is missing and 0 otherwise. The steps below set
// global state that the writers use, so they come before the first seed.
int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER [PROJECT]\n", argv[0]);
        return 2;
    }
    EventYield::setEnabled(false);
    // A fixed resolution, so that the fields do not depend on a screen.
    CanvasFieldGlobals::screenDPI = 72;
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // The preferences the seeds write, the recent files of the projects they save among them, go to a
    // folder of the run's own that lasts the run: never the user's, and never one already removed.
    const QTemporaryDir preferences;
    // Must come before preferenceSeeds, the first to write the preference file.
    SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, preferences.path());
    // Each folder carries the name of the harness that reads it, so renaming one means renaming
    // the other.
    preferenceSeeds(root.filePath(QStringLiteral("prefs")));
    styleSeeds(root.filePath(QStringLiteral("style")));
    folderSeeds(root.filePath(QStringLiteral("folder")));
    instanceSeeds(root.filePath(QStringLiteral("instance")));
    projectSeeds(root.filePath(QStringLiteral("project")));
    openingSeeds(root.filePath(QStringLiteral("opening")),
                 argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    legacySeeds(root.filePath(QStringLiteral("legacy")));
    characterDropSeeds(root.filePath(QStringLiteral("characterdrop")));
    referenceSeeds(root.filePath(QStringLiteral("reference")));
    templateSeeds(root.filePath(QStringLiteral("template")));
    pasteSeeds(root.filePath(QStringLiteral("paste")));
    spellingSeeds(root.filePath(QStringLiteral("spelling")));
    shellSeeds(root.filePath(QStringLiteral("shell")));
    projectLockSeeds(root.filePath(QStringLiteral("projectlock")));
    OutputSeeds::write(root);
    // Last: it starts the program with its main window.
    ImportSeeds::write(root.path(), argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString(), argv[0]);
    // Asked only at the end, so one failure does not keep the other seeds from being made. The
    // counter is a static inside an inline function and therefore one for the whole program, so
    // failures in OutputSeeds::write are in it as well.
    if (missingSeeds() > 0) {
        std::fprintf(stderr, "%d seeds were not written\n", missingSeeds());
        return 1;
    }
    return 0;
}
