/*
 * Shows one date in a day view and in a bar of arrows and boxes, and moves it by mouse and keys.
 * The view holds the date; the boxes are copies that setDate() refreshes with their signals
 * blocked. Moves by the user go through setDateInternal(), which clamps the date, calls setDate()
 * and emits dateChanged(), while the choice of a day goes through updateDate(). The bar's widgets
 * are deleted and built again when the date format changes, so pointers to them must not be kept
 * elsewhere.
 */
#include "vxcalendar.h"

#include "vxcalendarview.h"
#include "vxmformats_p.h"

#include <vxm/q3spinbox.h>
#include <vxm/vxcombobox.h>
#include <vxm/vxicon.h>
#include <vxm/vxmapplication.h>

#include <QtGui/qevent.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qtoolbutton.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int FirstYear = 1752;
constexpr int LastYear = 8000;
// The year box's range; navigation stops at its ends (the old calendar's
// date class began on 14 September 1752).
const QDate FirstDate(FirstYear, 9, 14);
const QDate LastDate(LastYear, 12, 31);

constexpr int YearMonthDay = VxmApplication::YearMonthDay;
constexpr int MonthDayYear = VxmApplication::MonthDayYear;
constexpr int DayMonthYear = VxmApplication::DayMonthYear;

// The tables hold the English source texts; QT_TRANSLATE_NOOP only marks them for extraction.
// translatedName() translates at each call, so a translator installed later still takes effect.
const char *const MonthNames[] = {
    QT_TRANSLATE_NOOP("VxCalendar", "January"),   QT_TRANSLATE_NOOP("VxCalendar", "February"),
    QT_TRANSLATE_NOOP("VxCalendar", "March"),     QT_TRANSLATE_NOOP("VxCalendar", "April"),
    QT_TRANSLATE_NOOP("VxCalendar", "May"),       QT_TRANSLATE_NOOP("VxCalendar", "June"),
    QT_TRANSLATE_NOOP("VxCalendar", "July"),      QT_TRANSLATE_NOOP("VxCalendar", "August"),
    QT_TRANSLATE_NOOP("VxCalendar", "September"), QT_TRANSLATE_NOOP("VxCalendar", "October"),
    QT_TRANSLATE_NOOP("VxCalendar", "November"),  QT_TRANSLATE_NOOP("VxCalendar", "December"),
};

const char *const ShortMonthNames[] = {
    QT_TRANSLATE_NOOP("VxCalendar", "Jan"), QT_TRANSLATE_NOOP("VxCalendar", "Feb"),
    QT_TRANSLATE_NOOP("VxCalendar", "Mar"), QT_TRANSLATE_NOOP("VxCalendar", "Apr"),
    QT_TRANSLATE_NOOP("VxCalendar", "May"), QT_TRANSLATE_NOOP("VxCalendar", "Jun"),
    QT_TRANSLATE_NOOP("VxCalendar", "Jul"), QT_TRANSLATE_NOOP("VxCalendar", "Aug"),
    QT_TRANSLATE_NOOP("VxCalendar", "Sep"), QT_TRANSLATE_NOOP("VxCalendar", "Oct"),
    QT_TRANSLATE_NOOP("VxCalendar", "Nov"), QT_TRANSLATE_NOOP("VxCalendar", "Dec"),
};

const char *const DayNames[] = {
    QT_TRANSLATE_NOOP("VxCalendar", "Monday"),    QT_TRANSLATE_NOOP("VxCalendar", "Tuesday"),
    QT_TRANSLATE_NOOP("VxCalendar", "Wednesday"), QT_TRANSLATE_NOOP("VxCalendar", "Thursday"),
    QT_TRANSLATE_NOOP("VxCalendar", "Friday"),    QT_TRANSLATE_NOOP("VxCalendar", "Saturday"),
    QT_TRANSLATE_NOOP("VxCalendar", "Sunday"),
};

const char *const ShortDayNames[] = {
    QT_TRANSLATE_NOOP("VxCalendar", "Mon"), QT_TRANSLATE_NOOP("VxCalendar", "Tue"),
    QT_TRANSLATE_NOOP("VxCalendar", "Wed"), QT_TRANSLATE_NOOP("VxCalendar", "Thu"),
    QT_TRANSLATE_NOOP("VxCalendar", "Fri"), QT_TRANSLATE_NOOP("VxCalendar", "Sat"),
    QT_TRANSLATE_NOOP("VxCalendar", "Sun"),
};

// N is deduced from the table, so one range check serves the month tables with 12 names and the
// day tables with 7.
template <std::size_t N>
QString translatedName(const char *const (&names)[N], int index)
{
    if (index < 0 || index >= int(N))
        return QString();
    return VxCalendar::tr(names[index]);
}

