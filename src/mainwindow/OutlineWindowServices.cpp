#include "mainwindow/OutlineWindowServices.h"

#include "mainwindow/OutlineWindow.h"

OutlineWindowServices::OutlineWindowServices(OutlineWindow& window) : mWindow(window)
{
    MainWindowServices::install(this);
}

OutlineWindowServices::~OutlineWindowServices()
{
    if (&MainWindowServices::current() == this)
        MainWindowServices::install(nullptr);
}

bool OutlineWindowServices::isMainWindow(const QWidget* window) const
{
    return window == &mWindow;
}

UndoableListbox* OutlineWindowServices::CharacterList() const
{
    return mWindow.CharacterList;
}

QString OutlineWindowServices::userStructure() const
{
    return mWindow.userStructure;
}

void OutlineWindowServices::setActiveField(int field)
{
    mWindow.ActiveField = field;
}

void OutlineWindowServices::SaveData()
{
    mWindow.SaveData();
}

void OutlineWindowServices::refreshMenus()
{
    mWindow.refreshMenus();
}

void OutlineWindowServices::generateFactorGraph()
{
    mWindow.generateFactorGraph();
}
