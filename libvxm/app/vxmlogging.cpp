#include "vxmlogging_p.h"

Q_LOGGING_CATEGORY(lcVxmApp, "vxm.app")
Q_LOGGING_CATEGORY(lcVxmStdWidgets, "vxm.stdwidgets")
Q_LOGGING_CATEGORY(lcVxmFiles, "vxm.files")
Q_LOGGING_CATEGORY(lcVxmWidgets, "vxm.widgets")
