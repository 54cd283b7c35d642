/*
 * Writes desktop entries, documents and mimeapps.list files into a private folder tree, then
 * checks how AppLnk, DocLnk and MimeType read them, choose an application and build its command
 * line. Document paths hang on HOME, and entry files on the fixture's folders, so both must be in
 * place before the first case. Programs that get started are read back from a RecordingLauncher,
 * as program, arguments and working directory. Links are checked in both directions: written by
 * DocLnk and read as text, or written as text and read by DocLnk. The cases share one process and
 * one tree, so each empties the folders whose old contents could change its result.
 */
#include "xdgfixture.h"

#include <qpe/applnk.h>
#include <qpe/mimetype.h>

#include <vxmtest.h>

#include <QtCore/qurl.h>

using XdgFixture::RecordingLauncher;

namespace {

// The values go into the file as they are, so callers write the file's own escapes. Extra lines
// follow MimeType inside the same group and need their own line end, as in "Hidden=true\n".
QByteArray appEntry(const QByteArray &name, const QByteArray &exec, const QByteArray &types,
                       const QByteArray &extra = QByteArray())
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec
            + "\nMimeType=" + types + "\n" + extra;
}

// Applications are cached by path for the process's life: each case writes
// its own files.
QString caseName()
{
    // Blanks become hyphens, so the row "no group" gives "no-group". The mimeapps.list texts in
    // application_data() spell these names out, so renaming such a row means changing its text
    // too.
    return QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
}

// The contents are the same five bytes whatever the name, so "main.c" and "photo with blanks.png"
// get their types from the name. Calling it again with one name gives the same path and contents,
// which application() and writeLinkOnCollision() count on.
QString document(const QString &name)
{
    const QString path = qEnvironmentVariable("HOME") + QLatin1String("/docs/") + name;
    XdgFixture::writeFile(path, "text\n");
    return path;
}

} // namespace

// Qt Test runs the slots in the order declared here, and feeds each test from the slot of the same
// name ending in _data, once per row. A failed check leaves only the current row, so whatever must
// be put back for the next one belongs in cleanup().
class TestAppLnk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void readsEntries_data();
    void readsEntries();
    void nameFollowsLanguage_data();
    void nameFollowsLanguage();

    void application_data();
    void application();

    void execute_data();
    void execute();
    void executeWithoutDocument();

    void writeLink_data();
    void writeLink();
    void writeLinkKeepsName_data();
    void writeLinkKeepsName();
    void writeLinkOnCollision();
    void writeLinkMakesPrivateFolder();
    void writeLinkFailure();

    void documentExecute();
    void documentFromLink();
    void copiesAreIndependent();
};

void TestAppLnk::initTestCase()
{
    // Exec lines name these programs without a folder. "my viewer" has a blank for the "quoted
    // program" row; "nosuchprogram" must stay out of this list, or the "unknown program" row would
    // start something.
    for (const char *name : { "viewer", "editor", "my viewer" })
        QVERIFY(XdgFixture::writeProgram(XdgFixture::programs() + u'/' + QLatin1String(name)));
    // The type lookups need this cache. A failure in initTestCase() keeps Qt Test from running the
    // cases at all, instead of letting each fail for a less obvious reason.
    QVERIFY(QFileInfo::exists(XdgFixture::root() + QLatin1String("/mimedb/mime/mime.cache")));
}

void TestAppLnk::cleanup()
{
    // Runs after every row, also after a failed one. Without it the last language row would leave
    // LANG at fr_FR.UTF-8 for the tests that follow.
    qputenv("LANG", "C");
}

