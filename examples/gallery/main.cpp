// vxm-gallery [--screenshot DIR]
//
// Shows every widget of the toolkit, one page each. With --screenshot, renders
// each page to DIR/<page>.png at the screen's size and exits.

#include "gallerywindow.h"

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qdir.h>
#include <QtGui/qscreen.h>
#include <QtWidgets/qapplication.h>

#include <cstdio>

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

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every widget of the toolkit."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render every page to DIR/<page>.png and exit."),
                                        QStringLiteral("DIR"));
    parser.addOption(screenshot);
    parser.process(app);

    GalleryWindow window;
    if (parser.isSet(screenshot))
        return takeScreenshots(window, parser.value(screenshot));
    window.show();
    return app.exec();
}
