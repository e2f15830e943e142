#pragma once

#include "WriterSession.h"

#include <QList>

#include <string>
#include <vector>

class CanvasField;
class CanvasFieldModel;

// What a layout leaves on the records beside its lines and pages: each record's line and line start, the
// forced smart breaks, and the pages whose first record holds the page's identity. The identities
// themselves are new for every pass that lays a page start out, so only where they stand is compared.
struct RecordMarks
{
    std::vector<int> lines;
    std::vector<bool> lineStarts;
    QList<int> forced;
    QList<int> identifiedPages;
    bool operator==(const RecordMarks&) const = default;
};

RecordMarks recordMarksOf(const CanvasFieldModel& field);
// Where two layouts' marks part, for a failure's message.
std::string marksApart(const RecordMarks& typed, const RecordMarks& other);

// The fixture's thirty-page script in four steps, some fifty pages in the full script with the smart
// breaks a first start has: a cue, a heading or a speech that would end a page moves overleaf with what it
// keeps with, so a key at one page can move every later page break.
class SmartBreakScriptSession : public WriterSession
{
protected:
    CanvasField& script() const;
    void fillTheFixture();
    // The full script, or the last step but one on its own.
    void showView(bool fullScript);
    // Once the pause's deferred wrap has run, as the writer sees the pages after it: the lines, pages and
    // records' marks are those of the same text laid out anew.
    void expectLaidOutAsAnew(const std::string& after);
};
