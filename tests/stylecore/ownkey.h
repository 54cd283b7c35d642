#pragma once

// The style's shared image segment and lock under the key of a folder's
// ftok file, as the library computes it from its working folder.

#include <QtCore/qbytearray.h>
#include <QtCore/qfile.h>
#include <QtCore/qstring.h>

#include <stylesegment.h>

namespace OwnKey {

inline constexpr char fileName[] = "vxmstyle.shm";

inline key_t keyIn(const QString &folder)
{
    return ftok(QFile::encodeName(folder + u'/' + QLatin1String(fileName)).constData(), 'm');
}

// Marks the segment for removal and removes the lock; neither need exist.
inline void removeSegment(key_t key)
{
    VxmTest::removeStyleSegment(key);
}

} // namespace OwnKey
