#ifndef GALLERYHELPERS_H
#define GALLERYHELPERS_H

#include <QtCore/qfiledevice.h>
#include <QtCore/qstring.h>

class QDir;

// Helpers several gallery pages share.
namespace Gallery {

// Writes \a size dots to \a name under \a root, then sets \a permissions when
// any are given; a file that cannot be made is skipped.
void writeSampleFile(const QDir &root, const QString &name, int size,
                     QFileDevice::Permissions permissions = {});

} // namespace Gallery

#endif
