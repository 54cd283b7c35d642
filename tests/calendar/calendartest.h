#pragma once

#include <vxm/vxcalendarview.h>
#include <vxm/vxmapplication.h>

#include <vxmtest.h>

#include <QtCore/qdatetime.h>
#include <QtCore/qfile.h>

namespace CalendarTest {

// Writes the user's date and time formats; the application object reads
// them again on the next platform signal.
inline bool writeFormats(bool onMonday, int shortOrder)
{
    QFile file(VxmTest::settingsDir() + QStringLiteral("/qpe.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QStringLiteral("[Date]\nSeparator = /\nShortOrder = %1\nLongOrder = 273\n"
                              "[Time]\nAMPM = 0\nMONDAY = %2\n")
                       .arg(shortOrder)
                       .arg(onMonday ? 1 : 0)
                       .toLatin1());
    return file.flush();
}

// A new week start, announced as a settings program would.
inline bool setWeekStart(bool onMonday, int shortOrder = 273)
{
    if (!writeFormats(onMonday, shortOrder))
        return false;
    Q_EMIT vxmApp->weekChanged(onMonday);
    return vxmApp->onMonday() == onMonday;
}

// A new short date order, announced as a settings program would.
inline bool setShortOrder(int shortOrder, bool onMonday = false)
{
    if (!writeFormats(onMonday, shortOrder))
        return false;
    Q_EMIT vxmApp->dateFormatChanged(DateFormat());
    return vxmApp->shortOrder() == shortOrder;
}

// The first month from January 2024 on whose day 1 falls on \a weekday
// (1 Monday to 7 Sunday), and has \a days days when that is not 0.
inline QDate monthStartingOn(int weekday, int days = 0)
{
    for (QDate month(2024, 1, 1);; month = month.addMonths(1)) {
        if (month.dayOfWeek() == weekday && (days == 0 || month.daysInMonth() == days))
            return month;
    }
}

// The grid as the view lays it out: cells start inside the frame, all
// columns width div 7 wide, the header one font height plus 2 high and the
// week rows an equal share of the rest.
struct Grid
{
    explicit Grid(const VxCalendarView &view)
        : contents(view.contentsRect()),
          width(view.width() / 7),
          headerHeight(view.fontMetrics().height() + 2),
          rowHeight((view.height() - headerHeight) / 6)
    {
    }

    QRect cell(int row, int column) const
    {
        const int top = row == 0 ? 0 : headerHeight + (row - 1) * rowHeight;
        return QRect(contents.left() + column * width, contents.top() + top, width,
                     row == 0 ? headerHeight : rowHeight);
    }
    // Cells of the week rows are numbered 1 to 42, row by row.
    QRect cell(int number) const { return cell((number - 1) / 7 + 1, (number - 1) % 7); }

    QRect contents;
    int width;
    int headerHeight;
    int rowHeight;
};

} // namespace CalendarTest
