#pragma once

#include "platform/DesktopKeyboard.h"
#include "platform/FolderItem.h"
#include "platform/SystemInformation.h"
#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

class Graphics;
class QTreeView;
class QWidget;

// The program's glue to the desktop and its text, value and drawing helpers.
namespace UtilityModule {

// ---- Text encodings and the system language ----

// The user's preferred languages, most preferred first; empty when none are known (the C locale).
QStringList GetSystemPreferredLanguages();
// Tests (and only tests) replace where the language list comes from; nullptr restores the desktop's.
void setPreferredLanguagesSource(std::function<QStringList()> source);
// The canonical form of a language identifier ("zh-Hans", "pt-BR", "pl"); the argument when it names
// no language.
QString CreateCanonicalLanguageIdentifierFromString(const QString& identifier);
// The canonical code of the most preferred language; "en" when none is known.
QString GetSystemLanguageCode();
// The text encoding for that language; the system's default (UTF-8) when the language has none.
TextEncoding GetSystemLanguageEncoding();
// The encoding start-up chose (Methods::DefaultSystemEncoding).
TextEncoding systemEncoding();

// The text converted into the system text encoding chosen at start-up.
QString convertText(const QString& text);
// Bytes read as text of the system encoding or of UTF-8; no byte is changed on the way.
QString defineSystem(const QByteArray& bytes);
QString defineUTF8(const QByteArray& bytes);
// The text with as many characters as it has, whatever converting it into the system encoding does.
QString checkEncoding(const QString& text);
// checkEncoding's walk with the conversion as a parameter: the text itself when the conversion keeps its
// number of characters, otherwise each character replaced by the first character of its own conversion.
QString keepCharacterCount(const QString& text, const std::function<QString(const QString&)>& convert);

// The charset name an HTML header gives for an export code page (0: UTF-8).
QString GetCharsetEncodingFromCodePage(std::int32_t codePage);
// The encoding of an export code page (0: the preference "ExportEncoding"); a non-empty RTF text decides
// by its own "\ansicpg".
TextEncoding GetTextEncodingFromCodePage(const QString& text, std::int32_t codePage);

// ---- Desktop glue: platform strings, file references, system information ----

// A platform string: a counted reference to a text, held by the program as an integer.
std::int32_t CreateCFString(const QString& text);
void ReleaseCFString(std::int32_t reference);
QString GetStringFromCFString(std::int32_t reference);

// The font's PostScript name, or "Error: #" and the status when the desktop has no such font.
QString GetFontPSName(const QString& fontName);

// The platform's reference to an existing file: a shared block of bytes, or nil.
class FSRef
{
public:
    FSRef();
    explicit FSRef(std::shared_ptr<QByteArray> data);

    ::FolderItem FolderItem() const;
    bool IsValid() const { return mData != nullptr; }
    const std::shared_ptr<QByteArray>& data() const { return mData; }

private:
    std::shared_ptr<QByteArray> mData;
};

// Nil stands for the application's folder; nullFSRef when even that cannot be had.
std::shared_ptr<FSRef> GetFSRefFromFolderItem(const FolderItem& item);
FolderItem GetFolderItemFromFSRef(const FSRef* reference);

// Whether the item is the user's Trash or lies inside it.
bool IsInsideTrash(const FolderItem& item);

// Four lines, "label TAB TAB value": OS version, RAM size, CPU type and CPU speed ("Unknown" where the
// machine does not say).
QString GetSystemInformation();
QString GetSystemInformation(const SystemInformation::Facts& facts);

// ---- Desktop glue: windows, messages, platform tests ----

bool macTargetOS();
bool winTargetOS();

// The one-button note message within the parent window, opening as showMsgBox says.
void DisplayMessage(const QString& title, const QString& message, QWidget* parent,
                    DesktopKeyboard::Opening opening = DesktopKeyboard::Opening::byItself);
// The same message with the caution icon, for what failed or was refused.
void DisplayFailure(const QString& title, const QString& message, QWidget* parent,
                    DesktopKeyboard::Opening opening = DesktopKeyboard::Opening::byItself);
void BringToFront(QWidget* window);
bool isMinimized(QWidget* window);
// The window's modified mark follows Methods::ProjectModified.
void SetWindowModified(QWidget* window);
// The title bar's file (proxy) of an existing file, and the generic one of a project not on disk.
void SetProxyAlias(QWidget* window, const FolderItem& item);
void SetProxyCreatorAndType(QWidget* window);
// Whether the row lies in view; first -1 means the list's own scroll position.
bool IsRowVisible(const QTreeView* list, int row, int first);

// ---- Value and text conversions ----

std::int32_t GetAlignmentFromString(const QString& word);
QString GetAlignmentFromNumber(std::int32_t code);
std::int32_t GetLineSpacingFromString(const QString& text);
QString GetElementAsString(std::int32_t code);
bool GetBooleanFromString(const QString& text);
QString GetBooleanStringFromValue(const QVariant& value);
QString GetHexFromColor(const QColor& colour, bool fourDigits);
QColor ColorFromHexString(const QString& text);
QString validateMargin(const QString& margin);
QString GetNumToWord(std::int32_t number);
QString GetDateSecondsString(const QString& dateText);

// ---- Text tests, word count, file names and truncation ----

bool isWordSplit(const QString& character);
bool Punctuation(const QString& character);
bool Digit(const QString& character);
bool isAlphaUpper(const QString& character);
bool hasAlpha(const QString& text);
QString stripControlCharacters(const QString& text);
std::int32_t WordCount(const QString& text);
QString ValidateFileName(const QString& text);
QString Truncate(const QString& text, Graphics& g, int width);
int checkWidth(const QString& text, int startSize, int margin, Graphics& g);

// ---- Gradients and PDF matrices ----

void DrawGradient(Graphics& g, int top, int count, const QColor& start, const QColor& end, const QColor& edge,
                  int left, int width);

// A PDF placement matrix: rows (a, b, 0), (c, d, 0), (x, y, 1), points as rows multiplied from the right.
struct PdfMatrix
{
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double x = 0;
    double y = 0;
};

// m2 applied first, then m1.
PdfMatrix MulMatrix(const PdfMatrix& m1, const PdfMatrix& m2);
void Transform(const PdfMatrix& m, double& x, double& y);

} // namespace UtilityModule
