#ifndef VXM_VXTIMEEDIT_H
#define VXM_VXTIMEEDIT_H

#include <vxm/vxm_export.h>

#include <QtCore/qdatetime.h>
#include <QtWidgets/qwidget.h>

#include <memory>

class VxComboBox;

class VxTimeEditPrivate;

/*!
    A small time picker: an hour box, " : " and a minute box in a row.

    The hours are labelled in the user's 12- or 24-hour form and the minutes
    offered in steps of five, though the minute field may hold any minute.
    Choosing an entry in either box emits timeClicked(); choosing a minute
    also closes the parent widget, which is how a popup holding the picker
    closes. A change of the date and time settings rebuilds both lists and
    puts the picker back to 00:00. Construct the VxmApplication first; without
    one, the hours are labelled with AM/PM, the settings' own default.
*/
class VXM_EXPORT VxTimeEdit : public QWidget
{
    Q_OBJECT
public:
    explicit VxTimeEdit(QWidget *parent = nullptr, const char *name = nullptr);
    ~VxTimeEdit() override;

public Q_SLOTS:
    /*!
        Shows \a time: its hour, the minute entry at or below its minute and
        the exact minute in the minute field. Emits nothing; an invalid time
        is ignored.
    */
    void setTime(const QTime &time);

Q_SIGNALS:
    /*! An entry was chosen; the time has the shown hour and minute, 0 seconds. */
    void timeClicked(const QTime &time);

protected Q_SLOTS:
    /*! Emits the shown time; closes the parent when the minute box sent the choice. */
    void finish();
    /*! Fills both lists again for the current 12-hour setting and shows 00:00. */
    void dateTimeSettingChanged();

private:
    std::unique_ptr<VxTimeEditPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxTimeEdit)
};

#endif
