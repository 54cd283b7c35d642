#ifndef VXM_ICONSELECTOR_H
#define VXM_ICONSELECTOR_H

#include <vxm/vxm_export.h>
#include <vxm/vxlistbox.h>
#include <vxm/vxpushbutton.h>

#include <QtWidgets/qdialog.h>

#include <memory>

class QGridLayout;
class IconSelectorPrivate;

/*!
    The icon picker: a list of icon tiles with OK and Cancel. A tap on a
    tile, or Return in the list, accepts at once.
*/
class VXM_EXPORT IconSelector : public QDialog
{
    Q_OBJECT
public:
    /*! Builds the form; without \a name it is named "IconSelector". */
    explicit IconSelector(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags flags = {});
    ~IconSelector() override;

    VxPushButton *btnCancel = nullptr;
    VxListBox *list = nullptr;
    VxPushButton *btnOk = nullptr;

protected:
    QGridLayout *gridLayout = nullptr;

private:
    std::unique_ptr<IconSelectorPrivate> const d;
    Q_DISABLE_COPY_MOVE(IconSelector)
};

#endif
