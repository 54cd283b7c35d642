/*
 * Builds a page from one calendar and two labels, filled over two separate signal paths. A change
 * of the shown date reaches showDate through dateChanged and rewrites the first label, while a
 * click on a day reaches a lambda through dateClicked and rewrites the second. The constructor
 * creates the labels before it connects the signals, because both handlers write to them.
 */
#include "galleryhelpers.h"
#include "gallerypage.h"

#include <vxm/vxcalendar.h>

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>

namespace {

// A calendar with the last choice and the shown date's week under it.
class CalendarPage : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarPage(QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(4);

        m_calendar = new VxCalendar(false, this);
        // Tapping a day gives the calendar the keys back after they went elsewhere.
        m_calendar->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(m_calendar);

        m_shown = new QLabel(this);
        layout->addWidget(m_shown);
        m_chosen = new QLabel(tr("Tap a day, or press Return"), this);
        layout->addWidget(m_chosen);
        layout->addStretch(1);

        connect(m_calendar, &VxCalendar::dateChanged, this, &CalendarPage::showDate);
        connect(m_calendar, qOverload<const QDate &>(&VxCalendar::dateClicked), this,
                [this](const QDate &date) {
                    // QDate counts weekdays from 1 (Monday) and months from 1, but the name
                    // lookups are passed values from 0. Monday 10 May 2004 therefore asks for day
                    // name 0 and month name 4.
                    m_chosen->setText(tr("Chosen: %1 %2 %3")
                                              .arg(VxCalendar::dayName(date.dayOfWeek() - 1))
                                              .arg(date.day())
                                              .arg(VxCalendar::monthName(date.month() - 1)));
                });
        if (Gallery::stillPictures())
            m_calendar->setDate(QDate(2004, 5, 10));
        m_calendar->setFocus();
        // Gives the label its first text, whether or not anything above emitted dateChanged.
        showDate(m_calendar->date());
    }

private:
    void showDate(const QDate &date)
    {
        int week = 0;
        int year = 0;
        // Both numbers come back through the arguments. The label shows this year and not
        // date.year(), as a week at New Year can be counted to the neighbouring year.
        VxCalendar::weekNumber(date, week, year);
        m_shown->setText(
                tr("Shown: %1, week %2 of %3").arg(date.toString(Qt::ISODate)).arg(week).arg(year));
    }

    VxCalendar *m_calendar = nullptr;
    QLabel *m_shown = nullptr;
    QLabel *m_chosen = nullptr;
};

QWidget *createCalendar(QWidget *parent)
{
    return new CalendarPage(parent);
}

} // namespace

VXM_GALLERY_PAGE(90, "Calendar", createCalendar)

#include "page_calendar.moc"
