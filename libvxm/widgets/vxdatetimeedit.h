#ifndef VXM_VXDATETIMEEDIT_H
#define VXM_VXDATETIMEEDIT_H

#include <vxm/vxm_export.h>

#include <QtCore/qdatetime.h>
#include <QtWidgets/qwidget.h>

#include <memory>

class VxDateTimeEditPrivate;

/*!
    Edits a date, a time of day or a duration as a row of fields in one
    read-only line with step buttons, for example 05/10/2004, 09:05 PM or
    02 day(s) 03 hour(s) 15 minute(s).

    A tap selects the field under the pen; digits type into the current
    field, a complete field passes the typing on to the next one; Left and
    Right move between fields, Up, Down and the step buttons step the
    current one, stopping at its limits. Leaving the first or last field
    emits prev() or next(). The fields follow the user's date order and
    separator and, for times, the 12-hour setting, and are built again when
    those change. A time edit outside a popup menu keeps the 24-hour layout
    until it has been shown once. Construct the VxmApplication first; without
    one, dates are day/month/year and times use AM/PM, as the settings' own
    defaults.
*/
class VXM_EXPORT VxDateTimeEdit : public QWidget
{
    Q_OBJECT
public:
    /*! Any other value gets the duration layout. */
    enum Type { Date, Time, Duration };
    Q_ENUM(Type)

    /*! An edit holding the current date and time. */
    explicit VxDateTimeEdit(Type type, QWidget *parent = nullptr, const char *name = nullptr);
    ~VxDateTimeEdit() override;

    /*!
        The value; in all-day duration mode one day before the day the fields
        count. A shown local time that a daylight-saving change skips (02:30
        on the day clocks go from 02:00 to 03:00) gives the time as far past
        the gap (03:30), never an invalid value.
    */
    QDateTime dateTime() const;
    QDate date() const;
    /*! The shown text: every field followed by its separator, or "None" without a valid value. */
    QString text() const;

    bool isDurationAllDay() const;
    bool isMonthsLong() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /*!
        Shows \a dateTime and emits the changed() signals when it is valid; an
        invalid value shows "None" and stops stepping and typing. The current
        field stays.
    */
    void setDateTime(const QDateTime &dateTime);
    /*!
        All-day duration mode: the fields count one day more than the value
        and the time of day is cleared; switching off keeps 00:00.
    */
    void setDurationAllDay(bool on);
    /*! Shows the month by its name instead of its number. */
    void setMonthLong(bool on);

Q_SIGNALS:
    /*! Emitted, in this order, whenever a valid value is shown, moved or not. */
    void changed();
    /*! The date the fields count (one day after dateTime()'s in all-day mode). */
    void changed(const QDate &date);
    void changed(const QTime &time);
    /*! The user left the last field forwards. */
    void next();
    /*! The user left the first field backwards. */
    void prev();

protected Q_SLOTS:
    void stepUp();
    void stepDown();
    /*! Builds the fields again for the current settings; the first field becomes current. */
    void dateTimeSettingChanged();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class VxDateTimeEditPrivate;
    friend class VxDateTimeEditor;

    // The time of day as shown, also one that does not exist on the shown day.
    QTime shownTime() const;
    // The local date and time; one in a daylight-saving gap is moved past it.
    static QDateTime localDateTime(const QDate &date, const QTime &time);

    void updateParts();
    void updateDisplay();

    std::unique_ptr<VxDateTimeEditPrivate> const d;
    Q_DISABLE_COPY_MOVE(VxDateTimeEdit)
};

#endif
