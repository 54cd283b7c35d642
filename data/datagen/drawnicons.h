#ifndef DRAWNICONS_H
#define DRAWNICONS_H

#include <QtGui/qimage.h>
#include <QtCore/qstring.h>

// Pictures no icon theme has, drawn at any edge length. A null image means
// the name is unknown.
QImage drawnIcon(const QString &name, int size);

// The about box's splash picture of an application.
QImage drawnSplash(const QString &applicationName);

#endif
