#pragma once

#include <QString>
#include <QStringView>

// One control word, control symbol or "\'hh" escape of an RTF file, its characters after the backslash
// taken as the file's pieces bring them in, so that where a piece ends never cuts it. However long a
// word or its parameter runs, it holds no more than a few dozen characters: those that decide what the
// control is.
class RtfPendingControl
{
public:
    bool isOpen() const { return phase != Phase::Closed; }
    bool hasEnded() const { return phase == Phase::Ended; }

    // Starts a control, just after its backslash.
    void begin();
    // Takes the characters of the control that stand at `position`, up to the first that is not part of it
    // (left unread) or to the end of the source. A space ending a control word belongs to the word.
    void take(QStringView source, qsizetype& position);
    // The control read so far as RTFModule::RtfParseCommand reads it whole; `word` stays valid until the
    // next control begins. The control is closed.
    void finish(QStringView& word, int& parameter);

private:
    enum class Phase
    {
        Closed,
        Lead,
        Hex,
        Letters,
        Digits,
        Ended,
    };

    void takeLead(QChar c);
    void takeDigit(QChar c);

    Phase phase = Phase::Closed;
    // The characters after the backslash that decide the control: the word's first letters, then its
    // parameter's first numeric characters.
    QString text;
    qsizetype digitsStart = 0;
};