void TestAppLnk::readsEntries_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << appEntry("Viewer", "viewer %f", "text/plain;image/png;")
                           << "Viewer" << "viewer %f"
                           << QStringList{ "text/plain", "image/png" } << true;
    // C++ halves the backslashes first: the file holds A\sB\nC\tD\\E, which reads as "A B", a
    // newline, "C", a tab and "D\E". Exec gets the same treatment, so viewer\s-a becomes "viewer
    // -a".
    QTest::newRow("escapes")
            << appEntry("A\\sB\\nC\\tD\\\\E", "viewer\\s-a", "text/plain")
            << "A B\nC\tD\\E" << "viewer -a" << QStringList{ "text/plain" } << true;
    // In the file this is a/b\;c;d/e: the escaped semicolon belongs to the first type, the bare
    // one separates. The last type counts with or without a closing semicolon, as the "plain" row
    // shows.
    QTest::newRow("list escapes")
            << appEntry("Viewer", "viewer", "a/b\\;c;d/e") << "Viewer" << "viewer"
            << QStringList{ "a/b;c", "d/e" } << true;
    QTest::newRow("escaped semicolon") << appEntry("a\\;b", "viewer", "")
                                       << "a;b" << "viewer" << QStringList() << true;
    // The file holds a\\;b. Read from the left, the two backslashes make one and the semicolon
    // stands for itself, giving a\;b. The empty MimeType value must give an empty list, not a list
    // with one empty type.
    QTest::newRow("escaped backslash before semicolon")
            << appEntry("a\\\\;b", "viewer", "") << "a\\;b" << "viewer" << QStringList() << true;
    // The Name in [Other] comes first and must not count, although the first key wins within the
    // right group. Blanks before the key, around the equals sign and at the line's end are
    // dropped.
    QTest::newRow("comments, blanks, other groups")
            << QByteArray("# comment\n[Other]\nName=Wrong\n\n[Desktop Entry]\n"
                          "  Name = Spaced  \nExec=viewer\n# Name=Comment\n")
            << "Spaced" << "viewer" << QStringList() << true;
    QTest::newRow("first key wins")
            << QByteArray("[Desktop Entry]\nName=First\nName=Second\nExec=viewer\n") << "First"
            << "viewer" << QStringList() << true;
    // Keys ahead of any group header belong to no group, so name and command both stay empty and
    // the name does not fall back to the file's.
    QTest::newRow("no group") << QByteArray("Name=Loose\nExec=viewer\n") << QString()
                              << QString() << QStringList() << false;
    // The name is read all the same; the missing Exec alone makes the entry invalid.
    // copiesAreIndependent() relies on this when it empties the command of a copy.
    QTest::newRow("no exec") << QByteArray("[Desktop Entry]\nName=Idle\n") << "Idle" << QString()
                             << QStringList() << false;
}

void TestAppLnk::readsEntries()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, name);
    QFETCH(QString, exec);
    QFETCH(QStringList, types);
    QFETCH(bool, valid);

    const QString path = XdgFixture::root() + QLatin1String("/loose/") + caseName()
            + QLatin1String(".desktop");
    QVERIFY(XdgFixture::writeFile(path, contents));
    const AppLnk link(path);
    QCOMPARE(link.name(), name);
    QCOMPARE(link.exec(), exec);
    QCOMPARE(link.mimeTypes(), types);
    QCOMPARE(link.isValid(), valid);
}

void TestAppLnk::nameFollowsLanguage_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("name");

    QTest::newRow("C") << QByteArray("C") << "Viewer";
    QTest::newRow("language and country") << QByteArray("de_DE.UTF-8") << "Betrachter DE";
    // The encoding and the modifier are cut off, leaving de_AT. There is no Name[de_AT], so
    // Name[de] is taken; with no German key at all, as for French, the plain Name would be.
    QTest::newRow("language only") << QByteArray("de_AT.UTF-8@euro") << "Betrachter";
    QTest::newRow("bare language") << QByteArray("de") << "Betrachter";
    QTest::newRow("untranslated") << QByteArray("fr_FR.UTF-8") << "Viewer";
}

