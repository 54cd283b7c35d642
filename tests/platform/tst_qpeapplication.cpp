/*
 * Checks a QPEApplication that the macro on the last line creates and the cases reach through qApp
 * or static functions. They cover the folder returned by qpeDir(), the signals made from messages
 * on the "QPE/System" channel, and the keys that close a dialog. Messages arrive through the event
 * loop, so the cases that send them wait before they judge.
 */
#include <qpe/qpeapplication.h>
#include <qpe/qcopchannel.h>

#include <vxmtest.h>

#include <QtCore/qdatastream.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qtimer.h>
#include <QtWidgets/qdialog.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qboxlayout.h>
#include <QtTest/qsignalspy.h>

class TestQPEApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qpeDirFromEnvironment_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/opt/qpe" << "/opt/qpe";
        QTest::newRow("trailing separator") << "/opt/qpe/" << "/opt/qpe";
        QTest::newRow("several separators") << "/opt/qpe///" << "/opt/qpe";
        // The folder need not exist: the value is handed back without a look at the disk deciding
        // it.
        QTest::newRow("missing folder") << "/does/not/exist" << "/does/not/exist";
        // The root keeps its separator, since removing it as in the rows above would leave an
        // empty path.
        QTest::newRow("root") << "/" << "/";
    }

    void qpeDirFromEnvironment()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("QPEDIR");
        qputenv("QPEDIR", value.toLocal8Bit());
        QCOMPARE(QPEApplication::qpeDir(), expected);
        qputenv("QPEDIR", saved);
    }

    void qpeDirBesideTheLibrary()
    {
        // Unset, the build tree's data folder is found from the library's own place.
        const QByteArray saved = qgetenv("QPEDIR");
        qunsetenv("QPEDIR");
        const QString expected = qEnvironmentVariable("VXM_BUILD_DATA_DIR");
        // Canonical paths have links and ".." resolved, so two spellings of the same folder
        // compare equal.
        QCOMPARE(QFileInfo(QPEApplication::qpeDir()).canonicalFilePath(),
                 QFileInfo(expected).canonicalFilePath());
        qputenv("QPEDIR", saved);
    }

    void settingSignals_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("data");
        // Signals are held as SIGNAL() strings because one column has to carry signals with
        // different argument types.
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariant>("argument");

        // Builds a payload with the type's own stream operator, so one helper serves bool and
        // DateFormat; true becomes the single byte 01.
        auto encode = [](auto value) {
            QByteArray data;
            QDataStream stream(&data, QIODevice::WriteOnly);
            stream << value;
            return data;
        };
        // The two orders differ, so mixing them up on the way through the stream would be seen in
        // the comparison.
        const DateFormat format(u'.', DateFormat::DayMonthYear, DateFormat::YearMonthDay);

        QTest::newRow("clock") << QByteArray("clockChange(bool)") << encode(true)
                               << QByteArray(SIGNAL(clockChanged(bool))) << QVariant(true);
        // With no payload there is no bool to read; the signal must still come, carrying false.
        QTest::newRow("clock without data") << QByteArray("clockChange(bool)") << QByteArray()
                                            << QByteArray(SIGNAL(clockChanged(bool)))
                                            << QVariant(false);
        QTest::newRow("week") << QByteArray("weekChange(bool)") << encode(true)
                              << QByteArray(SIGNAL(weekChanged(bool))) << QVariant(true);
        QTest::newRow("date format") << QByteArray("setDateFormat(DateFormat)") << encode(format)
                                     << QByteArray(SIGNAL(dateFormatChanged(DateFormat)))
                                     << QVariant::fromValue(format);
    }

    void settingSignals()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, signal);
        QFETCH(QVariant, argument);

        QSignalSpy spy(qApp, signal.constData());
        // These three watch the setting signals side by side. One of them sees the same signal as
        // the spy above, so a sum of 1 at the end shows that the message set off no second
        // setting.
        QSignalSpy clock(qApp, SIGNAL(clockChanged(bool)));
        QSignalSpy week(qApp, SIGNAL(weekChanged(bool)));
        QSignalSpy format(qApp, SIGNAL(dateFormatChanged(DateFormat)));
        QCopChannel::send("QPE/System", message, data);
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.size(), 1);
        // Comparing as QVariant lets the same line check a bool and a DateFormat.
        QCOMPARE(spy.at(0).at(0), argument);
        QCOMPARE(clock.size() + week.size() + format.size(), 1);
    }

    void okKeyAcceptsDialogs_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result");
        QTest::newRow("ctrl+return") << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                     << int(QDialog::Accepted);
        // Enter on the numeric pad brings KeypadModifier along with Ctrl, so a test for Ctrl alone
        // being set would miss it.
        QTest::newRow("ctrl+enter") << int(Qt::Key_Enter)
                                    << int(Qt::ControlModifier | Qt::KeypadModifier)
                                    << int(QDialog::Accepted);
        // The counterpart: Escape has to go on rejecting the dialog.
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier)
                                << int(QDialog::Rejected);
    }

    void okKeyAcceptsDialogs()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);

        // A dialog without buttons, its focus in a line edit, as the file dialog has.
        QDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(edit);
        edit->setFocus();
        // exec() blocks until the dialog closes, so the key press is queued beforehand and
        // delivered by the dialog's own event loop.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        // exec() returns Accepted or Rejected according to the way the key closed the dialog.
        QCOMPARE(dialog.exec(), result);
        // The key must not leave a character behind in the focused line edit.
        QVERIFY(edit->text().isEmpty());
    }

    void plainReturnIsLeftToTheWidgets()
    {
        // A plain QWidget, so there is no dialog to accept and the line edit must get both
        // presses: two keys, two returnPressed signals.
        QWidget window;
        auto *edit = new QLineEdit(&window);
        QSignalSpy returns(edit, &QLineEdit::returnPressed);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier); // no dialog: not taken
        QCOMPARE(returns.size(), 2);
    }

    void otherMessagesAreIgnored()
    {
        QSignalSpy clock(qApp, SIGNAL(clockChanged(bool)));
        QSignalSpy week(qApp, SIGNAL(weekChanged(bool)));
        QSignalSpy format(qApp, SIGNAL(dateFormatChanged(DateFormat)));
        // The signature counts as part of the message: clockChange(int) is not clockChange(bool).
        // The next line has the right message on the wrong channel.
        QCopChannel::send("QPE/System", "clockChange(int)");
        QCopChannel::send("QPE/Other", "clockChange(bool)");
        // There is no signal to wait for when nothing should happen, so the event loop gets some
        // time before the count is checked.
        QTest::qWait(50);
        QCOMPARE(clock.size() + week.size() + format.size(), 0);
    }
};

// The second argument is the declaration of the application object, which makes qApp a
// QPEApplication for the cases.
VXM_TEST_MAIN_WITH(TestQPEApplication, QPEApplication app(vxmArgc, argv))
#include "tst_qpeapplication.moc"
