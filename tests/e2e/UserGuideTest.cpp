#include "WriterSession.h"

#include "app/MethodsHelp.h"
#include "platform/FlagGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Help > Storyloom Help finds the guide the build wrote beside the program and hands it to the desktop;
// only the desktop's opening of it is answered here, so nothing opens.
WRITER_SCENARIO(UserGuide, helpOpensTheGuideTheBuildPutBesideTheProgram)
{
    QStringList opened;
    QStringList messages;
    const FlagGuard desktop(
        Methods::userGuideDesktop(),
        Methods::UserGuideDesktop{
            [&](const FolderItem& document) { opened << document.AbsolutePath(); },
            [&](const QString&, const QString& heading, const QString&, int, const QString&, QWidget*, bool) {
                messages << heading;
                return true;
            }});
    ASSERT_TRUE(choose(QStringLiteral("Help")));
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty() || !messages.isEmpty(); }));
    EXPECT_EQ(messages, QStringList());
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("User Guide.pdf"));
    EXPECT_EQ(opened, QStringList{beside});
    QFile guide(beside);
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    EXPECT_TRUE(guide.read(5) == "%PDF-");
}
