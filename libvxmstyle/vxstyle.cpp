/*
 * Picks one of three colour themes from the user's configuration, builds its images and palette,
 * and shares the images between processes. The constructor sets styleId and styleName and then
 * calls initImages(), which first tries to take a finished set from shared memory. Only if that
 * fails does it read the pictures, compose the scroll-bar strips, copy the set into the segment
 * and switch to the shared copy. A failure on the sharing side leaves a private set in use. The
 * colours follow when polish() turns the same theme row into the application palette.
 */
#include "vxstyle.h"

#include "styleimages.h"
#include "vxdesktop.h"
#include "vxstyle_p.h"
#include "vxstylelogging_p.h"

#include <qpe/config.h>
#include <qpe/qpeapplication.h>

#include <QtCore/qdebug.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstylefactory.h>

#include <climits>
#include <iterator>

using namespace VxStyleState;

namespace {

struct Theme
{
    // Serves as both picture directory and file prefix, by way of styleName, so it must match the
    // installed files.
    const char *name;
    // Given to QColor as names.
    const char *background; // also Button
    const char *dark;
    const char *mid;
    const char *highlight;
    // Colour list entries 0, 1, 2, 3 and 5; entry 4 is the Highlight colour.
    QRgb frame;
    QRgb groupBoxTitle;
    QRgb menuFrame;
    QRgb activeMenuItem;
    QRgb checkedMenuItemBox;
};

// The row index is the configured id and also the number stamped into the shared segment, so
// moving a row changes what both stored values mean: 1 is BLUE, 2 is METALLIC.
constexpr Theme themes[] = {
    { "HOMESTEAD", "#ECE9D8", "#ACA899", "#9D9B8F", "#93A070", qRgb(164, 185, 127),
      qRgb(153, 84, 10), qRgb(138, 134, 122), qRgb(206, 209, 195), qRgb(234, 235, 223) },
    { "BLUE", "#ECE9D8", "#ACA899", "#9D9B8F", "#316AC5", qRgb(127, 157, 185),
      qRgb(0, 70, 213), qRgb(138, 134, 122), qRgb(193, 210, 238), qRgb(225, 230, 232) },
    { "METALLIC", "#E0DFE3", "#9d9da1", "#959597", "#B2B4BF", qRgb(127, 157, 185),
      qRgb(0, 70, 213), qRgb(138, 134, 122), qRgb(199, 199, 202), qRgb(233, 234, 237) },
};
constexpr int themeCount = int(std::size(themes));

// Roles that are the same in every theme.
constexpr QRgb foreground = qRgb(0, 0, 0);
constexpr QRgb text = qRgb(0, 0, 0);
constexpr QRgb buttonText = qRgb(0, 0, 0);
constexpr QRgb base = qRgb(255, 255, 255);
constexpr QRgb brightText = qRgb(255, 255, 255);
constexpr QRgb highlightedText = qRgb(255, 255, 255);
constexpr QRgb light = qRgb(250, 250, 250);
constexpr QRgb midlight = qRgb(241, 239, 226);
constexpr QRgb shadow = qRgb(113, 111, 100);

// Picture names of slots 7 to 24, in slot order.
constexpr const char *loadedPictures[] = {
    "BUTTON", "TOOLBARBUTTONS", "CHECKBOX13", "RADIOBUTTON13", "COMBOBUTTON",
    "COMBOBUTTONGLYPH", "SLIDERTRACK", "TRACKBARDOWN13", "TRACKBARUP13", "TRACKBARRIGHT13",
    "TRACKBARLEFT13", "GROUPBOX", "PROGRESSTRACKVERT", "PROGRESSCHUNK",
    "SPINBUTTONBACKGROUNDUP", "SPINUPGLYPH", "SPINBUTTONBACKGROUNDDOWN", "SPINDOWNGLYPH",
};
// Compares counts alone: 25 slots less the first 7 leaves 18 names. Two swapped names would still
// compile and land in each other's slots.
static_assert(std::size(loadedPictures) == StyleImages::SlotCount - StyleImages::Button);

// A theme picture of the current theme, held at 32 bits per pixel; null when
// the file is missing or unreadable.
QImage loadPicture(const char *name)
{
    // styleName has to be set by now. For BLUE and BUTTON the path ends in
    // BLUE/BLUE_BUTTON_BMP.png.
    const QString path = QPEApplication::qpeDir() + QLatin1String("/pics/vxm/style/")
            + styleName + u'/' + styleName + u'_' + QLatin1String(name)
            + QLatin1String("_BMP.png");
    const QImage image(path);
    if (image.isNull())
        return image;
    // At 4 bytes per pixel the rows carry no padding, so an image takes exactly width x height x 4
    // bytes, as the shared records assume.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

// A canvas for composing a scroll-bar strip: transparent where no layer lands.
QImage canvas(int width, int height)
{
    // A width or height of -1, reported when there is no screen, gives a null image; the caller
    // tests for that before painting.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The result has the requested size even where the rectangle leaves the picture: QImage::copy()
// fills that part with zero pixels. QPixmap needs an existing QGuiApplication, and so does
// composing the strips.
QPixmap piece(const QImage &picture, int x, int y, int width, int height)
{
    return QPixmap::fromImage(picture.copy(x, y, width, height));
}

} // namespace

class VxStylePrivate
{
public:
    // Holds either private images or views over the shared segment, whose pixels the set does not
    // own.
    std::unique_ptr<StyleImages> images;
    QList<QColor> colors;
};

VxStyle::VxStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))),
      d(std::make_unique<VxStylePrivate>())
{
    setObjectName(QStringLiteral("xp"));

    Qtopia::Config config(QStringLiteral("vxm"), Qtopia::Config::User);
    config.setGroup(QStringLiteral("Style"));
    int id = config.readNumEntry(QStringLiteral("id"), 0);
    // With three themes, 0 to 2 pass, while -1 or 3 becomes 0. polish() relies on this when it
    // indexes themes[] without a check.
    if (id < 0 || id >= themeCount)
        id = 0;
    // Both values are process-wide and must be set before initImages(): styleId decides whether a
    // shared set is accepted, styleName where the pictures are read from.
    styleId = id;
    styleName = QLatin1String(themes[id].name);

    initImages();
}

