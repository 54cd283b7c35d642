/*
 * Drives a Categories store through additions, removals, renames, moves, saves and loads, and
 * checks the ids and labels it gives back. Many tests are tables: an operation is a string such as
 * "rename:A:Old:New", which run() turns into a call on the store. What a save wrote is often
 * checked through fileRows(), which reads the XML without the store's own loader. The tests with
 * several processes start this same executable again with "--writer" or "--add", and main() sends
 * those children to runWriter() or runAdder() before any test environment is built. The children
 * report over standard output, while the parent sets when they may save.
 */
#include <qpe/categories.h>
#include <qpe/record.h>

#include <faultinject.h>
#include <vxmtest.h>

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qdatetime.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qprocess.h>
#include <QtCore/qtemporarydir.h>
#include <QtCore/qthread.h>
#include <QtCore/qxmlstream.h>

#include <climits>
#include <numeric>
#include <cstdio>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Runs one operation written as "verb:arg:arg..." and gives its result as text.
QString run(Categories &store, const QString &operation)
{
    // Colons separate the parts, so no label in a table may hold one. A trailing colon is
    // meaningful: "add:A:" splits into "add", "A" and an empty label, which is how the tables ask
    // for an empty name.
    const QStringList a = operation.split(u':');
    const QString &verb = a.at(0);
    // Results become text so that ids and yes/no answers fit into one list. In the tables "0"
    // stands for a refusal with each verb, whether the call gives an id or a success flag.
    if (verb == "add"_L1)
        return QString::number(store.addCategory(a.at(1), a.at(2)));
    if (verb == "addGlobal"_L1)
        return QString::number(store.addGlobalCategory(a.at(1)));
    // The fourth part is the flag that lets a global category be removed through an application;
    // any text but "1" counts as false.
    if (verb == "remove"_L1)
        return QString::number(store.removeCategory(a.at(1), a.at(2), a.at(3) == "1"_L1));
    if (verb == "rename"_L1)
        return QString::number(store.renameCategory(a.at(1), a.at(2), a.at(3)));
    if (verb == "renameGlobal"_L1)
        return QString::number(store.renameGlobalCategory(a.at(1), a.at(2)));
    if (verb == "setGlobal"_L1)
        return QString::number(store.setGlobal(a.at(1), a.at(2), a.at(3) == "1"_L1));
    // A mistyped verb in a table ends the whole run instead of passing as a refused operation.
    qFatal("unknown operation %s", qPrintable(operation));
}

// An unreadable file and an empty one both give an empty array, so the result says something only
// when compared with content that is known not to be empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The qualified name matters: a plain writeFile here would find this function and call itself.
// QVERIFY returns from this helper alone, so after a failed write the test is marked as failed but
// its caller carries on.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(VxmTest::writeFile(path, content));
}

// A store of two applications and the global categories, as the tests use it.
void fill(Categories &store)
{
    // Other tests rely on these ids, 1 to 4 in the order of the calls. The last label holds &, <
    // and >, so saving it needs XML escapes.
    QCOMPARE(store.addGlobalCategory(u"Business"_s), 1);
    QCOMPARE(store.addCategory(u"Address Book"_s, u"Clients"_s), 2);
    QCOMPARE(store.addCategory(u"Todo"_s, u"errands"_s), 3);
    QCOMPARE(store.addCategory(u"Address Book"_s, u"Family & <Friends>"_s), 4);
}

