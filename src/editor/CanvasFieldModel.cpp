#include "editor/CanvasFieldModel.h"

#include "editor/ElementTable.h"
#include "editor/ParagraphFormat.h"
#include "editor/elements/FieldElements.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

namespace {

const QString noIndent = QStringLiteral("0.00");

// A paragraph's own indent as a new break record inherits it: kept when it sets a positive indent.
QString inheritedIndent(const QString& indent)
{
    return val(indent) > 0 ? indent : noIndent;
}

} // namespace

CanvasFieldModel::CanvasFieldModel()
{
    mProps.resize(1);
    nLines.append(0);
    PageAtLine.append(0);
    PageStartID.append(pageStartPlaceholder);
    sceneNumbers.append(0);
    // Readers of the element table work even on a field that owners fill before its set-up ran.
    ElementTable::fillFallback(elementDict);
}

CanvasFieldModel::~CanvasFieldModel() = default;

bool CanvasFieldModel::moveRecordsGapTowardsCaret()
{
    // 1.8 MB of records a step: a jump across a script of 600 pages comes in under two seconds of ticks
    // while each keeps to a fraction of a millisecond.
    constexpr qsizetype recordsAStep = qsizetype(1) << 16;
    return mProps.moveGapTowards(SelStart, recordsAStep);
}

int CanvasFieldModel::getHeaderOffset(bool) const
{
    return 0;
}

int CanvasFieldModel::getFooterOffset(bool) const
{
    return 0;
}

void CanvasFieldModel::saveStepChanges(int position)
{
    withTrail("CanvasField.saveStepChanges", [&] {
        const int step = getStepNumber(position);
        const QString key = QString::number(step);
        if (!stepsEdited.HasKey(key))
            stepsEdited.setValue(key, step);
    });
}

void CanvasFieldModel::saveStepChanges(int position, int& notedStep)
{
    const int step = getStepNumber(position);
    if (step == notedStep)
        return;
    saveStepChanges(position);
    notedStep = step;
}

void CanvasFieldModel::saveParagraphChanges(int record)
{
    const bool formatsNextStep = record >= 1 && record < propsBound() && isStepEnd(record);
    saveStepChanges(formatsNextStep ? record + 1 : std::max(record, 1));
}

int CanvasFieldModel::getStepNumber(int position) const
{
    return withTrail("CanvasField.getStepNumber", [&] {
        int at = position == 0 ? SelStart : position;
        if (at < 1)
            return 1;
        if (at > propsBound())
            at = at - 1 <= propsBound() ? at - 1 : 0;
        return at > 0 ? props[at].stepNumber : 1;
    });
}

void CanvasFieldModel::createProps(int useTypingStyle)
{
    withTrail("CanvasField.createProps", [&] {
        mProps.resize(2);
        charProps record;
        record.stepNumber = 1;
        record.setElement(ScriptFormat ? ElementTable::SceneHeading : ElementTable::General);
        record.isLineBreak = true;
        record.linenum = 1;
        record.setLM(noIndent);
        record.setRM(noIndent);
        if (useTypingStyle == 0) {
            applyPlainStyle(record);
        } else {
            applyTypingStyle(record);
            record.hasStyle = SelBold != Bold || SelItalic != Italic || SelUnderline != Underline ||
                              SelStrikeOut || SelColor != TextColor;
        }
        mProps[1] = record;
        setEmptiedFirstParagraph({});
    });
}

namespace {

void setCharacterStyle(charProps& record, bool bold, bool italic, bool underline, ColorValue colour,
                       bool strikeout)
{
    record.bold = bold;
    record.italic = italic;
    record.underline = underline;
    record.textcolor = colour;
    record.strikeout = strikeout;
}

} // namespace

void CanvasFieldModel::applyPlainStyle(charProps& record) const
{
    setCharacterStyle(record, Bold, Italic, Underline, TextColor, StrikeOut);
}

void CanvasFieldModel::applyTypingStyle(charProps& record) const
{
    setCharacterStyle(record, SelBold, SelItalic, SelUnderline, SelColor, SelStrikeOut);
}

