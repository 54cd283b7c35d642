#ifndef VXMTEST_H
#define VXMTEST_H

// Support for the toolkit's test programs: each runs with a fresh, empty HOME
// (nothing reads or writes the real one) and a fixed application font, so
// that text metrics do not drift between machines.

#include <QtCore/qdir.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qfont.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace VxmTest {

// Holds the temporary HOME for the lifetime of the test program.
class Environment
{
public:
    Environment()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        removeStyleSegment();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QString home() const { return m_home.path(); }

    // Call once the application object exists.
    static void setUpApplication()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

private:
    // Start without the style's image segment of an earlier run, whose
    // pictures or screen may differ. Its key comes from the key file in the
    // test's own working folder (vxm_test_folder); without that file the key
    // is every process's -1, which is left alone.
    static void removeStyleSegment()
    {
        const key_t key = ftok("vxmstyle.shm", 'm');
        if (key == -1)
            return;
        const int segment = shmget(key, 0, 0);
        if (segment >= 0)
            shmctl(segment, IPC_RMID, nullptr);
    }

    QTemporaryDir m_home;
};

inline QString homeDir()
{
    return qEnvironmentVariable("HOME");
}

// $HOME/Settings, created on demand.
inline QString settingsDir()
{
    const QString dir = homeDir() + QLatin1String("/Settings");
    QDir().mkpath(dir);
    return dir;
}

} // namespace VxmTest

// A test main whose application object is built by the given expression,
// which must take vxmArgc (it outlives the application) and argv, e.g.
//     VXM_TEST_MAIN_WITH(TestConfig, QApplication app(vxmArgc, argv))
//     VXM_TEST_MAIN_WITH(TestIcons, VxmApplication app("icons", vxmArgc, argv))
#define VXM_TEST_MAIN_WITH(TestObject, ApplicationDeclaration) \
    int main(int argc, char **argv) \
    { \
        VxmTest::Environment vxmTestEnvironment; \
        static int vxmArgc = argc; \
        ApplicationDeclaration; \
        VxmTest::Environment::setUpApplication(); \
        QTEST_DISABLE_KEYPAD_NAVIGATION \
        TestObject test; \
        return QTest::qExec(&test, vxmArgc, argv); \
    }

#define VXM_TEST_MAIN(TestObject) \
    VXM_TEST_MAIN_WITH(TestObject, QApplication app(vxmArgc, argv))

#endif
