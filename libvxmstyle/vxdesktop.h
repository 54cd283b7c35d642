#ifndef VXMSTYLE_VXDESKTOP_H
#define VXMSTYLE_VXDESKTOP_H

#include <vxmstyle/vxmstyle_export.h>

#include <QtCore/qsize.h>

// The size of "the desktop": the whole primary screen, not its available area.
VXMSTYLE_EXPORT QSize vxDesktopSize();

// The screen modes, by the desktop's width alone: 240 or 320 is the small
// screen, 640 or 480 the one with the high-density pictures.
VXMSTYLE_EXPORT bool vxIs240x320Mode();
VXMSTYLE_EXPORT bool vxIs640x480Mode();

#endif
