// How the file views read a folder and measure what they show: the order
// and entries QDir would give for every sort order, owner and group names
// per file, and cell widths that follow the texts and the font.

#include "mimefixture.h"
#include "viewrows.h"

#include <vxm/mime.h>
#include <vxm/sfilelistbox.h>
#include <vxm/sfilelistview.h>
#include <vxm/vxfileview.h>

#include <vxmtest.h>

#include <QtCore/qdatetime.h>
#include <QtCore/qfile.h>
#include <QtWidgets/qheaderview.h>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ViewRows;

bool writeFile(const QString &path, int size, const QDateTime &modified)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray(size, 'x'));
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// The link's own text, empty for anything else.
QString rawLink(const QString &path)
{
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
}

// What QDir lists for the views: folders but "." and "..", then files.
// The detail view reads each group in the reverse order and puts every row
// on top; QDir leaves an unsorted group as it is, reversed or not, so
// there the detail view shows each group backwards.
QStringList qdirOrder(const QString &folder, int sortMode, bool showDirs, bool showHidden,
                      bool detail)
{
    const QDir dir(folder, QString(), QDir::IgnoreCase, QDir::AllEntries);
    const QDir::Filters hidden = showHidden ? QDir::Hidden : QDir::Filters();
    const QDir::SortFlags sort(sortMode);
    const bool backwards = detail && (sortMode & QDir::SortByMask) == QDir::Unsorted;
    auto group = [&](const QFileInfoList &entries) {
        QStringList names;
        for (const QFileInfo &info : entries) {
            if (info.fileName() != QLatin1String(".") && info.fileName() != QLatin1String(".."))
                names.append(info.fileName());
        }
        if (backwards)
            std::reverse(names.begin(), names.end());
        return names;
    };
    QStringList names;
    if (showDirs)
        names += group(dir.entryInfoList(QDir::Dirs | hidden, sort));
    names += group(dir.entryInfoList(QDir::Files | hidden, sort));
    return names;
}

} // namespace

class TestFileViewListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void orderAsQDir_data();
    void orderAsQDir();
    void ownerAndGroupPerFile();

    void detailWidthsFollowCells();
    void detailWidthsAfterSortAndNewFile();
    void listBoxWidthsFollowFontAndText();

private:
    QString mixed() const { return m_tree.path() + QLatin1String("/mixed"); }

    QTemporaryDir m_data;
    QTemporaryDir m_tree;
};

void TestFileViewListing::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_tree.isValid());
    QVERIFY(MimeFixture::build(m_data.path()));
    qputenv("QPEDIR", m_data.path().toLocal8Bit());

    // Mixed case, equal sizes and equal times, so that ties have to be
    // broken; links of every kind, a pipe and hidden entries.
    const QString folder = mixed();
    for (const char *name : { "beta", "Alpha", ".dot", "gamma" })
        QVERIFY(QDir().mkpath(folder + u'/' + QLatin1String(name)));
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    const QDateTime recent(QDate(2020, 7, 8), QTime(9, 10, 11));
    struct File
    {
        const char *name;
        int size;
        QDateTime modified;
    };
    const File files[] = {
        { "b.txt", 10, old },     { "B.txt", 10, old },  { "a.png", 300, recent },
        { "Zed", 10, recent },    { ".hidden", 5, old }, { "c.mp3", 0, old },
        { "z-last.doc", 300, old }, { "ünïcode.txt", 7, recent },
        // QFileInfo knows no time for the epoch itself.
        { "epoch", 10, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC) },
    };
    for (const File &file : files)
        QVERIFY(writeFile(folder + u'/' + QString::fromUtf8(file.name), file.size, file.modified));
    QVERIFY(makeLink(QStringLiteral("a.png"), folder + QLatin1String("/link-to-file")));
    QVERIFY(makeLink(QStringLiteral("beta"), folder + QLatin1String("/link-to-folder")));
    QVERIFY(makeLink(QStringLiteral("nothing-here"), folder + QLatin1String("/broken-link")));
    QVERIFY(::mkfifo(QFile::encodeName(folder + QLatin1String("/pipe")).constData(), 0644) == 0);
}

