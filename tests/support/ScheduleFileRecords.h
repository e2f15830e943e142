#pragma once

#include <QByteArray>
#include <QList>

// A scheduling file as a reader walks it: the magic, then records of a tag, a length and, but for the end
// mark, a type, a scene number and the payload the length leaves.
struct ScheduleFileRecord
{
    static constexpr quint32 endTag = 0x7FFF;

    quint32 tag = 0;
    quint32 length = 0;
    quint32 type = 0;
    quint32 scene = 0;
    QByteArray payload;
};

struct ScheduleFile
{
    bool opensWithMagic = false;
    // Up to the end mark, which comes last, or up to a record that does not fit the bytes left.
    QList<ScheduleFileRecord> records;
    // How many bytes the magic and those records take.
    qsizetype read = 0;
};

inline ScheduleFile readScheduleFile(const QByteArray& bytes)
{
    ScheduleFile file{bytes.startsWith("SSI*"), {}, 4};
    qsizetype& at = file.read;
    const auto number = [&bytes, &at](int width) {
        quint32 value = 0;
        for (int k = 0; k < width; ++k)
            value = value << 8 | static_cast<quint8>(bytes.at(at++));
        return value;
    };
    while (file.opensWithMagic && at + 6 <= bytes.size()) {
        ScheduleFileRecord record;
        record.tag = number(2);
        record.length = number(4);
        if (record.tag == ScheduleFileRecord::endTag) {
            file.records.append(record);
            break;
        }
        if (record.length < 4 || at + qsizetype(record.length) > bytes.size()) {
            at -= 6;
            break;
        }
        record.type = number(2);
        record.scene = number(2);
        record.payload = bytes.mid(at, record.length - 4);
        at += record.length - 4;
        file.records.append(record);
    }
    return file;
}