bool isLeapYear(int year)
{
    return QDate::isLeapYear(year);
}

// The number of weeks of the year before one whose 1 January falls on
// \a firstWeekday, when that day still belongs to the old year's last week.
int weeksOfPreviousYear(int firstWeekday, int year)
{
    // 1 January 2021 was a Friday, so 2020 had 53 weeks. 1 January 2022 was a Saturday after a
    // common year, which gives 52; 1 January 2005 was a Saturday after the leap year 2004, which
    // gives 53.
    return firstWeekday == 5 || (firstWeekday == 6 && isLeapYear(year - 1)) ? 53 : 52;
}

} // namespace

class VxCalendarPrivate
{
public:
    explicit VxCalendarPrivate(VxCalendar *calendar) : q(calendar) { }

    // Runs after VxCalendar has set its d, because it calls back into createDateBar(), which works
    // through d. The constructor of this class would be too early.
    void create();
    void createMonthsBox();
    void createYearBox();
    QToolButton *createArrowButton(const QString &iconName);
    void addToBar(QWidget *widget);
    void showInBoxes(const QDate &date);

    VxCalendar *const q;
    // Both boxes are null while the bar is being rebuilt and when the date order asks for arrows
    // only, so test them before use.
    Q3SpinBox *yearBox = nullptr;
    VxComboBox *monthBox = nullptr;
    VxCalendarView *view = nullptr;
    bool closeOnClick = false;
    QWidget *dateBar = nullptr;
    QHBoxLayout *dateBarLayout = nullptr;
    QToolButton *backButton = nullptr;
    QToolButton *forwardButton = nullptr;

    // Shared by every calendar of the process: the direction of the digit keys.
    static int sign;
};

int VxCalendarPrivate::sign = 1;

void VxCalendarPrivate::addToBar(QWidget *widget)
{
    dateBarLayout->addWidget(widget);
    // A widget added to a bar already shown stays hidden until shown itself.
    widget->show();
}

void VxCalendarPrivate::create()
{
    auto *layout = new QVBoxLayout(q);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);

    // The view has to exist before createDateBar() runs, since that ends by reading the date from
    // it.
    view = new VxCalendarView(q);

    dateBar = new QWidget(q);
    dateBarLayout = new QHBoxLayout(dateBar);
    dateBarLayout->setContentsMargins(0, 0, 0, 0);
    dateBarLayout->setSpacing(2);
    q->createDateBar();

    layout->addWidget(dateBar);
    layout->addWidget(view);

    QObject::connect(view, &VxCalendarView::dateClicked, q, &VxCalendar::updateDate);
}

QToolButton *VxCalendarPrivate::createArrowButton(const QString &iconName)
{
    auto *button = new QToolButton(dateBar);
    // The bar's controls take no focus, so using them does not pull the keyboard away from the
    // calendar's own key handling.
    button->setFocusPolicy(Qt::NoFocus);
    const QIcon icon = VxIcon::icon(iconName);
    button->setIcon(icon);
    // Qt scales icons to the button's icon size; the picture keeps its own.
    const QList<QSize> sizes = icon.availableSizes();
    if (!sizes.isEmpty())
        button->setIconSize(sizes.first());
    // Holding the button down repeats clicked(), so the calendar keeps moving month by month.
    button->setAutoRepeat(true);
    addToBar(button);
    return button;
}

void VxCalendarPrivate::createMonthsBox()
{
    monthBox = new VxComboBox(false, dateBar);
    monthBox->setFocusPolicy(Qt::NoFocus);
    // Inserted in calendar order, so that an item's index is the month minus one, as setMonth()
    // and showInBoxes() expect.
    for (int month = 0; month < 12; ++month)
        monthBox->insertItem(VxCalendar::shortMonthName(month));
    QObject::connect(monthBox, qOverload<int>(&VxComboBox::activated), q, &VxCalendar::setMonth);
    addToBar(monthBox);
}

void VxCalendarPrivate::createYearBox()
{
    yearBox = new Q3SpinBox(FirstYear, LastYear, 1, dateBar);
    yearBox->setFocusPolicy(Qt::NoFocus);
    QObject::connect(yearBox, qOverload<int>(&Q3SpinBox::valueChanged), q, &VxCalendar::setYear);
    addToBar(yearBox);
}

