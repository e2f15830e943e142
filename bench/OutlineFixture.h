#pragma once

#include "ScriptFixture.h"

#include <QList>
#include <QStringList>

class OutlineWindow;

// The benchmarks' shared outline: a long script cut into steps at paragraph breaks, each step a full
// row of the step list (title, content, script, notes, their style strings, the levels).
namespace OutlineFixture {

struct Outline
{
    // One row of twelve cells per step, labels "1." onwards.
    QList<QStringList> rows;
};

// The script cut into the given number of steps of about equal paragraph counts; every step has a
// short title and content and notes of a few sentences.
Outline makeOutline(const ScriptFixture::Script& script, int steps);
// Two steps a page holding the script of that many pages, made on first use for each size.
const Outline& outline(int pages);
// 300 steps holding the 150-page script.
const Outline& longOutline();

// The main window, made as main() makes it: the application knows it as its main window before it exists,
// so its timers' housekeeping finds it.
OutlineWindow& mainWindow();

// Replaces the window's step rows by the outline's, the first selected, the history untouched.
void fill(OutlineWindow& window, const Outline& outline);

} // namespace OutlineFixture