void CanvasFieldModel::buildCharProps(const QString& inserted, const QString& mode, bool forwardDelete)
{
    withTrail("CanvasField.buildCharProps", [&] {
        const int entryBound = propsBound();
        const int insertedLength = static_cast<int>(inserted.size());
        const bool deleting = mode == QLatin1String("delete");

        int insertionPoint = SelStart - insertedLength;
        if (insertedLength == 1 && !DragInsert)
            insertionPoint = SelStart - 1;
        else if (deleting || DragInsert)
            insertionPoint = SelStart;

        ParagraphFormat format = governingFormat(insertionPoint, entryBound, deleting ? 0 : insertedLength);
        const int step =
            insertionPoint >= 1 && insertionPoint <= entryBound ? props[insertionPoint].stepNumber : 1;
        if (ScriptFormat && deleting && SelStart == 1 && charAt(1) == paragraphBreak && textLength() > 1 &&
            entryBound >= 2 && paragraphFormatOn(1).element != paragraphFormatOn(2).element)
            takeSecondParagraphFormat(format);

        std::optional<CharFormats::Index> emptiedFirst;
        if (TextSelected)
            emptiedFirst = removeSelectedRecords(insertionPoint, entryBound, deleting);
        else if (FullContentMode)
            saveStepChanges(insertionPoint);

        if (mode == QLatin1String("add")) {
            addInsertedRecords(inserted, insertionPoint, format, step);
            if (opensNewEmptyParagraph(inserted, insertionPoint))
                keepEmptiedFirstParagraph(format.record().sharedFormats());
        }
        // Kept once the replacement's records stand: before, the record after the selection is read as
        // the first step's marker opening the text, which keeps no emptied paragraph.
        if (emptiedFirst)
            keepEmptiedFirstParagraph(*emptiedFirst);
        if (deleting && !TextSelected)
            removeDeletedRecord(insertionPoint, format, forwardDelete);

        if (propsBound() <= 0)
            createProps(1);
        if (deleting && mText.isEmpty()) {
            format.applyTo(mProps[1]);
            mProps[1].linenum = 1;
            mProps[1].stepNumber = 1;
        }
        mProps[1].isLineBreak = true;
        // The text keeps an emptied first paragraph only while a break opens it: left behind once words fill
        // that paragraph, its format would go to the one a later key empties.
        if (!opensWithBreak())
            setEmptiedFirstParagraph({});
    });
}

// The governing break: Return in an ordinary field passes over the record at the caret, so the new
// break takes the format of the paragraph the caret stood in.
ParagraphFormat CanvasFieldModel::governingFormat(int insertionPoint, int entryBound,
                                                  int insertedLength) const
{
    ParagraphFormat format;
    const bool returnTyped = SelStart != 2 && charAt(SelStart - 1) == paragraphBreak;
    const int top = std::min(insertionPoint, entryBound);
    // A typed return passes over the positions from its own on, the return itself kept in a script.
    const bool passesOver = returnTyped && top >= SelStart - 1;
    const int typedReturn = SelStart - 1;
    const auto isBreak = [](const charProps& r) { return r.isLineBreak; };
    const int i = passesOver && ScriptFormat && typedReturn >= 1 && isBreak(props.owingShift(typedReturn))
                      ? typedReturn
                      : static_cast<int>(props.lastMatching(passesOver ? typedReturn - 1 : top, 0, isBreak));
    if (i < 1)
        return format;
    // Words typed into an emptied first paragraph take its own format, not that of the break after it: they
    // stand before that break, or replace a selection that began with it. They take it whole, spacing and
    // margins the writer gave the empty line included, as words typed into an empty line lower down leave
    // its break's format alone. Words that replace the first paragraph's own words take the format those
    // had: the paragraph was not empty.
    const bool selectionRead = TextSelected && !SelText.isEmpty();
    const bool replacesFirstWords = selectionRead && !CanvasFieldModel::isBreak(SelText.front());
    const bool replacesOpeningBreak = selectionRead && SelText.front() == paragraphBreak;
    const EmptiedFirstParagraph kept = emptiedFirstParagraph();
    const bool intoEmptyFirst =
        i == 1 && insertionPoint == 1 && kept.kept && !replacesFirstWords &&
        insertionPoint + insertedLength <= textLength() && charAt(insertionPoint) != paragraphBreak &&
        (replacesOpeningBreak || charAt(insertionPoint + insertedLength) == paragraphBreak);
    return intoEmptyFirst ? ParagraphFormat::of(CharFormats::at(kept.format))
                          : formatOf(paragraphFormatOn(i));
}

