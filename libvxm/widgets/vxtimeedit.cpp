#include "vxtimeedit.h"

#include "vxmformats_p.h"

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

class VxTimeEditPrivate
{
public:
    VxComboBox *hours = nullptr;
    VxComboBox *minutes = nullptr;
};

VxTimeEdit::VxTimeEdit(QWidget *parent, const char *name)
    : QWidget(parent), d(std::make_unique<VxTimeEditPrivate>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);

    d->hours = new VxComboBox(true, this);
    // The entry index is the hour: a typed label chooses its entry, and a
    // text that names none must not become a 25th entry (an invalid hour).
    d->hours->setDuplicatesEnabled(false);
    d->hours->setInsertionPolicy(VxComboBox::NoInsertion);
    d->minutes = new VxComboBox(true, this);
    auto *colon = new QLabel(u" : "_s, this);
    layout->addWidget(d->hours);
    layout->addWidget(colon);
    layout->addWidget(d->minutes);

    connect(d->minutes, qOverload<int>(&VxComboBox::activated), this, &VxTimeEdit::finish);
    connect(d->hours, qOverload<int>(&VxComboBox::activated), this, &VxTimeEdit::finish);

    if (vxmApp) {
        connect(vxmApp, &VxmApplication::dateTimeSettingChanged, this,
                &VxTimeEdit::dateTimeSettingChanged);
    }
    dateTimeSettingChanged();
}

VxTimeEdit::~VxTimeEdit() = default;

void VxTimeEdit::setTime(const QTime &time)
{
    if (!time.isValid())
        return;
    d->hours->setCurrentItem(time.hour());
    d->minutes->setCurrentItem(time.minute() / MinuteStep);
    // After the entry, which rewrites the field: the exact minute shows.
    d->minutes->setEditText(minuteText(time.minute()));
}

void VxTimeEdit::finish()
{
    bool isNumber = false;
    int minute = d->minutes->currentText().trimmed().toInt(&isNumber);
    if (!isNumber)
        minute = 0;
    // A minute above 59 gives an invalid time, as typed.
    const QTime time(d->hours->currentItem(), minute, 0, 0);
    const bool fromMinutes = sender() == d->minutes;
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
    const bool ampm = VxmFormats::ampm();

    d->hours->clear();
    d->minutes->clear();
    for (int hour = 0; hour < 24; ++hour) {
        // "hh:mm" plus any suffix: without ":mm" the label is the hour and the suffix.
        d->hours->insertItem(TimeString::timeString(QTime(hour, 0), ampm, false).remove(2, 3));
    }
    for (int minute = 0; minute < 60; minute += MinuteStep)
        d->minutes->insertItem(minuteText(minute));
    d->hours->updateGeometry();
    setTime(QTime(0, 0));
}
