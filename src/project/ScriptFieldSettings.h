#pragma once

class OutlineWindow;

// The launch's untitled project takes its document settings from the preference store: each group
// whose reset preference is on is put back to its defaults first, then the stored values reach the
// script field (and some of them the reference script and the title page).
namespace ScriptFieldSettings {

void setScriptField(OutlineWindow& window);
} // namespace ScriptFieldSettings