void VxCalendarPrivate::showInBoxes(const QDate &date)
{
    if (monthBox) {
        const QSignalBlocker blocker(monthBox);
        monthBox->setCurrentItem(date.month() - 1);
    }
    if (yearBox) {
        // Without the blocker, a valueChanged() from setValue() would reach setYear() and
        // setDateInternal(), and the silent setDate() would emit dateChanged().
        const QSignalBlocker blocker(yearBox);
        yearBox->setValue(date.year());
    }
}

VxCalendar::VxCalendar(bool closeOnClick, QWidget *parent, const char *name)
    : QFrame(parent), d(std::make_unique<VxCalendarPrivate>(this))
{
    if (name)
        setObjectName(QString::fromUtf8(name));
    d->closeOnClick = closeOnClick;
    d->create();
    // Connected after create(), so a format signal sent while the first bar is being built does
    // not start a second build. Without an application object the bar is not rebuilt on format
    // changes.
    if (vxmApp)
        connect(vxmApp, &VxmApplication::dateTimeSettingChanged, this, &VxCalendar::createDateBar);
    // No caller can be connected yet, so code that needs the starting date must read date() after
    // construction.
    setDateInternal(QDate::currentDate());
}

VxCalendar::~VxCalendar() = default;

QDate VxCalendar::date() const
{
    return d->view->date();
}

QString VxCalendar::monthName(int month)
{
    return translatedName(MonthNames, month);
}

QString VxCalendar::shortMonthName(int month)
{
    return translatedName(ShortMonthNames, month);
}

QString VxCalendar::dayName(int day)
{
    return translatedName(DayNames, day);
}

QString VxCalendar::shortDayName(int day)
{
    return translatedName(ShortDayNames, day);
}

QDate VxCalendar::addYears(const QDate &date, int years)
{
    return date.addYears(years);
}

QDate VxCalendar::addMonths(const QDate &date, int months)
{
    return date.addMonths(months);
}

QDate VxCalendar::weekStart(int week, int year)
{
    const QDate newYear(year, 1, 1);
    const int firstWeekday = newYear.dayOfWeek();
    // 2021 began on a Friday (5), so week 1 starts 7 * 1 + 1 - 5 = 3 days after 1 January, on
    // Monday 4 January. 2020 began on a Wednesday (3), so it starts at 0 + 1 - 3 = -2 days, on 30
    // December 2019.
    if (VxmFormats::onMonday()) {
        // Week 1 is the Monday-to-Sunday week holding 4 January.
        return newYear.addDays(firstWeekday <= 4 ? 7 * (week - 1) + 1 - firstWeekday
                                                 : 7 * week + 1 - firstWeekday);
    }
    // Week 1 holds 1 January when that is a Sunday to a Thursday.
    const int fromSunday = firstWeekday % 7;
    // For 2021 week 1 starts 7 - 5 = 2 days after 1 January, on Sunday 3 January.
    return newYear.addDays(firstWeekday == 7 || firstWeekday <= 4 ? 7 * (week - 1) - fromSunday
                                                                  : 7 * week - fromSunday);
}

void VxCalendar::weekNumber(const QDate &date, int &week, int &year)
{
    const int dateYear = date.year();
    const int firstWeekday = QDate(dateYear, 1, 1).dayOfWeek();
    const int dayOfYear = date.dayOfYear();
    const int daysInYear = date.daysInYear();
    const bool monday = VxmFormats::onMonday();
    // The date's place in its week, 1 to 7 or 0 to 6 from the week's first day.
    const int weekday = monday ? date.dayOfWeek() : date.dayOfWeek() % 7;
    // The day of the year that ends the week holding 1 January: in a year beginning on a Friday, 3
    // for Monday weeks and 2 for Sunday weeks.
    const int lastDayOfOldWeek = monday ? 8 - firstWeekday : 7 - firstWeekday;
    const bool startsInOldYear =
            monday ? firstWeekday >= 5 : firstWeekday == 5 || firstWeekday == 6;

    if (startsInOldYear && dayOfYear <= lastDayOfOldWeek) {
        year = dateYear - 1;
        week = weeksOfPreviousYear(firstWeekday, dateYear);
    } else if (daysInYear - dayOfYear < 4 - weekday) {
        // Under both week starts, 4 - weekday is the distance to this week's Thursday. When fewer
        // days remain, that Thursday and so the week belong to the next year: on Monday 30
        // December 2024 one day remains and 1 < 3.
        year = dateYear + 1;
        week = 1;
    } else {
        year = dateYear;
        // The sum is a multiple of 7. For Monday 4 January 2021 it is 4 + 6 - 1 + 5 = 14, giving
        // 2, and the step below makes it week 1. With Sunday weeks, a year beginning on a Sunday
        // needs that step too, as firstWeekday is 7 while weekday is 0.
        week = (dayOfYear + 6 - weekday + firstWeekday) / 7;
        if (firstWeekday >= 5)
            --week;
    }
}

