// The standard widgets' warning lines go through this category, so that an application can
// mute them (QT_LOGGING_RULES="vxm.stdwidgets.debug=false") without muting its own.
#pragma once

#include <QtCore/qloggingcategory.h>

inline const QLoggingCategory &lcVxmStdWidgets()
{
    static const QLoggingCategory category("vxm.stdwidgets");
    return category;
}