VxStyle::~VxStyle() = default;

// The style keeps ownership; the pointer is valid until the set is replaced or the style is
// destroyed.
const StyleImages *VxStyle::images() const
{
    return d->images.get();
}

// Empty until polish() has run, since the list is filled there and not in the constructor.
QList<QColor> VxStyle::colors() const
{
    return d->colors;
}

void VxStyle::polish(QApplication *app)
{
    QProxyStyle::polish(app);

    const Theme &theme = themes[styleId];

    // The palette starts from the application's, so that the roles without a
    // theme value keep Qt's defaults.
    QPalette palette;
    // Fills one colour group. Only WindowText, Text and ButtonText differ between groups, so
    // disabled widgets keep the theme's backgrounds and just turn their text dark grey.
    const auto setGroup = [&palette, &t = theme](QPalette::ColorGroup group,
                                                 const QColor &windowText, const QColor &textColour,
                                                 const QColor &buttonTextColour) {
        palette.setColor(group, QPalette::WindowText, windowText);
        palette.setColor(group, QPalette::Button, QColor(QLatin1String(t.background)));
        palette.setColor(group, QPalette::Light, QColor(light));
        palette.setColor(group, QPalette::Midlight, QColor(midlight));
        palette.setColor(group, QPalette::Dark, QColor(QLatin1String(t.dark)));
        palette.setColor(group, QPalette::Mid, QColor(QLatin1String(t.mid)));
        palette.setColor(group, QPalette::Text, textColour);
        palette.setColor(group, QPalette::BrightText, QColor(brightText));
        palette.setColor(group, QPalette::ButtonText, buttonTextColour);
        palette.setColor(group, QPalette::Base, QColor(base));
        palette.setColor(group, QPalette::Window, QColor(QLatin1String(t.background)));
        palette.setColor(group, QPalette::Shadow, QColor(shadow));
        palette.setColor(group, QPalette::Highlight, QColor(QLatin1String(t.highlight)));
        palette.setColor(group, QPalette::HighlightedText, QColor(highlightedText));
    };
    setGroup(QPalette::Active, QColor(foreground), QColor(text), QColor(buttonText));
    setGroup(QPalette::Disabled, Qt::darkGray, Qt::darkGray, Qt::darkGray);
    // Inactive is the active group, the roles without a theme value included.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        palette.setBrush(QPalette::Inactive, r, palette.brush(QPalette::Active, r));
    }

    // Entry 4 is read back from the palette, so the Active group must be filled before this.
    d->colors << QColor(theme.frame) << QColor(theme.groupBoxTitle) << QColor(theme.menuFrame)
             << QColor(theme.activeMenuItem) << palette.color(QPalette::Active, QPalette::Highlight)
             << QColor(theme.checkedMenuItemBox);

    QApplication::setPalette(palette);
}

void VxStyle::unpolish(QApplication *app)
{
    QProxyStyle::unpolish(app);
}

