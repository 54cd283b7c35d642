#ifndef THEMEPICTURES_H
#define THEMEPICTURES_H

#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>

// Draws the style's picture strips of every theme into
// <dataDir>/pics/vxm/style/<THEME>/<THEME>_<NAME>_BMP.png.
// Returns false (with a message on stderr) when a file cannot be written.
bool writeThemePictures(const QString &dataDir);

// The themes and picture names, for the build's list of outputs.
QStringList themeNames();
QStringList themePictureNames();

#endif
