// One logging category per part of the library, so that an application can
// mute the toolkit's lines (QT_LOGGING_RULES="vxm.*.debug=false") without
// muting its own.
#pragma once

#include <QtCore/qloggingcategory.h>

Q_DECLARE_LOGGING_CATEGORY(lcVxmApp)
Q_DECLARE_LOGGING_CATEGORY(lcVxmStdWidgets)
Q_DECLARE_LOGGING_CATEGORY(lcVxmFiles)
Q_DECLARE_LOGGING_CATEGORY(lcVxmWidgets)