void TestAppLnk::nameFollowsLanguage()
{
    QFETCH(QByteArray, lang);
    QFETCH(QString, name);

    // All rows share this path and these contents and differ only in LANG, so they pass together
    // only if the name is chosen anew for each AppLnk. LANG must be set before the link is built.
    const QString path = XdgFixture::root() + QLatin1String("/loose/names.desktop");
    QVERIFY(XdgFixture::writeFile(path,
                                  "[Desktop Entry]\nName=Viewer\nName[de]=Betrachter\n"
                                  "Name[de_DE]=Betrachter DE\nExec=viewer\n"));
    qputenv("LANG", lang);
    QCOMPARE(AppLnk(path).name(), name);
}

void TestAppLnk::application_data()
{
    // Desktop files as "where:id" -> contents; where is "user" or "system".
    QTest::addColumn<QStringList>("desktopFiles");
    // Runs parallel to desktopFiles: entry i here is the text of file i there, so both lists need
    // the same length.
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<QByteArray>("mimeapps");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");

    const QByteArray text = "text/plain;";
    QTest::newRow("association by MimeType")
            << QStringList{ "user:a.desktop" } << QList<QByteArray>{ appEntry("A", "viewer", text) }
            << QByteArray() << "notes.txt" << "A";
    // The first id in the list has no file and is passed over, so the second one decides. It must
    // carry the row's name in front, since application() stores b.desktop as
    // default-from-mimeapps.list-b.desktop.
    QTest::newRow("default from mimeapps.list")
            << QStringList{ "user:a.desktop", "user:b.desktop" }
            << QList<QByteArray>{ appEntry("A", "viewer", text), appEntry("B", "editor", text) }
            << QByteArray("[Default Applications]\ntext/plain=missing.desktop;default-from-mimeapps.list-b.desktop;\n")
            << "notes.txt" << "B";
    // main.c is text/x-csrc, which descends from text/plain, so a viewer for plain text will do
    // when nothing handles C source itself.
    QTest::newRow("ancestor type")
            << QStringList{ "user:a.desktop" } << QList<QByteArray>{ appEntry("A", "viewer", text) }
            << QByteArray() << "main.c" << "A";
    // Both entries could open main.c. The type itself is tried before its ancestors, so the order
    // of the files does not matter.
    QTest::newRow("exact type before ancestor")
            << QStringList{ "user:a.desktop", "user:b.desktop" }
            << QList<QByteArray>{ appEntry("Plain", "viewer", text),
                                  appEntry("C source", "editor", "text/x-csrc;") }
            << QByteArray() << "main.c" << "C source";
    QTest::newRow("no association")
            << QStringList{ "user:a.desktop" } << QList<QByteArray>{ appEntry("A", "viewer", "image/png;") }
            << QByteArray() << "notes.txt" << QString();
    QTest::newRow("hidden skipped")
            << QStringList{ "user:a.desktop", "user:b.desktop" }
            << QList<QByteArray>{ appEntry("A", "viewer", text, "Hidden=true\n"),
                                  appEntry("B", "editor", text) }
            << QByteArray() << "notes.txt" << "B";
    // The Exec program exists, so only the TryExec line can rule this entry out.
    QTest::newRow("missing TryExec skipped")
            << QStringList{ "user:a.desktop", "user:b.desktop" }
            << QList<QByteArray>{ appEntry("A", "viewer", text, "TryExec=/nonexistent/prog\n"),
                                  appEntry("B", "editor", text) }
            << QByteArray() << "notes.txt" << "B";
    QTest::newRow("removed association skipped")
            << QStringList{ "user:a.desktop", "user:b.desktop" }
            << QList<QByteArray>{ appEntry("A", "viewer", text), appEntry("B", "editor", text) }
            << QByteArray("[Removed Associations]\ntext/plain=removed-association-skipped-a.desktop\n")
            << "notes.txt" << "B";
    // Both files get the same id, and the user's replaces the system's as a whole. Their types are
    // not merged: the user's entry handles only image/png, so nothing is left for notes.txt.
    QTest::newRow("user folder hides system file")
            << QStringList{ "system:a.desktop", "user:a.desktop" }
            << QList<QByteArray>{ appEntry("System", "viewer", text),
                                  appEntry("User", "viewer", "image/png;") }
            << QByteArray() << "notes.txt" << QString();
    QTest::newRow("system folder")
            << QStringList{ "system:a.desktop" } << QList<QByteArray>{ appEntry("System", "viewer", text) }
            << QByteArray() << "notes.txt" << "System";
}

