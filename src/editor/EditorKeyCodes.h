#pragma once

#include <QString>

// The editor names keys by the code of their one character.
namespace EditorKeyCodes {

enum KeyCode : ushort
{
    HomeKey = 1,
    EnterKey = 3,
    EndKey = 4,
    HelpKey = 5,
    BackspaceKey = 8,
    TabKey = 9,
    PageUpKey = 11,
    PageDownKey = 12,
    ReturnKey = 13,
    FunctionKey = 16, // F1 to F12: which one is read from the keyboard state
    LeftKey = 28,
    RightKey = 29,
    UpKey = 30,
    DownKey = 31,
    DeleteKey = 127,
};

// The code of a one-character key; 0 for an empty or longer text.
inline ushort codeOf(const QString& key)
{
    return key.size() == 1 ? key.at(0).unicode() : 0;
}

} // namespace EditorKeyCodes
