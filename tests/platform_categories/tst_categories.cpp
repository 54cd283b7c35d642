#include <qpe/categories.h>
#include <qpe/record.h>

#include <vxmtest.h>

#include <QtCore/qfile.h>
#include <QtCore/qtemporarydir.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Runs one operation written as "verb:arg:arg..." and gives its result as text.
QString run(Categories &store, const QString &operation)
{
    const QStringList a = operation.split(u':');
    const QString &verb = a.at(0);
    if (verb == "add"_L1)
        return QString::number(store.addCategory(a.at(1), a.at(2)));
    if (verb == "addGlobal"_L1)
        return QString::number(store.addGlobalCategory(a.at(1)));
    if (verb == "remove"_L1)
        return QString::number(store.removeCategory(a.at(1), a.at(2), a.at(3) == "1"_L1));
    if (verb == "rename"_L1)
        return QString::number(store.renameCategory(a.at(1), a.at(2), a.at(3)));
    if (verb == "renameGlobal"_L1)
        return QString::number(store.renameGlobalCategory(a.at(1), a.at(2)));
    if (verb == "setGlobal"_L1)
        return QString::number(store.setGlobal(a.at(1), a.at(2), a.at(3) == "1"_L1));
    qFatal("unknown operation %s", qPrintable(operation));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A store of two applications and the global categories, as the tests use it.
void fill(Categories &store)
{
    QCOMPARE(store.addGlobalCategory(u"Business"_s), 1);
    QCOMPARE(store.addCategory(u"Address Book"_s, u"Clients"_s), 2);
    QCOMPARE(store.addCategory(u"Todo"_s, u"errands"_s), 3);
    QCOMPARE(store.addCategory(u"Address Book"_s, u"Family & <Friends>"_s), 4);
}

} // namespace

