/*
 * Declares the file types and checks each one by looking it up by name and comparing its four text
 * fields with an expected row. declare() comes before the lookups.
 */
#include "app/FileTypes.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(FileTypes, declaredTypesStandAsTheFilesCarryThem)
{
    FileTypes::declare();
    const QStringList expected = {
        QStringLiteral("Plain Text File|.txt|PTXT|????"),
        QStringLiteral("Rich Text Format|.rtf|RTXT|R*ch"),
        QStringLiteral("Storyloom Project|.slp|SlDc|QRSL"),
        QStringLiteral("Adobe Acrobat PDF|.pdf|PDF|CARO"),
        QStringLiteral("Storyloom Reference|.slr|BINR|QRSL"),
        QStringLiteral("HTML Web Document|.html|TEXT|MSIE"),
        QStringLiteral("Storyloom Template|.slt|BINR|QRSL"),
        QStringLiteral("Dictionary|.dic|BINR|QRSL"),
        QStringLiteral("JPEG|.jpg|BINR|????"),
        QStringLiteral("BITMAP|.bmp|BINR|???"),
        QStringLiteral("PICT|.pict|BINR|???"),
        QStringLiteral("Final Draft 8|.fdx|FDX8|FDR2"),
        QStringLiteral("Scheduling Format|.sex|STXT|????"),
    };
    for (const QString& row : expected) {
        const QStringList fields = row.split(QLatin1Char('|'));
        const FileType* type = FileTypes::byName(fields.at(0));
        // Ends the test before a missing type is dereferenced below.
        ASSERT_NE(type, nullptr) << row.toStdString();
        EXPECT_EQ(QStringList({type->Name, type->Extensions, type->MacType, type->MacCreator}), fields);
    }
    EXPECT_EQ(FileTypes::pBMP.Name, QStringLiteral("BITMAP"));
    EXPECT_EQ(FileTypes::pStoryloomProject.dialogFilter(), QStringLiteral("Storyloom Project (*.slp)"));
    // Lookup respects case, and an unknown name gives null.
    EXPECT_EQ(FileTypes::byName(QStringLiteral("storyloom project")), nullptr);
}
