#include "ImportSeeds.h"

#include "FuzzProgram.h"
#include "SeedFiles.h"

#include "app/PrefContainer.h"
#include "output/ExportModule.h"
#include "platform/FolderItem.h"
#include "platform/TextEncoding.h"
#include "project/MethodsReader.h"
#include "undo/UndoableListbox.h"

#include <QFileInfo>

namespace {

// The option byte that leads an import harness's input (FuzzImport.h).
constexpr char outlineOption = 1;
constexpr char splitOption = 2;

class Seeds
{
public:
    explicit Seeds(const QString& root) : root(root) {}

    void add(const char* target, const QByteArray& bytes)
    {
        save(root.filePath(QLatin1String(target)), QStringLiteral("written-%1").arg(++written), bytes);
    }

    void addImport(std::initializer_list<const char*> targets, char options, const QByteArray& bytes)
    {
        for (const char* target : targets)
            add(target, options + bytes);
    }

private:
    QDir root;
    int written = 0;
};

// The open project exported through the window's deferred action, as the export wizard starts it.
QByteArray exported(const char* action, const char* kind, std::initializer_list<const char*> options)
{
    OutlineWindow& window = FuzzProgram::window();
    const QString path = FuzzProgram::folder(QStringLiteral("exports")) + QStringLiteral("/export");
    QFile::remove(path);
    auto job = std::make_shared<ExportJob>();
    job->gathered.action = QLatin1String(kind);
    job->gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
    for (const char* option : options)
        job->gathered.options.setValue(QLatin1String(option), true);
    job->ExportFile = FolderItem(path);
    job->exportSteps = QList<bool>(window.OutlineList->ListCount(), true);
    FuzzProgram::runDeferred(QLatin1String(action), std::move(job));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        missingSeed(QStringLiteral("The %1 export of a %2 wrote nothing")
                        .arg(QLatin1String(action), QLatin1String(kind)));
        return {};
    }
    return file.readAll();
}

// Every format the import reads, for the script and the outline of the open project.
void exportOpenProject(Seeds& seeds)
{
    const QByteArray fdx = exported("ScriptFDX", "Script", {"fdx"});
    seeds.addImport({"fdx"}, splitOption, fdx);
    seeds.add("xml", fdx);
    for (const char* kind : {"Script", "Outline"}) {
        const char options = kind[0] == 'O' ? outlineOption | splitOption : splitOption;
        const QByteArray rtf = exported("OutlineRTF", kind, {"rtf", "content"});
        seeds.addImport({"rtf"}, options, rtf);
        seeds.add("rtfscan", rtf);
        seeds.addImport({"pdf", "importpdf"}, options, exported("OutlinePDF", kind, {"pdf", "content"}));
        seeds.addImport({"text", "textsteps"}, options, exported("OutlineTXT", kind, {"text", "content"}));
    }
}

// A paragraph's record in a step's script style: its element, nothing else set.
QString paragraphRecord(int position, int element)
{
    return QString::number(position) + QStringLiteral("|0000000000000") + QString::number(element) +
           QStringLiteral("100000.000.00\u00AC");
}

// Two steps of every element: heading, action, cue, parenthetical, speech and transition.
void openSmallScript()
{
    UndoableListbox& steps = *FuzzProgram::window().OutlineList;
    steps.DeleteAllRows();
    const QString scenes[] = {QStringLiteral("INT. CAF\u00C9 - DAY"), QStringLiteral("EXT. STREET - NIGHT")};
    for (int step = 0; step < 2; ++step) {
        QStringList paragraphs{scenes[step],
                               QStringLiteral("She waits by the window."),
                               QStringLiteral("JOS\u00C9"),
                               QStringLiteral("(quietly)"),
                               QStringLiteral("Ol\u00E9. \u201CHello.\u201D"),
                               QStringLiteral("CUT TO:")};
        QString style;
        int position = 1;
        const int elements[] = {1, 2, 3, 4, 5, 6};
        for (int p = 0; p < paragraphs.size(); ++p) {
            style += paragraphRecord(position, elements[p]);
            position += static_cast<int>(paragraphs[p].size()) + 1;
        }
        steps.AddRow(QStringLiteral("%1.").arg(step + 1));
        steps.setCell(step, 1, scenes[step]);
        steps.setCell(step, 3, QStringLiteral("Step %1 of the outline.").arg(step + 1));
        steps.setCell(step, 6, paragraphs.join(QChar(13)));
        steps.setCell(step, 7, style);
    }
}

