#ifndef ICONSET_H
#define ICONSET_H

#include <QtCore/qstring.h>

// Assembles the icons the mapping table names from an icon theme folder
// (a freedesktop theme with <N>x<N>/<context>/<name>.png) into both picture
// sets of the data tree. Returns false, with the reason on stderr, when the
// table is malformed or names a picture that is nowhere to be had.
bool writeIcons(const QString &mapFile, const QString &themeDir, const QString &dataDir);

// <dataDir>/pics/<application in lower case>splash.png
bool writeSplash(const QString &applicationName, const QString &dataDir);

#endif
