#pragma once

// A private qpeDir of solid pictures, so that a test can tell by colour which
// picture a widget shows. Make it before the first icon lookup: the lookup
// fixes its folder for the whole process.

#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qcolor.h>
#include <QtGui/qimage.h>
#include <QtGui/qpixmap.h>

class PictureTree
{
public:
    PictureTree() { qputenv("QPEDIR", QFile::encodeName(m_dir.path())); }

    // <qpeDir>/pics/<name>.png, and the same below pics144 for wide screens.
    bool add(const QString &name, const QSize &size, const QColor &color) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        for (const char *folder : { "pics", "pics144" }) {
            const QString path =
                    m_dir.filePath(QLatin1String(folder) + u'/' + name + QLatin1String(".png"));
            if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path))
                return false;
        }
        return true;
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The colour of the picture's top-left pixel, or an invalid colour for none.
inline QColor pictureColor(const QPixmap &pixmap)
{
    return pixmap.isNull() ? QColor() : QColor(pixmap.toImage().pixel(0, 0));
}
