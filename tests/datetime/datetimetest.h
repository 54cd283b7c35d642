#pragma once

// The user's date and time formats for the date and time tests: written to
// $HOME/Settings/qpe.conf and reread the way a platform change rereads them.

#include <vxm/vxmapplication.h>

#include <vxmtest.h>

#include <QtCore/qfile.h>

namespace DateTimeTest {

struct Formats
{
    int shortOrder = 266;
    QChar separator = u'/';
    bool ampm = false;
};

inline void writeFormats(const Formats &formats)
{
    QFile file(VxmTest::settingsDir() + QLatin1String("/qpe.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray text = "[Date]\nShortOrder = " + QByteArray::number(formats.shortOrder)
            + "\nLongOrder = 273\nSeparator = "
            + (formats.separator.isNull() ? QByteArray() : QString(formats.separator).toUtf8())
            + "\n[Time]\nAMPM = " + (formats.ampm ? "1" : "0") + "\nMONDAY = 0\n";
    file.write(text);
}

// Writes the formats and makes the application read them again; receivers
// of dateTimeSettingChanged() run before this returns when a value changed.
inline void applyFormats(const Formats &formats)
{
    writeFormats(formats);
    Q_EMIT vxmApp->dateFormatChanged(DateFormat());
}

} // namespace DateTimeTest