class TestCategories : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scenarios_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("labelsOfA"); // app "A", global included, with "Unfiled"
        QTest::addColumn<QList<int>>("idsOfA");

        const QString unfiled = u"Unfiled"_s;
        QTest::newRow("empty store") << QStringList() << QStringList()
                                     << QStringList{ unfiled } << QList<int>();
        QTest::newRow("ids count up, labels sorted ignoring case")
                << QStringList{ u"add:A:work"_s, u"addGlobal:Business"_s, u"add:A:Zoo"_s,
                                u"add:B:apple"_s }
                << QStringList{ u"1"_s, u"2"_s, u"3"_s, u"4"_s }
                << QStringList{ u"Business"_s, u"work"_s, u"Zoo"_s, unfiled }
                << QList<int>{ 2, 1, 3 };
        QTest::newRow("a taken label is refused")
                << QStringList{ u"add:A:Work"_s, u"add:A:Work"_s, u"addGlobal:Work"_s,
                                u"addGlobal:Home"_s, u"add:A:Home"_s, u"add:B:Work"_s,
                                u"add:A:"_s, u"addGlobal:"_s }
                << QStringList{ u"1"_s, u"0"_s, u"0"_s, u"2"_s, u"0"_s, u"3"_s, u"0"_s, u"0"_s }
                << QStringList{ u"Home"_s, u"Work"_s, unfiled } << QList<int>{ 2, 1 };
        QTest::newRow("a new id follows the largest")
                << QStringList{ u"add:A:a"_s, u"add:A:b"_s, u"add:A:c"_s, u"remove:A:b:1"_s,
                                u"add:A:d"_s }
                << QStringList{ u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"4"_s }
                << QStringList{ u"a"_s, u"c"_s, u"d"_s, unfiled } << QList<int>{ 1, 3, 4 };
        QTest::newRow("a removed category's id is not handed out again")
                << QStringList{ u"add:A:a"_s, u"add:A:b"_s, u"remove:A:b:1"_s,
                                u"addGlobal:c"_s }
                << QStringList{ u"1"_s, u"2"_s, u"1"_s, u"3"_s }
                << QStringList{ u"a"_s, u"c"_s, unfiled } << QList<int>{ 1, 3 };
        QTest::newRow("remove with and without the global one")
                << QStringList{ u"addGlobal:G"_s, u"add:A:L"_s, u"remove:A:G:0"_s,
                                u"remove:A:G:1"_s, u"remove:B:L:1"_s, u"remove:A:L:0"_s }
                << QStringList{ u"1"_s, u"2"_s, u"0"_s, u"1"_s, u"0"_s, u"1"_s }
                << QStringList{ unfiled } << QList<int>();
        QTest::newRow("rename keeps the id, refuses empty and taken labels")
                << QStringList{ u"add:A:Old"_s, u"addGlobal:Shared"_s, u"add:B:Theirs"_s,
                                u"rename:A:Old:New"_s, u"rename:A:New:"_s,
                                u"rename:A:New:Shared"_s, u"rename:A:Missing:X"_s,
                                u"rename:A:New:Theirs"_s, u"renameGlobal:Shared:Theirs2"_s,
                                u"renameGlobal:Theirs2:Theirs"_s, u"rename:A:Theirs:Theirs"_s }
                << QStringList{ u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s,
                                u"1"_s, u"1"_s, u"0"_s, u"1"_s }
                << QStringList{ u"Theirs"_s, u"Theirs2"_s, unfiled } << QList<int>{ 1, 2 };
        QTest::newRow("setGlobal moves a category and keeps its id")
                << QStringList{ u"add:A:Mine"_s, u"setGlobal:A:Mine:1"_s, u"add:B:Mine"_s,
                                u"setGlobal:A:Mine:1"_s, u"setGlobal:B:Mine:0"_s,
                                u"setGlobal:A:Nothing:1"_s }
                << QStringList{ u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"1"_s, u"0"_s }
                << QStringList{ unfiled } << QList<int>();
        QTest::newRow("setGlobal refuses a label another application has")
                << QStringList{ u"add:A:Same"_s, u"add:B:Same"_s, u"setGlobal:A:Same:1"_s }
                << QStringList{ u"1"_s, u"2"_s, u"0"_s }
                << QStringList{ u"Same"_s, unfiled } << QList<int>{ 1 };
    }

    void scenarios()
    {
        QFETCH(QStringList, operations);
        QFETCH(QStringList, results);
        QFETCH(QStringList, labelsOfA);
        QFETCH(QList<int>, idsOfA);

        Categories store;
        QStringList got;
        for (const QString &operation : std::as_const(operations))
            got.append(run(store, operation));
        QCOMPARE(got, results);
        const QStringList labels = store.labels(u"A"_s, true, Categories::UnfiledLabel);
        QCOMPARE(labels, labelsOfA);
        QCOMPARE(store.ids(u"A"_s, labels), idsOfA);
        QCOMPARE(store.labels(u"A"_s, true, Categories::NoExtra), labelsOfA.mid(0, labels.size() - 1));
    }

    void labelsAndIdsOfOneApplication()
    {
        Categories store;
        fill(store);
        QCOMPARE(store.labels(u"Address Book"_s, false),
                 (QStringList{ u"Clients"_s, u"Family & <Friends>"_s }));
        QCOMPARE(store.id(u"Address Book"_s, u"Business"_s), 1);
        QCOMPARE(store.id(u"Address Book"_s, u"errands"_s), 0);
        QVERIFY(store.isGlobal(u"Business"_s));
        QVERIFY(!store.isGlobal(u"Clients"_s));
        QCOMPARE(store.ids(u"Todo"_s, { u"Clients"_s, u"errands"_s, u"Business"_s }),
                 (QList<int>{ 3, 1 }));
    }

    void saveWritesTheFileFormat()
    {
        Categories store;
        fill(store);
        const QString path = VxmTest::settingsDir() + u"/format.xml"_s;
        QVERIFY(store.save(path));
        QCOMPARE(readAll(path),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<Categories version=\"1\">\n"
                            "  <Category id=\"1\" name=\"Business\"/>\n"
                            "  <Category id=\"2\" app=\"Address Book\" name=\"Clients\"/>\n"
                            "  <Category id=\"3\" app=\"Todo\" name=\"errands\"/>\n"
                            "  <Category id=\"4\" app=\"Address Book\" "
                            "name=\"Family &amp; &lt;Friends&gt;\"/>\n"
                            "</Categories>\n"));
    }

    void saveThenLoadRoundTrip()
    {
        Categories store;
        fill(store);
        QVERIFY(store.setGlobal(u"Todo"_s, u"errands"_s, true));
        const QString path = VxmTest::settingsDir() + u"/roundtrip.xml"_s;
        QVERIFY(store.save(path));

        Categories loaded;
        QVERIFY(loaded.addCategory(u"Other"_s, u"replaced by the load"_s));
        QVERIFY(loaded.load(path));
        for (const QString &app : { u"Address Book"_s, u"Todo"_s, u"Other"_s }) {
            const QStringList labels = store.labels(app, true, Categories::UnfiledLabel);
            QCOMPARE(loaded.labels(app, true, Categories::UnfiledLabel), labels);
            QCOMPARE(loaded.ids(app, labels), store.ids(app, labels));
        }
        QVERIFY(loaded.isGlobal(u"errands"_s));
        QCOMPARE(loaded.addCategory(u"Todo"_s, u"new"_s), 5);
    }

    // Records keep the ids of removed categories: a new category must not
    // take one over, also after the file was saved and read again.
    void removedIdsStayRetired()
    {
        const QString path = VxmTest::settingsDir() + u"/retired.xml"_s;
        Categories store;
        QCOMPARE(store.addCategory(u"A"_s, u"Kept"_s), 1);
        QCOMPARE(store.addCategory(u"A"_s, u"Gone"_s), 2);
        QVERIFY(store.removeCategory(u"A"_s, u"Gone"_s, true));
        QVERIFY(store.save(path));

        Categories loaded;
        QVERIFY(loaded.load(path));
        QCOMPARE(loaded.labels(u"A"_s), QStringList{ u"Kept"_s });
        QCOMPARE(loaded.addCategory(u"A"_s, u"New"_s), 3);
    }

    void nextIdAfterLoad_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<int>("next");
        QTest::newRow("no record of removed ids") << QByteArray("<Categories>") << 7;
        QTest::newRow("a removed id above the largest")
                << QByteArray("<Categories lastId=\"9\">") << 10;
        QTest::newRow("a record below the largest id")
                << QByteArray("<Categories lastId=\"2\">") << 7;
        QTest::newRow("an unreadable record")
                << QByteArray("<Categories lastId=\"many\">") << 7;
    }

    void nextIdAfterLoad()
    {
        QFETCH(QByteArray, root);
        QFETCH(int, next);
        const QString path = VxmTest::settingsDir() + u"/next.xml"_s;
        writeFile(path, root + "<Category id=\"6\" app=\"A\" name=\"Six\"/>"
                               "<Category id=\"3\" name=\"Three\"/></Categories>");
        Categories store;
        QVERIFY(store.load(path));
        QCOMPARE(store.addCategory(u"A"_s, u"New"_s), next);
    }

    void loadOddFiles_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("labels"); // of "A", global included

        QTest::newRow("missing") << false << QByteArray() << false << QStringList();
        QTest::newRow("empty") << true << QByteArray() << false << QStringList();
        QTest::newRow("not XML") << true << QByteArray("Business;Clients\n") << false
                                 << QStringList();
        QTest::newRow("cut short")
                << true
                << QByteArray("<Categories><Category id=\"1\" name=\"Kept?\"/><Category id=")
                << false << QStringList();
        QTest::newRow("another root element")
                << true << QByteArray("<Config><Category id=\"1\" name=\"X\"/></Config>") << false
                << QStringList();
        QTest::newRow("unknown elements and attributes are ignored")
                << true
                << QByteArray("<Categories version=\"7\" colour=\"red\">"
                              "<Comment>hello <b>there</b></Comment>"
                              "<Category id=\"2\" app=\"A\" name=\"Work\" icon=\"w.png\">"
                              "<Extra/></Category>"
                              "<Category id=\"3\" name=\"Home\"/></Categories>")
                << true << QStringList{ u"Home"_s, u"Work"_s };
        QTest::newRow("a repeated id drops the later entry")
                << true
                << QByteArray("<Categories><Category id=\"4\" app=\"A\" name=\"First\"/>"
                              "<Category id=\"4\" app=\"A\" name=\"Second\"/></Categories>")
                << true << QStringList{ u"First"_s };
        QTest::newRow("entries without a usable id or label are dropped")
                << true
                << QByteArray("<Categories><Category id=\"x\" app=\"A\" name=\"Bad id\"/>"
                              "<Category id=\"0\" app=\"A\" name=\"Zero\"/>"
                              "<Category id=\"-2\" app=\"A\" name=\"Code\"/>"
                              "<Category id=\"5\" app=\"A\"/>"
                              "<Category id=\"6\" app=\"A\" name=\"Good\"/></Categories>")
                << true << QStringList{ u"Good"_s };
        QTest::newRow("a label repeated for one application keeps the first")
                << true
                << QByteArray("<Categories><Category id=\"1\" name=\"Dup\"/>"
                              "<Category id=\"2\" app=\"A\" name=\"Dup\"/>"
                              "<Category id=\"3\" app=\"B\" name=\"Mine\"/>"
                              "<Category id=\"4\" app=\"A\" name=\"Mine\"/></Categories>")
                << true << QStringList{ u"Dup"_s, u"Mine"_s };
    }

    void loadOddFiles()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(bool, loaded);
        QFETCH(QStringList, labels);

        const QString path = VxmTest::settingsDir() + u"/odd.xml"_s;
        QFile::remove(path);
        if (exists)
            writeFile(path, content);

        Categories store;
        store.addCategory(u"A"_s, u"Before"_s);
        QCOMPARE(store.load(path), loaded);
        QCOMPARE(store.labels(u"A"_s), labels);
        const QList<int> ids = store.ids(u"A"_s, labels);
        QCOMPARE(ids.size(), labels.size());
    }

    void failedSaveLeavesTheOldFile_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("folder not writable") << true;
        QTest::newRow("write fails on the file size limit") << false;
    }

    void failedSaveLeavesTheOldFile()
    {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("root writes into read-only folders");

        QTemporaryDir dir;
        const QString path = dir.filePath(u"Categories.xml"_s);
        Categories old;
        QVERIFY(old.addCategory(u"A"_s, u"Old"_s));
        QVERIFY(old.save(path));
        const QByteArray before = readAll(path);

        Categories bigger;
        for (int i = 0; i < 200; ++i)
            QVERIFY(bigger.addCategory(u"A"_s, u"Category number %1"_s.arg(i)));

        bool saved = true;
        if (readOnlyFolder) {
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            saved = bigger.save(path);
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        } else {
            // Writes beyond the limit fail with EFBIG once the signal is ignored.
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit previous {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
            rlimit small = previous;
            small.rlim_cur = 512;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            saved = bigger.save(path);
            setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousHandler);
        }
        QVERIFY(!saved);
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ u"Categories.xml"_s });
    }

    void idsToString_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QList<int>() << QString();
        QTest::newRow("one") << QList<int>{ 7 } << u"7"_s;
        QTest::newRow("several, order kept") << QList<int>{ 12, 3, 45 } << u"12;3;45"_s;
    }

    void idsToString()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QString, text);
        QCOMPARE(Qtopia::Record::idsToString(ids), text);
    }
};

VXM_TEST_MAIN(TestCategories)

#include "tst_categories.moc"
