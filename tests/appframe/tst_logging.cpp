// The toolkit's debug and warning lines keep their texts but carry a category
// of their own under "vxm.", so that QT_LOGGING_RULES mutes them without
// muting the application's lines.
#include <qpe/qpeapplication.h>
#include <vxm/q3rangecontrol.h>
#include <vxm/vxmapplication.h>
#include <vxm/vxtabwidget.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtCore/qprocess.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Child: one line from each part of the toolkit, and one of its own.
int runChild(int argc, char **argv)
{
    VxmApplication app("logging", argc, argv); // "tr for ..."
    delete new VxStyle;                         // the style's image lines
    Q3RangeControl range;
    range.setRange(5, 1);                       // a warning of the standard widgets
    VxTabWidget tabs;
    tabs.insertPage(nullptr, u"none"_s, nullptr); // a warning of the widgets
    qDebug("the application's own line");
    return 0; // "Mime created." came with the library
}

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data()
    {
        QTest::addColumn<QString>("rules"); // null: QT_LOGGING_RULES unset
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("muted");

        const QString app = u"vxm.app: tr for vxmlib: "_s;
        const QString style = u"vxm.style: "_s;
        const QString files = u"vxm.files: Mime created."_s;
        const QString stdwidgets = u"vxm.stdwidgets: Q3RangeControl::setRange"_s;
        const QString widgets = u"vxm.widgets: VxTabWidget::insertPage"_s;
        const QString own = u"the application's own line"_s;

        QTest::newRow("default") << QString()
                                 << QStringList{ app, style, files, stdwidgets, widgets, own }
                                 << QStringList();
        QTest::newRow("toolkit muted") << u"vxm.*=false"_s << QStringList{ own }
                                       << QStringList{ app, style, files, stdwidgets, widgets };
        QTest::newRow("debug muted") << u"vxm.*.debug=false"_s
                                     << QStringList{ stdwidgets, widgets, own }
                                     << QStringList{ app, style, files };
        QTest::newRow("style muted") << u"vxm.style.debug=false"_s
                                     << QStringList{ app, files, stdwidgets, widgets, own }
                                     << QStringList{ style };
    }

    void rules()
    {
        QFETCH(QString, rules);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, muted);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (rules.isNull())
            environment.remove(u"QT_LOGGING_RULES"_s);
        else
            environment.insert(u"QT_LOGGING_RULES"_s, rules);
        environment.remove(u"QT_MESSAGE_PATTERN"_s);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), { u"--child"_s });
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(child.readAllStandardError());
        for (const QString &line : shown)
            QVERIFY2(output.contains(line), qPrintable(line + u" missing from:\n"_s + output));
        for (const QString &line : muted)
            QVERIFY2(!output.contains(line), qPrintable(line + u" shown in:\n"_s + output));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {
        static int childArgc = 1;
        return runChild(childArgc, argv);
    }
    VxmTest::Environment environment;
    static int testArgc = argc;
    QCoreApplication app(testArgc, argv);
    TestLogging test;
    return QTest::qExec(&test, testArgc, argv);
}

#include "tst_logging.moc"
