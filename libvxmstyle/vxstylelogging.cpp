/*
 * Defines the logging category "vxm.style" for the style's messages.
 */
#include "vxstylelogging_p.h"

Q_LOGGING_CATEGORY(lcVxmStyle, "vxm.style")
