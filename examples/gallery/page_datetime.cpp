/*
 * Lays out several date and time editors in one column, each given a fixed starting value. Two of
 * them report back: the full editor through showValue, which reads its value again on every change
 * signal, and the time picker through a lambda that receives the clicked time. The date-only,
 * time-only and duration editors are there to be tried and are not connected to a label.
 */
#include "gallerypage.h"

#include <vxm/vxdatetimeedit.h>
#include <vxm/vxdatetimeeditor.h>
#include <vxm/vxtimeedit.h>

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>

namespace {

// The editor in two rows, its date-only and time-only rows, a duration and
// the time picker alone, with the values they report.
class DateTimePage : public QWidget
{
    Q_OBJECT

public:
    explicit DateTimePage(QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(4);

        layout->addWidget(new QLabel(tr("Date and time:"), this));
        m_editor = new VxDateTimeEditor(this, nullptr, true);
        layout->addWidget(m_editor);
        m_value = new QLabel(this);
        layout->addWidget(m_value);

        auto *onlyLabel = new QLabel(tr("Date only, month names; time only:"), this);
        onlyLabel->setWordWrap(true);
        layout->addWidget(onlyLabel);
        auto *dateOnly = new VxDateTimeEditor(this);
        dateOnly->setMonthLong(true);
        dateOnly->setOnlyDate(true);
        dateOnly->onlyDate(true);
        // Fixed values rather than now, so that the pictures stay the same.
        dateOnly->setDateTime(QDateTime(QDate(2004, 5, 10), QTime(21, 5)));
        layout->addWidget(dateOnly);
        auto *timeOnly = new VxDateTimeEditor(this);
        timeOnly->useBigIcon(true);
        timeOnly->setOnlyTime(true);
        timeOnly->onlyTime(true);
        // The time-only editor is also given a complete QDateTime, so a date has to be supplied
        // along with 21:05.
        timeOnly->setDateTime(QDateTime(QDate(2004, 5, 10), QTime(21, 5)));
        layout->addWidget(timeOnly);

        layout->addWidget(new QLabel(tr("Duration:"), this));
        auto *duration = new VxDateTimeEdit(VxDateTimeEdit::Duration, this);
        duration->setDateTime(QDateTime(QDate(2004, 5, 3), QTime(3, 15)));
        layout->addWidget(duration);

        layout->addWidget(new QLabel(tr("Time picker:"), this));
        auto *picker = new VxTimeEdit(this);
        picker->setTime(QTime(10, 37));
        // The left alignment keeps the picker at its preferred width, while the editors above may
        // take the full width of the page.
        layout->addWidget(picker, 0, Qt::AlignLeft);
        // Stays empty until a time is clicked: the starting 10:37 is set before the connection
        // below and is not written here.
        m_picked = new QLabel(this);
        layout->addWidget(m_picked);
        layout->addStretch(1);

        // changed is overloaded, and qOverload<>() selects the form without arguments, which fits
        // showValue.
        connect(m_editor, qOverload<>(&VxDateTimeEditor::changed), this, &DateTimePage::showValue);
        connect(picker, &VxTimeEdit::timeClicked, this, [this](const QTime &time) {
            m_picked->setText(tr("Picked: %1").arg(time.toString(u"HH:mm")));
        });
        // Set after the connection so that a change signal raised by it is not missed. showValue
        // is the one place that writes m_value, so the label has no text before such a signal.
        m_editor->setDateTime(QDateTime(QDate(2004, 5, 10), QTime(21, 5)));
        m_editor->setFocus();
    }

private:
    void showValue()
    {
        // The ISO form has the date first and includes seconds, so the starting value reads
        // 2004-05-10T21:05:00.
        m_value->setText(tr("Value: %1").arg(m_editor->dateTime().toString(Qt::ISODate)));
    }

    VxDateTimeEditor *m_editor = nullptr;
    QLabel *m_value = nullptr;
    QLabel *m_picked = nullptr;
};

QWidget *createDateTime(QWidget *parent)
{
    return new DateTimePage(parent);
}

} // namespace

VXM_GALLERY_PAGE(100, "Date and time", createDateTime)

#include "page_datetime.moc"
