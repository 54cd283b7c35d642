#include "vxdesktop.h"

#include <QtGui/qguiapplication.h>
#include <QtGui/qscreen.h>

QSize vxDesktopSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}
