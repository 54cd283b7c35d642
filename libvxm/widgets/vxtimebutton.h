#ifndef VXM_VXTIMEBUTTON_H
#define VXM_VXTIMEBUTTON_H

#include <vxm/vxm_export.h>
#include <vxm/vxpushbutton.h>

#include <QtCore/qdatetime.h>

#include <memory>

class QMenu;
class VxTimeEdit;

class VxTimeButtonPrivate;

/*!
    A button that opens a VxTimeEdit in a popup below itself as soon as it
    is pressed, and is drawn pressed until the popup closes.

    Choosing an hour or a minute in the picker emits timeClicked(); choosing
    a minute also closes the popup. The popup does not block. The picker is
    made at the first popup and lives as long as the button.
*/
class VXM_EXPORT VxTimeButton : public VxPushButton
{
    Q_OBJECT
public:
    explicit VxTimeButton(QWidget *parent = nullptr, const char *name = nullptr);
    ~VxTimeButton() override;

    /*! The "clock" icon when \a big, else "timeselector". */
    void useBigIcon(bool big);

public Q_SLOTS:
    /*! The time the picker shows next; emits nothing. */
    void setTime(const QTime &time);

Q_SIGNALS:
    /*! An hour or minute was chosen in the picker. */
    void timeClicked(const QTime &time);

protected Q_SLOTS:
    void popup();
    /*! Draws the button up again once the popup has gone. */
    void menuHide();

private:
    std::unique_ptr<VxTimeButtonPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxTimeButton)
};

#endif
