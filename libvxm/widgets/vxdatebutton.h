#ifndef VXM_VXDATEBUTTON_H
#define VXM_VXDATEBUTTON_H

#include <vxm/vxm_export.h>
#include <vxm/vxpushbutton.h>

#include <QtCore/qdatetime.h>

#include <memory>

class QMenu;
class VxCalendar;

class VxDateButtonPrivate;

/*!
    A button that opens a VxCalendar in a popup below itself when it is
    tapped (on release).

    Every change of the date the open calendar shows is reported at once
    with dateClicked(); choosing a day also closes the popup. The popup does
    not block: popup() returns at once. The calendar is made at the first
    popup and lives as long as the button.
*/
class VXM_EXPORT VxDateButton : public VxPushButton
{
    Q_OBJECT
public:
    explicit VxDateButton(QWidget *parent = nullptr, const char *name = nullptr);
    ~VxDateButton() override;

    /*! The "clock" icon when \a big, else "dateselector". */
    void useBigIcon(bool big);

public Q_SLOTS:
    /*! The date the calendar shows next; emits nothing. An invalid date is ignored. */
    void setDate(const QDate &date);

Q_SIGNALS:
    /*! The date shown in the open calendar changed, by the user. */
    void dateClicked(const QDate &date);
    /*!
        Emitted just before the calendar opens, with the date it is about to
        show; a receiver may change \a date. An invalid date leaves the
        calendar's date alone.
    */
    void aboutToShow(QDate &date);

protected Q_SLOTS:
    void popup();

private:
    std::unique_ptr<VxDateButtonPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxDateButton)
};

#endif
