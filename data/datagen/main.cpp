// vxm-datagen: builds the pictures of the data tree at build time.
//
//   vxm-datagen themes DATADIR
//       the style's theme pictures
//   vxm-datagen icons MAPFILE THEMEDIR DATADIR
//       the icons of both picture sets, through the mapping table
//   vxm-datagen splash APPLICATION DATADIR
//       an application's splash picture

#include "iconset.h"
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
    if (args.size() == 4 && args.at(0) == QLatin1String("icons"))
        return writeIcons(args.at(1), args.at(2), args.at(3)) ? 0 : 1;
    if (args.size() == 3 && args.at(0) == QLatin1String("splash"))
        return writeSplash(args.at(1), args.at(2)) ? 0 : 1;

    std::fprintf(stderr,
                 "usage: vxm-datagen themes DATADIR\n"
                 "       vxm-datagen icons MAPFILE THEMEDIR DATADIR\n"
                 "       vxm-datagen splash APPLICATION DATADIR\n");
    return 2;
}