void VxCalendar::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    d->view->setDate(date);
    d->showInBoxes(date);
}

void VxCalendar::setToday()
{
    setDateInternal(QDate::currentDate());
}

void VxCalendar::setDateInternal(const QDate &date)
{
    if (!date.isValid())
        return;
    // The clamp is applied here and not in setDate(). The signal follows even if the date stays
    // the same, as when moving forward from 31 December 8000.
    const QDate shown = qBound(FirstDate, date, LastDate);
    setDate(shown);
    Q_EMIT dateChanged(shown);
}

void VxCalendar::monthForward()
{
    // Steps from the shown day, so a day once cut stays cut: 31 January 2023 moves to 28 February
    // and then to 28 March.
    setDateInternal(addMonths(date(), 1));
}

void VxCalendar::monthBackward()
{
    setDateInternal(addMonths(date(), -1));
}

void VxCalendar::createDateBar()
{
    // Read first: the first read of the formats may emit
    // dateTimeSettingChanged(), which comes back here.
    const int order = VxmFormats::shortOrder();

    // Deleting a widget also takes it out of the layout, so the new ones do not line up behind the
    // old. The pointers are cleared because the arrows-only case leaves the boxes unset.
    delete d->yearBox;
    d->yearBox = nullptr;
    delete d->monthBox;
    d->monthBox = nullptr;
    delete d->backButton;
    d->backButton = nullptr;
    delete d->forwardButton;
    d->forwardButton = nullptr;

    // Widgets are appended to the bar, so the order of creation is the order on screen, with the
    // arrows at the two ends.
    d->backButton = d->createArrowButton(u"back"_s);
    switch (order) {
    case MonthDayYear:
    case DayMonthYear:
        d->createMonthsBox();
        d->createYearBox();
        break;
    case YearMonthDay:
        d->createYearBox();
        d->createMonthsBox();
        break;
    default:
        // Any other order gets only the arrows.
        break;
    }
    d->forwardButton = d->createArrowButton(u"forward"_s);

    connect(d->backButton, &QToolButton::clicked, this, &VxCalendar::monthBackward);
    connect(d->forwardButton, &QToolButton::clicked, this, &VxCalendar::monthForward);

    d->showInBoxes(date());
}

void VxCalendar::updateDate(const QDate &date)
{
    // The signals go out before the parent closes, so directly connected slots run while it is
    // still open.
    Q_EMIT dateChanged(date);
    Q_EMIT dateClicked(date);
    Q_EMIT dateClicked(date.year(), date.month(), date.day());
    if (d->closeOnClick) {
        if (QWidget *parent = parentWidget())
            parent->close();
    }
}

void VxCalendar::setMonth(int index)
{
    if (index < 0 || index > 11)
        return;
    // Choosing February (index 1) on 31 March moves by 1 + 1 - 3 = -1 month, to the last day of
    // February. A result before 14 September 1752 is clamped, and setDate() then puts the box back
    // to September.
    setDateInternal(addMonths(date(), index + 1 - date().month()));
}

void VxCalendar::setYear(int year)
{
    setDateInternal(addYears(date(), year - date().year()));
}

void VxCalendar::keyPressEvent(QKeyEvent *event)
{
    // Every key is taken here, including those that do nothing.
    event->accept();
    const QDate shown = date();
    switch (event->key()) {
    case Qt::Key_Left:
        setDateInternal(shown.addDays(-1));
        return;
    case Qt::Key_Right:
        setDateInternal(shown.addDays(1));
        return;
    case Qt::Key_Up:
        setDateInternal(shown.addDays(-7));
        return;
    case Qt::Key_Down:
        setDateInternal(shown.addDays(7));
        return;
    case Qt::Key_PageUp:
        monthBackward();
        return;
    case Qt::Key_PageDown:
        monthForward();
        return;
    case Qt::Key_Home:
        setToday();
        return;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        updateDate(shown);
        return;
    default:
        break;
    }

    const QString text = event->text();
    // The sign keys move nothing themselves; they set the direction that stays in force for later
    // digits.
    if (text == "+"_L1) {
        VxCalendarPrivate::sign = 1;
    } else if (text == "-"_L1) {
        VxCalendarPrivate::sign = -1;
    } else if (text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9') {
        const int digit = text.at(0).unicode() - u'0';
        // After "-", the key 3 moves 10 March to 7 March. The key 0 keeps the date but still emits
        // dateChanged().
        setDateInternal(shown.addDays(VxCalendarPrivate::sign * digit));
    }
}