ParagraphFormat CanvasFieldModel::formatOf(const CharFormats::Entry& paragraph) const
{
    ParagraphFormat format;
    format.alignment = paragraph.alignment;
    format.element = paragraph.element;
    format.spaceBefore = getSpaceBefore(format.element);
    format.lineSpacing = getLineSpacing(format.element);
    format.LM = TextSelected ? noIndent : inheritedIndent(paragraph.LM);
    format.RM = TextSelected ? noIndent : inheritedIndent(paragraph.RM);
    return format;
}

void CanvasFieldModel::takeSecondParagraphFormat(ParagraphFormat& format)
{
    const CharFormats::Entry& second = paragraphFormatOn(2);
    format.element = second.element;
    format.spaceBefore = getSpaceBefore(format.element);
    format.lineSpacing = getLineSpacing(format.element);
    format.LM = inheritedIndent(second.LM);
    format.RM = inheritedIndent(second.RM);
    ForcesetStyle = true;
}

std::optional<CharFormats::Index> CanvasFieldModel::removeSelectedRecords(int insertionPoint, int entryBound,
                                                                          bool removalOnly)
{
    if (insertionPoint == 1 && SelLength == entryBound) {
        mProps.resize(2);
        saveAllSteps = true;
        return std::nullopt;
    }
    if (insertionPoint < 1)
        return std::nullopt;
    const int count = std::clamp(SelLength, 0, std::max(propsBound() - insertionPoint + 1, 0));
    if (FullContentMode) {
        // Each step the removed records belong to is marked once, in text order.
        int lastStep = -1;
        for (int k = 0; k < count; ++k) {
            if (props[insertionPoint + k].stepNumber != lastStep) {
                lastStep = props[insertionPoint + k].stepNumber;
                saveStepChanges(insertionPoint + k);
            }
        }
    }
    // A selection from the text's first character takes characters of the first paragraph, never its format,
    // which record 1 holds: a run of cuts leaves the paragraph the format one cut of the whole line does.
    // Read before the records follow the text, which then opened with a character.
    const bool fromFirstParagraph =
        insertionPoint == 1 && count > 0 && !SelText.isEmpty() && SelText.front() != paragraphBreak;
    const CharFormats::Index first = paragraphFormatIndexAt(1);
    mProps.remove(insertionPoint, count);
    if (!fromFirstParagraph)
        return std::nullopt;
    // Emptied, the paragraph opens the text with a break, which carries the next paragraph's format.
    if (opensWithBreak())
        return first;
    // The character that comes first is an inner one of the same paragraph, whose record holds no
    // paragraph's spacing or margins. Text put in its place makes a first record of its own.
    if (removalOnly && !SelText.contains(paragraphBreak))
        FieldElements::copyParagraphFormat(mProps[1], first);
    return std::nullopt;
}

// A break put in front of the text's first characters opens it with an empty paragraph of the format those
// had, which no break of its own carries. A text that opened with a break already keeps its emptied
// paragraph's format.
bool CanvasFieldModel::opensNewEmptyParagraph(const QString& inserted, int insertionPoint) const
{
    const int after = static_cast<int>(inserted.size()) + 1;
    return insertionPoint == 1 && !TextSelected && inserted.startsWith(paragraphBreak) &&
           after <= textLength() && charAt(after) != paragraphBreak;
}

