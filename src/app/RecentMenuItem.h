#pragma once

#include <QAction>

class FolderItem;

// One entry of the recent files in the File menu, or the separator that closes their block.
class RecentMenuItem : public QAction
{
    Q_OBJECT

public:
    // A file entry: its menu text is the file's name with every "&" doubled.
    RecentMenuItem(const FolderItem& file, QObject* parent);
    // The closing separator.
    explicit RecentMenuItem(QObject* parent);

    bool Separator = false;
    QString SaveInfo;

    static QString menuText(const FolderItem& file);

    // Every entry, the separator included, has automatic enabling on, so the enabling pass enables it.
    void Event_Action();
};
