// The file views' and dialogs' debug and warning lines go through this category, so that an application can
// mute them (QT_LOGGING_RULES="vxm.files.debug=false") without muting its own.
#pragma once

#include <QtCore/qloggingcategory.h>

inline const QLoggingCategory &lcVxmFiles()
{
    static const QLoggingCategory category("vxm.files");
    return category;
}