// Starts from 25 null images, so that images() has a set to return on every path. Each early
// return after the pictures are loaded leaves the private set in place.
void VxStyle::initImages()
{
    d->images = std::make_unique<StyleImages>();

    // Finding, creating and filling happen under one lock, so that no process
    // reads records another is still writing.
    const VxSharedImages::Lock lock;
    // The lock lasts until the function returns, so it also covers the writing below. A segment
    // stamped with another theme is removed during this attempt, which frees the key for one of
    // the right size.
    if (lock.isLocked() && loadSharedMemoryImage())
        return;

    qCDebug(lcVxmStyle, "Creating Images...");
    initScrollBarPixmaps();
    for (int slot = StyleImages::Button; slot < StyleImages::SlotCount; ++slot)
        d->images->setImage(slot, loadPicture(loadedPictures[slot - StyleImages::Button]));

    qint64 size = 0;
    for (int slot = 0; slot < StyleImages::SlotCount; ++slot) {
        const QImage &image = d->images->image(slot);
        Q_ASSERT(image.isNull() || image.depth() == 32);
        // 12 is the record header that PutImageInSharedMemory() writes, and a null image costs
        // just that. A 17 x 272 arrow strip takes 12 + 17 x 272 x 4 = 18508 bytes. The 64-bit sum
        // cannot wrap before the check below.
        size += 12 + qint64(image.width()) * image.height() * 4;
    }
    // Leaves room for the 4-byte segment header, so the total still fits an int.
    if (size > INT_MAX - 4)
        return;
    sharedImagesSize = int(size);
    if (!lock.isLocked())
        return;

    qint32 *header = nullptr;
    uchar *cursor = VxSharedImages::TryCreateSharedMemory(&header);
    if (!cursor)
        return;
    // The pixels are copied, so the private set stays usable if the reload below fails.
    for (int slot = 0; slot < StyleImages::SlotCount; ++slot)
        VxSharedImages::PutImageInSharedMemory(&cursor, &d->images->image(slot));
    // Stamped only now that every record is complete.
    *header = styleId;
    // Swaps the private images for views of the segment just written, so this process does not
    // keep a second copy. The result can be ignored: on failure the private set remains.
    loadSharedMemoryImage();
}