// Both views list exactly what QDir lists, in its order, for every order
// the file view offers: ties by name, case counting, a link as its target.
void TestFileViewListing::orderAsQDir_data()
{
    QTest::addColumn<int>("sortMode");
    QTest::addColumn<bool>("showDirs");
    QTest::addColumn<bool>("showHidden");

    QTest::newRow("by name") << 0 << true << true;
    QTest::newRow("by name, reversed") << 8 << true << true;
    QTest::newRow("by time") << 1 << true << true;
    QTest::newRow("by time, reversed") << 1 + 8 << true << false;
    QTest::newRow("by size") << 2 << true << true;
    QTest::newRow("by size, reversed") << 2 + 8 << false << true;
    QTest::newRow("unsorted") << 3 << true << true;
    QTest::newRow("unsorted, reversed") << 3 + 8 << true << false;
    QTest::newRow("folders first") << 4 << true << true;
}

void TestFileViewListing::orderAsQDir()
{
    QFETCH(int, sortMode);
    QFETCH(bool, showDirs);
    QFETCH(bool, showHidden);

    VxFileView fileView(false);
    fileView.setSortMode(sortMode);
    fileView.setShowDirs(showDirs);
    fileView.setShowHidded(showHidden);
    SFileListView detail(&fileView);
    SFileListBox list(&fileView);
    QVERIFY(detail.setDir(mixed()));
    QVERIFY(list.setDir(mixed()));
    const QStringList expected = qdirOrder(mixed(), sortMode, showDirs, showHidden, false);
    QVERIFY(expected.contains(QStringLiteral("link-to-file")));
    QVERIFY(!expected.contains(QStringLiteral("pipe")));
    QCOMPARE(namesOf(list), expected);
    QCOMPARE(namesOf(detail), qdirOrder(mixed(), sortMode, showDirs, showHidden, true));

    // The detail rows describe what QFileInfo describes.
    for (const QString &name : expected) {
        const QFileInfo info(mixed() + u'/' + name);
        const VxListViewItem *row = rowNamed(detail, name);
        QVERIFY(row);
        QCOMPARE(row->text(1), u' ' + QString::number(info.size()) + u' ');
        QCOMPARE(row->text(2), u' ' + info.lastModified().date().toString(Qt::ISODate) + u' ');
        QCOMPARE(row->text(4), QLatin1String("  ") + info.owner() + QLatin1String("  "));
        QCOMPARE(row->text(5), QLatin1String("  ") + info.group() + QLatin1String("  "));
        QCOMPARE(row->text(6), QLatin1String("  ") + rawLink(info.filePath()) + QLatin1String("  "));
        QCOMPARE(row->isExpandable(), info.isDir());
    }
}

// Names are looked up once per id and listing: rows of different owners
// still show their own. Handing a file to someone else takes the superuser.
void TestFileViewListing::ownerAndGroupPerFile()
{
    QTemporaryDir folder;
    const QDateTime when(QDate(2010, 1, 1), QTime(0, 0));
    for (const char *name : { "mine", "theirs", "mine too" })
        QVERIFY(writeFile(folder.path() + u'/' + QLatin1String(name), 1, when));
    const QByteArray theirs = QFile::encodeName(folder.path() + QLatin1String("/theirs"));
    const uint other = geteuid() == 65534 ? 0 : 65534;
    if (::chown(theirs.constData(), other, other) != 0)
        QSKIP("Only the superuser can give a file away");

    VxFileView fileView(false);
    SFileListView detail(&fileView);
    QVERIFY(detail.setDir(folder.path()));
    for (const char *name : { "mine", "theirs", "mine too" }) {
        const QFileInfo info(folder.path() + u'/' + QLatin1String(name));
        const VxListViewItem *row = rowNamed(detail, info.fileName());
        QVERIFY(row);
        QCOMPARE(row->text(4), QLatin1String("  ") + info.owner() + QLatin1String("  "));
        QCOMPARE(row->text(5), QLatin1String("  ") + info.group() + QLatin1String("  "));
    }
    QVERIFY(rowNamed(detail, QStringLiteral("theirs"))->text(4)
            != rowNamed(detail, QStringLiteral("mine"))->text(4));
}

