#include "SampleProjectSession.h"

#include "platform/EventYield.h"

void SampleProjectSession::openSample(int page)
{
    EventYield::setEnabled(true);
    choose(QStringLiteral("HelpSampleProject"));
    settle();
    showPage(page);
}
