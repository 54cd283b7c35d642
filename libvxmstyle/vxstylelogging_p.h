// The style's debug and warning lines go through this category, so that an
// application can mute them (QT_LOGGING_RULES="vxm.style.debug=false")
// without muting its own.
#pragma once

#include <QtCore/qloggingcategory.h>

inline const QLoggingCategory &lcVxmStyle()
{
    static const QLoggingCategory category("vxm.style");
    return category;
}