// Each row of the file as "app/label" (app empty for a global one), sorted,
// after checking that the file reads and that no two rows share an id.
QStringList fileRows(const QString &path)
{
    QFile file(path);
    // Trouble is reported as an extra row, not by a return code, so that a comparison with the
    // expected rows fails and shows the reason.
    if (!file.open(QIODevice::ReadOnly))
        return { u"unreadable"_s };
    QXmlStreamReader xml(&file);
    QStringList rows;
    QSet<int> ids;
    // The first round enters the root element, whose name does not match, so the loop goes
    // straight on to its children. The loop ends at the root's end tag or at an error.
    while (xml.readNextStartElement()) {
        if (xml.name() == "Category"_L1) {
            // A missing or unreadable id counts as 0, so two such rows would show up as a repeated
            // id 0.
            const int id = xml.attributes().value("id"_L1).toInt();
            if (ids.contains(id))
                rows.append(u"repeated id "_s + QString::number(id));
            ids.insert(id);
            rows.append(xml.attributes().value("app"_L1).toString() + u'/'
                        + xml.attributes().value("name"_L1).toString());
            // Moves past the end of this entry; without it the next round would look for children
            // inside the entry and end at its closing tag, leaving out the entries that follow.
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        rows.append(u"error "_s + xml.errorString());
    // Sorted by character value, so expected lists must be written in that order: "/Beta" comes
    // before "A/Alpha" because a global row starts with the slash.
    rows.sort();
    return rows;
}

// The writer process of the concurrency test: waits for the "go" file, then
// adds its categories one at a time, saving after each, and prints each
// label with the id that the store gives it after the last save.
int runWriter(const QString &path, const QString &app, int count)
{
    // Polling for the file holds the writers back until the parent has started them all, so that
    // their saves really overlap. There is no time limit here; the parent's waitForFinished() sets
    // one.
    while (!QFile::exists(path + u".go"_s))
        QThread::msleep(1);
    Categories store;
    // The result is not checked, because the file does not exist until one of the writers has
    // saved for the first time.
    store.load(path);
    for (int i = 0; i < count; ++i) {
        const QString label = u"c%1"_s.arg(i);
        // Saving after each addition makes the writers meet at the file as often as possible. The
        // first failure ends the process with code 1, which the parent checks.
        if (!store.addCategory(app, label) || !store.save(path)) {
            std::printf("failed %d\n", i);
            return 1;
        }
    }
    // The ids are asked for after the last save, not when adding, because a save that merges with
    // another writer's file may give a new category a different id.
    for (int i = 0; i < count; ++i) {
        const QString label = u"c%1"_s.arg(i);
        std::printf("%s/%s=%d\n", qPrintable(app), qPrintable(label), store.id(app, label));
    }
    return 0;
}

// The adder process of the three-process race: loads the file, adds one
// category (of no application: a global one), says "ready", saves when a line arrives on
// its input and prints whether the save said so and the id it then gives.
int runAdder(const QString &path, const QString &app, const QString &label)
{
    Categories store;
    store.load(path);
    // An empty application name selects the global kind, and the same empty name is used below to
    // ask for the id.
    const int added = app.isEmpty() ? store.addGlobalCategory(label)
                                    : store.addCategory(app, label);
    std::printf("ready %d\n", added);
    // Standard output is a pipe here and therefore buffered; without the flush the parent would
    // wait for "ready" while this process waits for the parent.
    std::fflush(stdout);
    char line[16];
    // Blocks until the parent lets this process save. What the line says does not matter; a closed
    // input ends the process with code 1 and without a save.
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    const bool saved = store.save(path);
    std::printf("saved=%d id=%d\n", saved ? 1 : 0, store.id(app, label));
    return 0;
}

// The common starting point for the merge and failure tests. Beta has no app attribute and is
// therefore global; the ids run to 3, so a store that loads this text hands out 4 next.
const QByteArray twoApps = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<Categories version=\"1\">\n"
                           "  <Category id=\"1\" app=\"A\" name=\"Alpha\"/>\n"
                           "  <Category id=\"2\" name=\"Beta\"/>\n"
                           "  <Category id=\"3\" app=\"B\" name=\"Gamma\"/>\n"
                           "</Categories>\n";

// The files in a folder but the lock file, which stays once made.
QStringList filesBesideTheLock(const QString &folder, QDir::Filters filters)
{
    // Taking out a name that is not in the list changes nothing, so this also works for a folder
    // where no lock was made.
    QStringList files = QDir(folder).entryList(filters);
    files.removeOne(u"Categories.xml.lock"_s);
    return files;
}

} // namespace

// No store is shared between test functions. Files in settingsDir() have a name per test, but the
// rows of one test use the same name, so those tests remove the file or write it anew before they
// read it.
class TestCategories : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // results has one entry per operation. labelsOfA ends with the extra label, which has no id,
    // so idsOfA is one entry shorter than labelsOfA.
    void scenarios_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("labelsOfA"); // app "A", global included, with "Unfiled"
        QTest::addColumn<QList<int>>("idsOfA");

        const QString unfiled = u"Unfiled"_s;
        QTest::newRow("empty store") << QStringList() << QStringList()
                                     << QStringList{ unfiled } << QList<int>();
        // work, Business, Zoo and apple get 1, 2, 3 and 4. Application A sees Business before work
        // before Zoo, hence the ids 2, 1, 3; apple belongs to B and is not listed.
        QTest::newRow("ids count up, labels sorted ignoring case")
                << QStringList{ u"add:A:work"_s, u"addGlobal:Business"_s, u"add:A:Zoo"_s,
                                u"add:B:apple"_s }
                << QStringList{ u"1"_s, u"2"_s, u"3"_s, u"4"_s }
                << QStringList{ u"Business"_s, u"work"_s, u"Zoo"_s, unfiled }
                << QList<int>{ 2, 1, 3 };
        // A label may be used once per application, and a global one must differ from those of
        // every application: global Work fails because A has it, A's Home fails because it is
        // global, but B may have its own Work. Refused additions use up no id, so the accepted
        // ones get 1, 2 and 3.
        QTest::newRow("a taken label is refused")
                << QStringList{ u"add:A:Work"_s, u"add:A:Work"_s, u"addGlobal:Work"_s,
                                u"addGlobal:Home"_s, u"add:A:Home"_s, u"add:B:Work"_s,
                                u"add:A:"_s, u"addGlobal:"_s }
                << QStringList{ u"1"_s, u"0"_s, u"0"_s, u"2"_s, u"0"_s, u"3"_s, u"0"_s, u"0"_s }
                << QStringList{ u"Home"_s, u"Work"_s, unfiled } << QList<int>{ 2, 1 };
        // b had id 2; d gets 4, so the gap left by a removal is not filled.
        QTest::newRow("a new id follows the largest")
                << QStringList{ u"add:A:a"_s, u"add:A:b"_s, u"add:A:c"_s, u"remove:A:b:1"_s,
                                u"add:A:d"_s }
                << QStringList{ u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"4"_s }
                << QStringList{ u"a"_s, u"c"_s, u"d"_s, unfiled } << QList<int>{ 1, 3, 4 };
        // Here the removed category had the largest id. Counting on from the largest one still
        // present would give 2 again; the expected 3 shows that the store remembers the ids it has
        // given out.
        QTest::newRow("a removed category's id is not handed out again")
                << QStringList{ u"add:A:a"_s, u"add:A:b"_s, u"remove:A:b:1"_s,
                                u"addGlobal:c"_s }
                << QStringList{ u"1"_s, u"2"_s, u"1"_s, u"3"_s }
                << QStringList{ u"a"_s, u"c"_s, unfiled } << QList<int>{ 1, 3 };
        // Removing global G through A fails with flag 0 and works with flag 1. B cannot remove L
        // even with the flag, because L is A's own and not global.
        QTest::newRow("remove with and without the global one")
                << QStringList{ u"addGlobal:G"_s, u"add:A:L"_s, u"remove:A:G:0"_s,
                                u"remove:A:G:1"_s, u"remove:B:L:1"_s, u"remove:A:L:0"_s }
                << QStringList{ u"1"_s, u"2"_s, u"0"_s, u"1"_s, u"0"_s, u"1"_s }
                << QStringList{ unfiled } << QList<int>();
        // New may become Theirs because only B has that label, but the global Theirs2 may not, as
        // A and B both use it by then. Renaming a category to the name it already has succeeds. A
        // ends with Theirs, still id 1, and the global Theirs2, still id 2.
        QTest::newRow("rename keeps the id, refuses empty and taken labels")
                << QStringList{ u"add:A:Old"_s, u"addGlobal:Shared"_s, u"add:B:Theirs"_s,
                                u"rename:A:Old:New"_s, u"rename:A:New:"_s,
                                u"rename:A:New:Shared"_s, u"rename:A:Missing:X"_s,
                                u"rename:A:New:Theirs"_s, u"renameGlobal:Shared:Theirs2"_s,
                                u"renameGlobal:Theirs2:Theirs"_s, u"rename:A:Theirs:Theirs"_s }
                << QStringList{ u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s,
                                u"1"_s, u"1"_s, u"0"_s, u"1"_s }
                << QStringList{ u"Theirs"_s, u"Theirs2"_s, unfiled } << QList<int>{ 1, 2 };
        // Once Mine is global, B cannot add its own, and making it global again counts as success.
        // The call for B with flag 0 then hands the category to B, not back to A, so A ends with
        // nothing.
        QTest::newRow("setGlobal moves a category and keeps its id")
                << QStringList{ u"add:A:Mine"_s, u"setGlobal:A:Mine:1"_s, u"add:B:Mine"_s,
                                u"setGlobal:A:Mine:1"_s, u"setGlobal:B:Mine:0"_s,
                                u"setGlobal:A:Nothing:1"_s }
                << QStringList{ u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"1"_s, u"0"_s }
                << QStringList{ unfiled } << QList<int>();
        // Making A's Same global would hide or clash with B's category of that name, so the call
        // is refused and A keeps its own under id 1.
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
        // The two listings may differ in the extra last entry and in nothing else.
        QCOMPARE(store.labels(u"A"_s, true, Categories::NoExtra), labelsOfA.mid(0, labels.size() - 1));
    }

    // The order of QString::compare ignoring case, also where letters meet
    // punctuation, other scripts, surrogate pairs and labels that differ in
    // case only (these keep the order in which they were added).
    void labelsSortIgnoringCase()
    {
        // Characters such as "_" (0x5F) lie between "Z" (0x5A) and "a" (0x61), so their place
        // shows which case the comparison folds to. Alpha and ALPHA are equal when case is
        // ignored, and "Zeta " differs from "zeta" by its trailing blank.
        const QStringList added{ u"zeta"_s,        u"Alpha"_s,   u"_under"_s,      u"[bracket"_s,
                                 u"`tick"_s,       u"{brace"_s,  u"\u00e9cole"_s,  u"\u00c9COLE2"_s,
                                 u"ecole"_s,       u"Ecole3"_s,  u"stra\u00dfe"_s, u"STRASSE"_s,
                                 u"a\U0001F600"_s, u"A\u00ff"_s, u"a\u00ffb"_s,    u"alpha1"_s,
                                 u"ALPHA"_s,       u"10"_s,      u"9"_s,           u"\u0394elta"_s,
                                 u"\u03b4elta2"_s, u"Zeta "_s };
        Categories store;
        for (const QString &label : added)
            QVERIFY(store.addCategory(u"A"_s, label));
        QStringList expected = added;
        // The sort must be stable: Alpha was added before ALPHA and has to stay before it, which
        // std::sort would not promise.
        std::stable_sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(store.labels(u"A"_s), expected);
    }

    void labelsAndIdsOfOneApplication()
    {
        Categories store;
        fill(store);
        // With the flag false the global Business is left out, though id() below still finds it
        // for the same application.
        QCOMPARE(store.labels(u"Address Book"_s, false),
                 (QStringList{ u"Clients"_s, u"Family & <Friends>"_s }));
        QCOMPARE(store.id(u"Address Book"_s, u"Business"_s), 1);
        QCOMPARE(store.id(u"Address Book"_s, u"errands"_s), 0);
        QVERIFY(store.isGlobal(u"Business"_s));
        QVERIFY(!store.isGlobal(u"Clients"_s));
        // Labels that the application cannot see are skipped without a placeholder, so the result
        // may be shorter than the input. The rest keep the order asked for, not that of their ids:
        // errands gives 3, then Business gives 1.
        QCOMPARE(store.ids(u"Todo"_s, { u"Clients"_s, u"errands"_s, u"Business"_s }),
                 (QList<int>{ 3, 1 }));
    }

    // The store keeps the order of its labels between calls: after any change
    // it lists what a store that saw the same changes without listing lists.
    // Its first state comes from a file, which another store reads as well.
    void labelsFollowEachChange_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::newRow("add") << QStringList{ u"add:A:Apple"_s, u"add:B:aardvark"_s };
        QTest::newRow("add global") << QStringList{ u"addGlobal:AAA"_s };
        QTest::newRow("remove") << QStringList{ u"remove:A:c6:0"_s, u"remove:B:Beta:1"_s };
        QTest::newRow("remove global too") << QStringList{ u"remove:A:Business:1"_s };
        // Odd numbers were added with a capital C and even ones with a small c, and the removals
        // must match that spelling. Thirty of A's forty categories go at once.
        QTest::newRow("remove most") << [] {
            QStringList removals;
            for (int i = 0; i < 30; ++i)
                removals.append((i % 2 ? u"remove:A:C%1:0"_s : u"remove:A:c%1:0"_s).arg(i));
            return removals;
        }();
        QTest::newRow("rename") << QStringList{ u"rename:A:c8:a first"_s, u"rename:B:Beta:zz"_s };
        QTest::newRow("rename global") << QStringList{ u"renameGlobal:Business:0 first"_s };
        QTest::newRow("make global") << QStringList{ u"setGlobal:A:c10:1"_s };
        // Gives the global Business to B, so it must vanish from A's listing while B still has it.
        QTest::newRow("make local") << QStringList{ u"setGlobal:B:Business:0"_s };
    }

    void labelsFollowEachChange()
    {
        QFETCH(QStringList, operations);
        // The switching case checks that the order ignores it. A has C3 and B has c3, which do not
        // clash. Business gets id 1 and the last category 43, so an addition afterwards starts at
        // 44 in both the loaded and the freshly built store.
        const auto build = [](Categories &store) {
            QVERIFY(store.addGlobalCategory(u"Business"_s));
            for (int i = 0; i < 40; ++i)
                QVERIFY(store.addCategory(u"A"_s, (i % 2 ? u"C%1"_s : u"c%1"_s).arg(i)));
            QVERIFY(store.addCategory(u"B"_s, u"Beta"_s));
            QVERIFY(store.addCategory(u"B"_s, u"c3"_s));
        };
        // Takes the listings of A, B and no application, with and without the global categories.
        // The "|" between them keeps a label that wrongly moved from one list to the next from
        // going unnoticed.
        const auto listings = [](const Categories &store) {
            QStringList all;
            for (const QString &app : { u"A"_s, u"B"_s, QString() }) {
                all += store.labels(app, true, Categories::NoExtra);
                all.append(u"|"_s);
                all += store.labels(app, false, Categories::NoExtra);
                all.append(u"|"_s);
            }
            return all;
        };
        Categories original;
        build(original);
        const QString path = VxmTest::settingsDir() + u"/listed.xml"_s;
        QFile::remove(path);
        QVERIFY(original.save(path));
        const QStringList before = listings(original);

        Categories changed;
        // Loads the same file but is never changed. If stores shared what they read, a change made
        // through the other one would show up here.
        Categories other;
        QVERIFY(changed.load(path));
        QVERIFY(other.load(path));
        // This listing also makes the store work out its order before the operations run, so that
        // they act on an order already in use.
        QCOMPARE(listings(changed), before);
        QCOMPARE(listings(other), before);
        Categories fresh;
        build(fresh);
        for (const QString &operation : std::as_const(operations)) {
            const QString result = run(changed, operation);
            // A refused operation would leave the listing as it was, and the row would test
            // nothing.
            QVERIFY2(result != "0"_L1, qPrintable(operation));
            QCOMPARE(run(fresh, operation), result);
            QCOMPARE(listings(changed), listings(fresh));
        }
        QVERIFY(listings(changed) != before);
        // Neither the other store nor, as the next lines show, a new load of the file may see
        // changes that were made in memory and not saved.
        QCOMPARE(listings(other), before);
        Categories reread;
        QVERIFY(reread.load(path));
        QCOMPARE(listings(reread), before);
    }

    // Many removals among many categories, then renames and moves: every
    // look-up still finds what the list holds, also after a save and a load.
    void lookUpsFollowManyChanges()
    {
        Categories store;
        // Category number i gets id i + 1, a relation that the expected ids below build on.
        for (int i = 0; i < 200; ++i)
            QCOMPARE(store.addCategory(u"A"_s, u"c%1"_s.arg(i)), i + 1);
        // Keeps the multiples of four, 50 of the 200 categories. The removals lie between entries
        // that stay, so look-ups that remember positions have to follow.
        for (int i = 0; i < 200; ++i) {
            if (i % 4)
                QVERIFY(store.removeCategory(u"A"_s, u"c%1"_s.arg(i), false));
        }
        QVERIFY(store.renameCategory(u"A"_s, u"c0"_s, u"renamed"_s));
        // c4 (id 5) and c8 (id 9) become global; c8 then goes on to B, which takes it out of A's
        // sight.
        QVERIFY(store.setGlobal(u"A"_s, u"c4"_s, true));
        QVERIFY(store.setGlobal(u"A"_s, u"c8"_s, true));
        QVERIFY(store.setGlobal(u"B"_s, u"c8"_s, false));
        // c1 is free because A's own c1 went in the loop above. Likewise c2 can be added again,
        // but as a new category with id 201, not its former 3.
        QVERIFY(store.renameGlobalCategory(u"c4"_s, u"c1"_s));
        QCOMPARE(store.addCategory(u"A"_s, u"c2"_s), 201);

        QStringList labels{ u"c1"_s, u"c2"_s, u"renamed"_s };
        QList<int> ids{ 5, 201, 1 };
        // Numbers 0, 4 and 8 were renamed or moved and are covered above, so the untouched ones
        // start at 12.
        for (int i = 12; i < 200; i += 4) {
            labels.append(u"c%1"_s.arg(i));
            ids.append(i + 1);
        }
        const auto byLabel = [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        };
        // Sorts positions instead of labels, so that labels and ids stay in step. The order is by
        // character: c100 comes before c12.
        QList<int> order(labels.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return byLabel(labels.at(a), labels.at(b)); });
        QStringList sortedLabels;
        QList<int> sortedIds;
        for (const int i : order) {
            sortedLabels.append(labels.at(i));
            sortedIds.append(ids.at(i));
        }

        const QString path = VxmTest::settingsDir() + u"/changes.xml"_s;
        QFile::remove(path);
        QVERIFY(store.save(path));
        Categories loaded;
        QVERIFY(loaded.load(path));
        // The second round repeats the checks on what was read back from the file. The additions
        // at the end are not saved, so both stores start them from the same state and must hand
        // out the same ids.
        for (Categories *categories : { &store, &loaded }) {
            QCOMPARE(categories->labels(u"A"_s), sortedLabels);
            QCOMPARE(categories->ids(u"A"_s, sortedLabels), sortedIds);
            QCOMPARE(categories->labels(u"B"_s), (QStringList{ u"c1"_s, u"c8"_s }));
            // c8 was the ninth category, and its id came through two moves unchanged.
            QCOMPARE(categories->id(u"B"_s, u"c8"_s), 9);
            QCOMPARE(categories->id(u"A"_s, u"c8"_s), 0);
            QCOMPARE(categories->id(u"A"_s, u"c3"_s), 0);
            QCOMPARE(categories->id(u"A"_s, u"c0"_s), 0);
            QVERIFY(categories->isGlobal(u"c1"_s));
            QVERIFY(!categories->isGlobal(u"c4"_s));
            // Labels freed by removals and renames are free again.
            QCOMPARE(categories->addGlobalCategory(u"c0"_s), 202);
            // Refused because c1 is global, and no id is used up: after c0 took 202, the accepted
            // c1 gets 203. Before that, the global c1 is removed through B, which the flag true
            // permits.
            QCOMPARE(categories->addCategory(u"A"_s, u"c1"_s), 0);
            QVERIFY(categories->removeCategory(u"B"_s, u"c1"_s, true));
            QCOMPARE(categories->addCategory(u"A"_s, u"c1"_s), 203);
        }
    }

    void saveWritesTheFileFormat()
    {
        Categories store;
        fill(store);
        const QString path = VxmTest::settingsDir() + u"/format.xml"_s;
        QVERIFY(store.save(path));
        // Compared byte for byte, so indentation, the order of attributes and the order of entries
        // by id are part of the format. A global category has no app attribute, and with no id
        // retired there is no lastId on the root either.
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
        // Must be gone after the load, which replaces the store's content and does not add to it.
        // The round for "Other" below checks this: it may list the global categories and the extra
        // label alone.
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
        // The file has one entry left, with id 1. Going by the entries alone, the next id would be
        // 2, which Gone had; the 3 expected below needs a record of it in the file.
        QVERIFY(loaded.load(path));
        QCOMPARE(loaded.labels(u"A"_s), QStringList{ u"Kept"_s });
        QCOMPARE(loaded.addCategory(u"A"_s, u"New"_s), 3);
    }

    // What was read before is kept only for the very same bytes: a file
    // written over in place, of the same size and time, is read again.
    void loadReadsEveryChange()
    {
        const QString path = VxmTest::settingsDir() + u"/changed.xml"_s;
        const QByteArray first =
                "<Categories><Category id=\"1\" app=\"A\" name=\"One\"/></Categories>";
        QByteArray second = first;
        second.replace("One", "Two");
        writeFile(path, first);
        Categories store;
        QVERIFY(store.load(path));
        QCOMPARE(store.labels(u"A"_s), QStringList{ u"One"_s });
        const QDateTime time = QFileInfo(path).lastModified();
        {
            // ReadWrite neither empties nor replaces the file, and One and Two are equally long,
            // so the new bytes lie in the same file at the same size.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(second), second.size());
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        }
        Categories again;
        QVERIFY(again.load(path));
        QCOMPARE(again.labels(u"A"_s), QStringList{ u"Two"_s });
        // This store has read the path before and must not take its earlier reading for the
        // current one.
        QVERIFY(store.load(path));
        QCOMPARE(store.labels(u"A"_s), QStringList{ u"Two"_s });
        // A store changed since its load takes the file as it is again.
        QVERIFY(store.addCategory(u"A"_s, u"Three"_s));
        // The unsaved Three is dropped, although the file itself has not changed since the last
        // load.
        QVERIFY(store.load(path));
        QCOMPARE(store.labels(u"A"_s), QStringList{ u"Two"_s });
    }

    void nextIdAfterLoad_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<int>("next");
        // The entries have ids 6 and 3. The next id is one above the larger of lastId and the ids
        // present: 6 and 9 give 10, 6 and 2 give 7. An unreadable lastId counts as none.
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
        // The larger id stands first, so a reader that went by the last entry would hand out 4
        // instead of 7.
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
        // The first entry is complete, yet it is not kept: a file that breaks off gives a failed
        // load and an empty store, not part of its categories.
        QTest::newRow("cut short")
                << true
                << QByteArray("<Categories><Category id=\"1\" name=\"Kept?\"/><Category id=")
                << false << QStringList();
        QTest::newRow("another root element")
                << true << QByteArray("<Config><Category id=\"1\" name=\"X\"/></Config>") << false
                << QStringList();
        // An unknown version number does not stop the load, and the reader has to step over nested
        // elements, also those inside a Category, to reach Home.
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
        // Not a number, zero and a negative number are no ids, and an entry without a name has no
        // label. One bad entry does not fail the load; the good one after them is still read.
        QTest::newRow("entries without a usable id or label are dropped")
                << true
                << QByteArray("<Categories><Category id=\"x\" app=\"A\" name=\"Bad id\"/>"
                              "<Category id=\"0\" app=\"A\" name=\"Zero\"/>"
                              "<Category id=\"-2\" app=\"A\" name=\"Code\"/>"
                              "<Category id=\"5\" app=\"A\"/>"
                              "<Category id=\"6\" app=\"A\" name=\"Good\"/></Categories>")
                << true << QStringList{ u"Good"_s };
        // Global Dup comes first, so A's Dup with id 2 is dropped. Mine stays twice, because B and
        // A may each have their own; A therefore lists Dup and Mine.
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
        // The rows share one path, so the "missing" row needs the file of a former row taken away.
        QFile::remove(path);
        if (exists)
            writeFile(path, content);

        Categories store;
        // This category must be gone afterwards in every row: a failed load leaves the store empty
        // too, and not as it was before.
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
        // Permission bits do not hold root back, so the save would succeed. The row with the size
        // limit works for root as well and is not skipped.
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("root writes into read-only folders");

        QTemporaryDir dir;
        const QString path = dir.filePath(u"Categories.xml"_s);
        Categories old;
        QVERIFY(old.addCategory(u"A"_s, u"Old"_s));
        QVERIFY(old.save(path));
        const QByteArray before = readAll(path);

        Categories bigger;
        // Two hundred labels of at least 17 characters go far beyond the limit of 512 bytes set
        // below, so that save fails after part of the data was written.
        for (int i = 0; i < 200; ++i)
            QVERIFY(bigger.addCategory(u"A"_s, u"Category number %1"_s.arg(i)));

        bool saved = true;
        if (readOnlyFolder) {
            // Without write permission on the folder no file can be created or renamed in it,
            // though the old file itself remains writable.
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            saved = bigger.save(path);
            // Restored before anything is checked: a failing check returns at once, and the
            // temporary folder could then not be emptied.
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        } else {
            // Writes beyond the limit fail with EFBIG once the signal is ignored.
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit previous {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
            rlimit small = previous;
            // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft
            // one again without privileges.
            small.rlim_cur = 512;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            saved = bigger.save(path);
            // The limit holds for the whole process, the test's own output included, so it is
            // lifted before the result is looked at.
            setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousHandler);
        }
        QVERIFY(!saved);
        QCOMPARE(readAll(path), before);
        // A leftover temporary file from the failed save would show up here.
        QCOMPARE(filesBesideTheLock(dir.path(), QDir::Files), QStringList{ u"Categories.xml"_s });
    }

    // Eight processes add 25 categories each to one file at the same time.
    void concurrentWritersLoseNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Categories.xml"_s);
        constexpr int writers = 8;
        constexpr int each = 25;
        // QProcess can be neither copied nor moved, hence the pointers. If a check returns early,
        // their destructors end the children that are still running.
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int w = 0; w < writers; ++w) {
            auto process = std::make_unique<QProcess>();
            process->setProgram(QCoreApplication::applicationFilePath());
            // Together with the program name these make the five arguments that main() asks for.
            process->setArguments({ u"--writer"_s, path, u"W%1"_s.arg(w), QString::number(each) });
            // Error messages go to the test's own output, so that standard output holds nothing
            // but the lines parsed below.
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start();
            QVERIFY(process->waitForStarted(10000));
            processes.push_back(std::move(process));
        }
        // Created once all children are running; this is the signal they are polling for.
        writeFile(path + u".go"_s, QByteArray());

        QHash<QString, int> reported;
        for (auto &process : processes) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitCode(), 0);
            const QList<QByteArray> lines = process->readAllStandardOutput().split('\n');
            for (const QByteArray &line : lines) {
                // The output ends with a newline, so splitting leaves an empty last part.
                if (line.isEmpty())
                    continue;
                // A line such as "W3/c7=42" gives the key "W3/c7" and the id 42.
                const QList<QByteArray> parts = line.split('=');
                reported.insert(QString::fromUtf8(parts.at(0)), parts.at(1).toInt());
            }
        }
        // Taken away before the folder is listed below, where it would count as a leftover.
        QFile::remove(path + u".go"_s);

        QStringList expected;
        for (int w = 0; w < writers; ++w) {
            for (int i = 0; i < each; ++i)
                expected.append(u"W%1/c%2"_s.arg(w).arg(i));
        }
        expected.sort();
        // Covers lost and doubled categories alike: 200 rows are expected, and fileRows() adds a
        // row of its own for a repeated id, which would break the match.
        QCOMPARE(fileRows(path), expected);

        // What each writer was told is what the file holds, and no id twice.
        Categories stored;
        QVERIFY(stored.load(path));
        QSet<int> ids;
        for (auto it = reported.cbegin(); it != reported.cend(); ++it) {
            const QString app = it.key().section(u'/', 0, 0);
            const QString label = it.key().section(u'/', 1);
            QCOMPARE(stored.id(app, label), it.value());
            ids.insert(it.value());
        }
        QCOMPARE(ids.size(), writers * each);
        // Hidden files are listed too, so that a temporary file with a leading dot is not missed.
        QCOMPARE(filesBesideTheLock(dir.path(), QDir::Files | QDir::Hidden),
                 QStringList{ u"Categories.xml"_s });
    }

    // Two stores read the same file; the first saves, then the second.
    void saveMergesWithAnotherWriter_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("secondIds"); // "app:label=id" as the second store gives them

        // The second store gave Two 4 and Three 5 before saving. By then the file has One under 4,
        // so Two moves on to 6, past the 5 already in use, and Three keeps 5.
        QTest::newRow("both add")
                << QStringList{ u"add:A:One"_s } << QStringList{ u"add:A:Two"_s, u"add:B:Three"_s }
                << QStringList{ u"/Beta"_s, u"A/Alpha"_s, u"A/One"_s, u"A/Two"_s, u"B/Gamma"_s,
                                u"B/Three"_s }
                << QStringList{ u"A:One=4"_s, u"A:Two=6"_s, u"B:Three=5"_s };
        // Other and Same had 4 and 5 in the second store. Same exists in the file with 4, so the
        // second store takes over that id; Other must give up 4 and gets 6, not the 5 that was
        // handed out before.
        QTest::newRow("both add the same label")
                << QStringList{ u"add:A:Same"_s }
                << QStringList{ u"add:A:Other"_s, u"add:A:Same"_s }
                << QStringList{ u"/Beta"_s, u"A/Alpha"_s, u"A/Other"_s, u"A/Same"_s, u"B/Gamma"_s }
                << QStringList{ u"A:Same=4"_s, u"A:Other=6"_s };
        // B's local category turns into the global one and keeps id 4 from the file, so A sees it
        // under the same id and no second row remains.
        QTest::newRow("a global one added here, a local one elsewhere")
                << QStringList{ u"add:B:Shared"_s } << QStringList{ u"addGlobal:Shared"_s }
                << QStringList{ u"/Beta"_s, u"/Shared"_s, u"A/Alpha"_s, u"B/Gamma"_s }
                << QStringList{ u"A:Shared=4"_s, u"B:Shared=4"_s };
        // Tmp had id 4 and is gone again before the second save. New was also given 4 in the
        // second store, but 4 now counts as retired, so New becomes 5.
        QTest::newRow("an id retired elsewhere is not taken")
                << QStringList{ u"add:A:Tmp"_s, u"remove:A:Tmp:1"_s }
                << QStringList{ u"add:A:New"_s }
                << QStringList{ u"/Beta"_s, u"A/Alpha"_s, u"A/New"_s, u"B/Gamma"_s }
                << QStringList{ u"A:New=5"_s };
        QTest::newRow("removals and renames of different categories")
                << QStringList{ u"remove:A:Alpha:1"_s }
                << QStringList{ u"renameGlobal:Beta:Bravo"_s, u"remove:B:Gamma:1"_s }
                << QStringList{ u"/Bravo"_s } << QStringList{ u"A:Bravo=2"_s };
        QTest::newRow("a category removed elsewhere stays removed")
                << QStringList{ u"remove:A:Alpha:1"_s } << QStringList{ u"rename:A:Alpha:Alef"_s }
                << QStringList{ u"/Beta"_s, u"B/Gamma"_s } << QStringList{ u"A:Alef=0"_s };
        // The rename was allowed in the second store, which did not know Taken. On saving it
        // clashes with the file, so Alpha keeps its name there and in the store.
        QTest::newRow("a rename to a label taken elsewhere is dropped")
                << QStringList{ u"add:A:Taken"_s } << QStringList{ u"rename:A:Alpha:Taken"_s }
                << QStringList{ u"/Beta"_s, u"A/Alpha"_s, u"A/Taken"_s, u"B/Gamma"_s }
                << QStringList{ u"A:Alpha=1"_s, u"A:Taken=4"_s };
        // Name and owner merge separately: the new name comes from the file, the move to global
        // from the second store, and both apply to id 1.
        QTest::newRow("a rename and a move of one category both stay")
                << QStringList{ u"rename:A:Alpha:Alef"_s }
                << QStringList{ u"setGlobal:A:Alpha:1"_s }
                << QStringList{ u"/Alef"_s, u"/Beta"_s, u"B/Gamma"_s }
                << QStringList{ u"B:Alef=1"_s };
        // The order counts: Alpha can become Beta only after Beta has become X. Merging the final
        // names one by one, starting with id 1, would meet a label that is still taken.
        QTest::newRow("a rename frees the label that another takes")
                << QStringList() << QStringList{ u"renameGlobal:Beta:X"_s, u"rename:A:Alpha:Beta"_s }
                << QStringList{ u"/X"_s, u"A/Beta"_s, u"B/Gamma"_s }
                << QStringList{ u"A:Beta=1"_s, u"A:X=2"_s };
        // Neither final name is free while the other category has it, whichever goes first. T
        // appears in the operations but not in the result, so the merge must settle both names
        // together.
        QTest::newRow("two labels swapped")
                << QStringList()
                << QStringList{ u"rename:A:Alpha:T"_s, u"renameGlobal:Beta:Alpha"_s,
                                u"rename:A:T:Beta"_s }
                << QStringList{ u"/Alpha"_s, u"A/Beta"_s, u"B/Gamma"_s }
                << QStringList{ u"A:Beta=1"_s, u"A:Alpha=2"_s };
        QTest::newRow("the later rename wins")
                << QStringList{ u"renameGlobal:Beta:First"_s }
                << QStringList{ u"renameGlobal:Beta:Second"_s }
                << QStringList{ u"/Second"_s, u"A/Alpha"_s, u"B/Gamma"_s }
                << QStringList{ u"A:Second=2"_s };
    }

    void saveMergesWithAnotherWriter()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, secondIds);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"Categories.xml"_s);
        writeFile(path, twoApps);
        Categories one;
        Categories two;
        QVERIFY(one.load(path));
        // Both stores load before either saves, so the second one works from a state that is out
        // of date by the time of its own save.
        QVERIFY(two.load(path));
        for (const QString &operation : std::as_const(first))
            QVERIFY2(run(one, operation) != "0"_L1, qPrintable(operation));
        QVERIFY(one.save(path));
        for (const QString &operation : std::as_const(second))
            QVERIFY2(run(two, operation) != "0"_L1, qPrintable(operation));
        QVERIFY(two.save(path));

        QCOMPARE(fileRows(path), rows);
        for (const QString &expected : std::as_const(secondIds)) {
            // Takes "A:One=4" apart into the application A and the label One, then builds the same
            // text with the id the store gives, so that a failure shows the whole expectation.
            const QString app = expected.section(u':', 0, 0);
            const QString label = expected.section(u':', 1).section(u'=', 0, 0);
            QCOMPARE(u"%1:%2=%3"_s.arg(app, label).arg(two.id(app, label)), expected);
        }
        // The second store now holds the file; the first one takes it in at its next save.
        Categories stored;
        QVERIFY(stored.load(path));
        for (const QString &app : { u"A"_s, u"B"_s })
            QCOMPARE(two.labels(app, true), stored.labels(app, true));
        // The first store has no changes left and still has the older view. Saving it must not
        // write that view over what the second store added.
        QVERIFY(one.save(path));
        QCOMPARE(fileRows(path), rows);
    }

    // Three processes load the same file, one adds the global category "S"
    // and two others each an application's "S"; then they save one after the
    // other. A save that says true keeps its category in the file: under its
    // own id, or as the category of that label that its application sees.
    void addedCategoryStaysWhenTheSaveSaysSo_data()
    {
        QTest::addColumn<QString>("order"); // the adders by application, "-" for the global one
        QTest::addColumn<QString>("saved"); // whether each save returned true, in that order
        // By then B and C each have an S in the file, under two ids. The global one cannot stand
        // for both, so its save says false.
        QTest::newRow("global one saved last") << u"B C -"_s << u"1 1 0"_s;
        QTest::newRow("global one saved first") << u"- B C"_s << u"1 1 1"_s;
        // As in the merge test, B's S becomes the global one; C's adder then finds that global S
        // and takes it as its own.
        QTest::newRow("global one saved between") << u"B - C"_s << u"1 1 1"_s;
    }

    void addedCategoryStaysWhenTheSaveSaysSo()
    {
        QFETCH(QString, order);
        QFETCH(QString, saved);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"Categories.xml"_s);
        writeFile(path, twoApps);
        const QStringList apps = order.split(u' ');
        std::vector<std::unique_ptr<QProcess>> adders;
        for (const QString &app : apps) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(),
                           { u"--add"_s, path, app, u"S"_s });
            QVERIFY(process->waitForStarted(10000));
            // Waiting for "ready" before going on makes sure that all three have loaded the
            // unchanged file before the first of them saves.
            QVERIFY(process->waitForReadyRead(10000));
            QVERIFY(process->readLine().startsWith("ready"));
            adders.push_back(std::move(process));
        }
        QStringList results;
        QByteArray before = readAll(path);
        for (qsizetype i = 0; i < apps.size(); ++i) {
            QProcess &adder = *adders.at(i);
            adder.write("go\n");
            // One adder finishes before the next is let go, so the saves follow the order given in
            // the row.
            QVERIFY(adder.waitForFinished(20000));
            QCOMPARE(adder.exitCode(), 0);
            const QByteArray line = adder.readAllStandardOutput().trimmed();
            QVERIFY2(line.startsWith("saved="), line.constData());
            // The line reads like "saved=1 id=4": the character at position 6 is the flag, and the
            // id starts three characters after the beginning of "id=".
            const bool ok = line.mid(6, 1) == "1";
            const int id = line.mid(line.indexOf("id=") + 3).toInt();
            results.append(ok ? u"1"_s : u"0"_s);

            const QString app = apps.at(i) == "-"_L1 ? QString() : apps.at(i);
            Categories stored;
            QVERIFY(stored.load(path));
            if (ok) {
                if (app.isEmpty())
                    QVERIFY(stored.isGlobal(u"S"_s));
                QVERIFY(id != 0);
                // The id the child printed has to be the one in the file, not the provisional one
                // from before the save. For the global adder the application is empty, the same
                // look-up that the child made.
                QCOMPARE(stored.id(app, u"S"_s), id);
            } else {
                // A save that says false must leave the file as the previous adder left it, byte
                // for byte.
                QCOMPARE(readAll(path), before);
            }
            before = readAll(path);
        }
        QCOMPARE(results.join(u' '), saved);
        const QStringList rows = fileRows(path);
        QVERIFY2(!rows.join(u' ').contains(u"repeated"_s), qPrintable(rows.join(u' ')));
    }

    void failedFileOperations_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<bool>("saved");
        QTest::newRow("sync fails") << QByteArray("fsync") << false;
        QTest::newRow("disk full") << QByteArray("write:40") << false;
        QTest::newRow("the file cannot be read again") << QByteArray("read:40") << false;
        QTest::newRow("the file cannot be opened again") << QByteArray("open-read") << false;
        // The one row that expects success: without locks the save is still carried out.
        QTest::newRow("no locks on the file system") << QByteArray("nolock") << true;
    }

    void failedFileOperations()
    {
        QFETCH(QByteArray, fault);
        QFETCH(bool, saved);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"Categories.xml"_s);
        writeFile(path, twoApps);
        Categories store;
        QVERIFY(store.load(path));
        QVERIFY(store.addCategory(u"A"_s, u"New"_s));
        {
            // The fault applies to this folder and lasts until the end of the block, so the checks
            // and the second save below run undisturbed.
            FaultInject::Scope scope(dir.path(), fault);
            QCOMPARE(store.save(path), saved);
        }
        if (saved)
            QVERIFY(fileRows(path).contains(u"A/New"_s));
        else
            QCOMPARE(readAll(path), twoApps);
        QCOMPARE(filesBesideTheLock(dir.path(), QDir::Files | QDir::Hidden),
                 QStringList{ u"Categories.xml"_s });
        // Nothing was taken in: the next save still has the change to make.
        QVERIFY(store.save(path));
        QVERIFY(fileRows(path).contains(u"A/New"_s));
    }

    // A file that cannot be read holds categories that a save would lose.
    void damagedFileIsNotWrittenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("saved");
        // Cuts off the closing tag and the end of the last entry, leaving name="Gam. Two whole
        // entries are still in the file, and a save from the failed load would lose them.
        QTest::newRow("cut short") << twoApps.left(twoApps.size() - 20) << false;
        QTest::newRow("another format") << QByteArray("Alpha;Beta\n") << false;
        // The load fails here as well, but an empty file has no categories to lose, so the save
        // may replace it.
        QTest::newRow("empty") << QByteArray() << true;
    }

    void damagedFileIsNotWrittenOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Categories.xml"_s);
        writeFile(path, content);
        Categories store;
        QVERIFY(!store.load(path));
        // The store can still be used after a failed load; it is the save that refuses.
        QVERIFY(store.addCategory(u"A"_s, u"New"_s));
        QCOMPARE(store.save(path), saved);
        if (saved)
            QCOMPARE(fileRows(path), QStringList{ u"A/New"_s });
        else
            QCOMPARE(readAll(path), content);
    }

    void idsStopAtTheTop_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("added"); // three additions; 0 for refused
        QTest::newRow("the largest id is the top")
                << QByteArray("<Categories><Category id=\"2147483647\" app=\"A\" name=\"Top\"/>"
                              "</Categories>")
                << QList<int>{ 0, 0, 0 };
        // A record of 2147483647 blocks additions just as a category with that id would, though
        // the one category present has id 1.
        QTest::newRow("the last id is the top")
                << QByteArray("<Categories lastId=\"2147483647\"><Category id=\"1\" app=\"A\" "
                              "name=\"One\"/></Categories>")
                << QList<int>{ 0, 0, 0 };
        // The largest id is INT_MAX - 1, so one addition fits and gets INT_MAX; the next ones give
        // 0 and do not wrap round to negative numbers.
        QTest::newRow("one id below the top")
                << QByteArray("<Categories><Category id=\"2147483646\" app=\"A\" name=\"Near\"/>"
                              "</Categories>")
                << QList<int>{ INT_MAX, 0, 0 };
        // Of the four entries only the first is kept: one has no label, one repeats a label and
        // one repeats an id. The dropped 8 and 9 still count as used, so the next id is 10 and not
        // 4.
        QTest::newRow("a dropped entry's id is not handed out")
                << QByteArray("<Categories><Category id=\"3\" app=\"A\" name=\"Kept\"/>"
                              "<Category id=\"8\" app=\"A\" name=\"\"/>"
                              "<Category id=\"9\" app=\"A\" name=\"Kept\"/>"
                              "<Category id=\"3\" app=\"A\" name=\"Again\"/></Categories>")
                << QList<int>{ 10, 11, 12 };
    }

    void idsStopAtTheTop()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, added);
        const QString path = VxmTest::settingsDir() + u"/top.xml"_s;
        writeFile(path, content);
        Categories store;
        QVERIFY(store.load(path));
        QList<int> got;
        for (int i = 0; i < 3; ++i)
            got.append(store.addCategory(u"A"_s, u"New %1"_s.arg(i)));
        QCOMPARE(got, added);
        // Asked after the three additions, so the answer has to match the last of them. Global
        // categories draw on the same supply of ids, as the next line checks.
        QCOMPARE(store.canAddCategory(), added.constLast() != 0);
        QCOMPARE(store.addGlobalCategory(u"Global"_s) != 0, added.constLast() != 0);
        QVERIFY(store.save(path));

        Categories loaded;
        QVERIFY(loaded.load(path));
        const QStringList labels = store.labels(u"A"_s);
        QCOMPARE(loaded.labels(u"A"_s), labels);
        QCOMPARE(loaded.ids(u"A"_s, labels), store.ids(u"A"_s, labels));
        // An id that had overflowed would be negative and is caught here.
        for (const int id : loaded.ids(u"A"_s, labels))
            QVERIFY(id > 0);
    }

    // Labels are the user's text; the file must give back every character.
    void labelsKeepEveryCharacter_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("a control character") << u"a\u0001b"_s;
        // XML 1.0 allows none of these characters, not even as a numeric reference, so they need
        // an escape of the file format's own.
        QTest::newRow("several, and at the ends") << (QChar(0) + u"x\u001f\u0008"_s);
        // XML does allow these, but a reader turns them into blanks inside an attribute unless
        // they are written as references.
        QTest::newRow("tab, newline, return") << u"a\tb\nc\rd"_s;
        QTest::newRow("non-characters") << u"a\uffffb\ufffe"_s;
        // Built from a QChar because a string literal cannot name a lone surrogate.
        QTest::newRow("half a surrogate pair") << (u"x"_s + QChar(0xd800) + u"y"_s);
        QTest::newRow("a whole surrogate pair") << u"smile \U0001F600"_s;
        QTest::newRow("backslashes with a control") << u"\\u0041\\\u0002"_s;
        // No control character here, just text that looks like an escape; it must not be turned
        // into one.
        QTest::newRow("backslashes alone") << u"C:\\u0001"_s;
    }

    void labelsKeepEveryCharacter()
    {
        QFETCH(QString, label);
        const QString path = VxmTest::settingsDir() + u"/characters.xml"_s;
        QFile::remove(path);
        Categories store;
        QCOMPARE(store.addCategory(u"A"_s, u"ab"_s), 1);
        QCOMPARE(store.addCategory(u"A"_s, label), 2);
        QCOMPARE(store.addCategory(u"A"_s, u"x\u0001y"_s), 3);
        QCOMPARE(store.addGlobalCategory(u"xy"_s), 4);
        QVERIFY(store.save(path));

        Categories loaded;
        QVERIFY(loaded.load(path));
        const QStringList labels = store.labels(u"A"_s);
        QCOMPARE(loaded.labels(u"A"_s), labels);
        QCOMPARE(loaded.ids(u"A"_s, labels), store.ids(u"A"_s, labels));
        QCOMPARE(loaded.id(u"A"_s, label), 2);
        // A reader that knows no escapes reads the file too.
        QVERIFY(!fileRows(path).join(u' ').contains(u"error"_s));
    }

    // A program that knows no escapes rewrites the name and keeps the rest.
    void escapedLabelGivesWayToAnEditedName()
    {
        const QString path = VxmTest::settingsDir() + u"/escaped.xml"_s;
        writeFile(path, "<Categories><Category id=\"1\" app=\"A\" name=\"Edited\" "
                        "nameEscaped=\"a\\u0001b\"/>"
                        "<Category id=\"2\" app=\"A\" name=\"c&#xfffd;d\" "
                        "nameEscaped=\"c\\u0002d\"/>"
                        "<Category id=\"3\" app=\"A\" name=\"e\" nameEscaped=\"\\u00\"/>"
                        "</Categories>");
        Categories store;
        QVERIFY(store.load(path));
        QCOMPARE(store.labels(u"A"_s), (QStringList{ u"c\u0002d"_s, u"e"_s, u"Edited"_s }));
    }

    // A category may read like the extra label; that entry still stands for
    // records without a category.
    void extraLabelNamesNoCategory()
    {
        Categories store;
        QCOMPARE(store.addGlobalCategory(u"Business"_s), 1);
        QCOMPARE(store.addCategory(u"A"_s, u"Unfiled"_s), 2);
        const QStringList labels = store.labels(u"A"_s, true, Categories::UnfiledLabel);
        // Unfiled appears twice: first the real category in its sorted place, then the extra
        // entry, which is last.
        QCOMPARE(labels, (QStringList{ u"Business"_s, u"Unfiled"_s, u"Unfiled"_s }));
        // The second Unfiled yields no id, although its text is that of category 2; otherwise the
        // list would be 1, 2, 2.
        QCOMPARE(store.ids(u"A"_s, labels), (QList<int>{ 1, 2 }));
    }

    void idsToString_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QList<int>() << QString();
        QTest::newRow("one") << QList<int>{ 7 } << u"7"_s;
        // The ids are joined as given, neither sorted nor followed by a separator at the end; an
        // empty list gives an empty text.
        QTest::newRow("several, order kept") << QList<int>{ 12, 3, 45 } << u"12;3;45"_s;
    }

    void idsToString()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QString, text);
        QCOMPARE(Qtopia::Record::idsToString(ids), text);
    }
};

int main(int argc, char **argv)
{
    // The child modes come before the environment and the application object, since they need
    // neither: they work on the path they are given. With any other arguments the tests run as
    // usual.
    if (argc == 5 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         atoi(argv[4]));
    if (argc == 5 && qstrcmp(argv[1], "--add") == 0)
        return runAdder(QString::fromLocal8Bit(argv[2]),
                        qstrcmp(argv[3], "-") == 0 ? QString() : QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    // Built before the application object and, as the earlier local, destroyed after it.
    VxmTest::Environment environment;
    // QApplication keeps a reference to the count, which must stay valid as long as it lives, and
    // may lower it when it takes out arguments of its own. The test run is therefore given this
    // count and not argc.
    static int testArgc = argc;
    QApplication app(testArgc, argv);
    VxmTest::Environment::setUpApplication();
    TestCategories test;
    return QTest::qExec(&test, testArgc, argv);
}

#include "tst_categories.moc"
