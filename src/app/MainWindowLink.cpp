#include "app/MainWindowLink.h"

namespace {

std::unique_ptr<MainWindowLink>& installedLink()
{
    static std::unique_ptr<MainWindowLink> link;
    return link;
}

} // namespace

MainWindowLink* MainWindowLink::current()
{
    return installedLink().get();
}

void MainWindowLink::install(std::unique_ptr<MainWindowLink> link)
{
    installedLink() = std::move(link);
}

QWidget* MainWindowLink::currentWindow()
{
    return current() ? current()->window() : nullptr;
}

StatusBarSurface* MainWindowLink::currentStatusBar()
{
    return current() ? current()->StatusBar() : nullptr;
}
