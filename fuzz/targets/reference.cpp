// Reference outlines: any file is read or refused by the codec without fault, and any outline text, written
// by the program's own writer into the library folder, goes through the library scan and opens in the
// real main window (outline and script view) or is refused with the page's message, never with the
// failure report.
// Input: the outline's deciphered text (UTF-8); the same bytes are also read as a whole file.
#include "FuzzProgram.h"

#include "app/MethodsState.h"
#include "platform/FolderItem.h"
#include "project/ReferenceCodec.h"
#include "project/reference/ReferenceOutlines.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    Methods::LibraryFolder = FolderItem(FuzzProgram::folder(QStringLiteral("Library")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    ReferenceCodec::decodeAll(input, ReferenceCodec::password());
    ReferenceCodec::decodeFirst(input, ReferenceCodec::password(), 6);

    const QString path = Methods::LibraryFolder.Child(QStringLiteral("Fuzzed.slr")).AbsolutePath();
    QFile file(path);
    const QByteArray bytes = ReferenceCodec::encode(QString::fromUtf8(input), ReferenceCodec::password());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    OutlineWindow& window = FuzzProgram::window();
    try {
        ReferenceOutlines::FillLibrary(window);
        ReferenceOutlines::OpenReference(window, QStringLiteral("Listbox"), FolderItem(path).SaveInfo());
        ReferenceOutlines::ToggleReference(window);
        ReferenceOutlines::ToggleReference(window);
        FuzzProgram::settle();
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}
