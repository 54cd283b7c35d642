// The application frame's debug and warning lines go through this category, so that an application can
// mute them (QT_LOGGING_RULES="vxm.app.debug=false") without muting its own.
#pragma once

#include <QtCore/qloggingcategory.h>

inline const QLoggingCategory &lcVxmApp()
{
    static const QLoggingCategory category("vxm.app");
    return category;
}
