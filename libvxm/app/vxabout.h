#ifndef VXM_VXABOUT_H
#define VXM_VXABOUT_H

#include <vxm/vxm_export.h>

#include <QtWidgets/qdialog.h>

/*!
    The about box: the application's name in the caption, the toolkit's
    version, the application's splash picture and a Close button.

    The constructor runs the box modally and returns once it is closed, so a
    local object is all it takes. The picture is
    <qpeDir>/pics/<application name in lower case>splash.png; without it the
    box shows no picture.
*/
class VXM_EXPORT VxAbout : public QDialog
{
    Q_OBJECT
public:
    VxAbout();
    ~VxAbout() override;

private:
    Q_DISABLE_COPY_MOVE(VxAbout)
};

#endif
