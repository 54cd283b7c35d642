// Fuzz target for desktop entry files, through the links that read them:
// AppLnk, DocLnk and a DocLnk's link written back.
//
// Besides not crashing: starting the application (recorded, never run) hands
// on a program to start, and a document link written by writeLink() reads
// back as the same document with the same name.

#include "fuzzer.h"

#include <recordinglauncher.h>

#include <qpe/applnk.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Localised keys are looked up for this language.
    static const bool language = [] {
        qputenv("LANG", "de_DE.UTF-8");
        return true;
    }();
    Q_UNUSED(language);
    const QString folder = Fuzz::home() + QLatin1String("/entries");
    const QString path = folder + QLatin1String("/fuzz.desktop");
    Fuzz::writeFile(path, Fuzz::bytes(data, size));

    {
        AppLnk application(path);
        (void)application.name();
        (void)application.icon();
        (void)application.mimeTypes();
        VxmTest::RecordingLauncher launcher;
        for (const QString &document : { QString(), QStringLiteral("/tmp/a b%f.txt") }) {
            if (application.execute(document)) {
                Fuzz::check(launcher.starts.size() == 1, "a start was not recorded");
                Fuzz::check(!launcher.starts.first().program.isEmpty(), "started no program");
            }
            launcher.starts.clear();
        }
    }

    DocLnk document(path);
    const QString file = document.file();
    if (document.isValid() && QDir::isAbsolutePath(file) && QDir::cleanPath(file) == file) {
        const QString name = document.name();
        if (document.writeLink()) {
            const QString link = document.linkFile();
            Fuzz::check(link.startsWith(Fuzz::home() + QLatin1String("/Documents/")),
                        "the link was written outside $HOME/Documents");
            const DocLnk back(link);
            Fuzz::check(back.file() == file, "a written link names another file");
            Fuzz::check(name.isEmpty() || back.name() == name,
                        "a written link has another name");
            QFile::remove(link);
        }
    }
    QFile::remove(path);
    return 0;
}