void CanvasFieldModel::keepEmptiedFirstParagraph(CharFormats::Index format)
{
    if (FullContentMode && isStepEnd(1))
        setEmptiedFirstParagraph({});
    else
        setEmptiedFirstParagraph({.kept = true, .format = format});
}

template <typename MadeAt>
void CanvasFieldModel::placeMadeRecords(int insertionPoint, int insertedLength, bool replaceOrAppend,
                                        const MadeAt& madeAt)
{
    if (replaceOrAppend && insertionPoint >= 1) {
        // The records that stand over existing ones replace them; the rest go on the end in one block.
        const int replaced = std::clamp(propsBound() - insertionPoint + 1, 0, insertedLength);
        for (int k = 0; k < replaced; ++k)
            mProps[insertionPoint + k] = madeAt(k);
        mProps.insertMade(mProps.size(), insertedLength - replaced,
                          [&](qsizetype k) { return madeAt(replaced + k); });
    } else if (replaceOrAppend) {
        for (int k = 0; k < insertedLength; ++k) {
            const int j = insertionPoint + k;
            if (j >= 1 && j <= propsBound())
                mProps[j] = madeAt(k);
            else
                mProps.append(madeAt(k));
        }
    } else if (insertedLength > 0) {
        // One block insertion instead of one per character; the old first record loses its holder role
        // exactly as if the characters had been inserted one by one.
        const int at = std::clamp(insertionPoint, 1, propsBound() + 1);
        mProps.insertMade(at, insertedLength, madeAt);
        if (at == 1 && charAt(2) != paragraphBreak && insertedLength + 1 <= propsBound())
            mProps[insertedLength + 1].isLineBreak = false;
    }
}

bool CanvasFieldModel::typingIsStyled() const
{
    return SelBold || SelItalic || SelUnderline || SelStrikeOut || SelColor != TextColor;
}

std::pair<charProps, charProps> CanvasFieldModel::madeRecords(const ParagraphFormat& format, int step) const
{
    charProps breakRecord;
    format.applyTo(breakRecord);
    applyPlainStyle(breakRecord);
    breakRecord.stepNumber = step;
    breakRecord.isLineBreak = true;
    charProps textRecord;
    textRecord.setAlignment(format.alignment);
    textRecord.setElement(format.element);
    textRecord.setLM(noIndent);
    textRecord.setRM(noIndent);
    textRecord.stepNumber = step;
    if (DragInsert || noNewProps) {
        applyPlainStyle(textRecord);
    } else {
        applyTypingStyle(textRecord);
        textRecord.hasStyle = typingIsStyled();
    }
    return {breakRecord, textRecord};
}

std::optional<CharacterStyle> CanvasFieldModel::madeRecordsStyle() const
{
    const auto [breakRecord, textRecord] = madeRecords(ParagraphFormat(), 0);
    CharacterStyle style;
    style.takeFrom(breakRecord);
    if (!style.matches(textRecord))
        return std::nullopt;
    return style;
}

void CanvasFieldModel::addInsertedRecords(const QString& inserted, int insertionPoint,
                                          const ParagraphFormat& format, int step)
{
    const int insertedLength = static_cast<int>(inserted.size());
    const bool typingStyled = typingIsStyled();
    // The three records a new character can get, made once: a paste makes a whole script's records here.
    const std::pair<charProps, charProps> made = madeRecords(format, step);
    const charProps& breakRecord = made.first;
    const charProps& textRecord = made.second;
    // The first record always holds a paragraph format: a styled first character keeps its style.
    charProps firstRecord = textRecord;
    firstRecord.setSharedFormats(breakRecord.sharedFormats());
    firstRecord.isLineBreak = true;
    const auto madeAt = [&](qsizetype k) {
        const int j = insertionPoint + static_cast<int>(k);
        if (charAt(j) == paragraphBreak || (j == 1 && !typingStyled)) {
            if (j == insertionPoint + insertedLength - 1)
                linebreak = true;
            return breakRecord;
        }
        return j == 1 ? firstRecord : textRecord;
    };

    const bool replaceOrAppend =
        (OverType && !pasting && !TextSelected && inserted != QString(paragraphBreak)) ||
        SelStart == textLength() + 1;
    if (ChangeAction* typing = Undoable && !noNewProps ? typingRecord() : nullptr) {
        for (int k = 0; k < insertedLength; ++k)
            typing->newStyle.append(madeAt(k));
    }
    placeMadeRecords(insertionPoint, insertedLength, replaceOrAppend, madeAt);

    const int last = insertionPoint + insertedLength - 1;
    if (insertedLength > 0 && textLength() >= last + 1 && charAt(last + 1) == paragraphBreak &&
        last + 1 <= propsBound() && !props[last + 1].isLineBreak) {
        mProps[last + 1].isLineBreak = true;
    }
}