// Fills slots 0 to 6. Each canvas is painted in two passes, first the shaft and then the thumb
// over it. The shaft slots must be stored between the passes, or they would show the thumb as
// well.
void VxStyle::initScrollBarPixmaps()
{
    const QSize desktop = vxDesktopSize();
    const int width = desktop.width();
    const int height = desktop.height();
    const auto store = [this](int slot, const QImage &image) {
        // The conversion drops the alpha channel and makes a copy, so later painting on the canvas
        // does not reach the stored image.
        d->images->setImage(slot, image.isNull() ? image
                                                : image.convertToFormat(QImage::Format_RGB32));
    };

    d->images->setImage(StyleImages::ScrollThumbGripperHorizontal,
                       loadPicture("SCROLLTHUMBGRIPPERHORIZONTAL"));
    d->images->setImage(StyleImages::ScrollThumbGripperVertical,
                       loadPicture("SCROLLTHUMBGRIPPERVERTICAL"));

    // Source rows and tiles of the normal, pressed and disabled looks.
    constexpr int shaftLooks[] = { 0, 34, 51 };
    constexpr int lane = 17;
    // The looks lie 15 rows apart in the picture, so these are its first, third and fourth; the
    // shaft offsets skip the second look likewise, in steps of 17.
    constexpr int thumbRows[] = { 0, 30, 45 };
    // Used as y offsets: the vertical thumb picture stacks its looks, each 4 + 14 + 4 = 22 rows
    // high.
    constexpr int thumbColumns[] = { 0, 44, 66 };
    constexpr int thumbThickness = 15;
    constexpr int cap = 4;
    constexpr int thumbMiddle = 14;

    QImage horizontal = canvas(width, 3 * lane);
    QImage vertical = canvas(3 * lane, height);
    const QImage horizontalShaft = loadPicture("SCROLLSHAFTHORIZONTAL");
    const QImage verticalShaft = loadPicture("SCROLLSHAFTVERTICAL");
    if (!horizontalShaft.isNull() && !horizontal.isNull()) {
        QPainter painter(&horizontal);
        for (int look = 0; look < 3; ++look) {
            painter.drawTiledPixmap(QRect(0, look * lane, width, lane),
                                    piece(horizontalShaft, 0, shaftLooks[look],
                                          horizontalShaft.width(), lane));
        }
    }
    if (!verticalShaft.isNull() && !vertical.isNull()) {
        QPainter painter(&vertical);
        for (int look = 0; look < 3; ++look) {
            // The looks are stacked in the picture but stand side by side on the canvas, so the
            // look offset is a y in the source and an x in the target.
            painter.drawTiledPixmap(QRect(look * lane, 0, lane, height),
                                    piece(verticalShaft, 0, shaftLooks[look], lane, lane));
        }
    }
    store(StyleImages::ScrollShaftHorizontal, horizontal);
    store(StyleImages::ScrollShaftVertical, vertical);

    const QImage horizontalThumb = loadPicture("SCROLLTHUMBHORIZONTAL");
    if (!horizontalThumb.isNull() && !horizontal.isNull()) {
        QPainter painter(&horizontal);
        const int rightCap = horizontalThumb.width() - cap;
        for (int look = 0; look < 3; ++look) {
            const int source = thumbRows[look];
            // A 15-pixel thumb in a 17-pixel lane leaves one pixel of shaft on either side: the
            // disabled look covers rows 35 to 49 of lane rows 34 to 50.
            const int target = 1 + look * lane;
            painter.drawTiledPixmap(QRect(0, target, width, thumbThickness),
                                    piece(horizontalThumb, cap, source, thumbMiddle,
                                          thumbThickness));
            // The middle was tiled across the full width, so the caps have to be drawn after it to
            // cover its first and last 4 columns.
            painter.drawPixmap(0, target, piece(horizontalThumb, 0, source, cap, thumbThickness));
            painter.drawPixmap(width - cap, target,
                               piece(horizontalThumb, rightCap, source, cap, thumbThickness));
        }
    }
    const QImage verticalThumb = loadPicture("SCROLLTHUMBVERTICAL");
    if (!verticalThumb.isNull() && !vertical.isNull()) {
        QPainter painter(&vertical);
        for (int look = 0; look < 3; ++look) {
            const int source = thumbColumns[look];
            const int target = 1 + look * lane;
            painter.drawTiledPixmap(QRect(target, 0, thumbThickness, height),
                                    piece(verticalThumb, 0, source + cap, thumbThickness,
                                          thumbMiddle));
            painter.drawPixmap(target, 0, piece(verticalThumb, 0, source, thumbThickness, cap));
            // The lower cap starts 4 + 14 = 18 rows into the look: for the pressed one at 44 + 18
            // = 62, ending just before the next look at 66.
            painter.drawPixmap(target, height - cap,
                               piece(verticalThumb, 0, source + cap + thumbMiddle,
                                     thumbThickness, cap));
        }
    }
    store(StyleImages::ScrollThumbHorizontal, horizontal);
    store(StyleImages::ScrollThumbVertical, vertical);

    QImage arrows = loadPicture("SCROLLARROWS");
    if (!arrows.isNull()) {
        arrows = arrows.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage glyphs = loadPicture("SCROLLARROWGLYPHS");
        // Without the glyph picture the frames are still stored, only bare.
        if (!glyphs.isNull()) {
            constexpr int glyph = 9;
            constexpr int inset = 4;
            QPainter painter(&arrows);
            for (int frame = 0; frame < 16; ++frame) {
                // The inset centres the glyph: (17 - 9) / 2 = 4. Frame 5 takes the glyph at row 45
                // and paints it at y = 5 x 17 + 4 = 89.
                painter.drawPixmap(inset, frame * lane + inset,
                                   piece(glyphs, 0, frame * glyph, glyph, glyph));
            }
        }
    }
    store(StyleImages::ScrollArrows, arrows);
}

// True means that d->images now shows the segment's pixels; false means that it was not touched
// and the caller goes on with what it has.
bool VxStyle::loadSharedMemoryImage()
{
    qsizetype bytes = 0;
    uchar *cursor = VxSharedImages::TryFindSharedMemory(&bytes);
    if (!cursor)
        return false;

    // Every record is checked against the segment's size before any image is
    // built over it: a damaged segment must leave the current set in place.
    const uchar *end = cursor + bytes;
    auto set = std::make_unique<StyleImages>();
    // Records carry no slot number, so they must be read in the order initImages() wrote them;
    // each successful call moves the cursor to the next one.
    for (int slot = 0; slot < StyleImages::SlotCount; ++slot) {
        QImage image;
        if (!VxSharedImages::GetImageFromSharedMemory(&cursor, end, image)) {
            qCDebug(lcVxmStyle, "[client] Image %d does not fit in main ram memory, using private images.",
                   slot);
            return false;
        }
        set->setImage(slot, image);
    }
    qCDebug(lcVxmStyle, "Loading Shared Images...");
    // Releases the former set, and with it any private pixels the caller had just built.
    d->images = std::move(set);
    return true;
}
