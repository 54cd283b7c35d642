/*
 * Finds named pictures on disk and builds icons whose disabled look is computed from the normal
 * one. The icon functions load a QImage through the shared lookup and pass it to a constructor,
 * which adds the normal pixmap and lets makeDisabled() add the grey one. The font-based variants
 * only put a size folder before the name and then take the same path.
 */
#include "vxicon.h"
#include "vxicon_p.h"

#include <qpe/qpeapplication.h>
#include <vxmstyle/vxdesktop.h>

#include <QtCore/qcoreapplication.h>
#include <QtGui/qfontmetrics.h>

using namespace Qt::StringLiterals;

namespace {

// The picture set of this process, fixed by the first lookup.
struct PictureSet
{
    // Path with %1 standing for the place, which is a name with optional folders and no ".png".
    QString pattern;
    bool highDensity = false;

    static PictureSet decide()
    {
        PictureSet set;
        set.highDensity = vxIs640x480Mode();
        set.pattern = QPEApplication::qpeDir()
                + (set.highDensity ? "/pics144/%1.png"_L1 : "/pics/%1.png"_L1);
        return set;
    }
};

// The three places in search order; the application's own folder comes first.
template<typename Picture>
Picture lookUp(const PictureSet &set, const QString &name, bool small)
{
    // The flag has an effect only in the high-density set, where "button_ok" becomes
    // "small/button_ok".
    const QString relative = small && set.highDensity ? "small/"_L1 + name : name;
    const QCoreApplication *app = QCoreApplication::instance();
    const QString appName = app ? app->objectName() : QString();
    // For an application object named "Editor", "button_ok" is tried as "Editor/button_ok",
    // "vxm/button_ok" and "button_ok". The object name keeps its case here, unlike in the about
    // box's splash path.
    for (const QString &place : { appName + u'/' + relative, "vxm/"_L1 + relative, relative }) {
        const Picture picture(set.pattern.arg(place));
        if (!picture.isNull())
            return picture;
    }
    return Picture();
}

// A font 20 pixels high turns "button_ok" into "24/button_ok".
QString sizedName(const QString &name, const QFontMetrics &metrics)
{
    return u"%1/%2"_s.arg(VxIconSize::forFont(metrics)).arg(name);
}

// The weights add up to 32, so grey stays within 0 to 255; a quarter of the distance to white is
// then added. Pure red gives 87 and ends at 129, black ends at 63 and white stays 255.
constexpr int lighterGrey(int red, int green, int blue)
{
    const int grey = (11 * red + 16 * green + 5 * blue) / 32;
    const int lighter = grey + (25 * (255 - grey)) / 100;
    return lighter > 255 ? 255 : lighter;
}

} // namespace

VxIcon::VxIcon(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    addPixmap(pixmap, QIcon::Normal);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    makeDisabled(image);
}

VxIcon::VxIcon(const QImage &image)
{
    if (image.isNull())
        return;
    addPixmap(QPixmap::fromImage(image, Qt::AutoColor), QIcon::Normal);
    // makeDisabled() rewrites its argument, so it gets a copy of the caller's picture.
    QImage copy = image.copy();
    makeDisabled(copy);
}

VxIcon::~VxIcon() = default;

void VxIcon::makeDisabled(QImage &image)
{
    // With a colour table, changing the table recolours every pixel without touching the pixel
    // data.
    if (image.colorCount() > 0) {
        QList<QRgb> table = image.colorTable();
        for (QRgb &colour : table) {
            const int grey = lighterGrey(qRed(colour), qGreen(colour), qBlue(colour));
            colour = qRgba(grey, grey, grey, 255);
        }
        image.setColorTable(table);
    } else {
        // Pixel work needs one known layout: non-premultiplied, alpha kept.
        if (image.format() != QImage::Format_ARGB32)
            image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = line[x];
                const int grey = lighterGrey(qRed(pixel), qGreen(pixel), qBlue(pixel));
                const int alpha = qAlpha(pixel);
                // Takes a quarter off the alpha: 255 becomes 192, and fully transparent pixels
                // stay at 0.
                line[x] = qRgba(grey, grey, grey, alpha - (25 * alpha) / 100);
            }
        }
    }
    addPixmap(QPixmap::fromImage(image, Qt::AutoColor), QIcon::Disabled);
}

QImage VxIcon::image(const QString &name, bool small)
{
    // Decided on the first call; a later change of the desktop size has no effect here.
    static const PictureSet set = PictureSet::decide();
    return lookUp<QImage>(set, name, small);
}

QPixmap VxIcon::pixmap(const QString &name, bool small)
{
    static const PictureSet set = PictureSet::decide();
    return lookUp<QPixmap>(set, name, small);
}

QIcon VxIcon::icon(const QString &name, bool small)
{
    // Returning a plain QIcon loses nothing, since both pixmaps are held by the QIcon base. A
    // picture found nowhere gives an empty icon.
    return VxIcon(image(name, small));
}

QImage VxIcon::image2(const QString &name, const QFontMetrics &metrics)
{
    return image(sizedName(name, metrics), false);
}

QPixmap VxIcon::pixmap2(const QString &name, const QFontMetrics &metrics)
{
    return pixmap(sizedName(name, metrics), false);
}

QIcon VxIcon::icon2(const QString &name, const QFontMetrics &metrics)
{
    return VxIcon(image2(name, metrics));
}
