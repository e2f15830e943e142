/*
 * Works out the span that a word or paragraph command covers around the caret and stores it as the
 * current selection, with its lines, without changing the text.
 */
#include "editor/CanvasField.h"

void CanvasField::selectRange(int start, int length)
{
    SelStart = start;
    SelLength = length;
    SelText = mText.mid(SelStart - 1, std::max(SelLength, 0));
}

void CanvasField::selectWordRange(bool backspace, bool paragraph)
{
    const int caret = SelStart;
    int end = 0;
    if (paragraph) {
        int start = 1;
        // The span takes the break before the paragraph and leaves the one after it, unless that
        // is the text's last character. Breaks at 5 and 12 with the caret at 8 give 5 to 11.
        for (int j = std::min(SelStart - 2, textLength()); j >= 1; --j) {
            if (charAt(j) == paragraphBreak) {
                start = j;
                break;
            }
        }
        SelStart = start;
        int i = textLength() + 1;
        for (int k = std::max(caret, SelStart + 1); k <= textLength(); ++k) {
            if (charAt(k) == paragraphBreak) {
                i = k;
                break;
            }
        }
        end = i == textLength() ? i + 1 : i;
    } else if (backspace) {
        int j = 0;
        // A break directly before the caret is skipped, so "one two " with the caret at 9 selects
        // "two ".
        for (int k = std::min(SelStart, textLength()); k >= 1; --k) {
            if (isBreak(charAt(k)) && k < SelStart - 1 && (k == 1 || !isBreak(charAt(k + 1)))) {
                j = k;
                break;
            }
        }
        end = TextSelected ? SelStart + SelLength : caret;
        SelStart = j + 1;
    } else {
        int r = textLength();
        // Takes the whole run of breaks after the word: "one two" from 1 selects "one ".
        for (int k = SelStart + 1; k <= textLength(); ++k) {
            if (isBreak(charAt(k)) && (k == textLength() || !isBreak(charAt(k + 1)))) {
                r = k;
                break;
            }
        }
        end = r + 1;
    }
    selectRange(SelStart, end - SelStart);
    startline = getLine(SelStart);
    endline = getLine(end);
    originalselstart = SelStart;
    TextSelected = true;
}
