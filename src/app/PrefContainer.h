#pragma once

#include "platform/FolderItem.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

// The ordered store of every application and document setting as name and value texts, kept in the
// text file "Prefs.dat". Names match ignoring letter case and keep the spelling they were first stored
// under. A case-folded index sits beside the ordered lists because look-ups run on every cell paint.
class PrefContainer
{
public:
    explicit PrefContainer(const QString& fileName);
    virtual ~PrefContainer() = default;

    virtual void SetPrefFileName(const QString& name);
    virtual QString GetPrefFileName() const;

    // Lays the file over the values held. A file that is clearly not a preference file is set aside
    // under another name, and the values held stand.
    virtual void Read();
    // A store of the names set by shareThroughFile takes their values from the file first.
    virtual void Write();
    // The names whose values every copy of the program running shares through the file: a write takes
    // them as the file holds them then, so that it never puts back what another copy changed meanwhile.
    // They are changed by changeShared alone.
    void shareThroughFile(const QRegularExpression& names);
    // A store of what the file holds now, and of nothing else.
    std::unique_ptr<PrefContainer> readFile() const;
    // Lets the change make the shared names' values anew in a store of what the file holds now, and
    // writes it back when they changed: no other running copy's write of the file falls in between. The
    // file's values of the shared names are held from then on.
    void changeShared(const std::function<void(PrefContainer& file)>& change);
    // The name the last Read set a damaged file aside under; empty when it set none aside.
    QString setAsideFile() const;

    virtual QString Get(const QString& name) const;
    virtual void Put(const QString& name, const QString& value);
    virtual bool Exists(const QString& name) const;
    virtual void Clear();
    virtual void Delete(const QString& name);

    virtual void PutBoolean(const QString& name, bool flag);
    virtual void PutDouble(const QString& name, double number);
    virtual void PutInteger(const QString& name, std::int32_t number);
    virtual void PutString(const QString& name, const QString& value);
    virtual void PutDate(const QString& name, const QDateTime& date);
    virtual void PutColor(const QString& name, const QColor& colour);
    virtual void PutFolderItem(const QString& name, const FolderItem& file);

    virtual bool GetBoolean(const QString& name) const;
    virtual double GetDouble(const QString& name) const;
    virtual std::int32_t GetInteger(const QString& name) const;
    virtual QString GetString(const QString& name) const;
    virtual QColor GetColor(const QString& name) const;
    virtual QDateTime GetDate(const QString& name) const;
    virtual FolderItem GetFolderItem(const QString& name) const;

protected:
    virtual std::int32_t FindPrefIndex(const QString& name) const;
    virtual void DeleteNth(std::int32_t index);
    virtual std::int32_t NumPrefs() const;
    virtual QString GetNthName(std::int32_t index) const;
    virtual QString GetNthValue(std::int32_t index) const;
    virtual void SetNthValue(std::int32_t index, const QString& value);
    virtual FolderItem PrefLocation() const;
    virtual void AppendValue(const QString& name, const QString& value);
    virtual QString EncodePreference(std::int32_t index) const;
    virtual void DecodePreference(const QString& line);
    virtual QString EncodeString(const QString& text) const;
    virtual QString DecodeString(const QString& text) const;
    virtual QString EncodedChar(QChar character) const;
    virtual QString DecodedChar(const QString& escape) const;

    QString mFileName;
    QStringList mPrefNames;
    QStringList mPrefValues;
    std::int32_t mNumPrefs = 0;

private:
    // A name as the index sees it: equal to another when they differ only in letter case. Hashing and
    // comparing fold the letters as they go, so a look-up makes no upper-cased copy of the name.
    struct CaselessName
    {
        QString text;
        friend bool operator==(const CaselessName& a, const CaselessName& b)
        {
            return sameLetters(a.text, b.text);
        }
        friend size_t qHash(const CaselessName& name, size_t seed) { return foldedHash(name.text, seed); }
        static bool sameLetters(const QString& a, const QString& b);
        static size_t foldedHash(const QString& text, size_t seed);
    };

    void rebuildIndex();
    // Holds the names' values as the other store holds them, in its order; nothing moves when they are
    // the same already.
    void takeNamed(const PrefContainer& from, const QRegularExpression& names);
    QStringList named(const QRegularExpression& names) const;
    void setAsideDamagedFile();
    // Points the preference file where it belongs, a failure when it has no place.
    static void locateFile();
    // The file, whole, from what the store holds, every name in it.
    void writeFile() const;

    QString mSetAsideFile;
    QRegularExpression mShared;

    QHash<CaselessName, std::int32_t> mFoldedIndex;
};

// Removes the codes up to 32 (spaces, tabs, paragraph breaks) from both ends of a text; the other
// white space, a no-break space among it, stays.
QString trimControls(const QString& text);
