#pragma once

#include <QString>

#include <functional>

class QMimeData;

// The one road between the program and the system clipboard. Inside the program a paragraph ends with
// Chr(13); other programs on this desktop end lines with LF (or CR LF), so text is translated on the way
// in and out. Enabling asks only whether text is there (hasText), which never fetches the text itself.
namespace SystemClipboard {

// Whether the clipboard offers text now.
bool hasText();
// The clipboard's text with every CR LF and every LF read as one Chr(13); empty when it offers none.
QString text();
// Puts the text on the clipboard with every Chr(13) written as LF.
void setText(const QString& text);
// Whether the clipboard holds the editor's own last copy: it offers text and that text, read as above, is
// exactly the copy's text (letter case included), which is not empty.
bool holdsOwnCopy(const QString& ownCopy);

// The translations themselves.
QString fromSystemText(const QString& text);
QString toSystemText(const QString& text);

// Where the clipboard's content comes from (the application's clipboard; tests offer their own, or none).
using Source = std::function<const QMimeData*()>;
void setSource(Source source);
void resetSource();

} // namespace SystemClipboard