void TestAppLnk::application()
{
    QFETCH(QStringList, desktopFiles);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(QByteArray, mimeapps);
    QFETCH(QString, file);
    QFETCH(QString, expected);

    // Every case starts from empty folders; ids carry the case's name.
    for (const QString &folder : { XdgFixture::userApplications(), XdgFixture::systemApplications() }) {
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
    }
    // An empty mimeapps column means no such file, so one left by an earlier row has to go. The
    // result is not checked because there may be none.
    QFile::remove(XdgFixture::userConfig() + QLatin1String("/mimeapps.list"));
    for (int i = 0; i < desktopFiles.size(); ++i) {
        // In the row "system folder", "system:a.desktop" splits into "system" and "a.desktop" and
        // is written as system-folder-a.desktop in the system folder. Anything but "user" ends up
        // there.
        const QStringList where = desktopFiles.at(i).split(u':');
        const QString folder = where.at(0) == QLatin1String("user") ? XdgFixture::userApplications()
                                                                    : XdgFixture::systemApplications();
        QVERIFY(XdgFixture::writeFile(folder + u'/' + caseName() + u'-' + where.at(1), contents.at(i)));
    }
    if (!mimeapps.isEmpty())
        QVERIFY(XdgFixture::writeFile(XdgFixture::userConfig() + QLatin1String("/mimeapps.list"),
                                      mimeapps));

    // The MimeType is a temporary and gone after this statement, yet the link is used below. It
    // must therefore outlive the object that found it, and the caller does not delete it. Null
    // means no application.
    const AppLnk *found = MimeType(document(file)).application();
    QCOMPARE(found ? found->name() : QString(), expected);
    // The link stays valid for later calls.
    QCOMPARE(MimeType(document(file)).application(), found);
}

void TestAppLnk::execute_data()
{
    QTest::addColumn<QByteArray>("exec");
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    // Blanks, quotes and a semicolon would break a command line put together as text; the name has
    // to arrive as one argument. The execute tests never create this file.
    const QString doc = QStringLiteral("/tmp/my \"odd\"; file.txt");
    // toString() keeps blanks as they are, where toEncoded() would write %20. The URL rows expect
    // the first spelling.
    const QString url = QUrl::fromLocalFile(doc).toString();
    const QString viewer = XdgFixture::programs() + QLatin1String("/viewer");

    QTest::newRow("file code") << QByteArray("viewer %f") << doc << true << viewer
                               << QStringList{ doc };
    QTest::newRow("file list code") << QByteArray("viewer -x %F") << doc << true << viewer
                                    << QStringList{ "-x", doc };
    // The code is replaced inside its argument, so option and URL stay together as one.
    QTest::newRow("url code") << QByteArray("viewer --open=%u") << doc << true << viewer
                              << QStringList{ "--open=" + url };
    // With no file code in the command, the document goes last, as an argument of its own.
    QTest::newRow("no file code appends") << QByteArray("viewer -a") << doc << true << viewer
                                          << QStringList{ "-a", doc };
    // The three other codes vanish completely and leave no empty arguments behind.
    QTest::newRow("dropped codes") << QByteArray("viewer %i %c %k %f") << doc << true << viewer
                                   << QStringList{ doc };
    QTest::newRow("percent") << QByteArray("viewer 100%% %U") << doc << true << viewer
                             << QStringList{ "100%", url };
    QTest::newRow("quoted argument")
            << QByteArray("viewer \"two words\" \"q\\\\\"uote\\\\\\\\\" %f") << doc << true
            << viewer << QStringList{ "two words", "q\"uote\\", doc };
    // Inside quotes %f is plain text. It does not count as a file code either, so the document is
    // appended as well.
    QTest::newRow("no codes inside quotes") << QByteArray("viewer \"%f\"") << doc << true << viewer
                                            << QStringList{ "%f", doc };
    QTest::newRow("quoted program") << QByteArray("\"my viewer\" %f") << doc << true
                                    << XdgFixture::programs() + QLatin1String("/my viewer")
                                    << QStringList{ doc };
    QTest::newRow("absolute program") << QByteArray(viewer.toUtf8() + " %f") << doc << true
                                      << viewer << QStringList{ doc };
    // A quote that is never closed makes the whole command unusable: execute() returns false and
    // starts nothing, rather than guessing where the argument ends.
    QTest::newRow("unterminated quote") << QByteArray("viewer \"open %f") << doc << false
                                        << QString() << QStringList();
    QTest::newRow("unknown program") << QByteArray("nosuchprogram %f") << doc << false
                                     << QString() << QStringList();
    QTest::newRow("empty exec") << QByteArray("") << doc << false << QString() << QStringList();
}

