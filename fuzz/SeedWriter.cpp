// Writes each harness's seed corpus with the program's own writers: seeds <folder> makes
// <folder>/<target>/ for every target.
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/SingleInstance.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "platform/EventYield.h"
#include "platform/FolderItem.h"
#include "platform/SpecialFolder.h"
#include "project/ProjectCodec.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

namespace {

void save(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "Cannot write the seed %s\n", qPrintable(file.fileName()));
}

void preferenceSeeds(const QString& folder)
{
    QTemporaryDir preferences;
    SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, preferences.path());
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
    QFile written(Methods::PreferenceFile.AbsolutePath());
    if (written.open(QIODevice::ReadOnly))
        save(folder, QStringLiteral("written"), written.readAll());
}

QString styleOf(const QString& text, bool bold)
{
    CanvasFieldModel field;
    field.ScriptFormat = true;
    field.Multiline = true;
    ElementTable::fillFallback(field.elementDict);
    field.createProps(0);
    field.SelStart = 1 + static_cast<int>(text.size());
    field.setTextValue(text);
    field.buildCharProps(text, QStringLiteral("add"));
    for (int i = 1; i <= field.propsBound(); ++i) {
        field.props[i].bold = bold && i % 3 == 0;
        field.props[i].textcolor = i % 5 == 0 ? 0xC81E05 : 0;
        field.props[i].hasStyle = bold && i % 3 == 0;
    }
    field.props[1].LM = QStringLiteral("1.50");
    return field.getStyle();
}

void styleSeeds(const QString& folder)
{
    const QString texts[] = {QStringLiteral("Ab\rcd"),
                             QStringLiteral("INT. HOUSE - DAY\rShe waits.\r\rJOHN\r(quietly)\rHello.")};
    int number = 0;
    for (const QString& text : texts)
        for (const bool bold : {false, true})
            save(folder, QStringLiteral("written-%1").arg(++number),
                 text.toUtf8() + '\0' + styleOf(text, bold).toUtf8());
}

void folderSeeds(const QString& folder)
{
    const QString paths[] = {QStringLiteral("/home/writer/Storyloom Documents/Projects/Draft.slp"),
                             QStringLiteral("/tmp/") + QString(60, QChar(0x00e9)), QStringLiteral("/")};
    int number = 0;
    for (const QString& path : paths)
        save(folder, QStringLiteral("written-%1").arg(++number), FolderItem(path).SaveInfo().toUtf8());
}

void instanceSeeds(const QString& folder)
{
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
    for (int n = 1; n <= 19; ++n)
        sections << QStringLiteral("section\t%1\r\u00e9").arg(n);
    const QByteArray file = encode(sections, {3, 1, 2}, defaultPassword);
    save(folder, QStringLiteral("written-1"), file);
    const QByteArray text = file.mid(4);
    QByteArray pairs;
    for (const QByteArray& part : {text.left(7), text.mid(7)}) {
        QByteArray length(4, '\0');
        qToBigEndian<qint32>(static_cast<qint32>(part.size()), length.data());
        pairs += length + part;
    }
    save(folder, QStringLiteral("written-2"), pairs);
    const QByteArray legacy = "[2][***]" + SEP.toLatin1() + "[1.0]" + SEP.toLatin1() + "Caf\x8e";
    QByteArray legacyLength(4, '\0');
    qToBigEndian<qint32>(static_cast<qint32>(legacy.size()), legacyLength.data());
    save(folder, QStringLiteral("written-3"), legacyLength + legacy);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    EventYield::setEnabled(false);
    CanvasFieldGlobals::screenDPI = 72;
    const QDir root(QString::fromLocal8Bit(argv[1]));
    preferenceSeeds(root.filePath(QStringLiteral("prefs")));
    styleSeeds(root.filePath(QStringLiteral("style")));
    folderSeeds(root.filePath(QStringLiteral("folder")));
    instanceSeeds(root.filePath(QStringLiteral("instance")));
    projectSeeds(root.filePath(QStringLiteral("project")));
    return 0;
}
