#include "vxdatetimeedit.h"

#include "vxmformats_p.h"

#include <vxm/vxcalendar.h>
#include <vxm/vxdatetimepart.h>
#include <vxm/vxmapplication.h>
#include <vxm/qspinwidget.h>

#include <QtCore/qcoreapplication.h>
#include <QtGui/qevent.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Posted to an edit outside a popup menu when it is shown: from then on a
// time edit may use the 12-hour layout.
constexpr QEvent::Type ReadyEvent = QEvent::Type(1001);

// The parts work in a time without daylight-saving gaps, so that every
// date and time of day they are handed survives unchanged.
QDateTime partValue(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

class VxDateTimeEditPrivate
{
public:
    explicit VxDateTimeEditPrivate(VxDateTimeEdit *edit, VxDateTimeEdit::Type type)
        : q(edit), type(type)
    {
    }

    bool isValid() const { return date.isValid() && time.isValid(); }
    bool hasCurrentPart() const { return current >= 0 && current < int(parts.size()); }
    VxDateTimePart *currentPart() const
    {
        return hasCurrentPart() ? parts[size_t(current)].get() : nullptr;
    }

    void rebuild();
    // Takes the current part's working value as the edit's value.
    void applyCurrentPart();
    void makeCurrent(int index);
    int partAt(int x) const;
    QString joinedText() const;

    VxDateTimeEdit *const q;
    const VxDateTimeEdit::Type type;
    QSpinWidget *spin = nullptr;
    QLineEdit *lineEdit = nullptr;
    std::vector<std::unique_ptr<VxDateTimePart>> parts;
    QStringList separators;
    // The value, kept as its two halves: valid when both are.
    QDate date;
    QTime time;
    int current = 0;
    int rememberedDay = 0;
    bool allDay = false;
    bool monthsLong = false;
    bool ready = false;
};

void VxDateTimeEditPrivate::rebuild()
{
    // Read everything before the fields change: the first read loads the
    // settings and may run this rebuild from inside the call.
    const bool ampm = VxmFormats::ampm();
    const int order = VxmFormats::shortOrder();
    const QChar separatorChar = VxmFormats::separator();
    const bool twelveHour = ampm && ready;

    parts.clear();
    separators.clear();
    current = 0;

    auto add = [this](VxDateTimePart::Type partType, const QString &separator) {
        parts.push_back(std::make_unique<VxDateTimePart>(partType, q));
        separators << separator;
    };
    switch (type) {
    case VxDateTimeEdit::Date: {
        // An empty separator setting joins the fields directly.
        const QString separator = separatorChar.isNull() ? QString() : QString(separatorChar);
        switch (order) {
        case VxmApplication::MonthDayYear:
            add(VxDateTimePart::Month, separator);
            add(VxDateTimePart::Day, separator);
            add(VxDateTimePart::Year, QString());
            break;
        case VxmApplication::DayMonthYear:
            add(VxDateTimePart::Day, separator);
            add(VxDateTimePart::Month, separator);
            add(VxDateTimePart::Year, QString());
            break;
        case VxmApplication::YearMonthDay:
            add(VxDateTimePart::Year, separator);
            add(VxDateTimePart::Month, separator);
            add(VxDateTimePart::Day, QString());
            break;
        default:
            separators << separator << separator << QString();
            break;
        }
        break;
    }
    case VxDateTimeEdit::Time:
        if (twelveHour) {
            add(VxDateTimePart::Hour12, u":"_s);
            add(VxDateTimePart::Minute, u" "_s);
            add(VxDateTimePart::AmPm, QString());
        } else {
            add(VxDateTimePart::Hour, u":"_s);
            add(VxDateTimePart::Minute, QString());
        }
        break;
    default:
        add(VxDateTimePart::Days, u' ' + VxDateTimeEdit::tr("day(s)") + u' ');
        add(VxDateTimePart::Hour, u' ' + VxDateTimeEdit::tr("hour(s)") + u' ');
        add(VxDateTimePart::Minute, u' ' + VxDateTimeEdit::tr("minute(s)"));
        break;
    }

    q->updateGeometry();
    q->updateParts();
    q->updateDisplay();
}

void VxDateTimeEditPrivate::applyCurrentPart()
{
    if (const VxDateTimePart *part = currentPart()) {
        date = part->date();
        time = part->time();
    }
    q->updateParts();
    q->updateDisplay();
}

void VxDateTimeEditPrivate::makeCurrent(int index)
{
    current = index;
    if (VxDateTimePart *part = currentPart())
        part->init();
    q->updateDisplay();
}

int VxDateTimeEditPrivate::partAt(int x) const
{
    const QFontMetrics metrics = q->fontMetrics();
    int start = lineEdit->width() - metrics.horizontalAdvance(q->text()) - 1;
    for (size_t i = 0; i < parts.size(); ++i) {
        const int end = start + metrics.horizontalAdvance(parts[i]->text())
                + metrics.horizontalAdvance(separators.value(int(i)));
        if (x >= start && x <= end)
            return int(i);
        start = end;
    }
    return 0;
}

QString VxDateTimeEditPrivate::joinedText() const
{
    QString text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += parts[i]->text() + separators.value(int(i));
    return text;
}

VxDateTimeEdit::VxDateTimeEdit(Type type, QWidget *parent, const char *name)
    : QWidget(parent), d(std::make_unique<VxDateTimeEditPrivate>(this, type))
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    for (const QWidget *w = parent; w; w = w->parentWidget()) {
        if (qobject_cast<const QMenu *>(w)) {
            d->ready = true;
            break;
        }
    }

    const QDateTime now = QDateTime::currentDateTime();
    d->date = now.date();
    d->time = now.time();
    d->rememberedDay = d->date.day();

    d->spin = new QSpinWidget(this);
    connect(d->spin, &QSpinWidget::stepUpPressed, this, &VxDateTimeEdit::stepUp);
    connect(d->spin, &QSpinWidget::stepDownPressed, this, &VxDateTimeEdit::stepDown);

    d->lineEdit = new QLineEdit(this);
    d->spin->setEditWidget(d->lineEdit);
    d->lineEdit->installEventFilter(this);
    d->lineEdit->setReadOnly(true);
    d->lineEdit->setFrame(false);
    d->lineEdit->setAlignment(Qt::AlignRight);

    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(d->lineEdit);

    if (vxmApp) {
        connect(vxmApp, &VxmApplication::dateTimeSettingChanged, this,
                &VxDateTimeEdit::dateTimeSettingChanged);
    }
    dateTimeSettingChanged();

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

VxDateTimeEdit::~VxDateTimeEdit() = default;

QDateTime VxDateTimeEdit::dateTime() const
{
    return localDateTime(date(), d->time);
}

QTime VxDateTimeEdit::shownTime() const
{
    return d->time;
}

QDateTime VxDateTimeEdit::localDateTime(const QDate &date, const QTime &time)
{
    QDateTime value(date, time);
    if (value.isValid() || !date.isValid())
        return value;
    // A wall time in a gap does not exist. Read with the offset in force just
    // before the gap, it lands as far past the gap's end, as later Qt
    // versions resolve it. Gaps are an hour or so; step back until before it.
    const qint64 wall = QDateTime(date, value.time(), Qt::UTC).toMSecsSinceEpoch();
    constexpr qint64 Hour = 3600 * 1000;
    for (qint64 back = Hour; back <= 48 * Hour; back += Hour) {
        const QDateTime probe = QDateTime::fromMSecsSinceEpoch(wall - back, Qt::UTC);
        const QDateTime before(probe.date(), probe.time());
        if (!before.isValid())
            continue;
        const QDateTime resolved =
                QDateTime::fromMSecsSinceEpoch(wall - before.offsetFromUtc() * qint64(1000));
        if (resolved.isValid())
            return resolved;
    }
    return value;
}

QDate VxDateTimeEdit::date() const
{
    return d->allDay ? d->date.addDays(-1) : d->date;
}

QString VxDateTimeEdit::text() const
{
    if (!d->isValid())
        return tr("None");
    return d->joinedText();
}

bool VxDateTimeEdit::isDurationAllDay() const
{
    return d->allDay;
}

bool VxDateTimeEdit::isMonthsLong() const
{
    return d->monthsLong;
}

void VxDateTimeEdit::setDateTime(const QDateTime &dateTime)
{
    d->date = dateTime.date();
    d->time = dateTime.time();
    if (d->allDay)
        d->date = d->date.addDays(1);
    // The day to keep across month and year steps is the one just given,
    // not whatever an earlier value had.
    if (d->date.isValid())
        d->rememberedDay = d->date.day();
    updateParts();
    updateDisplay();
}

void VxDateTimeEdit::setDurationAllDay(bool on)
{
    if (d->allDay)
        d->date = d->date.addDays(-1);
    d->allDay = on;
    if (on) {
        d->date = d->date.addDays(1);
        d->time = QTime(0, 0);
    }
    if (d->date.isValid())
        d->rememberedDay = d->date.day();
    d->current = 0;
    updateParts();
    updateDisplay();
}

void VxDateTimeEdit::setMonthLong(bool on)
{
    d->monthsLong = on;
    d->rebuild();
}

void VxDateTimeEdit::stepUp()
{
    if (!d->isValid() || !d->hasCurrentPart())
        return;
    d->currentPart()->stepUp();
    d->applyCurrentPart();
}

void VxDateTimeEdit::stepDown()
{
    if (!d->isValid() || !d->hasCurrentPart())
        return;
    d->currentPart()->stepDown();
    d->applyCurrentPart();
}

void VxDateTimeEdit::dateTimeSettingChanged()
{
    d->rebuild();
}

void VxDateTimeEdit::updateParts()
{
    if (!d->isValid())
        return;
    if (const VxDateTimePart *part = d->currentPart(); part && part->type() == VxDateTimePart::Day)
        d->rememberedDay = d->date.day();
    const QDateTime value = partValue(d->date, d->time);
    for (const auto &part : d->parts)
        part->set(value, d->rememberedDay);
    Q_EMIT changed();
    Q_EMIT changed(d->date);
    Q_EMIT changed(d->time);
}

void VxDateTimeEdit::updateDisplay()
{
    d->lineEdit->setText(text());
    if (!d->lineEdit->hasFocus() || !d->isValid() || !d->hasCurrentPart())
        return;
    int start = 0;
    for (int i = 0; i < d->current; ++i)
        start += d->parts[size_t(i)]->text().size() + d->separators.value(i).size();
    d->lineEdit->setSelection(start, d->currentPart()->text().size());
}

bool VxDateTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->lineEdit)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (!d->isValid())
            return false;
        if (d->type == Duration && d->allDay) {
            d->current = 0;
        } else {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            d->current = d->partAt(qRound(mouse->position().x()));
        }
        updateDisplay();
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    case QEvent::KeyPress: {
        if (!d->isValid())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const int count = int(d->parts.size());
        switch (key->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Tab:
            return false;
        case Qt::Key_Left:
            if (d->current > 0 && d->current < count)
                d->makeCurrent(d->current - 1);
            else
                Q_EMIT prev();
            return true;
        case Qt::Key_Right:
            if (d->current < count - 1)
                d->makeCurrent(d->current + 1);
            else
                Q_EMIT next();
            return true;
        case Qt::Key_Up:
            stepUp();
            return true;
        case Qt::Key_Down:
            stepDown();
            return true;
        default:
            break;
        }
        if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
            if (VxDateTimePart *part = d->currentPart()) {
                const bool complete = part->insert('0' + (key->key() - Qt::Key_0));
                d->applyCurrentPart();
                // A receiver of changed() may have rebuilt the parts.
                if (complete) {
                    if (d->current < int(d->parts.size()) - 1)
                        d->makeCurrent(d->current + 1);
                    else
                        Q_EMIT next();
                }
            }
        }
        // Every other key is swallowed: the line is read-only.
        return true;
    }
    case QEvent::FocusIn:
        updateDisplay();
        if (VxDateTimePart *part = d->currentPart())
            part->init();
        return true;
    case QEvent::FocusOut:
        updateDisplay();
        return true;
    default:
        return false;
    }
}

