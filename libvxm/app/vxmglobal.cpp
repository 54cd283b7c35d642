#include "vxmglobal.h"

const char *vxmVersion()
{
    return VXM_VERSION_STR;
}