// Columns fit their cells: a longer text widens its column, a shorter one
// gives the room back, in any column and in the first.
void TestFileViewListing::detailWidthsFollowCells()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    detail.resize(230, 200);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QVERIFY(detail.setDir(mixed()));
    QCoreApplication::processEvents();
    const QFontMetrics fm(detail.font());
    VxListViewItem *row = rowNamed(detail, QStringLiteral("b.txt"));
    QVERIFY(row);

    for (int column : { 0, 4, 6 }) {
        const int before = detail.header()->sectionSize(column);
        const QString text = row->text(column);
        row->setText(column, QStringLiteral("a cell text far wider than any other in the column"));
        QCoreApplication::processEvents();
        QVERIFY(detail.header()->sectionSize(column) > before);
        QVERIFY(detail.header()->sectionSize(column) >= row->width(fm, &detail, column));
        row->setText(column, text);
        QCoreApplication::processEvents();
        QCOMPARE(detail.header()->sectionSize(column), before);
    }

    // A bigger font widens every column to its cells in that font.
    QFont big;
    QVERIFY(MimeFixture::fontWithHeight(detail.font(), 26, &big));
    detail.setFont(big);
    QCoreApplication::processEvents();
    const QFontMetrics bigFm(detail.font());
    for (int column = 0; column < detail.columns(); ++column) {
        const int widest = bigFm.horizontalAdvance(row->text(column)) - bigFm.minLeftBearing()
                - bigFm.minRightBearing() + 2 + (column == 0 ? 3 + Mime::get()->iconSize() : 0);
        QCOMPARE(row->width(bigFm, &detail, column), widest);
        QVERIFY(detail.header()->sectionSize(column) >= widest);
    }
    detail.setFont(QApplication::font());
    QCoreApplication::processEvents();
}

// Sorting keeps the widths; a new file, listed again, gets room too.
void TestFileViewListing::detailWidthsAfterSortAndNewFile()
{
    QTemporaryDir folder;
    const QDateTime when(QDate(2010, 1, 1), QTime(0, 0));
    for (const char *name : { "one", "two", "three" })
        QVERIFY(writeFile(folder.path() + u'/' + QLatin1String(name), 5, when));
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    detail.resize(230, 200);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QVERIFY(detail.setDir(folder.path()));
    QCoreApplication::processEvents();
    QList<int> widths;
    for (int column = 0; column < detail.columns(); ++column)
        widths.append(detail.header()->sectionSize(column));

    detail.setSorting(0, false);
    detail.sort();
    QCoreApplication::processEvents();
    QCOMPARE(namesOf(detail), (QStringList{ "two", "three", "one" }));
    for (int column = 0; column < detail.columns(); ++column)
        QCOMPARE(detail.header()->sectionSize(column), widths.at(column));

    const QString name = QStringLiteral("a new file with a long name.txt");
    QVERIFY(writeFile(folder.path() + u'/' + name, 123456, when));
    QVERIFY(detail.reload());
    QCoreApplication::processEvents();
    const QFontMetrics fm(detail.font());
    const VxListViewItem *row = rowNamed(detail, name);
    QVERIFY(row);
    QVERIFY(detail.header()->sectionSize(0) > widths.at(0));
    QVERIFY(detail.header()->sectionSize(0) >= row->width(fm, &detail, 0));
    QVERIFY(detail.header()->sectionSize(1) > widths.at(1));
}

// An item's width is its name's in the list box's font of the moment.
void TestFileViewListing::listBoxWidthsFollowFontAndText()
{
    VxFileView fileView(false);
    SFileListBox list(&fileView);
    list.resize(230, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(list.setDir(mixed()));
    list.doItemsLayout();
    auto expectedWidth = [&](const VxListBoxItem *item) {
        const QFontMetrics fm(list.font());
        return fm.horizontalAdvance(item->text()) - fm.minLeftBearing() - fm.minRightBearing() + 2
                + 3 + Mime::get()->iconSize();
    };
    VxListBoxItem *first = list.item(0);
    const int before = first->width(&list);
    QCOMPARE(before, expectedWidth(first));

    first->setText(QStringLiteral("a name far longer than the one before"));
    QCOMPARE(first->width(&list), expectedWidth(first));
    QVERIFY(first->width(&list) > before);

    QFont big;
    QVERIFY(MimeFixture::fontWithHeight(list.font(), 26, &big));
    list.setFont(big);
    QCoreApplication::processEvents();
    for (int i = 0; i < list.count(); ++i)
        QCOMPARE(list.item(i)->width(&list), expectedWidth(list.item(i)));
    // The layout used the new widths: the second column starts after the
    // widest item of the first.
    const int rows = list.numRows();
    int widest = 0;
    for (int i = 0; i < rows; ++i)
        widest = qMax(widest, list.item(i)->width(&list));
    if (rows < list.count()) {
        QCOMPARE(list.visualItemRect(list.item(rows)).left(),
                 list.visualItemRect(list.item(0)).left() + widest);
    }
    list.setFont(QApplication::font());
    QCoreApplication::processEvents();
}

VXM_TEST_MAIN(TestFileViewListing)

#include "tst_fileviewlisting.moc"