bool VxDateTimeEdit::event(QEvent *event)
{
    if (event->type() == ReadyEvent) {
        d->ready = true;
        d->rebuild();
        return true;
    }
    return QWidget::event(event);
}

void VxDateTimeEdit::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!d->ready)
        QCoreApplication::postEvent(this, new QEvent(ReadyEvent));
}

QSize VxDateTimeEdit::sizeHint() const
{
    ensurePolished();

    // Without a value, a typical text is measured: the parts as they would
    // read for now, without touching the edit itself.
    QString shown;
    QDate shownDate = date();
    if (d->isValid()) {
        shown = d->joinedText();
    } else {
        const QDateTime now = QDateTime::currentDateTime();
        QDate stored = now.date();
        if (d->allDay)
            stored = stored.addDays(1);
        shownDate = now.date();
        const QDateTime value = partValue(stored, now.time());
        for (size_t i = 0; i < d->parts.size(); ++i) {
            VxDateTimePart part = *d->parts[i];
            part.set(value, stored.day());
            shown += part.text() + d->separators.value(int(i));
        }
    }

    int width = fontMetrics().horizontalAdvance(shown) + 8;
    if (d->monthsLong) {
        const QFontMetrics metrics = d->lineEdit->fontMetrics();
        int widest = 0;
        for (int month = 0; month < 12; ++month)
            widest = qMax(widest, metrics.horizontalAdvance(VxCalendar::monthName(month)));
        width += widest - metrics.horizontalAdvance(VxCalendar::monthName(shownDate.month() - 1));
    }
    const int height = d->lineEdit->sizeHint().height() + 6;
    return QSize(width + d->spin->downRect().width(), height);
}

QSize VxDateTimeEdit::minimumSizeHint() const
{
    return sizeHint();
}

void VxDateTimeEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->spin->resize(size());
}
