// Links against an installed toolkit and prints the data folder it finds.
#include <qpe/qpeapplication.h>
#include <vxm/vxmglobal.h>
#include <vxmstyle/vxstyle.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QPEApplication app(argc, argv);
    VxStyle style;
    if (style.objectName() != QLatin1String("xp") || !*vxmVersion())
        return 1;
    std::printf("%s\n", qPrintable(QPEApplication::qpeDir()));
    return 0;
}
