#ifndef VXM_VXCALENDARVIEW_H
#define VXM_VXCALENDARVIEW_H

#include <vxm/vxm_export.h>

#include <QtCore/qdatetime.h>
#include <QtWidgets/qframe.h>

#include <memory>

class QPainter;

class VxCalendarViewPrivate;

/*!
    The month grid of VxCalendar: a header row of short day names over six
    week rows holding the days of one month, the chosen day and today marked.

    Columns follow the user's week start (VxmApplication::onMonday()); day 1
    never lands in the first cell, so a month that starts on the first day of
    the week starts in the second week row. The grid lays itself out again
    when the platform announces a new week start. Construct the
    VxmApplication first; without one, weeks start on Sunday.
*/
class VXM_EXPORT VxCalendarView : public QFrame
{
    Q_OBJECT
public:
    /*! A grid showing today. */
    explicit VxCalendarView(QWidget *parent = nullptr, const char *name = nullptr);
    ~VxCalendarView() override;

    /*!
        Shows the month of \a date with \a date chosen and repaints. An
        invalid date is ignored.
    */
    virtual void setDate(const QDate &date);
    /*! The chosen day, which also names the shown month. */
    QDate date() const;

    /*! Seven columns as wide as the widest short day name plus 4, seven header heights high. */
    QSize sizeHint() const override;

Q_SIGNALS:
    /*! The pen was lifted, wherever; carries the chosen day, changed or not. */
    void dateClicked(const QDate &date);

protected Q_SLOTS:
    /*! Lays the month out again with the application's current week start. */
    void weekChanged(bool startOnMonday);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    /*! The width of every cell: the widget's width div 7. */
    int cellWidth() const;
    /*! The header height for row 0, an equal share of the rest for rows 1 to 6. */
    virtual int cellHeight(int row) const;
    /*! Paints cell (\a row, \a column) with the painter's origin at the cell's top left. */
    virtual void paintCell(QPainter *painter, int row, int column);

private:
    int rowAt(int y) const;
    int columnAt(int x) const;
    int rowTop(int row) const;
    int dayInCell(int row, int column) const;

    std::unique_ptr<VxCalendarViewPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxCalendarView)
};

#endif