void TestAppLnk::execute()
{
    QFETCH(QByteArray, exec);
    QFETCH(QString, document);
    QFETCH(bool, started);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    const QString path = XdgFixture::root() + QLatin1String("/loose/") + caseName()
            + QLatin1String(".desktop");
    QVERIFY(XdgFixture::writeFile(path, "[Desktop Entry]\nName=V\nExec=" + exec + '\n'));
    // The launcher is not handed to execute(); it only has to exist by then, so it is declared
    // first.
    RecordingLauncher launcher;
    QCOMPARE(AppLnk(path).execute(document), started);
    if (!started) {
        // A refusal has to show twice, in the return value and in the empty list of starts.
        QVERIFY(launcher.starts.isEmpty());
        return;
    }
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts.at(0).program, program);
    QCOMPARE(launcher.starts.at(0).arguments, arguments);
    // Programs start in the user's home, not in the document's folder, which would be /tmp here.
    QCOMPARE(launcher.starts.at(0).workingDirectory, QDir::homePath());
}

void TestAppLnk::executeWithoutDocument()
{
    const QString path = XdgFixture::root() + QLatin1String("/loose/nodoc.desktop");
    // With no document, %f must disappear without leaving an empty argument, so "-a" is the whole
    // list.
    QVERIFY(XdgFixture::writeFile(path, "[Desktop Entry]\nName=V\nExec=viewer -a %f\n"));
    RecordingLauncher launcher;
    QVERIFY(AppLnk(path).execute());
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts.at(0).arguments, QStringList{ "-a" });
}

void TestAppLnk::writeLink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("linkName");

    QTest::newRow("plain") << "report" << "report.txt" << "report.desktop";
    // A slash cannot be part of a file name and becomes an underscore. The Name inside the file
    // keeps it, as the reading back in writeLink() checks.
    QTest::newRow("slash in name") << "a/b" << "ab.txt" << "a_b.desktop";
    QTest::newRow("newline and blanks") << " two\nlines " << "lines.txt" << " two\nlines .desktop";
    // Without a name the document's whole file name serves, for the link file and for the name
    // read back.
    QTest::newRow("no name") << "" << ".profile" << ".profile.desktop";
}

