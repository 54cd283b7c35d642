#include "vxtimeedit.h"

#include <vxm/vxcombobox.h>
#include <vxm/vxmapplication.h>

#include <qpe/timestring.h>

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int MinuteStep = 5;

// Two characters, a blank before a single digit: " 5", "35".
QString minuteText(int minute)
{
    return QString::number(minute).rightJustified(2, u' ');
}

} // namespace

VxTimeEdit::VxTimeEdit(QWidget *parent, const char *name) : QWidget(parent)
{
    Q_ASSERT_X(vxmApp, "VxTimeEdit", "construct a VxmApplication first");
    if (name)
        setObjectName(QString::fromLatin1(name));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);

    m_hours = new VxComboBox(true, this);
    // The entry index is the hour: a typed label chooses its entry, and a
    // text that names none must not become a 25th entry (an invalid hour).
    m_hours->setDuplicatesEnabled(false);
    m_hours->setInsertionPolicy(VxComboBox::NoInsertion);
    m_minutes = new VxComboBox(true, this);
    auto *colon = new QLabel(u" : "_s, this);
    layout->addWidget(m_hours);
    layout->addWidget(colon);
    layout->addWidget(m_minutes);

    connect(m_minutes, qOverload<int>(&VxComboBox::activated), this, &VxTimeEdit::finish);
    connect(m_hours, qOverload<int>(&VxComboBox::activated), this, &VxTimeEdit::finish);

    connect(vxmApp, &VxmApplication::dateTimeSettingChanged, this,
            &VxTimeEdit::dateTimeSettingChanged);
    dateTimeSettingChanged();
}

VxTimeEdit::~VxTimeEdit() = default;

void VxTimeEdit::setTime(const QTime &time)
{
    if (!time.isValid())
        return;
    m_hours->setCurrentItem(time.hour());
    m_minutes->setCurrentItem(time.minute() / MinuteStep);
    // After the entry, which rewrites the field: the exact minute shows.
    m_minutes->setEditText(minuteText(time.minute()));
}

void VxTimeEdit::finish()
{
    bool isNumber = false;
    int minute = m_minutes->currentText().trimmed().toInt(&isNumber);
    if (!isNumber)
        minute = 0;
    // A minute above 59 gives an invalid time, as typed.
    const QTime time(m_hours->currentItem(), minute, 0, 0);
    const bool fromMinutes = sender() == m_minutes;
    Q_EMIT timeClicked(time);
    if (fromMinutes) {
        if (QWidget *popup = parentWidget())
            popup->close();
    }
}

void VxTimeEdit::dateTimeSettingChanged()
{
    // First: the first read of the settings may run this slot from inside
    // the call, and must find the lists as they will be refilled.
    const bool ampm = vxmApp->ampm();

    m_hours->clear();
    m_minutes->clear();
    for (int hour = 0; hour < 24; ++hour) {
        // "hh:mm" plus any suffix: without ":mm" the label is the hour and the suffix.
        m_hours->insertItem(TimeString::timeString(QTime(hour, 0), ampm, false).remove(2, 3));
    }
    for (int minute = 0; minute < 60; minute += MinuteStep)
        m_minutes->insertItem(minuteText(minute));
    m_hours->updateGeometry();
    setTime(QTime(0, 0));
}
