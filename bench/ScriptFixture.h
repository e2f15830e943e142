#pragma once

#include <QString>

// The benchmarks' shared fixture: a long screenplay of many steps and scenes, made the same way every
// run (a fixed seed), with the style string a project file would store beside it.
namespace ScriptFixture {

struct Script
{
    QString text;
    QString style;
};

// About 1,650 characters make a page of US Letter script; 150 pages are about 250,000 characters.
Script makeScript(int pages);

} // namespace ScriptFixture
