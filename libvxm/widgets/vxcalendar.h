#ifndef VXM_VXCALENDAR_H
#define VXM_VXCALENDAR_H

#include <vxm/vxm_export.h>

#include <QtCore/qdatetime.h>
#include <QtWidgets/qframe.h>

#include <memory>

class VxCalendarPrivate;

/*!
    The toolkit's date picker: back and forward buttons with a month box and
    a year box (in the user's short date order) over a VxCalendarView.

    The user moves through months and years with the buttons, the boxes and
    the keys, and chooses a day with the pen or with Escape, Return or Enter.
    Every change of the shown date emits dateChanged(); a choice also emits
    both dateClicked() signals and, in close-on-click mode, closes the
    parent widget. The bar is rebuilt whenever the application's date and
    time formats change. Construct the VxmApplication first; without one,
    weeks start on Sunday and the bar follows the day-month-year order.

    The class also holds the toolkit's translated month and day names
    (context "VxCalendar"; index 0 is January or Monday) and its month, year
    and week arithmetic.
*/
class VXM_EXPORT VxCalendar : public QFrame
{
    Q_OBJECT
public:
    /*! A calendar showing today; emits dateChanged() once while being built. */
    explicit VxCalendar(bool closeOnClick = false, QWidget *parent = nullptr,
                        const char *name = nullptr);
    ~VxCalendar() override;

    /*! The shown and chosen day. */
    QDate date() const;

    /*! "January" to "December" for 0 to 11; empty for other indexes. */
    static QString monthName(int month);
    /*! "Jan" to "Dec" for 0 to 11; empty for other indexes. */
    static QString shortMonthName(int month);
    /*! "Monday" to "Sunday" for 0 to 6, whatever the week start; empty for other indexes. */
    static QString dayName(int day);
    /*! "Mon" to "Sun" for 0 to 6; empty for other indexes. */
    static QString shortDayName(int day);

    /*! \a date moved by \a years, 29 February cut to 28 February. */
    static QDate addYears(const QDate &date, int years);
    /*! \a date moved by \a months, the day cut to the length of the target month. */
    static QDate addMonths(const QDate &date, int months);
    /*!
        The first day of \a week of \a year under the user's week start:
        ISO 8601 weeks with a Monday-first week, Sunday-to-Saturday weeks
        whose week 1 holds 1 January when it is a Sunday to a Thursday otherwise.
    */
    static QDate weekStart(int week, int year);
    /*! The week and the year it belongs to for \a date, by the rules of weekStart(). */
    static void weekNumber(const QDate &date, int &week, int &year);

public Q_SLOTS:
    /*! Shows \a date without emitting anything; an invalid date is ignored. */
    void setDate(const QDate &date);
    /*! Shows today and emits dateChanged(). */
    void setToday();

Q_SIGNALS:
    /*! A day was chosen: year, month 1 to 12, day. */
    void dateClicked(int year, int month, int day);
    /*! A day was chosen. */
    void dateClicked(const QDate &date);
    /*! The shown date changed by the user or setToday(); not by setDate(). */
    void dateChanged(const QDate &date);

protected Q_SLOTS:
    /*! Shows \a date, kept within 14 September 1752 to 31 December 8000, and emits dateChanged(). */
    void setDateInternal(const QDate &date);
    void monthForward();
    void monthBackward();
    /*! Builds the bar again for the application's current short date order. */
    void createDateBar();
    /*! Reports \a date as chosen and, in close-on-click mode, closes the parent. */
    void updateDate(const QDate &date);
    /*! Moves to month \a index + 1 of the shown year. */
    void setMonth(int index);
    void setYear(int year);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class VxCalendarPrivate;
    std::unique_ptr<VxCalendarPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxCalendar)
};

#endif
