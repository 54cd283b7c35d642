#ifndef VXMSTYLE_VXDESKTOP_H
#define VXMSTYLE_VXDESKTOP_H

#include <vxmstyle/vxmstyle_export.h>

#include <QtCore/qsize.h>

// The size of "the desktop": the whole primary screen, not its available area.
VXMSTYLE_EXPORT QSize vxDesktopSize();

#endif
