/*
 * Checks a month calendar widget by its pixels, its mouse handling and its reported date. The
 * drawing and mouse tests share one path: fix the week start, build a view, size it with layOut,
 * then wrap it in a Grid that turns cell numbers or row and column pairs into rectangles. Those
 * rectangles place the presses and pick out the pixels or sub-images compared with exact colours
 * or with text painted here. The Grid has to be built after the resize, because its cells belong
 * to the laid-out size. The week start is the one setting that outlives a view, so it is put back
 * to Sunday first before every test and at the end.
 */
#include "calendartest.h"

#include <vxm/vxcalendar.h>
#include <vxm/vxcalendarview.h>
#include <vxm/vxmapplication.h>

#include <vxmtest.h>

#include <QtGui/qpainter.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

using namespace Qt::StringLiterals;

namespace {

// Big enough for clear text, with three pixels left below the sixth row so
// that its bottom line is not hidden by the frame.
void layOut(VxCalendarView &view, int width = 240)
{
    // The header line depends on the font, so it is added to the fixed part and the six week rows
    // keep 24 pixels each. With a font height of 15 the view is 17 + 144 + 3 = 164 pixels high.
    const int headerHeight = view.fontMetrics().height() + 2;
    view.resize(width, headerHeight + 6 * 24 + 3);
}

// Renders the view without showing it. RGB32 has no transparency, so pixel() returns opaque values
// that compare directly with the qRgb constants, and copies have the same format as the images
// from reference(), which QImage equality needs.
QImage grabbed(VxCalendarView &view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Fills the whole image first, since a new QImage has undefined contents and the comparisons cover
// every pixel.
QImage reference(const QSize &size, const QColor &fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Exact colours expected from the view. They are compared for equality with no tolerance, so a
// change to the view's colours has to be repeated here.
constexpr QRgb HeaderGrey = qRgb(127, 127, 127);
constexpr QRgb WeekdayFill = qRgb(255, 251, 240);
constexpr QRgb WeekendFill = qRgb(240, 240, 240);
constexpr QRgb GridLine = qRgb(0xD0, 0xD0, 0xD0);
constexpr QRgb ChosenFill = qRgb(0x68, 0xBE, 0x68);

} // namespace

using CalendarTest::Grid;

// Slots ending in _data supply the rows for the slot of the same name, which reads them back with
// QFETCH under the same column names. Each test makes its own view, so no chosen date carries
// over.
class TestCalendarView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each data row too, so a row that switched to Monday first cannot
    // affect the next one. Tests that never set the week start rely on Sunday first from here.
    void init() { QVERIFY(CalendarTest::setWeekStart(false)); }
    void cleanupTestCase() { QVERIFY(CalendarTest::setWeekStart(false)); }

    void startsToday()
    {
        VxCalendarView view;
        QCOMPARE(view.date(), QDate::currentDate());
    }

    void sizeHint()
    {
        VxCalendarView view;
        const QFontMetrics metrics = view.fontMetrics();
        // The hint must leave room for the widest weekday name in every column, plus 4 pixels, and
        // for seven text lines: the header and six weeks. A widest name of 26 and a font height of
        // 15 give 210 by 119.
        int widest = 0;
        for (const char *name : { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" })
            widest = qMax(widest, metrics.horizontalAdvance(QLatin1String(name)));
        QCOMPARE(view.sizeHint(), QSize(7 * (widest + 4), 7 * (metrics.height() + 2)));
    }

    void monthLayout_data()
    {
        QTest::addColumn<bool>("onMonday");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("firstCell");

        // Qt numbers weekdays 1 to 7 from Monday, so entry 0 in these three tables only fills the
        // gap.
        const char *const names[] = { "", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
        // The cell of day 1 for day 1 on Monday ... Sunday.
        const int mondayFirst[] = { 0, 8, 2, 3, 4, 5, 6, 7 };
        // Day 1 is never in cell 1. When it falls on the first weekday of the week it moves to
        // cell 8 and the whole first row stays empty, so the first cell ranges from 2 to 8.
        const int sundayFirst[] = { 0, 2, 3, 4, 5, 6, 7, 8 };
        // Four month lengths, seven starting weekdays and two week starts give 56 rows, covering
        // every possible month shape.
        for (int days : { 31, 30, 29, 28 }) {
            for (int weekday = 1; weekday <= 7; ++weekday) {
                const QDate month = CalendarTest::monthStartingOn(weekday, days);
                QTest::addRow("Monday first, %d days from %s", days, names[weekday])
                        << true << month << mondayFirst[weekday];
                QTest::addRow("Sunday first, %d days from %s", days, names[weekday])
                        << false << month << sundayFirst[weekday];
            }
        }
    }

    // Presses find the days where the month is laid out, and nothing in the
    // cells before day 1 and after the last day.
    void monthLayout()
    {
        QFETCH(bool, onMonday);
        QFETCH(QDate, month);
        QFETCH(int, firstCell);
        QVERIFY(CalendarTest::setWeekStart(onMonday));

        VxCalendarView view;
        layOut(view);
        const Grid grid(view);
        // Day 15 lies strictly between the first and last day, so a press that changes nothing can
        // be told from one that picks either end.
        const QDate middle = month.addDays(14);
        const int lastCell = firstCell + month.daysInMonth() - 1;
        // The latest case is 31 days from cell 8, ending in cell 38. This keeps lastCell + 1 and
        // cell 42 inside the grid and empty.
        QVERIFY(lastCell <= 38);

        struct Press
        {
            int cell;
            QDate expected;
        };
        const Press presses[] = {
            { firstCell, month },
            { lastCell, month.addDays(month.daysInMonth() - 1) },
            { firstCell - 1, middle },
            { lastCell + 1, middle },
            { 42, middle },
        };
        for (const Press &press : presses) {
            // Set again for each press, since the one before may have chosen another day.
            view.setDate(middle);
            QTest::mousePress(&view, Qt::LeftButton, {}, grid.cell(press.cell).center());
            QTest::mouseRelease(&view, Qt::LeftButton, {}, grid.cell(press.cell).center());
            // The message names the cell because the data row's name does not tell which press of
            // the loop failed.
            QVERIFY2(view.date() == press.expected,
                     qPrintable(u"cell %1 gave %2"_s.arg(press.cell).arg(view.date().toString())));
        }

        // Day 1 chosen: its cell is the green one.
        view.setDate(month);
        const QImage image = grabbed(view);
        for (int cell = 1; cell <= 42; ++cell) {
            // Near the bottom right corner the probe misses both the number, drawn from the top
            // left, and the outline, including the last column's own one on its right edge.
            const QPoint probe = grid.cell(cell).bottomRight() - QPoint(2, 2);
            // Comparing two truth values checks both directions: the first cell must be green and
            // the other 41 must not be.
            QCOMPARE(image.pixel(probe) == ChosenFill, cell == firstCell);
        }
    }

    // The header's order follows the week start; the shaded columns stay 5 and 6.
    void header_data()
    {
        QTest::addColumn<bool>("onMonday");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        const char *const mondayFirst[] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
        const char *const sundayFirst[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
        for (int column = 0; column < 7; ++column) {
            QTest::addRow("Monday first, column %d", column)
                    << true << column << QString::fromLatin1(mondayFirst[column]);
            QTest::addRow("Sunday first, column %d", column)
                    << false << column << QString::fromLatin1(sundayFirst[column]);
        }
    }

    void header()
    {
        QFETCH(bool, onMonday);
        QFETCH(int, column);
        QFETCH(QString, name);
        QVERIFY(CalendarTest::setWeekStart(onMonday));

        VxCalendarView view;
        layOut(view);
        const Grid grid(view);
        const QImage image = grabbed(view);

        // White text centred above the line's last pixel row, on grey.
        const QRect cell = grid.cell(0, column);
        QImage expected = reference(cell.size(), QColor(HeaderGrey));
        {
            // The block ends the painter, so drawing is complete before the image is compared.
            QPainter painter(&expected);
            painter.setFont(view.font());
            painter.setPen(Qt::white);
            painter.drawText(QRect(0, 0, cell.width(), cell.height() - 1), Qt::AlignCenter, name);
        }
        QCOMPARE(image.copy(cell), expected);

        // Weekend shading by column, whatever the day shown there.
        const QRgb shade = column >= 5 ? WeekendFill : WeekdayFill;
        const QRect weekCell = grid.cell(3, column);
        QCOMPARE(image.pixel(weekCell.bottomRight() - QPoint(2, 2)), shade);
    }

    // A 240-pixel view has 34-pixel columns with their outlines on the
    // column edges; the last column and row keep their outline inside.
    void gridLines()
    {
        // The chosen day's fill would cover a last column's outline.
        VxCalendarView view;
        // 12 June 2024 is in cell 18, row 3 and column 3, away from the last column and the bottom
        // row checked below.
        view.setDate(QDate(2024, 6, 12));
        layOut(view, 240);
        const Grid grid(view);
        // Columns start at x = 1, so column 0 covers 1 to 34, column 1 starts at 35 and the last
        // one ends at 7 * 34 = 238.
        QCOMPARE(grid.width, 34);
        const QImage image = grabbed(view);

        for (int row = 1; row <= 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QRect cell = grid.cell(row, column);
                QCOMPARE(image.pixel(cell.topLeft()), GridLine);
                QCOMPARE(image.pixel(cell.left(), cell.center().y()), GridLine);
                QCOMPARE(image.pixel(cell.center().x(), cell.top()), GridLine);
            }
            const QRect last = grid.cell(row, 6);
            QCOMPARE(last.right(), 238);
            QCOMPARE(image.pixel(last.right(), last.center().y()), GridLine);
            // One pixel further in must differ, which shows that the closing line is a single
            // pixel wide. The bottom row is tested the same way.
            QVERIFY(image.pixel(last.right() - 1, last.center().y()) != GridLine);
        }
        const QRect bottom = grid.cell(6, 0);
        QCOMPARE(image.pixel(bottom.center().x(), bottom.bottom()), GridLine);
        QVERIFY(image.pixel(bottom.center().x(), bottom.bottom() - 1) != GridLine);

        // No outline in the header.
        for (int column = 0; column < 7; ++column)
            QCOMPARE(image.pixel(grid.cell(0, column).topLeft()), HeaderGrey);

        // Presses use the same columns; the pixel right of the last one is not a cell.
        const int y = grid.cell(3, 0).center().y();
        // Row 3 starts at cell 15, which holds 9 June, so x = 34 still hits day 9 and x = 35 hits
        // day 10. A day of 0 means that the press must leave 1 June chosen.
        const struct
        {
            int x;
            int day;
        } presses[] = { { 34, 9 }, { 35, 10 }, { 238, 15 }, { 239, 0 } };
        for (const auto &press : presses) {
            view.setDate(QDate(2024, 6, 1));
            QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(press.x, y));
            QCOMPARE(view.date().day(), press.day ? press.day : 1);
        }
    }

    // June 2024 starts on a Saturday: under a Sunday-first week day n is in
    // cell n + 6, under a Monday-first week in cell n + 5.
    void dayText_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QColor>("fill"); // invalid: the column's shade
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("bold");

        const QDate today = QDate::currentDate();
        // A neighbouring day in the same month, so that today is on display without being the
        // chosen day. On the 1st the previous day would show another month, hence the step
        // forward.
        const QDate otherDay = today.day() == 1 ? today.addDays(1) : today.addDays(-1);
        QTest::newRow("chosen") << QDate(2024, 6, 12) << QDate(2024, 6, 12) << QColor(ChosenFill)
                                << QColor(Qt::white) << true;
        QTest::newRow("chosen weekend") << QDate(2024, 6, 15) << QDate(2024, 6, 15)
                                        << QColor(ChosenFill) << QColor(Qt::white) << true;
        QTest::newRow("plain") << QDate(2024, 6, 12) << QDate(2024, 6, 13) << QColor()
                               << QColor(Qt::black) << false;
        QTest::newRow("plain weekend") << QDate(2024, 6, 12) << QDate(2024, 6, 29) << QColor()
                                       << QColor(Qt::black) << false;
        QTest::newRow("today") << otherDay << today << QColor() << QColor(Qt::red) << true;
        // Being chosen outranks being today: the number turns white on green instead of red.
        QTest::newRow("today chosen")
                << today << today << QColor(ChosenFill) << QColor(Qt::white) << true;
    }

    void dayText()
    {
        QFETCH(QDate, shown);
        QFETCH(QDate, day);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QFETCH(bool, bold);

        VxCalendarView view;
        view.setDate(shown);
        layOut(view);
        const Grid grid(view);
        // Valid for Sunday first only, as set by init: Monday gives 2 and Sunday gives 8. For 12
        // June 2024 the month starts on a Saturday, so firstCell is 7, the day is in cell 18 and
        // its column is 17 % 7 = 3.
        const int firstCell = QDate(day.year(), day.month(), 1).dayOfWeek() + 1;
        const QRect cell = grid.cell(firstCell + day.day() - 1);
        const int column = (firstCell + day.day() - 2) % 7;
        if (!fill.isValid())
            fill = QColor(column >= 5 ? WeekendFill : WeekdayFill);

        // Inside the outline (a last column's own outline is one pixel further
        // in): the fill, and the day's number from (3, 1) of the cell.
        const QRect inside = cell.adjusted(1, 1, -1, -1);
        QImage expected = reference(inside.size(), fill);
        {
            QPainter painter(&expected);
            QFont font = view.font();
            font.setBold(bold);
            painter.setFont(font);
            painter.setPen(text);
            // Coordinates here are relative to the inside rectangle, which starts one pixel into
            // the cell, so (2, 0) is (3, 1) of the cell.
            painter.drawText(QRect(2, 0, cell.width() - 3, cell.height() - 1),
                             Qt::AlignLeft | Qt::AlignTop, QString::number(day.day()));
        }
        QCOMPARE(grabbed(view).copy(inside), expected);
    }

    // The view follows the platform's week-start signal by itself.
    void relayoutOnWeekChange()
    {
        // A month starting on Monday moves the furthest when the week start changes: day 1 goes
        // from cell 2 to cell 8.
        const QDate month = CalendarTest::monthStartingOn(1);
        VxCalendarView view;
        view.setDate(month);
        layOut(view);
        const Grid grid(view);
        QCOMPARE(grabbed(view).pixel(grid.cell(2).bottomRight() - QPoint(2, 2)), ChosenFill);

        // Nothing is called on the view between this change and the next grab, so the new layout
        // must come from the view itself. The chosen date has to stay the same.
        QVERIFY(CalendarTest::setWeekStart(true));
        const QImage image = grabbed(view);
        QCOMPARE(view.date(), month);
        QVERIFY(image.pixel(grid.cell(2).bottomRight() - QPoint(2, 2)) != ChosenFill);
        QCOMPARE(image.pixel(grid.cell(8).bottomRight() - QPoint(2, 2)), ChosenFill);
        // The header moved with the days: Monday is no longer in column 1.
        QVERIFY(image.copy(grid.cell(0, 0)) != image.copy(grid.cell(0, 6)));
        const QImage mondayHeader = image.copy(grid.cell(0, 0));
        QVERIFY(CalendarTest::setWeekStart(false));
        // Columns are equally wide, so Monday's header drawn in column 0 must match, pixel for
        // pixel, the one in column 1 once Sunday is first again.
        QCOMPARE(grabbed(view).copy(grid.cell(0, 1)), mondayHeader);
    }

    // Every release reports the chosen day; only presses on a day change it.
    void pressAndRelease_data()
    {
        QTest::addColumn<int>("row"); // -1: the frame left of the given row
        QTest::addColumn<int>("column");
        QTest::addColumn<QPoint>("releaseOffset");
        QTest::addColumn<QDate>("expected");

        // June 2024, Sunday first: day 1 in cell 7, day 30 in cell 36.
        const QDate unchanged(2024, 6, 20);
        QTest::newRow("day") << 2 << 3 << QPoint() << QDate(2024, 6, 5);
        QTest::newRow("day 1") << 1 << 6 << QPoint() << QDate(2024, 6, 1);
        QTest::newRow("day 30") << 6 << 0 << QPoint() << QDate(2024, 6, 30);
        QTest::newRow("same day") << 4 << 4 << QPoint() << unchanged;
        QTest::newRow("empty before") << 1 << 0 << QPoint() << unchanged;
        QTest::newRow("empty after") << 6 << 1 << QPoint() << unchanged;
        QTest::newRow("header") << 0 << 3 << QPoint() << unchanged;
        QTest::newRow("frame") << -1 << 3 << QPoint() << unchanged;
        // The press chooses 18 June in cell 24, and letting go far outside the view must still
        // report that day.
        QTest::newRow("released outside") << 4 << 2 << QPoint(-400, -400) << QDate(2024, 6, 18);
    }

    void pressAndRelease()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QPoint, releaseOffset);
        QFETCH(QDate, expected);

        VxCalendarView view;
        view.setDate(QDate(2024, 6, 20));
        layOut(view);
        const Grid grid(view);
        // For the frame row the column value serves as the row number, and x = 0 lies left of
        // column 0, which starts at x = 1.
        const QPoint at = row < 0 ? QPoint(0, grid.cell(column, 0).center().y())
                                  : grid.cell(row, column).center();
        QSignalSpy clicked(&view, &VxCalendarView::dateClicked);

        QTest::mousePress(&view, Qt::LeftButton, {}, at);
        QCOMPARE(view.date(), expected);
        // The press alone already changes the date but must stay silent; the signal belongs to the
        // release.
        QCOMPARE(clicked.size(), 0);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, at + releaseOffset);
        // Exactly one signal is expected even when the press hit the header, the frame or an empty
        // cell, and it then carries the unchanged date.
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toDate(), expected);
    }

    void invalidDateIgnored()
    {
        VxCalendarView view;
        view.setDate(QDate(2024, 2, 29));
        // A default QDate is invalid, and setting it must keep the earlier date rather than clear
        // it or fall back to today.
        view.setDate(QDate());
        QCOMPARE(view.date(), QDate(2024, 2, 29));
    }
};

// Widgets need an application object before they are constructed, so the macro is handed the
// declaration that creates one.
VXM_TEST_MAIN_WITH(TestCalendarView, VxmApplication app("calendarview", vxmArgc, argv))

#include "tst_vxcalendarview.moc"
