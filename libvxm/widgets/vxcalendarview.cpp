#include "vxcalendarview.h"

#include "vxcalendar.h"
#include "vxmformats_p.h"

#include <vxm/vxmapplication.h>

#include <QtGui/qevent.h>
#include <QtGui/qpainter.h>

namespace {

constexpr int Columns = 7;
constexpr int WeekRows = 6;

constexpr QColor Background(255, 255, 255);
constexpr QColor WeekdayFill(255, 251, 240);
constexpr QColor WeekendFill(240, 240, 240);
constexpr QColor GridLine(0xD0, 0xD0, 0xD0);
constexpr QColor ChosenFill(0x68, 0xBE, 0x68);

} // namespace

class VxCalendarViewPrivate
{
public:
    QDate date;
    int firstDayCell = 2;
    int daysInMonth = 0;
    int headerHeight = 0;
    int columnWidthHint = 0;
    // The week start the month was laid out with, so header and days agree.
    bool onMonday = false;
};

VxCalendarView::VxCalendarView(QWidget *parent, const char *name)
    : QFrame(parent), d(std::make_unique<VxCalendarViewPrivate>())
{
    if (name)
        setObjectName(QString::fromUtf8(name));
    if (auto *application = qobject_cast<QPEApplication *>(QCoreApplication::instance()))
        connect(application, &QPEApplication::weekChanged, this, &VxCalendarView::weekChanged);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // paintEvent covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);

    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int day = 0; day < Columns; ++day)
        widest = qMax(widest, metrics.horizontalAdvance(VxCalendar::shortDayName(day)));
    d->columnWidthHint = widest + 4;
    d->headerHeight = metrics.height() + 2;

    setDate(QDate::currentDate());
}

VxCalendarView::~VxCalendarView() = default;

void VxCalendarView::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    d->date = date;
    d->daysInMonth = date.daysInMonth();
    const int firstWeekday = QDate(date.year(), date.month(), 1).dayOfWeek();
    // Day 1 never takes the first cell: a month starting on the first day
    // of the week starts in the second week row.
    d->onMonday = VxmFormats::onMonday();
    if (d->onMonday)
        d->firstDayCell = firstWeekday == 1 ? 8 : firstWeekday;
    else
        d->firstDayCell = firstWeekday + 1;
    update();
}

QDate VxCalendarView::date() const
{
    return d->date;
}

QSize VxCalendarView::sizeHint() const
{
    return QSize(Columns * d->columnWidthHint, (WeekRows + 1) * d->headerHeight);
}

void VxCalendarView::weekChanged(bool startOnMonday)
{
    Q_UNUSED(startOnMonday);
    // The application object has read the new week start by now: it
    // connected to the same signal before any widget existed.
    setDate(date());
}

int VxCalendarView::cellWidth() const
{
    // From the width itself: a hidden widget gets its resize event only when shown.
    return width() / Columns;
}

int VxCalendarView::cellHeight(int row) const
{
    return row == 0 ? d->headerHeight : (height() - d->headerHeight) / WeekRows;
}

int VxCalendarView::rowTop(int row) const
{
    return row == 0 ? 0 : d->headerHeight + (row - 1) * cellHeight(1);
}

int VxCalendarView::rowAt(int y) const
{
    const QRect contents = contentsRect();
    if (y < contents.top() || y > contents.bottom())
        return -1;
    const int offset = y - contents.top();
    if (offset < d->headerHeight)
        return 0;
    const int weekRowHeight = cellHeight(1);
    if (weekRowHeight <= 0)
        return -1;
    const int row = 1 + (offset - d->headerHeight) / weekRowHeight;
    return row <= WeekRows ? row : -1;
}

int VxCalendarView::columnAt(int x) const
{
    const QRect contents = contentsRect();
    if (x < contents.left() || x > contents.right() || cellWidth() <= 0)
        return -1;
    const int column = (x - contents.left()) / cellWidth();
    return column < Columns ? column : -1;
}

int VxCalendarView::dayInCell(int row, int column) const
{
    if (row < 1)
        return 0;
    const int cell = Columns * (row - 1) + column + 1;
    const int day = cell - d->firstDayCell + 1;
    return day >= 1 && day <= d->daysInMonth ? day : 0;
}

void VxCalendarView::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const int row = rowAt(position.y());
    const int column = columnAt(position.x());
    if (row < 0 || column < 0)
        return;
    if (const int day = dayInCell(row, column))
        setDate(QDate(d->date.year(), d->date.month(), day));
}

void VxCalendarView::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    Q_EMIT dateClicked(d->date);
}

void VxCalendarView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const QRect contents = contentsRect();
    const int width = cellWidth();
    painter.fillRect(rect(), Background);
    drawFrame(&painter);

    painter.setClipRect(contents);
    // Row by row, left to right: each cell's outline reaches one pixel into
    // its right and lower neighbours, which paint over it.
    for (int row = 0; row <= WeekRows; ++row) {
        const int top = contents.top() + rowTop(row);
        for (int column = 0; column < Columns; ++column) {
            painter.save();
            painter.translate(contents.left() + column * width, top);
            paintCell(&painter, row, column);
            painter.restore();
        }
    }
}

void VxCalendarView::paintCell(QPainter *painter, int row, int column)
{
    const int w = cellWidth();
    const int h = cellHeight(row);

    // Columns 5 and 6 are shaded whatever the week start.
    painter->fillRect(0, 0, w, h, column >= 5 ? WeekendFill : WeekdayFill);

    if (row == 0) {
        painter->fillRect(0, 0, w, h, Background.darker(200));
        const int day = d->onMonday ? column : (column == 0 ? 6 : column - 1);
        painter->setPen(Qt::white);
        painter->setFont(font());
        painter->drawText(QRect(0, 0, w, h - 1), Qt::AlignCenter, VxCalendar::shortDayName(day));
        return;
    }

    // A QRect outline covers one pixel more each way than its size.
    painter->setPen(GridLine);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(0, 0, column == Columns - 1 ? w - 1 : w, row == WeekRows ? h - 1 : h);

    const int day = dayInCell(row, column);
    if (!day)
        return;
    QFont bold = font();
    bold.setBold(true);
    if (day == d->date.day()) {
        painter->fillRect(1, 1, w - 1, h - 1, ChosenFill);
        painter->setPen(Qt::white);
        painter->setFont(bold);
    } else if (QDate(d->date.year(), d->date.month(), day) == QDate::currentDate()) {
        painter->setPen(Qt::red);
        painter->setFont(bold);
    } else {
        painter->setPen(Qt::black);
        painter->setFont(font());
    }
    painter->drawText(QRect(3, 1, w - 3, h - 1), Qt::AlignLeft | Qt::AlignTop,
                      QString::number(day));
}
