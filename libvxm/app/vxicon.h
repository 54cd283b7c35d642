#ifndef VXM_VXICON_H
#define VXM_VXICON_H

#include <vxm/vxm_export.h>

#include <QtGui/qicon.h>
#include <QtGui/qimage.h>
#include <QtGui/qpixmap.h>

class QFontMetrics;

/*!
    An icon made from one picture with a generated disabled look, and the
    toolkit's lookup of named icon pictures.

    Pictures are <qpeDir>/pics/<name>.png, or below pics144 when the desktop
    is 640 or 480 pixels wide at the first lookup (decided once per process).
    Each lookup tries the folder named after the application object, then
    "vxm", then the top of the set; a picture found nowhere gives a null
    result. VxIcon adds no data to QIcon; never delete one through a QIcon
    pointer.
*/
class VXM_EXPORT VxIcon : public QIcon
{
public:
    /*! An icon of \a pixmap with its disabled look; empty when \a pixmap is null. */
    explicit VxIcon(const QPixmap &pixmap);
    /*! An icon of \a image with its disabled look; \a image itself is left alone. */
    explicit VxIcon(const QImage &image);
    ~VxIcon();

    // The lookups below share names with QIcon's pixmap(); keep those reachable.
    using QIcon::pixmap;

    /*!
        Turns \a image into the disabled look in place (every colour a light
        grey, opaque parts three quarters opaque) and makes it this icon's
        disabled pixmap.
    */
    void makeDisabled(QImage &image);

    /*!
        The picture \a name; with \a small in the high-density set, the one
        in its "small" folder (there is no fallback to the full size).
    */
    static QImage image(const QString &name, bool small = false);
    static QPixmap pixmap(const QString &name, bool small = false);
    static QIcon icon(const QString &name, bool small = false);

    /*!
        The picture \a name in the size folder "16", "24" or "32" that suits
        text of the height of \a metrics (up to 16, up to 24, above).
    */
    static QImage image2(const QString &name, const QFontMetrics &metrics);
    static QPixmap pixmap2(const QString &name, const QFontMetrics &metrics);
    static QIcon icon2(const QString &name, const QFontMetrics &metrics);
};

#endif
