/*
 * Tests how Qtopia::Config finds and reads settings files: the path made from a name, the values
 * read from good and damaged content, and that reading leaves the disk as it was. In the reading
 * cases writeSettings() first puts a file in the settings folder, then a Config is constructed by
 * the bare name, a group is chosen with setGroup() and an entry is read. The file has to be there
 * before the Config is constructed. The cases about the path change HOME and set it back.
 */
#include <qpe/config.h>

#include <faultinject.h>
#include <vxmtest.h>

#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>

#include <pwd.h>
#include <unistd.h>

class TestQtopiaConfig : public QObject
{
    Q_OBJECT

private:
    // Writes name.conf into the test's settings folder, replacing an older one, and returns its
    // path. The local QFile closes on return, so the content is on disk before the caller
    // constructs a Config.
    static QString writeSettings(const QString &name, const QByteArray &content)
    {
        const QString path = VxmTest::settingsDir() + u'/' + name + QLatin1String(".conf");
        QFile file(path);
        // Ends the whole run, since without the file the checks after it would say nothing about
        // Config.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(content);
        return path;
    }

private Q_SLOTS:
    void readNumEntry_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("expected");

        // An expected -7 is the default that readNumEntry() below is given. No row has it in its
        // content, so it shows that the entry counted as absent.
        QTest::newRow("plain") << QByteArray("[Style]\nid = 2\n") << "Style" << 2;
        QTest::newRow("spaces") << QByteArray("[Style]\n   id   =   1  \n") << "Style" << 1;
        QTest::newRow("missing group") << QByteArray("[Other]\nid = 2\n") << "Style" << -7;
        QTest::newRow("missing key") << QByteArray("[Style]\nother = 2\n") << "Style" << -7;
        // An empty value counts as absent and gives the default, while text that is no number, as
        // in the next row, gives 0.
        QTest::newRow("empty value") << QByteArray("[Style]\nid =\n") << "Style" << -7;
        QTest::newRow("not a number") << QByteArray("[Style]\nid = two\n") << "Style" << 0;
        QTest::newRow("last wins") << QByteArray("[Style]\nid = 1\nid = 2\n") << "Style" << 2;
        // A repeated header starts the group afresh: the second [Style] sets x alone, so the id =
        // 1 of the first is gone.
        QTest::newRow("repeated header") << QByteArray("[Style]\nid = 1\n[Style]\nx = 3\n")
                                         << "Style" << -7;
        QTest::newRow("blank lines") << QByteArray("\n[Style]\n\nid = 2\n\n") << "Style" << 2;
        // The line without "=" ends the reading, so the id = 2 after it is not seen.
        QTest::newRow("read stops at a rejected line")
                << QByteArray("[Style]\nbroken\nid = 2\n") << "Style" << -7;
        // An entry above the first header does not fall to the group that follows it.
        QTest::newRow("entry before any header") << QByteArray("id = 2\n[Style]\n") << "Style" << -7;
        QTest::newRow("negative") << QByteArray("[Style]\nid = -1\n") << "Style" << -1;
    }

    void readNumEntry()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, group);
        QFETCH(int, expected);

        const QString path = writeSettings(QStringLiteral("vxm"), content);
        Qtopia::Config config(QStringLiteral("vxm"), Qtopia::Config::User);
        config.setGroup(group);
        QCOMPARE(config.readNumEntry(QStringLiteral("id"), -7), expected);
        QFile::remove(path);
    }

    // A copy reads what the original read, and each keeps its own group.
    void copiesKeepTheirOwnGroup()
    {
        const QString path = writeSettings(QStringLiteral("vxm"),
                                           QByteArray("[A]\nid = 1\n[B]\nid = 2\n"));
        Qtopia::Config original(QStringLiteral("vxm"));
        original.setGroup(QStringLiteral("A"));
        Qtopia::Config copy = original;
        // With the file gone, the values below can come from memory alone.
        QFile::remove(path);
        // Moving the copy to B must leave the original on A, so the same key gives 2 from one and
        // 1 from the other.
        copy.setGroup(QStringLiteral("B"));
        QCOMPARE(copy.readNumEntry(QStringLiteral("id")), 2);
        QCOMPARE(original.readNumEntry(QStringLiteral("id")), 1);
        // Begins without a file, so that isValid() turning true shows the assignment at work. The
        // group comes along too: id is 2, from B, with no setGroup() on this object.
        Qtopia::Config assigned(QStringLiteral("absent"));
        assigned = copy;
        QVERIFY(assigned.isValid());
        QCOMPARE(assigned.readNumEntry(QStringLiteral("id")), 2);
    }

    void missingFileGivesDefaultsAndWritesNothing()
    {
        const QString path = Qtopia::Config::fileName(QStringLiteral("absent"),
                                                      Qtopia::Config::User);
        {
            // The block ends the object's life before the check for the file, so a write from its
            // destructor would be noticed as well.
            Qtopia::Config config(QStringLiteral("absent"));
            QVERIFY(!config.isValid());
            // Asked once before a group is set and again after, as the default has to come back
            // both times.
            QCOMPARE(config.readNumEntry(QStringLiteral("id"), 5), 5);
            config.setGroup(QStringLiteral("Style"));
            QCOMPARE(config.readNumEntry(QStringLiteral("id"), 5), 5);
            QCOMPARE(config.readEntry(QStringLiteral("id"), QStringLiteral("x")),
                     QStringLiteral("x"));
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    void unreadableFileGivesDefaults()
    {
        const QString path = writeSettings(QStringLiteral("locked"), "[Style]\nid = 2\n");
        QFile::setPermissions(path, QFileDevice::Permissions());
        // The superuser can open a file whatever its mode; the case would then prove nothing,
        // hence the trial.
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("running with permissions that ignore file modes");
        Qtopia::Config config(QStringLiteral("locked"));
        config.setGroup(QStringLiteral("Style"));
        QCOMPARE(config.readNumEntry(QStringLiteral("id"), 0), 0);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void fileIsLeftUntouched()
    {
        // Holds an empty group and lacks the one asked for below; neither may lead to the file
        // being tidied up or extended.
        const QByteArray content("[Style]\nid = 1\n[A]\n");
        const QString path = writeSettings(QStringLiteral("same"), content);
        {
            Qtopia::Config config(QStringLiteral("same"));
            config.setGroup(QStringLiteral("Missing"));
            QCOMPARE(config.readNumEntry(QStringLiteral("id"), 3), 3);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void homeWithRedundantSeparators()
    {
        const QByteArray home = qgetenv("HOME");
        // A home of /h becomes /h//./ here, and the name must still come out as
        // /h/Settings/vxm.conf.
        qputenv("HOME", home + "//./");
        QCOMPARE(Qtopia::Config::fileName(QStringLiteral("vxm"), Qtopia::Config::User),
                 QString::fromLocal8Bit(home) + QLatin1String("/Settings/vxm.conf"));
        qputenv("HOME", home);
    }

    // One row lets the file open and then fails while reading, the other fails on opening; the
    // outcome has to be the same.
    void readErrorGivesDefaults_data()
    {
        QTest::addColumn<QByteArray>("faults");
        QTest::newRow("EIO half-way") << QByteArray("read:20");
        QTest::newRow("EACCES on opening") << QByteArray("open-read");
    }

    void readErrorGivesDefaults()
    {
        // Part of a file is not the file: nothing of it is taken.
        QFETCH(QByteArray, faults);
        const QString path = writeSettings(QStringLiteral("failing"),
                                           "[Style]\nid = 2\nname = a long enough value\n");
        // The file is read when the Config is constructed, so the fault has to be in place by
        // then.
        FaultInject::Scope scope(path, faults);
        Qtopia::Config config(QStringLiteral("failing"));
        QVERIFY(!config.isValid());
        config.setGroup(QStringLiteral("Style"));
        // The entry id = 2 stands near the start of the file, yet the default is expected: content
        // read before the error does not count.
        QCOMPARE(config.readNumEntry(QStringLiteral("id"), -7), -7);
    }

    void homeUnsetOrEmpty_data()
    {
        QTest::addColumn<bool>("unset");
        QTest::newRow("unset") << true;
        QTest::newRow("empty") << false;
    }

    void homeUnsetOrEmpty()
    {
        // The user's home from the password database, never "/Settings" of all users.
        QFETCH(bool, unset);
        // The record belongs to the C library and a later lookup may overwrite it, so the path is
        // copied from it before Config is called.
        const struct passwd *user = ::getpwuid(::getuid());
        if (!user || !user->pw_dir || !*user->pw_dir)
            QSKIP("this user has no home in the password database");
        // decodeName() turns the raw bytes into a QString, and cleanPath() drops a trailing or
        // doubled separator that the database entry may have.
        const QString expected = QDir::cleanPath(QFile::decodeName(user->pw_dir))
                + QLatin1String("/Settings/vxm.conf");
        const QByteArray home = qgetenv("HOME");
        if (unset)
            qunsetenv("HOME");
        else
            qputenv("HOME", QByteArray());
        const QString fileName = Qtopia::Config::fileName(QStringLiteral("vxm"),
                                                          Qtopia::Config::User);
        // HOME is put back before the comparison, because a failing QCOMPARE leaves the function
        // at once.
        qputenv("HOME", home);
        QCOMPARE(fileName, expected);
    }
};

VXM_TEST_MAIN(TestQtopiaConfig)
#include "tst_qtopiaconfig.moc"
