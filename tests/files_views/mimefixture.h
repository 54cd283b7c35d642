#pragma once

// A data tree of file-type pictures that tell themselves apart: every
// picture is one solid colour whose red part names its position and whose
// green part its size. The link mark is a red square, the lock a blue one,
// each half the picture's size, so a probe shows where they were drawn.

#include <QtCore/qdir.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qcolor.h>
#include <QtGui/qfont.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qimage.h>

namespace MimeFixture {

inline const QStringList &pictureNames()
{
    static const QStringList names = {
        QStringLiteral("desktop"),  QStringLiteral("link"),        QStringLiteral("lockoverlay"),
        QStringLiteral("folder3_blue"), QStringLiteral("folder_blue"), QStringLiteral("empty"),
        QStringLiteral("binary"),   QStringLiteral("document"),    QStringLiteral("font"),
        QStringLiteral("html"),     QStringLiteral("image"),       QStringLiteral("info"),
        QStringLiteral("make"),     QStringLiteral("pdf"),         QStringLiteral("sound"),
        QStringLiteral("spreadsheet"), QStringLiteral("tar"),      QStringLiteral("video"),
        QStringLiteral("wordprocessing"),
    };
    return names;
}

inline QColor colourOf(int position, int size)
{
    return QColor(10 + 10 * position, size, 200);
}

inline QColor linkColour()
{
    return QColor(255, 0, 0);
}

inline QColor lockColour()
{
    return QColor(0, 0, 255);
}

// The picture name a pixel of colour \a c belongs to, or "" when none.
inline QString pictureOf(QColor c)
{
    const int position = (c.red() - 10) / 10;
    if (c.blue() != 200 || position < 0 || position >= pictureNames().size()
        || (c.red() - 10) % 10 != 0)
        return QString();
    return pictureNames().at(position);
}

inline bool writePicture(const QString &root, int size, int position, const QColor &colour)
{
    const QString folder = QStringLiteral("%1/pics/vxm/mime/%2").arg(root).arg(size);
    QDir().mkpath(folder);
    const QString name = pictureNames().at(position);
    const bool mark = name == QLatin1String("link") || name == QLatin1String("lockoverlay");
    QImage image(mark ? size / 2 : size, mark ? size / 2 : size, QImage::Format_ARGB32);
    image.fill(mark ? (name == QLatin1String("link") ? linkColour() : lockColour()) : colour);
    return image.save(QStringLiteral("%1/%2.png").arg(folder, name));
}

// Writes every picture in the three sizes except those named in \a missing
// ("size/name").
inline bool build(const QString &root, const QStringList &missing = {})
{
    for (int size : { 16, 24, 32 }) {
        for (int position = 0; position < pictureNames().size(); ++position) {
            if (missing.contains(QStringLiteral("%1/%2").arg(size).arg(pictureNames().at(position))))
                continue;
            if (!writePicture(root, size, position, colourOf(position, size)))
                return false;
        }
    }
    return true;
}

// \a base at a size whose metrics are exactly \a height high. The tests
// run with the DejaVu fonts alone (see tests/CMakeLists.txt), which have no
// size for some heights (12, 17, 23, ...).
inline bool fontWithHeight(const QFont &base, int height, QFont *result)
{
    for (int pixels = 4; pixels < 80; ++pixels) {
        QFont font = base;
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() == height) {
            *result = font;
            return true;
        }
    }
    return false;
}

} // namespace MimeFixture