void CanvasFieldModel::removeDeletedRecord(int insertionPoint, const ParagraphFormat& format,
                                           bool forwardDelete)
{
    const CharFormats::Index opening = openingLeftByKey(forwardDelete);
    if (insertionPoint >= 1 && insertionPoint <= propsBound())
        mProps.removeAt(insertionPoint);
    if (propsBound() >= 1 && insertionPoint == 1) {
        format.applyTo(mProps[1]);
    }
    if (!mText.isEmpty() && propsBound() >= 1) {
        mProps[1].isLineBreak = true;
        if (props[1].stepNumber == 0)
            mProps[1].stepNumber = 1;
    }
    if (insertionPoint == 1 && opensWithBreak())
        keepEmptiedFirstParagraph(opening);
}

// Read while the key's text is in but the records are those before it, so a break at position 1 is the
// new text's, and the text keeps an emptied paragraph's format only if it opened with that paragraph
// before the key. A key that empties the first paragraph leaves it the format it had. In a first
// paragraph that was empty already, Delete takes that paragraph away, as Delete in any empty line takes the
// break before it, and the empty line below keeps the format its break gave it; Backspace joins that line
// into the emptied one, which keeps its own.
CharFormats::Index CanvasFieldModel::openingLeftByKey(bool forwardDelete) const
{
    return forwardDelete ? props[1].sharedFormats() : paragraphFormatIndexAt(1);
}

int CanvasFieldModel::getLastBreak(int position) const
{
    const int top = std::min(position, propsBound());
    if (breakWalks == 0)
        return breakAtOrBefore(top, 0, 1);
    if (walkTop > 0 && top >= walkBreak && top <= walkTop)
        return walkBreak;
    const bool walksOn = walkTop > 0 && top > walkTop;
    const int found = walksOn ? breakAtOrBefore(top, walkTop, walkBreak) : breakAtOrBefore(top, 0, 1);
    // The last walk is the one kept, above or below the one before: a render that starts in a long
    // paragraph above the one a key laid out then walks on from its own first line.
    walkTop = top;
    walkBreak = found;
    return found;
}

int CanvasFieldModel::breakAtOrBefore(int top, int floor, int fallback) const
{
    // The break marks alone are read, which no owed line shift touches: a walk over a long paragraph
    // settles none of its blocks.
    const auto found = props.lastMatching(top, floor, [](const charProps& r) { return r.isLineBreak; });
    return found > floor ? static_cast<int>(found) : fallback;
}

CanvasFieldModel::BreakWalkScope::BreakWalkScope(const CanvasFieldModel& field) : mField(field)
{
    if (mField.breakWalks++ == 0)
        mField.walkTop = 0;
}

CanvasFieldModel::BreakWalkScope::~BreakWalkScope()
{
    --mField.breakWalks;
}

int CanvasFieldModel::getNextBreak(int excluded) const
{
    int start = SelStart == 1 ? 1 : SelStart - 1;
    if (TextSelected)
        start = SelStart + SelLength - 1;
    const int end = std::min(textLength(), propsBound());
    for (int i = std::max(start, 1); i <= end; ++i) {
        if (props[i].isLineBreak && i != excluded)
            return i;
    }
    return textLength() + 1;
}