// One script in each encoding the plain-text import reads, the option byte choosing it.
void encodedTexts(Seeds& seeds)
{
    const QString script = QStringLiteral("INT. CAF\u00C9 - DAY\r\n\r\nShe waits.\r\n\r\nJOS\u00C9\r\n"
                                          "(quietly)\r\nOl\u00E9.\r\n\r\nCUT TO:\r\n");
    const struct
    {
        char encoding;
        QByteArray bytes;
    } texts[] = {
        {0 << 2, "\xEF\xBB\xBF" + TextEncoding(TextEncoding::Id::UTF8).encode(script)},
        {1 << 2, TextEncoding(TextEncoding::Id::WindowsANSI).encode(script)},
        {2 << 2, TextEncoding(TextEncoding::Id::MacRoman).encode(script)},
        {3 << 2, script.toLatin1()},
    };
    for (const auto& text : texts)
        seeds.addImport({"text", "textsteps"}, static_cast<char>(text.encoding | splitOption), text.bytes);
}

// A PDF of one page and one content stream, its cross-reference table at the offsets it holds.
QByteArray pdfOf(const QByteArray& mediaBox, const QByteArray& content)
{
    const QByteArray objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [" + mediaBox +
            "] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray table = "xref\n0 6\n0000000000 65535 f \n";
    int number = 0;
    for (const QByteArray& object : objects) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(++number) + " 0 obj\n" + object + "\nendobj\n";
    }
    const QByteArray start = QByteArray::number(pdf.size());
    return pdf + table + "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + start + "\n%%EOF\n";
}

// Page boxes and text positions billions of units out, beyond what any coordinate of ours holds.
void farPdfs(Seeds& seeds)
{
    const QByteArray lines = "BT /F1 12 Tf 108 700 Td (INT. HOUSE - DAY) Tj ET\n"
                             "BT /F1 12 Tf 3000000000 680 Td (She waits.) Tj ET\n"
                             "BT /F1 12 Tf -3000000000 -3000000000 Td (JOHN) Tj ET\n"
                             "BT /F1 12 Tf 252 660 Td (Hello.) Tj ET";
    for (const QByteArray& box :
         {QByteArray("0 0 3000000000 792"), QByteArray("-3000000000 0 612 792"), QByteArray("0 0 612 792")})
        seeds.addImport({"pdf", "importpdf"}, splitOption, pdfOf(box, lines));
}

// Files no writer of ours makes: RTF from a word processor's hand, with code-page escapes, Unicode
// characters and their fallbacks, skipped destinations and binary data; an FDX of settings only.
void handMade(Seeds& seeds)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Courier;}}{\\colortbl;\\red0"
        "\\green0\\blue0;}{\\*\\generator w;}{\\info{\\title T}}\\uc1 \\pard\\caps int. caf"
        "\\'e9 - day\\par She waits \\u8212?\\'97 by the {\\b window}.\\par\\par JOS\\'c9"
        "\\line (quietly)\\par {\\pict\\bin4 {}\\}ab}Ol\\u233\\'e9.\\par\\ldblquote Hi"
        "\\rdblquote\\tab\\emdash}";
    seeds.addImport({"rtf"}, splitOption, rtf);
    seeds.add("rtfscan", rtf);
    const QByteArray fdx =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FinalDraft DocumentType=\"Script\" Version=\"1\">"
        "<ElementSettings Type=\"Action\"><ParagraphSpec Alignment=\"Left\" LeftIndent=\"1.50\" "
        "RightIndent=\"7.50\" SpaceBefore=\"12\" Spacing=\"1\"/></ElementSettings><Content>"
        "<Paragraph Type=\"Scene Heading\"><SceneProperties Title=\"Arrival\"/><Text>INT. HOUSE</Text>"
        "</Paragraph><Paragraph Type=\"Action\"><Text Style=\"Bold+Underline\" Color=\"#FF0000\">She"
        "</Text><Text> waits.</Text></Paragraph></Content><PageLayout TopMargin=\"72\" BottomMargin=\"72\">"
        "<AutoCastList/></PageLayout></FinalDraft>";
    seeds.addImport({"fdx"}, splitOption, fdx);
    seeds.add("xml", fdx);
}

} // namespace

namespace ImportSeeds {

void write(const QString& root, const QString& project, char* program)
{
    // The application keeps its arguments till it ends, after main() returns.
    static int count = 1;
    static char* arguments[] = {program, nullptr};
    static char** argv = arguments;
    FuzzProgram::start(&count, &argv, true);
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    Seeds seeds(root);
    if (!project.isEmpty()) {
        const QString path = QFileInfo(project).absoluteFilePath();
        Methods::OpenOutline(FolderItem(path), QStringLiteral("Menu"));
        FuzzProgram::settle();
        // The exports of any other project would seed the harnesses with what the small script gives.
        if (FuzzProgram::window().Document.AbsolutePath() != path)
            missingSeed(QStringLiteral("The project %1 did not open").arg(path));
        else
            exportOpenProject(seeds);
    }
    openSmallScript();
    exportOpenProject(seeds);
    encodedTexts(seeds);
    farPdfs(seeds);
    handMade(seeds);
}

} // namespace ImportSeeds
