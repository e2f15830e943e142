/*
 * The preference is read anew on each call, and an empty one yields defaultPassword.
 */
#include "project/ProjectCodec.h"

#include "app/App.h"
#include "app/PrefContainer.h"

QString ProjectCodec::password()
{
    const QString stored = App::instance().prefs().GetString(QStringLiteral("ProjectPassword"));
    return stored.isEmpty() ? defaultPassword : stored;
}
