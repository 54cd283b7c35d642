// The widgets' warning lines go through this category, so that an application can
// mute them (QT_LOGGING_RULES="vxm.widgets.debug=false") without muting its own.
#pragma once

#include <QtCore/qloggingcategory.h>

inline const QLoggingCategory &lcVxmWidgets()
{
    static const QLoggingCategory category("vxm.widgets");
    return category;
}
