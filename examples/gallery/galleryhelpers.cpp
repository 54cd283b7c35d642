#include "galleryhelpers.h"

#include <QtCore/qbytearray.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>

namespace Gallery {

void writeSampleFile(const QDir &root, const QString &name, int size,
                     QFileDevice::Permissions permissions)
{
    QFile file(root.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray(size, '.'));
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

} // namespace Gallery
