/*
 * Reads the primary screen's full size and tests its width for the screen modes; without a screen
 * the width is -1, matching neither.
 */
#include "vxdesktop.h"

#include <QtGui/qguiapplication.h>
#include <QtGui/qscreen.h>

QSize vxDesktopSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

bool vxIs240x320Mode()
{
    const int width = vxDesktopSize().width();
    return width == 240 || width == 320;
}

bool vxIs640x480Mode()
{
    const int width = vxDesktopSize().width();
    return width == 640 || width == 480;
}