void TestAppLnk::writeLink()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QFETCH(QString, linkName);

    const QString documents = qEnvironmentVariable("HOME") + QLatin1String("/Documents");
    // Starting without the folder keeps the expected file name free of a collision number. The
    // documents lie in docs, beside it, and are not touched.
    QDir(documents).removeRecursively();
    const QString file = document(fileName);
    DocLnk link;
    link.setName(name);
    link.setFile(file);
    QVERIFY(link.writeLink());
    const QString linkPath = documents + u'/' + linkName;
    QCOMPARE(link.linkFile(), linkPath);
    QVERIFY(QFileInfo::exists(linkPath));

    QFile written(linkPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Split into lines, so that contains() below compares whole lines and not parts of them. A
    // newline at the end of the file adds an empty entry to the count.
    const QList<QByteArray> lines = written.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("[Desktop Entry]"));
    QVERIFY(lines.contains("Type=Link"));
    QVERIFY(lines.contains("URL=" + QUrl::fromLocalFile(file).toEncoded()));
    // No type was set on the link, so writeLink() has to find it from the document.
    QVERIFY(lines.contains("MimeType=text/plain"));
    // One line per key: a newline in the name is escaped.
    QCOMPARE(lines.size(), 6);

    const DocLnk back(linkPath);
    QCOMPARE(back.name(), name.isEmpty() ? fileName : name);
    QCOMPARE(back.file(), file);
    QCOMPARE(back.type(), QStringLiteral("text/plain"));
}

// readsEntries() shows that blanks around a value are dropped, so white space at either end of a
// name must be written in a form that survives reading. The rows go beyond ASCII because Unicode
// has more characters that count as white space.
void TestAppLnk::writeLinkKeepsName_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("blanks at both ends") << "  two  ";
    QTest::newRow("tabs at both ends") << "\tname\t";
    QTest::newRow("vertical tabs at both ends") << "\vname\v";
    QTest::newRow("form feeds at both ends") << "\fname\f";
    QTest::newRow("no-break spaces at both ends") << "\u00A0name\u00A0";
    QTest::newRow("line separators at both ends") << "\u2028name\u2029";
    QTest::newRow("ideographic spaces at both ends") << "\u3000name\u0085";
    QTest::newRow("mixed white space") << " \t\u00A0 name \v\u2028 ";
    QTest::newRow("backslashes") << "\\a\\b\\";
    // This name is literal backslashes and letters. Written without escaping them, it would come
    // back as a blank, a newline, a tab and a semicolon.
    QTest::newRow("escape lookalikes") << "\\s\\n\\t\\;";
    QTest::newRow("newlines and returns") << "\nfirst\r\nsecond\n";
    QTest::newRow("semicolons") << ";a;b;";
    // The line starts with "Name==#a=b#", so only the first equals sign may separate key and
    // value, and a hash inside a value must not start a comment.
    QTest::newRow("equals signs and hashes") << "=#a=b#";
}

// Whatever the name, the link reads back with exactly that name.
void TestAppLnk::writeLinkKeepsName()
{
    QFETCH(QString, name);

    QDir(qEnvironmentVariable("HOME") + QLatin1String("/Documents")).removeRecursively();
    DocLnk link;
    link.setName(name);
    link.setFile(document(QStringLiteral("named.txt")));
    QVERIFY(link.writeLink());
    // The path comes from the link itself, since the file name can differ from the name, as a/b
    // and a_b.desktop do.
    QCOMPARE(DocLnk(link.linkFile()).name(), name);
}

void TestAppLnk::writeLinkOnCollision()
{
    const QString documents = qEnvironmentVariable("HOME") + QLatin1String("/Documents");
    QDir(documents).removeRecursively();
    QStringList written;
    for (int i = 0; i < 3; ++i) {
        // A new link each round, all with one name but each for another document: same0.txt,
        // same1.txt, same2.txt. So each write has to find a free file name.
        DocLnk link;
        link.setName(QStringLiteral("same"));
        link.setFile(document(QStringLiteral("same%1.txt").arg(i)));
        QVERIFY(link.writeLink());
        written.append(QFileInfo(link.linkFile()).fileName());
        // An earlier link is never overwritten.
        QCOMPARE(DocLnk(documents + QLatin1String("/same.desktop")).file(),
                 document(QStringLiteral("same0.txt")));
    }
    // The first link gets the bare name and the numbers start at 2.
    QCOMPARE(written, (QStringList{ "same.desktop", "same_2.desktop", "same_3.desktop" }));
}

