#include "RandomLayouts.h"

#include "EditorTestSupport.h"

#include "editor/ElementTable.h"

#include <QSet>
#include <QStringList>

namespace RandomLayouts {

namespace {

int below(std::mt19937& random, int bound)
{
    return static_cast<int>(random() % static_cast<unsigned>(bound));
}

// Words with the marks the breaker and the sentence mark look at: full stops, an abbreviation, quotes
// after punctuation, hyphens and a word longer than any line.
QString words(std::mt19937& random, int count)
{
    static const QStringList pool{
        "the",    "door",  "opens.",   "She",
        "waits,", "a",     "long",     "moment",
        "and",    "then",  "Mr.",      "Smith",
        "walks",  "in;",   "rain",     "falls",
        "-",      "hard.", "\"Now.\"", "well-known",
        "why?",   "Stop!", "yes:",     "Supercalifragilisticexpialidociousandthensome"};
    QStringList chosen;
    for (int k = 0; k < count; ++k)
        chosen << pool[below(random, static_cast<int>(pool.size()))];
    return chosen.join(QLatin1Char(' '));
}

int paragraphWords(std::mt19937& random)
{
    switch (below(random, 10)) {
    case 0:
        return 0;
    case 1:
        return 1500 + below(random, 4000);
    case 2:
    case 3:
        return 40 + below(random, 200);
    default:
        return 1 + below(random, 20);
    }
}

} // namespace

std::unique_ptr<CanvasFieldModel> randomScript(std::mt19937& random, bool smartBreaks)
{
    auto field = EditorTestSupport::makeModel(true, 7, 12);
    field->PrintWrap = true;
    field->LeftMargin = field->RightMargin = field->TopMargin = field->BottomMargin = 72;
    field->PageHeight = 300 + below(random, 600);
    field->SmartBreaks = smartBreaks;
    QStringList paragraphs;
    const int count = 5 + below(random, 60);
    for (int k = 0; k < count; ++k)
        paragraphs << words(random, paragraphWords(random));
    EditorTestSupport::load(*field, paragraphs.join(QChar(13)));
    int breakAt = 1;
    for (int k = 0; k < count; ++k) {
        const int element = below(random, ElementTable::elementCount);
        EditorTestSupport::setParagraph(*field, breakAt, element, below(random, 3),
                                        static_cast<float>(below(random, 3)));
        if (below(random, 8) == 0)
            field->props[breakAt].LM = QStringLiteral("1.50");
        breakAt = static_cast<int>(field->Text().indexOf(QChar(13), breakAt)) + 1;
    }
    EditorTestSupport::fullWrap(*field);
    return field;
}

void randomEdit(CanvasFieldModel& field, std::mt19937& random)
{
    const int at = 1 + below(random, field.textLength() + 1);
    const QString inserted =
        below(random, 4) == 0 ? QStringLiteral("\r") : words(random, 1 + below(random, 30));
    field.TextSelected = false;
    field.SelLength = 0;
    field.SelStart = at;
    field.currentline = field.getLine(at);
    QString text = field.Text();
    text.insert(at - 1, inserted);
    field.setTextValue(text);
    field.SelStart = at + static_cast<int>(inserted.size());
    field.buildCharProps(inserted, QStringLiteral("add"));
    field.wrapText(QStringLiteral("add"), false, 0);
    while (field.updateWrapPos > 0)
        field.updateWrap();
}

Layout capture(const CanvasFieldModel& field)
{
    Layout layout{field.nLines, field.PageAtLine, field.Pages, field.blanklines, {}};
    const QSet<QString> pageStarts(field.PageStartID.begin() + 1, field.PageStartID.end());
    for (int p = 1; p <= field.textLength(); ++p) {
        const charProps& r = field.props[p];
        const bool startsAPage = !r.ID.isEmpty() && pageStarts.contains(r.ID);
        layout.records.push_back({r.linenum, r.lineStart, r.forceBreak, startsAPage, r.element, r.alignment});
    }
    return layout;
}

std::uint64_t digest(const Layout& layout)
{
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xFFU;
            hash *= 1099511628211ULL;
        }
    };
    for (const QList<int>* table : {&layout.lineStarts, &layout.pageAtLine}) {
        add(table->size());
        for (const int value : *table)
            add(value);
    }
    add(layout.pages);
    add(layout.blankLines);
    for (const RecordPlace& r : layout.records) {
        add(r.line);
        add(r.element);
        add(r.alignment);
        add(int(r.lineStart) | int(r.forceBreak) << 1 | int(r.startsAPage) << 2);
    }
    return hash;
}

} // namespace RandomLayouts
