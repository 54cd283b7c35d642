// vxm-gallery [--style] [--screenshot DIR]
//
// Shows every widget of the toolkit, one page each. With --style, installs the
// toolkit style on any screen, as the system message "applyVxmStyle()" does.
// With --screenshot, renders each page to DIR/<page>.png at the screen's size
// and exits.

#include "gallerywindow.h"

#include <vxm/vxmapplication.h>
#include <vxmstyle/vxstyle.h>

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qdir.h>
#include <QtGui/qscreen.h>

#include <cstdio>
#include <cstring>

static int takeScreenshots(GalleryWindow &window, const QString &dir)
{
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "vxm-gallery: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    window.resize(QGuiApplication::primaryScreen()->geometry().size());
    window.show();
    for (int i = 0; i < window.pageCount(); ++i) {
        window.showPage(i);
        QCoreApplication::processEvents();
        const QString path = QDir(dir).filePath(window.pageTitle(i) + QLatin1String(".png"));
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "vxm-gallery: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(QDir(path).absolutePath()));
    }
    return 0;
}

// Qt takes "--style NAME" for its own style option, so ours is taken out of
// the arguments before the application sees them.
static bool takeStyleOption(int &argc, char **argv)
{
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--style") == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return found;
}

int main(int argc, char **argv)
{
    const bool installStyle = takeStyleOption(argc, argv);
    VxmApplication app("Gallery", argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Gallery"));
    if (installStyle)
        QApplication::setStyle(new VxStyle);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every widget of the toolkit."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render every page to DIR/<page>.png and exit."),
                                        QStringLiteral("DIR"));
    parser.addOption(screenshot);
    // Listed for --help only: takeStyleOption() has already removed it.
    parser.addOption(QCommandLineOption(QStringLiteral("style"),
                                        QStringLiteral("Install the toolkit style on any screen.")));
    parser.process(app);

    GalleryWindow window;
    if (parser.isSet(screenshot))
        return takeScreenshots(window, parser.value(screenshot));
    window.show();
    return app.exec();
}
