// vxm-datagen: builds the pictures of the data tree at build time.
//
//   vxm-datagen themes DATADIR
//       the style's theme pictures

#include "themepictures.h"

#include <QtCore/qstringlist.h>
#include <QtGui/qguiapplication.h>

#include <cstdio>

int main(int argc, char **argv)
{
    // Runs on build machines without a display; fonts still work offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args.size() == 2 && args.at(0) == QLatin1String("themes"))
        return writeThemePictures(args.at(1)) ? 0 : 1;

    std::fprintf(stderr, "usage: vxm-datagen themes DATADIR\n");
    return 2;
}
