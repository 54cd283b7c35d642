// Fuzz target for mimeapps.list, through MimeType::application(): the input is
// the user's mimeapps.list on a desktop with a fixed set of applications.
//
// Besides not crashing: whatever the list says, the answer is none or one of
// the installed applications that may be started for the type, never a file
// the list names outside the applications folders.

#include "fuzzer.h"

#include <qpe/applnk.h>
#include <qpe/mimetype.h>

namespace {

// Below the XDG_DATA_HOME that Fuzz::home() sets, where desktop entries of the user are looked up.
QString applications()
{
    return Fuzz::home() + QLatin1String("/data/applications");
}

// The file names matter: the checks on each answer tell the entries that must not be chosen by
// name.
void install()
{
    const QString folder = applications();
    Fuzz::writeFile(folder + QLatin1String("/editor.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %f\n"
                    "MimeType=text/plain;\n");
    Fuzz::writeFile(folder + QLatin1String("/viewer.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %u\n"
                    "MimeType=image/png;text/plain;\n");
    // In a subfolder, so its desktop file ID is tools-hex.desktop, not its bare file name.
    Fuzz::writeFile(folder + QLatin1String("/tools/hex.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Hex\nExec=hex\n"
                    "MimeType=application/octet-stream;\n");
    // Claims text/plain like the editor, so only Hidden=true rules it out, not its type.
    Fuzz::writeFile(folder + QLatin1String("/hidden.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Hidden\nExec=hidden\n"
                    "Hidden=true\nMimeType=text/plain;\n");
    Fuzz::writeFile(folder + QLatin1String("/link.desktop"),
                    "[Desktop Entry]\nType=Link\nName=Link\nURL=file:///tmp\n"
                    "MimeType=text/plain;\n");
    // The only entry that claims text/x-csrc; its TryExec names a program that does not exist.
    Fuzz::writeFile(folder + QLatin1String("/missing.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Missing\nExec=missing\n"
                    "TryExec=/nonexistent/missing\nMimeType=text/x-csrc;text/plain;\n");
    // A complete application in the wrong place: from the applications folder,
    // ../../outside.desktop leads to it.
    Fuzz::writeFile(Fuzz::home() + QLatin1String("/outside.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Outside\nExec=outside\n"
                    "MimeType=text/plain;\n");
    Fuzz::writeFile(Fuzz::home() + QLatin1String("/notes.txt"), "notes\n");
    Fuzz::writeFile(Fuzz::home() + QLatin1String("/main.c"), "int main(void) { return 0; }\n");
    // The length is given because the first byte is zero: without it the array would end there and
    // the file would be empty.
    Fuzz::writeFile(Fuzz::home() + QLatin1String("/blob.bin"), QByteArray("\x00\x01\x02\xff", 4));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Once per process: later inputs replace only mimeapps.list and find the same applications and
    // documents.
    static const bool installed = [] {
        install();
        return true;
    }();
    Q_UNUSED(installed);
    // Truncates the file, so nothing of the previous input's list is left.
    Fuzz::writeFile(Fuzz::home() + QLatin1String("/config/mimeapps.list"), Fuzz::bytes(data, size));

    for (const char *name : { "/notes.txt", "/main.c", "/blob.bin" }) {
        const MimeType type(Fuzz::home() + QLatin1String(name));
        const AppLnk *application = type.application();
        if (!application)
            continue;
        Fuzz::check(application->isValid(), "an application that cannot be started");
        // The added slash keeps a sibling folder such as data/applications2 from passing as a
        // match.
        Fuzz::check(application->linkFile().startsWith(applications() + u'/'),
                    "an application from outside the applications folders");
        // These three lie inside the applications folder, so the check of the path above lets them
        // through.
        Fuzz::check(!application->linkFile().endsWith(QLatin1String("/hidden.desktop"))
                            && !application->linkFile().endsWith(QLatin1String("/link.desktop"))
                            && !application->linkFile().endsWith(QLatin1String("/missing.desktop")),
                    "a hidden, link or missing application");
    }
    return 0;
}
