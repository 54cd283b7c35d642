#ifndef VXM_VXMGLOBAL_H
#define VXM_VXMGLOBAL_H

#include <vxm/vxm_export.h>

// The toolkit's version as applications show it.
#define VXM_VERSION_STR "2.0-030606"

VXM_EXPORT const char *vxmVersion();

#endif