void TestAppLnk::writeLinkMakesPrivateFolder()
{
    const QString documents = qEnvironmentVariable("HOME") + QLatin1String("/Documents");
    // The folder must be gone, so that writeLink() makes it and the rights checked are the ones it
    // gave. Of Qt's permission bits, the mask 0x7077 keeps those for owner, group and others and
    // leaves out 0x0700, the rights of the current user, which would repeat the owner's here.
    QDir(documents).removeRecursively();
    DocLnk link;
    link.setName(QStringLiteral("private"));
    link.setFile(document(QStringLiteral("private.txt")));
    QVERIFY(link.writeLink());
    // Owner bits only, nothing for the group or others.
    QCOMPARE(QFileInfo(documents).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestAppLnk::writeLinkFailure()
{
    const QString documents = qEnvironmentVariable("HOME") + QLatin1String("/Documents");
    QDir(documents).removeRecursively();
    // A file where the folder should be: nothing can be written.
    QVERIFY(XdgFixture::writeFile(documents, "in the way"));
    DocLnk link;
    link.setName(QStringLiteral("blocked"));
    link.setFile(document(QStringLiteral("blocked.txt")));
    QVERIFY(!link.writeLink());
    // After a failed write the link must not name a file that was never made.
    QVERIFY(link.linkFile().isEmpty());
    // Clears the way for the second half; otherwise the link without a document would fail because
    // of this obstacle and prove nothing.
    QVERIFY(QFile::remove(documents));

    // A name alone is not enough: with no document set, the write is refused and leaves no file
    // behind.
    DocLnk empty;
    empty.setName(QStringLiteral("nothing"));
    QVERIFY(!empty.writeLink());
    QVERIFY(!QFileInfo::exists(documents + QLatin1String("/nothing.desktop")));
}

void TestAppLnk::documentExecute()
{
    // Entries left over from application() handle text/plain and would open the unregistered
    // document below.
    QDir(XdgFixture::userApplications()).removeRecursively();
    QDir(XdgFixture::systemApplications()).removeRecursively();
    QVERIFY(XdgFixture::writeFile(XdgFixture::userApplications() + QLatin1String("/docexec-png.desktop"),
                                  appEntry("Pictures", "viewer --picture %f", "image/png;")));
    const QString picture = document(QStringLiteral("photo with blanks.png"));
    RecordingLauncher launcher;
    // The second argument false takes the path as the document itself instead of reading it as a
    // desktop file; documentFromLink() shows both ways.
    QVERIFY(DocLnk(picture, false).execute());
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts.at(0).program, XdgFixture::programs() + QLatin1String("/viewer"));
    QCOMPARE(launcher.starts.at(0).arguments, (QStringList{ "--picture", picture }));

    // Nothing is registered for plain text: nothing starts.
    QVERIFY(!DocLnk(document(QStringLiteral("unregistered.txt")), false).execute());
    // Still the one start from the picture: the same launcher watched both calls.
    QCOMPARE(launcher.starts.size(), 1);
}

void TestAppLnk::documentFromLink()
{
    const QString file = document(QStringLiteral("linked.txt"));
    const QString linkPath = XdgFixture::root() + QLatin1String("/loose/linked.desktop");
    // The link claims a type that its .txt document would not get by itself, so the check below
    // can tell that the link's own MimeType line is used.
    QVERIFY(XdgFixture::writeFile(linkPath, "[Desktop Entry]\nType=Link\nName=Linked\nURL="
                                          + QUrl::fromLocalFile(file).toEncoded()
                                          + "\nMimeType=text/x-special\n"));
    const DocLnk viaLink(linkPath);
    QCOMPARE(viaLink.file(), file);
    QCOMPARE(viaLink.name(), QStringLiteral("Linked"));
    QCOMPARE(viaLink.type(), QStringLiteral("text/x-special"));

    // Without the desktop-file reading, the link file is the document.
    const DocLnk itself(linkPath, false);
    // Nothing in the file is read for these: the name is the file's without its ending, "linked",
    // and not the "Linked" of the Name key.
    QCOMPARE(itself.file(), linkPath);
    QCOMPARE(itself.name(), QStringLiteral("linked"));
}

// Links are values: a copy carries every field, and changing one side leaves
// the other as it was.
void TestAppLnk::copiesAreIndependent()
{
    const QString path = XdgFixture::root() + QLatin1String("/loose/copied.desktop");
    QVERIFY(XdgFixture::writeFile(
            path, appEntry("Copied", "viewer %f", "text/plain", "Icon=/x.png\n")));
    const AppLnk original(path);
    AppLnk copy(original);
    QCOMPARE(copy.name(), QStringLiteral("Copied"));
    QCOMPARE(copy.exec(), QStringLiteral("viewer %f"));
    QCOMPARE(copy.icon(), QStringLiteral("/x.png"));
    QCOMPARE(copy.linkFile(), path);
    QCOMPARE(copy.mimeTypes(), QStringList{ QStringLiteral("text/plain") });
    // Changes to the copy must not reach the original. Emptying the command makes only the copy
    // invalid, so isValid() tells the two apart.
    copy.setName(QStringLiteral("Renamed"));
    copy.setExec(QString());
    QCOMPARE(original.name(), QStringLiteral("Copied"));
    QVERIFY(original.isValid());
    QVERIFY(!copy.isValid());

    AppLnk assigned;
    // Assigning replaces the state of an existing, empty link, a path of its own beside the copy
    // constructor used above.
    assigned = original;
    QCOMPARE(assigned.name(), QStringLiteral("Copied"));
    QVERIFY(assigned.isValid());

    DocLnk doc;
    doc.setName(QStringLiteral("Notes"));
    doc.setFile(QStringLiteral("/docs/notes.txt"));
    doc.setType(QStringLiteral("text/x-notes"));
    DocLnk docCopy(doc);
    // Only the copy gets another document. Its type stays text/x-notes, as it was set by hand and
    // a new file does not reset it.
    docCopy.setFile(QStringLiteral("/docs/other.txt"));
    docCopy.setName(QStringLiteral("Other"));
    QCOMPARE(doc.file(), QStringLiteral("/docs/notes.txt"));
    QCOMPARE(doc.name(), QStringLiteral("Notes"));
    QCOMPARE(docCopy.type(), QStringLiteral("text/x-notes"));
    DocLnk docAssigned;
    docAssigned = doc;
    QCOMPARE(docAssigned.file(), QStringLiteral("/docs/notes.txt"));
    QCOMPARE(docAssigned.name(), QStringLiteral("Notes"));
    QCOMPARE(docAssigned.type(), QStringLiteral("text/x-notes"));

    const MimeType type(document(QStringLiteral("copied.txt")));
    MimeType typeCopy(type);
    QCOMPARE(typeCopy.id(), type.id());
    QCOMPARE(typeCopy.ancestors(), type.ancestors());
    // The path is that of a desktop file, so the copy takes on another type while the one it was
    // copied from must still say text/plain.
    typeCopy = MimeType(path);
    QCOMPARE(type.id(), QStringLiteral("text/plain"));
    QVERIFY(typeCopy.id() != type.id());
}

// The fixture's tree and its programs are set up ahead of QApplication and the cases, which take
// HOME and the folders as given.
VXM_TEST_MAIN_WITH(TestAppLnk, XdgFixture::setUp(); XdgFixture::programsInQpeDir(); QApplication app(vxmArgc, argv))

#include "tst_applnk.moc"
