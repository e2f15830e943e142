#pragma once

#include "WriterSession.h"

// A session over the sample project, opened as the writer opens it (Help > Sample Project), in the
// program with the resources the build made and yielding in its long loops as main() leaves it (the
// test programs turn yielding off).
class SampleProjectSession : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }
    // Help > Sample Project, then the page in front.
    void openSample(int page);
};
