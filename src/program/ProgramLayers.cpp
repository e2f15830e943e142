/*
 * Runs each layer's own install in one fixed sequence. The requireAll check stands after the five
 * layer installs, whose work it depends on, and before the four platform installs, which it
 * therefore does not cover.
 */
#include "program/ProgramLayers.h"

#include "dialogs/DialogsLayer.h"
#include "formats/import/ImportModule.h"
#include "mainwindow/MainWindowLayer.h"
#include "mainwindow/UpperLayers.h"
#include "platform/BlockedWindowFocus.h"
#include "platform/ButtonAccessKeys.h"
#include "platform/ClosedWindowKeys.h"
#include "platform/KeyboardHandBack.h"
#include "prefs/PrefsLayer.h"
#include "project/ProjectLayer.h"

void ProgramLayers::install()
{
    MainWindowLayer::install();
    ProjectLayer::install();
    ImportModule::install();
    DialogsLayer::install();
    PrefsLayer::install();
    UpperLayers::requireAll();
    ButtonAccessKeys::install();
    KeyboardHandBack::install();
    BlockedWindowFocus::install();
    ClosedWindowKeys::install();
}
