#include "project/ProjectReader.h"

#include <utility>

ProjectReader::ProjectReader(OutlineWindow& window, QString source)
    : mWindow(window), mSource(std::move(source))
{}
