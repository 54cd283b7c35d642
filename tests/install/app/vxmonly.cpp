// Uses libvxm alone: with --as-needed its only toolkit dependency is libvxm,
// which must find libvxmstyle and libqpe by itself.
#include <vxm/vxmglobal.h>
#include <vxm/vxpushbutton.h>

#include <QtWidgets/qapplication.h>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    VxPushButton button(QStringLiteral("OK"));
    if (std::strcmp(vxmVersion(), VXM_VERSION_STR) != 0 || button.text() != QLatin1String("OK"))
        return 1;
    std::printf("%s\n", vxmVersion());
    return 0;
}