int CanvasFieldModel::getBreakAfter(int position) const
{
    if (position < 1)
        return textLength() + 1;
    const int end = std::min(textLength(), propsBound());
    for (int i = position + 1; i <= end; ++i) {
        if (props[i].isLineBreak)
            return i;
    }
    return textLength() + 1;
}

QString CanvasFieldModel::getTextOnLine(int line) const
{
    return withTrail("CanvasField.getTextOnLine", [&] {
        const int bound = static_cast<int>(nLines.size()) - 1;
        const int k = line >= 1 && line + 1 <= bound ? line : lines;
        if (k < 1 || k + 1 > bound)
            throw RuntimeException::outOfBounds(QString::number(line));
        return mText.mid(nLines[k] - 1, nLines[k + 1] - nLines[k]);
    });
}

int CanvasFieldModel::elementValue(int element, const char* suffix) const
{
    if (!ScriptFormat || !ElementTable::isElement(element))
        return 0;
    return elementDict.Value(ElementTable::keyName(element) + QLatin1String(suffix)).toInt();
}

int CanvasFieldModel::getSpaceBefore(int element) const
{
    return withTrail("CanvasField.getSpaceBefore", [&] { return elementValue(element, "SB"); });
}

int CanvasFieldModel::getLineSpacing(int element) const
{
    return withTrail("CanvasField.getLineSpacing", [&] { return elementValue(element, "LS"); });
}

int CanvasFieldModel::getAlignment(int element) const
{
    return withTrail("CanvasField.getAlignment", [&] { return elementValue(element, "Alignment"); });
}

// A plain field has no element margins: it answers the text that stands for the paragraph's own.
QString CanvasFieldModel::elementMarginText(int element, const char* suffix) const
{
    if (!ScriptFormat)
        return noIndent;
    if (!ElementTable::isElement(element))
        return QString();
    return elementDict.Value(ElementTable::keyName(element) + QLatin1String(suffix)).toString();
}

QString CanvasFieldModel::getElementLM(int element) const
{
    return withTrail("CanvasField.getElementLM", [&] { return elementMarginText(element, "LM"); });
}

QString CanvasFieldModel::getElementRM(int element) const
{
    return withTrail("CanvasField.getElementRM", [&] { return elementMarginText(element, "RM"); });
}

QString CanvasFieldModel::getElementAsString(int element) const
{
    return ElementTable::displayName(element);
}

int CanvasFieldModel::getLine(int position) const
{
    return withTrail("CanvasField.getLine", [&] {
        const int bound = propsBound();
        if (position < 1 || bound < 1)
            return 1;
        if (position <= bound)
            return props[position].linenum;
        if (position == bound + 1) {
            const charProps& last = props[bound];
            const bool opensLine = last.isLineBreak && (bound > 1 || charAt(1) == paragraphBreak);
            if (opensLine)
                return last.linenum + 1;
            if (last.linenum >= 1 && last.linenum <= lines)
                return last.linenum;
            // The wrapped lines do not match the text: carry on from the first line and say so.
            reportLineMismatch();
            return 1;
        }
        return mText.isEmpty() ? 1 : lines;
    });
}

int CanvasFieldModel::getLineOnPage(int line) const
{
    return withTrail("CanvasField.getLineOnPage", [&] {
        if (Pages == 1)
            return line;
        // A line below the last counts on as if it followed the last line on the last line's page.
        const int from = std::min(line > lines ? lines : line, static_cast<int>(PageAtLine.size()) - 1);
        if (from < 1)
            return line;
        const int page = PageAtLine[from];
        for (int n = from; n >= 1; --n) {
            if (PageAtLine[n] < page)
                return line - n;
        }
        return line;
    });
}

int CanvasFieldModel::getStartWrap() const
{
    return withTrail("CanvasField.getstartWrap", [&] {
        if (Pages <= 0)
            return 1;
        return pageStartOf(std::max((TextSelected ? startline : currentline) - 50, 1));
    });
}

// The first line of the page that holds a line.
int CanvasFieldModel::pageStartOf(int line) const
{
    return line - getLineOnPage(line) + 1;
}
