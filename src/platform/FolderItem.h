#pragma once

#include <QByteArrayView>
#include <QString>

// A reference to a file or folder by absolute path, which may name an item that does not exist yet.
// A default-constructed item is the framework's nil reference.
class FolderItem
{
public:
    FolderItem() = default;
    explicit FolderItem(const QString& absolutePath);

    // Nil when the text cannot name an item (empty or relative).
    static FolderItem fromAbsolutePath(const QString& path);
    // A reference found again from its saved location record; nil when the record is damaged.
    static FolderItem fromSaveInfo(const QString& record);

    bool isNull() const { return mPath.isEmpty(); }
    explicit operator bool() const { return !isNull(); }

    QString AbsolutePath() const { return mPath; }
    QString ShellPath() const { return mPath; }
    QString Name() const;
    bool Exists() const;
    bool Directory() const;

    FolderItem Child(const QString& name) const;
    FolderItem Parent() const;

    // Creates the folder (and missing parents); true when it exists afterwards.
    bool CreateAsFolder() const;
    bool Delete() const;

    // The saved location record: Base64 of the UTF-8 absolute path, in lines of 76 characters.
    QString SaveInfo() const;
    // Base64 in lines of 76 characters broken by "\n", the form saved records take.
    static QString base64Lines(QByteArrayView data);

    friend bool operator==(const FolderItem&, const FolderItem&) = default;

private:
    QString mPath;
};
