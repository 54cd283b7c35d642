#ifndef VXMTEST_H
#define VXMTEST_H

// Support for the toolkit's test programs: each runs with a fresh, empty HOME
// (nothing reads or writes the real one) and a fixed application font, so
// that text metrics do not drift between machines.

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qfont.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

#include "stylesegment.h"

namespace VxmTest {

// Holds the temporary HOME for the lifetime of the test program.
class Environment
{
public:
    Environment()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        // The style's segment, keyed by the key file in the test's working
        // folder (vxm_test_folder), goes at the start, since an earlier run's
        // pictures or screen may differ, and at the end, so that no run
        // leaves it behind. A test program started by another one shares its
        // parent's segment and must leave it alone.
        m_ownsStyleSegment = !qEnvironmentVariableIsSet("VXM_TEST_PARENT");
        if (m_ownsStyleSegment) {
            qputenv("VXM_TEST_PARENT", QByteArray::number(QCoreApplication::applicationPid()));
            m_styleKey = styleKey();
            removeStyleSegment(m_styleKey);
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    ~Environment()
    {
        if (m_ownsStyleSegment)
            removeStyleSegment(m_styleKey);
    }

    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

    QString home() const { return m_home.path(); }

    // Call once the application object exists.
    static void setUpApplication()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

private:
    QTemporaryDir m_home;
    key_t m_styleKey = -1;
    bool m_ownsStyleSegment = false;
};

inline QString homeDir()
{
    return qEnvironmentVariable("HOME");
}

// Writes \a content to \a path, making its folder and replacing the file;
// false when any of it did not land.
inline bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(content) == content.size();
}

// The file's bytes; "<missing>" when it cannot be read, which no test's
// content is, so that a comparison names the case.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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
