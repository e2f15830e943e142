#pragma once

#include <QList>

// The PDF back end's state.
namespace PDFModule {

// The break record before each scene heading pagination found, in text order; index 0 holds 0.
inline QList<int> sceneNumbers;

int getSceneNumber(int position);

} // namespace PDFModule
