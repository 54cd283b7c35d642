#pragma once

// Theme pictures for pixel tests: every frame of every picture is one solid
// colour of its own, with a marker in its top-left and bottom-right pixels,
// so that a wrong frame, slice or end shows up as a wrong colour.

#include <QtCore/qdir.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qimage.h>

#include <stylesegment.h>

namespace StyleFixture {

struct Picture
{
    const char *name;
    int frameWidth;
    int frameHeight;
    int frames;
};

inline constexpr Picture pictures[] = {
    { "SCROLLARROWS", 17, 17, 16 },
    { "SCROLLARROWGLYPHS", 9, 9, 16 },
    { "SCROLLSHAFTHORIZONTAL", 17, 17, 4 },
    { "SCROLLSHAFTVERTICAL", 17, 17, 4 },
    { "SCROLLTHUMBHORIZONTAL", 22, 15, 4 },
    { "SCROLLTHUMBVERTICAL", 15, 22, 4 },
    { "SCROLLTHUMBGRIPPERHORIZONTAL", 8, 8, 4 },
    { "SCROLLTHUMBGRIPPERVERTICAL", 8, 8, 4 },
    { "BUTTON", 20, 20, 5 },
    { "TOOLBARBUTTONS", 12, 12, 6 },
    { "CHECKBOX13", 13, 13, 12 },
    { "RADIOBUTTON13", 13, 13, 8 },
    { "COMBOBUTTON", 9, 9, 4 },
    { "COMBOBUTTONGLYPH", 8, 6, 4 },
    { "SLIDERTRACK", 6, 6, 1 },
    { "TRACKBARDOWN13", 11, 21, 5 },
    { "TRACKBARUP13", 11, 21, 5 },
    { "TRACKBARRIGHT13", 21, 11, 5 },
    { "TRACKBARLEFT13", 21, 11, 5 },
    { "GROUPBOX", 12, 12, 1 },
    { "PROGRESSTRACKVERT", 10, 8, 1 },
    { "PROGRESSCHUNK", 10, 14, 1 },
    { "SPINBUTTONBACKGROUNDUP", 12, 12, 4 },
    { "SPINUPGLYPH", 7, 4, 4 },
    { "SPINBUTTONBACKGROUNDDOWN", 12, 12, 4 },
    { "SPINDOWNGLYPH", 7, 4, 4 },
};

inline int pictureIndex(const char *name)
{
    for (int i = 0; i < int(std::size(pictures)); ++i) {
        if (qstrcmp(pictures[i].name, name) == 0)
            return i;
    }
    qFatal("StyleFixture: no picture %s", name);
    return -1;
}

// Red below 240 keeps frame colours apart from the markers.
inline QRgb frameColor(const char *name, int frame)
{
    const int picture = pictureIndex(name);
    return qRgb(10 + 14 * frame, 20 + 8 * picture, 60 + (picture * 37 + frame * 23) % 190);
}

inline QRgb topLeftMarker(const char *name, int frame)
{
    return qRgb(255, 20 + 8 * pictureIndex(name), 14 * frame);
}

inline QRgb bottomRightMarker(const char *name, int frame)
{
    return qRgb(250, 20 + 8 * pictureIndex(name), 14 * frame);
}

// A qpeDir holding the pictures of one theme.
class ThemeDir
{
public:
    explicit ThemeDir(const QString &theme = QStringLiteral("HOMESTEAD"))
    {
        const QString folder = m_dir.path() + QLatin1String("/pics/vxm/style/") + theme;
        QDir().mkpath(folder);
        for (const Picture &picture : pictures) {
            QImage image(picture.frameWidth, picture.frameHeight * picture.frames,
                         QImage::Format_RGB32);
            for (int frame = 0; frame < picture.frames; ++frame) {
                const int top = frame * picture.frameHeight;
                for (int y = 0; y < picture.frameHeight; ++y) {
                    for (int x = 0; x < picture.frameWidth; ++x)
                        image.setPixel(x, top + y, frameColor(picture.name, frame));
                }
                image.setPixel(0, top, topLeftMarker(picture.name, frame));
                image.setPixel(picture.frameWidth - 1, top + picture.frameHeight - 1,
                               bottomRightMarker(picture.name, frame));
            }
            image.save(folder + u'/' + theme + u'_' + QLatin1String(picture.name)
                       + QLatin1String("_BMP.png"));
        }
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Removes this test's shared image segment and its lock, which outlive the process.
inline void removeSharedImages()
{
    VxmTest::removeStyleSegment(VxmTest::styleKey());
}

} // namespace StyleFixture
