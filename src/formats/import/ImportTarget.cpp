/*
 * Adds a cue's speaker to the project once, remembering speakers by cue so that repeated cues skip
 * the name lookup.
 */
#include "formats/import/ImportTarget.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/ScriptNames.h"

void ImportTarget::registerCharacter(const QString& cue, const QString& emptyCharData)
{
    auto speaker = mSpeakers.constFind(cue);
    if (speaker == mSpeakers.constEnd())
        speaker = mSpeakers.insert(cue, ScriptNames::speakerOf(cue));
    const QString& name = *speaker;
    // Different cues can give one speaker; a known name stops here, before a key is made.
    if (Methods::newCharDict.HasKey(name))
        return;
    const QString key = newCharacterKey();
    Methods::newCharDict.setValue(name, key);
    Methods::charDict.setValue(key, name);
    addCharacterRow(name, name + emptyCharData, key);
}
