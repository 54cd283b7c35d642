#pragma once

// Theme pictures for tests: every frame of every picture is one solid colour,
// different per theme, picture and frame, with a marker pixel in its top-left
// corner, so that a wrong frame, slot, offset or theme shows in one sample.

#include <QtCore/qdir.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qimage.h>
#include <QtGui/qpainter.h>

namespace Fixture {

struct Picture
{
    const char *name;
    int width;
    int frameHeight;
    int frames;
};

// Frame layouts as the style expects them; widths of free-width pictures are arbitrary.
inline const Picture pictures[] = {
    { "SCROLLARROWS", 17, 17, 16 },
    { "SCROLLARROWGLYPHS", 9, 9, 16 },
    { "SCROLLSHAFTHORIZONTAL", 20, 17, 4 },
    { "SCROLLSHAFTVERTICAL", 17, 17, 4 },
    { "SCROLLTHUMBHORIZONTAL", 30, 15, 4 },
    { "SCROLLTHUMBVERTICAL", 15, 22, 4 },
    { "SCROLLTHUMBGRIPPERHORIZONTAL", 8, 8, 4 },
    { "SCROLLTHUMBGRIPPERVERTICAL", 8, 8, 4 },
    { "BUTTON", 40, 21, 5 },
    { "TOOLBARBUTTONS", 22, 22, 6 },
    { "CHECKBOX13", 13, 13, 12 },
    { "RADIOBUTTON13", 13, 13, 8 },
    { "COMBOBUTTON", 17, 20, 4 },
    { "COMBOBUTTONGLYPH", 9, 9, 4 },
    { "SLIDERTRACK", 8, 8, 1 },
    { "TRACKBARDOWN13", 11, 21, 5 },
    { "TRACKBARUP13", 11, 21, 5 },
    { "TRACKBARRIGHT13", 21, 11, 5 },
    { "TRACKBARLEFT13", 21, 11, 5 },
    { "GROUPBOX", 12, 12, 1 },
    { "PROGRESSTRACKVERT", 12, 12, 1 },
    { "PROGRESSCHUNK", 8, 14, 1 },
    { "SPINBUTTONBACKGROUNDUP", 16, 10, 4 },
    { "SPINUPGLYPH", 7, 4, 4 },
    { "SPINBUTTONBACKGROUNDDOWN", 16, 10, 4 },
    { "SPINDOWNGLYPH", 7, 4, 4 },
};

inline const char *const themeNames[] = { "HOMESTEAD", "BLUE", "METALLIC" };

inline int pictureIndex(const char *name)
{
    for (int i = 0; i < int(std::size(pictures)); ++i) {
        if (qstrcmp(pictures[i].name, name) == 0)
            return i;
    }
    qFatal("no fixture picture %s", name);
    return -1;
}

// The solid colour of one frame.
inline QRgb colour(int theme, const char *name, int frame)
{
    return qRgb(30 + 70 * theme, 6 + 9 * pictureIndex(name), 10 + 14 * frame);
}

// The marker in the frame's top-left pixel.
inline QRgb marker(int theme, const char *name, int frame)
{
    return qRgb(255 - 70 * theme, 250 - 9 * pictureIndex(name), 240 - 14 * frame);
}

// The thumbs' caps get their own shade, so that caps and middle can be told apart.
inline QRgb capColour(int theme, const char *name, int frame)
{
    return colour(theme, name, frame) ^ 0x00808080;
}

inline QImage picture(int theme, const Picture &p)
{
    QImage image(p.width, p.frameHeight * p.frames, QImage::Format_RGB32);
    for (int frame = 0; frame < p.frames; ++frame) {
        const int top = frame * p.frameHeight;
        for (int y = 0; y < p.frameHeight; ++y) {
            for (int x = 0; x < p.width; ++x) {
                QRgb value = colour(theme, p.name, frame);
                if (qstrcmp(p.name, "SCROLLTHUMBHORIZONTAL") == 0
                    && (x < 4 || x >= p.width - 4)) {
                    value = capColour(theme, p.name, frame);
                } else if (qstrcmp(p.name, "SCROLLTHUMBVERTICAL") == 0 && (y < 4 || y >= 18)) {
                    value = capColour(theme, p.name, frame);
                }
                image.setPixel(x, top + y, value);
            }
        }
        image.setPixel(0, top, marker(theme, p.name, frame));
    }
    return image;
}

inline QString picturePath(const QString &qpeDir, int theme, const char *name)
{
    const QString themeName = QLatin1String(themeNames[theme]);
    return qpeDir + QLatin1String("/pics/vxm/style/") + themeName + u'/' + themeName + u'_'
            + QLatin1String(name) + QLatin1String("_BMP.png");
}

// Writes every theme's pictures below qpeDir, leaving out the names in `omit`.
// GROUPBOX is stored with a colour table and RADIOBUTTON13 with alpha, as
// real theme files may be.
inline bool write(const QString &qpeDir, const QStringList &omit = {})
{
    for (int theme = 0; theme < 3; ++theme) {
        QDir().mkpath(QFileInfo(picturePath(qpeDir, theme, "BUTTON")).absolutePath());
        for (const Picture &p : pictures) {
            if (omit.contains(QLatin1String(p.name)))
                continue;
            QImage image = picture(theme, p);
            if (qstrcmp(p.name, "GROUPBOX") == 0) {
                image = image.convertToFormat(QImage::Format_Indexed8);
            } else if (qstrcmp(p.name, "RADIOBUTTON13") == 0) {
                image = image.convertToFormat(QImage::Format_ARGB32);
                image.setPixel(6, 6, qRgba(1, 2, 3, 128));
            }
            if (!image.save(picturePath(qpeDir, theme, p.name), "PNG"))
                return false;
        }
    }
    return true;
}

} // namespace Fixture
