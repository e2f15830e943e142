/*
 * Checks how ExportRun::plainText turns a text into bytes: in the system encoding where that can
 * hold the text, otherwise in UTF-8 behind a byte order mark.
 */
#include "output/ExportRun.h"

#include "app/Methods.h"
#include "output/ExportModule.h"

#include <gtest/gtest.h>

namespace {

struct PlainCase
{
    const char* system;
    bool unicode;
    QString text;
    bool bom;
    QByteArray bytes;
};

TEST(ExportRunPlainText, NoCharacterIsLostToTheSystemEncoding)
{
    const QByteArray mark("\xEF\xBB\xBF");
    const QString cyrillic = QStringLiteral("\u041F\u0440\u0438");
    const PlainCase cases[] = {
        {"UTF-8", false, cyrillic, true, cyrillic.toUtf8()},
        {"Mac Roman", false, QStringLiteral("caf\u00e9"), true, QByteArray("caf\x8e")},
        {"Mac Roman", false, cyrillic, false, mark + cyrillic.toUtf8()},
        {"Mac Roman", true, cyrillic, true, mark + cyrillic.toUtf8()},
        {"Mac Roman", true, QString(), false, QByteArray()},
    };
    // The encoding is a static shared with other tests, so it is put back after the loop.
    const QString kept = Methods::DefaultSystemEncoding;
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(std::string(c.system) + (c.unicode ? " unicode " : " ") + c.text.toStdString());
        Methods::DefaultSystemEncoding = QLatin1String(c.system);
        ExportJob run;
        run.unicodeEncoding = c.unicode;
        EXPECT_EQ(ExportRun::plainText(run, c.text, c.bom), c.bytes);
    }
    Methods::DefaultSystemEncoding = kept;
}

} // namespace
