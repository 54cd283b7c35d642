/*
 * Checks how SFileListView and SFileListBox list a folder, name paths, enter subfolders and paint
 * their rows. Both take their listing options from a VxFileView passed by pointer, so the tests
 * create that object first and the views after it, and the views are destroyed before it.
 * initTestCase() builds the folders, links and picture data once, and the test functions then
 * compare names, paths, signals and sizes against that known tree. Painting is checked by grabbing
 * the viewport and comparing single pixels with the fixture's colours. The icon size comes from
 * Mime::get(), which the tests share, so a test that changes it has to put it back.
 */
#include "mimefixture.h"
#include "viewrows.h"

#include <vxm/mime.h>
#include <vxm/sfilelistbox.h>
#include <vxm/sfilelistview.h>
#include <vxm/vxfileview.h>

#include <qpe/global.h>

#include <vxmtest.h>

#include <QtCore/qdatetime.h>
#include <QtCore/qfile.h>
#include <QtTest/qsignalspy.h>
#include <QtWidgets/qheaderview.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

using namespace ViewRows;

// One set of listing options. listingOrder() fills it with a plain brace list, so the order of the
// fields matters: bool, int, bool, bool, QString.
struct Options
{
    bool onlyDirs = false;
    int sortMode = 0;
    bool showDirs = true;
    bool showHidden = true;
    QString mask = QStringLiteral("*");
};

// Creates a file of size bytes, all 'x', so that the Size column and the size order have known
// values. Returns false if the file can't be opened or its permissions can't be set.
bool writeFile(const QString &path, int size, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray(size, 'x'));
    file.close();
    // Permissions are set after the contents are written and the file is closed. An empty flag set
    // means that the file keeps what the system gave it at creation.
    return permissions ? file.setPermissions(permissions) : true;
}

// The first column of \a band, from \a from on, holding a dark pixel
// (black text on the white base), or -1.
int firstDarkColumn(const QImage &image, const QRect &band, int from)
{
    // Columns are the outer loop, so the first hit is the leftmost dark pixel whatever its height
    // in the band. A cell can be wider than the grabbed viewport, hence the extra limit on the
    // image width.
    for (int x = from; x <= band.right() && x < image.width(); ++x) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            if (image.pixelColor(x, y).lightness() < 100)
                return x;
        }
    }
    return -1;
}

} // namespace

// The functions share only the two temporary folders, the find tool's folder and the Mime
// registry. None relies on the rows or selection left by another, since each one builds its own
// views.
class TestFileViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the test functions. A slot ending in _data is no test itself:
    // it fills the table from which the function of the same name fetches its values, one run for
    // each row.
    void initTestCase();

    void listingOptionsAtStart_data();
    void listingOptionsAtStart();
    void listingOrder_data();
    void listingOrder();
    void refusedPaths_data();
    void refusedPaths();
    void filePathListsItsFolder();
    void currentPathNeedsSelection();
    void selectedPathsInOrder();

    void listBoxTapEntersFolder();
    void listBoxTapInRoot();
    void listBoxItemGeometry();
    void listBoxOverlays_data();
    void listBoxOverlays();

    void detailColumns();
    void detailCells_data();
    void detailCells();
    void detailKeysSortByValue();
    void detailFolderRowsDecorated();
    void detailExpandEntersFolder_data();
    void detailExpandEntersFolder();
    void detailEnterWithoutCurrentRow();
    void detailRowGeometry();
    void detailOverlays_data();
    void detailOverlays();
    void detailHighlightAcrossColumns();
    void detailFontChangeResizesRows();

    void resultsFolder();
    void resultsFolderLookalike();

private:
    QString orderFolder() const { return m_tree.path() + QLatin1String("/order"); }
    QString kindsFolder() const { return m_tree.path() + QLatin1String("/kinds"); }
    // The subfolder name is added without a slash, so this relies on applicationFileName()
    // returning a path that ends in one when the file name is empty. resultsFolderLookalike()
    // confirms it by finding "found" as an entry of that folder.
    QString resultsFolderPath() const
    {
        return Global::applicationFileName(QStringLiteral("vxmFindFile"), QString())
                + QLatin1String("found");
    }
    static void apply(VxFileView &fileView, const Options &options);

    // m_data holds what MimeFixture::build() writes and is what QPEDIR points to; m_tree holds the
    // folders being listed. Both are deleted from disk together with the test object.
    QTemporaryDir m_data;
    QTemporaryDir m_tree;
};

void TestFileViews::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_tree.isValid());
    QVERIFY(MimeFixture::build(m_data.path()));
    // Set before the first test function creates a file view, because the pictures expected later
    // are those built in this folder.
    qputenv("QPEDIR", m_data.path().toLocal8Bit());

    // Folders and files of several kinds, names and sizes.
    const QString order = orderFolder();
    // With "a/deep" and inner.txt, folder "a" gets contents of its own, which the tests that enter
    // it compare. The top level ends up with eight entries, three folders and five files, and
    // several tests count on that number.
    for (const char *folder : { "a", "b", ".h", "a/deep" })
        QVERIFY(QDir().mkpath(order + u'/' + QLatin1String(folder)));
    // The sizes all differ, so ordering by size has one right answer: 1234, 500, 20, 10 and, for
    // the hidden file, 0.
    QVERIFY(writeFile(order + QLatin1String("/c.txt"), 1234));
    QVERIFY(writeFile(order + QLatin1String("/d.png"), 10));
    QVERIFY(writeFile(order + QLatin1String("/f.doc"), 500));
    QVERIFY(writeFile(order + QLatin1String("/Zeta.txt"), 20));
    QVERIFY(writeFile(order + QLatin1String("/.e"), 0));
    QVERIFY(writeFile(order + QLatin1String("/a/inner.txt"), 1));

    const QString kinds = kindsFolder();
    QVERIFY(QDir().mkpath(kinds + QLatin1String("/sub")));
    // Permissions are given outright instead of being left to the umask, because detailCells()
    // compares the text "rw-r--r--" letter by letter.
    const QFile::Permissions rwr = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
            | QFile::ReadOther;
    QVERIFY(writeFile(kinds + QLatin1String("/c.txt"), 1234, rwr));
    {
        // The time can only be set on an open file, and it is set after the contents because
        // writing would change it again. ReadWrite matters: opening with WriteOnly alone would cut
        // the file to nothing and lose the 1234 bytes that other tests expect.
        QFile file(kinds + QLatin1String("/c.txt"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2004, 3, 5), QTime(0, 0)),
                                 QFileDevice::FileModificationTime));
    }
    QVERIFY(writeFile(kinds + QLatin1String("/run.sh"), 30,
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                              | QFile::ExeGroup));
    QVERIFY(writeFile(kinds + QLatin1String("/locked.txt"), 5, QFile::WriteOwner));
    // One link stores a relative target and one an absolute target, as the Link column is expected
    // to show the target the way it was stored. The third points to a folder, for the tests of
    // pictures and overlays.
    QVERIFY(makeLink(QStringLiteral("c.txt"), kinds + QLatin1String("/link-to-c")));
    QVERIFY(makeLink(kinds + QLatin1String("/run.sh"), kinds + QLatin1String("/abs-link")));
    QVERIFY(makeLink(QStringLiteral("sub"), kinds + QLatin1String("/dirlink")));

    // Search results: links to found files, one of them gone, one relative.
    const QString results = resultsFolderPath();
    // The links are named 1 to 5 so that their name order is known; resultsFolder() relies on it
    // for rows that share a folder. Links 2 and 5 lead nowhere, and link 4 leads to a folder.
    QVERIFY(QDir().mkpath(results));
    QVERIFY(makeLink(kinds + QLatin1String("/c.txt"), results + QLatin1String("/1")));
    QVERIFY(makeLink(m_tree.path() + QLatin1String("/gone/missing.txt"),
                     results + QLatin1String("/2")));
    // A relative target is resolved from the folder holding the link. Three steps up lead from the
    // results folder to the home folder, and the rest of the target goes from there to d.png.
    QVERIFY(makeLink(QStringLiteral("../../../") + QDir(QDir::homePath()).relativeFilePath(
                             order + QLatin1String("/d.png")),
                     results + QLatin1String("/3")));
    QVERIFY(makeLink(order + QLatin1String("/a"), results + QLatin1String("/4")));
    QVERIFY(makeLink(QStringLiteral("/no-such-file-at-root"), results + QLatin1String("/5")));
}

void TestFileViews::listingOptionsAtStart_data()
{
    QTest::addColumn<bool>("onlyDirs");
    QTest::newRow("files and folders") << false;
    QTest::newRow("folders only") << true;
}

void TestFileViews::listingOptionsAtStart()
{
    QFETCH(bool, onlyDirs);
    VxFileView fileView(onlyDirs, nullptr, "files");
    QCOMPARE(fileView.objectName(), QStringLiteral("files"));
    QCOMPARE(fileView.onlyDirs(), onlyDirs);
    QCOMPARE(fileView.mask(), QStringLiteral("*"));
    QCOMPARE(fileView.sortMode(), 0);
    QVERIFY(fileView.showDirs());
    QVERIFY(fileView.showHidden());
    // The registry is ready for the views once a file view exists.
    QCOMPARE(Mime::get()->iconSize(), 16);
}

// Passes on four of the options. onlyDirs is left out because it is given to the VxFileView
// constructor.
void TestFileViews::apply(VxFileView &fileView, const Options &options)
{
    fileView.setSortMode(options.sortMode);
    fileView.setShowDirs(options.showDirs);
    fileView.setShowHidded(options.showHidden);
    fileView.setMask(options.mask);
}

// Both views list the same entries in the same order: folders first, each
// group in the file view's sort order, filtered by its options.
void TestFileViews::listingOrder_data()
{
    QTest::addColumn<bool>("onlyDirs");
    QTest::addColumn<int>("sortMode");
    QTest::addColumn<bool>("showDirs");
    QTest::addColumn<bool>("showHidden");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("names");

    const QString all = QStringLiteral("*");
    // Plain character order puts '.' before capitals and capitals before small letters, so
    // Zeta.txt comes ahead of c.txt. With case ignored, two rows further down, it moves behind
    // f.doc.
    QTest::newRow("by name, case matters")
            << false << 0 << true << true << all
            << QStringList{ ".h", "a", "b", ".e", "Zeta.txt", "c.txt", "d.png", "f.doc" };
    // Reversing turns each group round but not the groups themselves: the folders still come
    // first, now from b down to .h.
    QTest::newRow("reversed")
            << false << 8 << true << true << all
            << QStringList{ "b", "a", ".h", "f.doc", "d.png", "c.txt", "Zeta.txt", ".e" };
    QTest::newRow("ignoring case")
            << false << 16 << true << false << all
            << QStringList{ "a", "b", "c.txt", "d.png", "f.doc", "Zeta.txt" };
    // Size order starts with the largest file, 1234 bytes, and ends with d.png at 10. Folders are
    // left out here, since their sizes depend on the file system.
    QTest::newRow("by size")
            << false << 2 << false << false << all
            << QStringList{ "c.txt", "f.doc", "Zeta.txt", "d.png" };
    QTest::newRow("by size, reversed")
            << false << 2 + 8 << false << false << all
            << QStringList{ "d.png", "Zeta.txt", "f.doc", "c.txt" };
    QTest::newRow("hidden entries hidden")
            << false << 0 << true << false << all
            << QStringList{ "a", "b", "Zeta.txt", "c.txt", "d.png", "f.doc" };
    QTest::newRow("folders hidden")
            << false << 0 << false << true << all
            << QStringList{ ".e", "Zeta.txt", "c.txt", "d.png", "f.doc" };
    QTest::newRow("only folders") << true << 0 << true << true << all
                                  << QStringList{ ".h", "a", "b" };
    // The two folder options work against each other here: files are excluded by one and folders
    // by the other, so an empty listing is the right result.
    QTest::newRow("only folders, folders hidden") << true << 0 << false << true << all
                                                  << QStringList{};
    // The mask filters files only. The folders .h, a and b match neither pattern and still stay,
    // while .e and f.doc are dropped. Patterns may be separated by a space or, as in the next row,
    // by a semicolon.
    QTest::newRow("mask of two patterns")
            << false << 0 << true << true << QStringLiteral("*.txt *.png")
            << QStringList{ ".h", "a", "b", "Zeta.txt", "c.txt", "d.png" };
    QTest::newRow("mask with a semicolon")
            << false << 0 << true << false << QStringLiteral("*.doc;*.png")
            << QStringList{ "a", "b", "d.png", "f.doc" };
    QTest::newRow("mask matching nothing")
            << false << 0 << false << true << QStringLiteral("*.mp3") << QStringList{};
}

void TestFileViews::listingOrder()
{
    QFETCH(bool, onlyDirs);
    QFETCH(int, sortMode);
    QFETCH(bool, showDirs);
    QFETCH(bool, showHidden);
    QFETCH(QString, mask);
    QFETCH(QStringList, names);

    VxFileView fileView(onlyDirs);
    apply(fileView, { onlyDirs, sortMode, showDirs, showHidden, mask });
    // Both views point to the same file view, so a single change of its options has to show up in
    // both of them.
    SFileListView detail(&fileView);
    SFileListBox list(&fileView);
    QVERIFY(detail.setDir(orderFolder()));
    QVERIFY(list.setDir(orderFolder()));
    QCOMPARE(namesOf(detail), names);
    QCOMPARE(namesOf(list), names);

    // Options are read at each listing, never kept.
    fileView.setMask(QStringLiteral("*.none"));
    fileView.setShowDirs(false);
    QVERIFY(detail.reload());
    QVERIFY(list.reload());
    QVERIFY(namesOf(detail).isEmpty());
    QVERIFY(namesOf(list).isEmpty());
}

void TestFileViews::refusedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("missing") << QStringLiteral("/no/such/folder");
    QTest::newRow("dangling link") << resultsFolderPath() + QLatin1String("/2");
}

void TestFileViews::refusedPaths()
{
    QFETCH(QString, path);
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    SFileListBox list(&fileView);
    // The folder is null until a listing has succeeded, and a refused path must not change that.
    QVERIFY(detail.dir().isNull());
    QVERIFY(!detail.setDir(path));
    QVERIFY(!list.setDir(path));
    QVERIFY(detail.dir().isNull());
    QVERIFY(list.dir().isNull());

    QVERIFY(detail.setDir(orderFolder()));
    QVERIFY(list.setDir(orderFolder()));
    // A refusal after a successful listing clears the rows but keeps the earlier folder. That is
    // why the views are empty here while dir() still names a folder that reload() can list.
    QVERIFY(!detail.setDir(path));
    QVERIFY(!list.setDir(path));
    QCOMPARE(detail.topLevelItemCount(), 0);
    QCOMPARE(list.count(), 0);
    // The two views report the same folder differently: the detail view adds a trailing slash,
    // while the list box returns the path as it was given.
    QCOMPARE(detail.dir(), orderFolder() + u'/');
    QCOMPARE(list.dir(), orderFolder());
    // reload() lists the kept folder again.
    QVERIFY(detail.reload());
    QVERIFY(list.reload());
    QCOMPARE(namesOf(detail).size(), 8);
    QCOMPARE(namesOf(list).size(), 8);
}

// A file's path lists its folder; entries are named inside that folder.
void TestFileViews::filePathListsItsFolder()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    SFileListBox list(&fileView);
    const QString file = orderFolder() + QLatin1String("/d.png");
    QVERIFY(detail.setDir(file));
    QVERIFY(list.setDir(file));
    // dir() is no prefix for entry paths here. The detail view adds its slash even after a file
    // name, giving ".../order/d.png/", and the list box returns the file's own path.
    QCOMPARE(detail.dir(), file + u'/');
    QCOMPARE(list.dir(), file);
    QCOMPARE(namesOf(detail).size(), 8);
    QCOMPARE(namesOf(list).size(), 8);
    // Relisting keeps the file's path and its folder's entries.
    QVERIFY(detail.reload());
    QVERIFY(list.reload());
    QCOMPARE(detail.dir(), file + u'/');
    QCOMPARE(list.dir(), file);
    QCOMPARE(namesOf(detail).size(), 8);
    QCOMPARE(namesOf(list).size(), 8);

    VxListViewItem *row = rowNamed(detail, QStringLiteral("c.txt"));
    // No selection mode is set in this function, so making a row current selects it too.
    // currentPath() needs that, and the result must be ".../order/c.txt", not
    // ".../order/d.png/c.txt".
    detail.setCurrentItem(row);
    QCOMPARE(detail.currentPath(), orderFolder() + QLatin1String("/c.txt"));
    list.setCurrentItem(indexNamed(list, QStringLiteral("c.txt")));
    QCOMPARE(list.currentPath(), orderFolder() + QLatin1String("/c.txt"));
}

void TestFileViews::currentPathNeedsSelection()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    SFileListBox list(&fileView);
    // In this mode setCurrentItem() makes an entry current without selecting it. That separates
    // the two states, and currentPath() has to stay null until both hold for the entry.
    detail.setSelectionMode(QAbstractItemView::MultiSelection);
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    QVERIFY(detail.currentPath().isNull());
    QVERIFY(list.currentPath().isNull());
    QVERIFY(detail.setDir(orderFolder()));
    QVERIFY(list.setDir(orderFolder()));

    detail.setCurrentItem(rowNamed(detail, QStringLiteral("a")));
    list.setCurrentItem(indexNamed(list, QStringLiteral("a")));
    QVERIFY(detail.currentPath().isNull());
    QVERIFY(list.currentPath().isNull());

    detail.setSelected(detail.currentItem(), true);
    list.setSelected(list.currentItem(), true);
    QCOMPARE(detail.dir(), orderFolder() + u'/');
    QCOMPARE(detail.currentPath(), orderFolder() + QLatin1String("/a"));
    QCOMPARE(list.currentPath(), orderFolder() + QLatin1String("/a"));
}

void TestFileViews::selectedPathsInOrder()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    SFileListBox list(&fileView);
    detail.setSelectionMode(QAbstractItemView::MultiSelection);
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    QVERIFY(detail.setDir(orderFolder()));
    QVERIFY(list.setDir(orderFolder()));
    // The names are selected in an order that differs from the listing. The result must follow the
    // rows, a, c.txt, f.doc, and not the order of selection.
    for (const char *name : { "f.doc", "a", "c.txt" }) {
        detail.setSelected(rowNamed(detail, QLatin1String(name)), true);
        list.setSelected(indexNamed(list, QLatin1String(name)), true);
    }
    const QStringList expected = { orderFolder() + QLatin1String("/a"),
                                   orderFolder() + QLatin1String("/c.txt"),
                                   orderFolder() + QLatin1String("/f.doc") };
    QCOMPARE(detail.selectedPaths(), expected);
    QCOMPARE(list.selectedPaths(), expected);
}

void TestFileViews::listBoxTapEntersFolder()
{
    VxFileView fileView(false);
    SFileListBox list(&fileView);
    list.resize(220, 160);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The path ends in a slash on purpose: the folder entered below must be ".../order/a", with no
    // doubled slash.
    QVERIFY(list.setDir(orderFolder() + u'/'));
    // The spy is created after setDir(), so its count covers only what the taps below cause.
    QSignalSpy entered(&list, &SFileListBox::dirChanged);
    // Item views put off their layout until events are processed. Laying out now gives
    // visualItemRect() valid positions for the clicks.
    list.doItemsLayout();

    // A file does nothing.
    const QRect file = list.visualItemRect(list.item(indexNamed(list, QStringLiteral("c.txt"))));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, file.center());
    QCOMPARE(entered.count(), 0);
    QCOMPARE(namesOf(list).size(), 8);

    const QRect folder = list.visualItemRect(list.item(indexNamed(list, QStringLiteral("a"))));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, folder.center());
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toString(), orderFolder() + QLatin1String("/a"));
    QCOMPARE(list.dir(), orderFolder() + QLatin1String("/a"));
    QCOMPARE(namesOf(list), (QStringList{ "deep", "inner.txt" }));
}

void TestFileViews::listBoxTapInRoot()
{
    if (!QFileInfo(QStringLiteral("/usr")).isDir())
        QSKIP("no /usr here");
    VxFileView fileView(true);
    // Hidden folders are left out, and the file view was created for folders only, so the listing
    // holds just the visible folders of the root.
    fileView.setShowHidded(false);
    SFileListBox list(&fileView);
    QVERIFY(list.setDir(QStringLiteral("/")));
    QSignalSpy entered(&list, &SFileListBox::dirChanged);
    list.setCurrentItem(indexNamed(list, QStringLiteral("usr")));
    // The root's own path already ends in a slash. Joining it to a name with another would give
    // "//usr".
    QCOMPARE(list.currentPath(), QStringLiteral("/usr"));
    // The list box is never shown in this function, so the signal is emitted directly in place of
    // a mouse click.
    Q_EMIT list.clicked(list.item(indexNamed(list, QStringLiteral("usr"))));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("/usr"));
    QCOMPARE(list.dir(), QStringLiteral("/usr"));
}

void TestFileViews::listBoxItemGeometry()
{
    VxFileView fileView(false);
    SFileListBox list(&fileView);
    list.resize(230, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(list.setDir(orderFolder()));
    list.doItemsLayout();
    const QFontMetrics fm(list.font());
    const int icon = Mime::get()->iconSize();
    // A row must hold the picture plus one pixel and the text plus two, whichever is more. With
    // 16-pixel pictures, a font height of 12 gives 17 and one of 18 gives 20.
    const int height = qMax(icon + 1, fm.height() + 2);
    QCOMPARE(icon, 16);
    for (int i = 0; i < list.count(); ++i) {
        const VxListBoxItem *item = list.item(i);
        QCOMPARE(item->height(&list), height);
        // The text part is its advance less the two bearings, plus 2; the picture adds its width
        // and 3 more. An advance of 40 with zero bearings and a 16-pixel picture gives 61. A
        // negative bearing makes the item wider, which leaves room for glyphs that reach over
        // their advance.
        QCOMPARE(item->width(&list), fm.horizontalAdvance(item->text()) - fm.minLeftBearing()
                         - fm.minRightBearing() + 2 + 3 + icon);
        QCOMPARE(list.visualItemRect(item).height(), height);
    }
    // Flowing in columns: the second column starts where the first one's
    // widest item ends.
    QVERIFY(list.numColumns() > 1);
    const int rows = list.numRows();
    int widest = 0;
    // Items fill one column before starting the next, so the first column holds indexes 0 to rows
    // - 1 and item(rows) is the top of the second.
    for (int i = 0; i < rows; ++i)
        widest = qMax(widest, list.item(i)->width(&list));
    QCOMPARE(list.visualItemRect(list.item(rows)).left(),
             list.visualItemRect(list.item(0)).left() + widest);
}

void TestFileViews::listBoxOverlays_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("locked");

    QTest::newRow("plain file") << kindsFolder() + "/c.txt" << "document" << false << false;
    QTest::newRow("executable") << kindsFolder() + "/run.sh" << "make" << false << false;
    QTest::newRow("folder") << kindsFolder() + "/sub" << "folder3_blue" << false << false;
    // The expected picture is "empty" although the target c.txt gets "document". For links in the
    // list box the target's picture is used only in the folder case below.
    QTest::newRow("link to a file") << kindsFolder() + "/link-to-c" << "empty" << true << false;
    QTest::newRow("link to a folder") << kindsFolder() + "/dirlink" << "folder3_blue" << true
                                      << false;
    // The lock is expected only if the tests don't run as root, since root can read a file that
    // grants nobody read access.
    QTest::newRow("file nobody may read") << kindsFolder() + "/locked.txt" << "document" << false
                                          << (geteuid() != 0);
    // Both overlays are expected whoever runs the tests, because the target doesn't exist and so
    // can't be read even by root.
    QTest::newRow("link that cannot be read")
            << resultsFolderPath() + "/2" << "empty" << true << true;
}

void TestFileViews::listBoxOverlays()
{
    QFETCH(QString, path);
    QFETCH(QString, picture);
    QFETCH(bool, link);
    QFETCH(bool, locked);

    VxFileView fileView(false);
    SFileListBox list(&fileView);
    list.resize(200, 100);
    const QFileInfo info(path);
    // The item is given the list box as its owner and appears in it without a separate insert
    // call; visualItemRect() below depends on that.
    auto *item = new FileListBoxItem(&list, &info);
    // A link to a folder counts as a folder too: the "dirlink" row expects the folder picture and
    // therefore isDir().
    QCOMPARE(item->isDir(), picture == QLatin1String("folder3_blue"));
    // No focus frame over the pictures.
    list.setFocusPolicy(Qt::NoFocus);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.doItemsLayout();

    const QRect cell = list.visualItemRect(item);
    const int icon = Mime::get()->iconSize();
    // The picture is centred in the row with integer division. For a 16-pixel picture, a row of 17
    // puts it at the very top and a row of 20 puts it 2 pixels down.
    const QPoint pictureAt = cell.topLeft() + QPoint(1, (item->height(&list) - icon) / 2);
    const QImage image = list.viewport()->grab().toImage();
    // Each sample lies one pixel inside a corner of the picture. The link overlay covers the
    // bottom left and the lock the bottom right, so the two top corners must still show the plain
    // picture.
    const QPoint topLeft = pictureAt + QPoint(1, 1);
    const QPoint topRight = pictureAt + QPoint(icon - 2, 1);
    const QPoint bottomLeft = pictureAt + QPoint(1, icon - 2);
    const QPoint bottomRight = pictureAt + QPoint(icon - 2, icon - 2);
    QCOMPARE(MimeFixture::pictureOf(image.pixelColor(topLeft)), picture);
    QCOMPARE(MimeFixture::pictureOf(image.pixelColor(topRight)), picture);
    QCOMPARE(image.pixelColor(bottomLeft) == MimeFixture::linkColour(), link);
    QCOMPARE(image.pixelColor(bottomRight) == MimeFixture::lockColour(), locked);
    // The picture's own left column is at x = 1 of the cell; the name
    // starts 3 pixels after the picture's width.
    QVERIFY(MimeFixture::pictureOf(image.pixelColor(cell.topLeft() + QPoint(0, icon / 2))).isEmpty());
    // The picture covers x = 1 to 16 of the cell for 16-pixel pictures, so the search starts at
    // 17; otherwise a dark pixel of the picture could pass for text.
    const int text = firstDarkColumn(image, cell, cell.left() + icon + 1);
    QVERIFY(text >= cell.left() + icon + 3);
    // The first dark pixel may come later than the text's start because of the glyph's left
    // bearing and faint smoothed edges. One average character width allows for that and still
    // catches a misplaced name.
    QVERIFY(text <= cell.left() + icon + 3 + QFontMetrics(list.font()).averageCharWidth());
}

void TestFileViews::detailColumns()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    QVERIFY(detail.setDir(kindsFolder()));
    QStringList titles;
    for (int c = 0; c < detail.columns(); ++c)
        titles.append(detail.headerItem()->text(c));
    QCOMPARE(titles, (QStringList{ "Name", "Size", "Modified", "Permissions", "Owner", "Group",
                                   "Link" }));
    QVERIFY(detail.isHeaderHidden());
    // The columns run from 0 to 6, so sort column 8 matches none of them. The rows then keep the
    // order in which the file view listed them, which listingOrder() checks.
    QCOMPARE(detail.sortColumn(), 8);
    QVERIFY(detail.ascending());
    QCOMPARE(detail.columnAlignment(1), int(Qt::AlignRight));
    QCOMPARE(detail.columnAlignment(2), int(Qt::AlignLeft));
    QVERIFY(detail.allColumnsShowFocus());

    // A second listing rebuilds the columns instead of adding to them.
    QVERIFY(detail.reload());
    QCOMPARE(detail.columns(), 7);
}

void TestFileViews::detailCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("cells");

    // Names as the system's user and group databases give them.
    const passwd *user = getpwuid(geteuid());
    const ::group *userGroup = getgrgid(getegid());
    const QString owner = QStringLiteral("  %1  ").arg(
            user ? QString::fromLocal8Bit(user->pw_name) : QString());
    const QString group = QStringLiteral("  %1  ").arg(
            userGroup ? QString::fromLocal8Bit(userGroup->gr_name) : QString());
    // run.sh is written during the test run, so its date is read from the file. This works because
    // Qt Test calls the _data function after initTestCase().
    const QString date = QLatin1String(" ")
            + QFileInfo(kindsFolder() + "/run.sh").lastModified().date().toString(Qt::ISODate)
            + QLatin1String(" ");
    // Padding is part of the cell text: one space on each side of the size and date, two around
    // the other cells. A file that is no link therefore has four spaces in its last column.
    QTest::newRow("plain file")
            << "c.txt"
            << QStringList{ " 1234 ", " 2004-03-05 ", "  rw-r--r--  ", owner, group, "    " };
    QTest::newRow("executable")
            << "run.sh" << QStringList{ " 30 ", date, "  rwxr-x---  ", owner, group, "    " };
    // The cells of a link describe its target, so the size is 1234 and not the length of the link.
    // Only the last column is about the link itself.
    QTest::newRow("relative link")
            << "link-to-c"
            << QStringList{ " 1234 ", " 2004-03-05 ", "  rw-r--r--  ", owner, group, "  c.txt  " };
    QTest::newRow("absolute link")
            << "abs-link"
            << QStringList{ " 30 ", date, "  rwxr-x---  ", owner, group,
                            "  " + kindsFolder() + "/run.sh  " };
}

void TestFileViews::detailCells()
{
    QFETCH(QString, name);
    QFETCH(QStringList, cells);
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    QVERIFY(detail.setDir(kindsFolder()));
    const VxListViewItem *row = rowNamed(detail, name);
    QVERIFY(row);
    QStringList texts;
    for (int c = 1; c < 7; ++c)
        texts.append(row->text(c));
    QCOMPARE(texts, cells);
    QVERIFY(!row->isExpandable());
}

void TestFileViews::detailKeysSortByValue()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    QVERIFY(detail.setDir(kindsFolder()));
    const VxListViewItem *row = rowNamed(detail, QStringLiteral("c.txt"));
    // Rows are compared by key as strings, so a number is padded with zeros to eight digits.
    // Without that, "99" would sort after "1234".
    QCOMPARE(row->key(1, true), QStringLiteral("00001234"));
    // The date key counts seconds from the start of 1980, both ends in local time. Here that is
    // 8830 days, or 762912000 seconds where both dates have the same UTC offset: already nine
    // digits, so no zeros are added.
    QCOMPARE(row->key(2, true), QStringLiteral("%1").arg(
            QDateTime(QDate(1980, 1, 1), QTime(0, 0)).secsTo(QDateTime(QDate(2004, 3, 5), QTime(0, 0))),
            8, 10, QLatin1Char('0')));
    QCOMPARE(row->key(0, true), QStringLiteral("c.txt"));
    QCOMPARE(row->key(3, true), QStringLiteral("  rw-r--r--  "));

    // Sizes of nine digits and more still sort by value.
    QTemporaryDir sizes;
    QVERIFY(writeFile(sizes.path() + QLatin1String("/small"), 99));
    // resize() sets the length without the test having to write over a hundred million bytes. By
    // name, or by the first digit of the size, "big" would come first, so "small" leading in
    // ascending order shows that the value decides.
    QFile big(sizes.path() + QLatin1String("/big"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(123456789));
    big.close();
    QVERIFY(detail.setDir(sizes.path()));
    detail.setSorting(1, true);
    QCOMPARE(namesOf(detail), (QStringList{ "small", "big" }));
    detail.setSorting(1, false);
    QCOMPARE(namesOf(detail), (QStringList{ "big", "small" }));
}

void TestFileViews::detailFolderRowsDecorated()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    QVERIFY(detail.setDir(orderFolder()));
    QVERIFY(detail.rootIsDecorated());
    QVERIFY(rowNamed(detail, QStringLiteral("a"))->isExpandable());
    QVERIFY(rowNamed(detail, QStringLiteral("b"))->isExpandable());
    QVERIFY(!rowNamed(detail, QStringLiteral("c.txt"))->isExpandable());

    // The folder boxes belong to the listing, not the view: they must vanish when the next listing
    // has no folder rows, whether the folder is empty or its subfolders are hidden by an option.
    QVERIFY(detail.setDir(kindsFolder() + QLatin1String("/sub")));
    QVERIFY(!detail.rootIsDecorated());
    fileView.setShowDirs(false);
    QVERIFY(detail.setDir(orderFolder()));
    QVERIFY(!detail.rootIsDecorated());
}

void TestFileViews::detailExpandEntersFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("tap on the box") << "tap";
    QTest::newRow("right key") << "key";
    QTest::newRow("opened by code") << "code";
}

void TestFileViews::detailExpandEntersFolder()
{
    QFETCH(QString, how);
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    detail.resize(230, 200);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QVERIFY(detail.setDir(orderFolder()));
    QSignalSpy entered(&detail, &SFileListView::dirChanged);
    VxListViewItem *row = rowNamed(detail, QStringLiteral("a"));
    QVERIFY(row);

    if (how == QLatin1String("tap")) {
        const QRect cell = detail.visualRect(detail.indexFromItem(row, 0));
        // The box that opens a row is drawn in the indentation to the left of the first cell. Half
        // an indentation back from the cell's edge hits its middle, for example 10 pixels left
        // when the indentation is 20.
        QTest::mouseClick(detail.viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() - detail.indentation() / 2, cell.center().y()));
    } else if (how == QLatin1String("key")) {
        detail.setFocus();
        detail.setCurrentItem(row);
        QTest::keyClick(&detail, Qt::Key_Right);
    } else {
        // All three ways only open the row; the view itself has to turn that into entering the
        // folder. The row belongs to the old listing, so it is not used after this point.
        row->setOpen(true);
    }
    // Entered once the expansion is over, not from inside it.
    QCOMPARE(entered.count(), 0);
    // Waits with the event loop running, which the delayed step needs. The extra round of events
    // at the end makes sure that the folder isn't entered a second time.
    QTRY_COMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toString(), orderFolder() + QLatin1String("/a"));
    QCOMPARE(detail.dir(), orderFolder() + QLatin1String("/a/"));
    QCOMPARE(namesOf(detail), (QStringList{ "deep", "inner.txt" }));
    QCoreApplication::processEvents();
    QCOMPARE(entered.count(), 1);
}

void TestFileViews::detailEnterWithoutCurrentRow()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    QSignalSpy entered(&detail, &SFileListView::dirChanged);
    // The view has listed nothing, so it has no current row when this custom event arrives, and it
    // must neither emit dirChanged nor take on a folder. postEvent() takes ownership of the event,
    // so it has to be created with new.
    QCoreApplication::postEvent(&detail, new QEvent(QEvent::Type(1001)));
    QCoreApplication::processEvents();
    QCOMPARE(entered.count(), 0);
    QVERIFY(detail.dir().isNull());
}

void TestFileViews::detailRowGeometry()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    detail.resize(230, 200);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QVERIFY(detail.setDir(orderFolder()));
    const QFontMetrics fm(detail.font());
    // The same height rule as in listBoxItemGeometry(), so a change to it has to be made for both
    // views.
    const int height = qMax(Mime::get()->iconSize() + 1, fm.height() + 2);
    VxListViewItem *first = detail.firstChild();
    QCOMPARE(detail.visualItemRect(first).height(), height);
    QCOMPARE(detail.visualItemRect(first->nextSibling()).top(),
             detail.visualItemRect(first).top() + height);
    const VxListViewItem *file = rowNamed(detail, QStringLiteral("c.txt"));
    // Only the name column has a picture, so only its width includes the picture and 3 more
    // pixels. The size column is measured with the padding spaces of its text.
    QCOMPARE(file->width(fm, &detail, 0), fm.horizontalAdvance(QStringLiteral("c.txt"))
                     - fm.minLeftBearing() - fm.minRightBearing() + 2 + 3 + Mime::get()->iconSize());
    QCOMPARE(file->width(fm, &detail, 1), fm.horizontalAdvance(QStringLiteral(" 1234 "))
                     - fm.minLeftBearing() - fm.minRightBearing() + 2);
}

void TestFileViews::detailOverlays_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("locked");

    QTest::newRow("plain file") << kindsFolder() << "c.txt" << "document" << false << false;
    QTest::newRow("folder") << kindsFolder() << "sub" << "folder3_blue" << false << false;
    QTest::newRow("link to a file") << kindsFolder() << "link-to-c" << "empty" << true << false;
    QTest::newRow("link to a folder") << kindsFolder() << "dirlink" << "folder3_blue" << true
                                      << false;
    // In a results folder the row stands for the file the link names. It is found as missing.txt,
    // gets the picture for that name and carries no link overlay, but it has the lock because the
    // file can't be read. The list box shows the same link as "empty" with both overlays.
    QTest::newRow("found file gone") << resultsFolderPath() << "missing.txt" << "document"
                                     << false << true;
    // The superuser may read anything.
    QTest::newRow("file nobody may read") << kindsFolder() << "locked.txt" << "document" << false
                                          << (geteuid() != 0);
}

void TestFileViews::detailOverlays()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, picture);
    QFETCH(bool, link);
    QFETCH(bool, locked);

    VxFileView fileView(false);
    SFileListView detail(&fileView);
    detail.resize(230, 240);
    detail.setFocusPolicy(Qt::NoFocus);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QVERIFY(detail.setDir(folder));
    VxListViewItem *row = rowNamed(detail, name);
    QVERIFY(row);
    QCoreApplication::processEvents();

    const QRect cell = detail.visualRect(detail.indexFromItem(row, 0));
    const int icon = Mime::get()->iconSize();
    const QPoint pictureAt = cell.topLeft() + QPoint(1, (row->height() - icon) / 2);
    const QImage image = detail.viewport()->grab().toImage();
    QCOMPARE(MimeFixture::pictureOf(image.pixelColor(pictureAt + QPoint(1, 1))), picture);
    QCOMPARE(MimeFixture::pictureOf(image.pixelColor(pictureAt + QPoint(icon - 2, 1))), picture);
    QCOMPARE(image.pixelColor(pictureAt + QPoint(1, icon - 2)) == MimeFixture::linkColour(), link);
    QCOMPARE(image.pixelColor(pictureAt + QPoint(icon - 2, icon - 2)) == MimeFixture::lockColour(),
             locked);
    // The name starts 4 pixels after the picture's width.
    const int text = firstDarkColumn(image, cell, cell.left() + icon + 1);
    // With 16-pixel pictures the name may start no earlier than 20 pixels into the cell, one
    // further than in the list box.
    QVERIFY(text >= cell.left() + icon + 4);
    QVERIFY(text <= cell.left() + icon + 4 + QFontMetrics(detail.font()).averageCharWidth());
}

void TestFileViews::detailHighlightAcrossColumns()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    detail.resize(600, 200);
    detail.setFocusPolicy(Qt::NoFocus);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QVERIFY(detail.setDir(kindsFolder()));
    VxListViewItem *row = rowNamed(detail, QStringLiteral("c.txt"));
    VxListViewItem *other = rowNamed(detail, QStringLiteral("run.sh"));
    // In the view's default selection mode this selects the row as well, and the highlight checked
    // below follows the selection.
    detail.setCurrentItem(row);
    QVERIFY(row->isSelected());
    QCoreApplication::processEvents();

    const QImage image = detail.viewport()->grab().toImage();
    const QColor highlight = detail.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = detail.palette().color(QPalette::Active, QPalette::Base);
    // Samples the size, owner and link columns: a highlight painted for the name cell alone would
    // pass a check of column 0 but fail here.
    for (int column : { 1, 4, 6 }) {
        const QRect cell = detail.visualRect(detail.indexFromItem(row, column));
        const QRect otherCell = detail.visualRect(detail.indexFromItem(other, column));
        // The cell's right end holds no text.
        const int x = qMin(cell.right(), image.width() - 1) - 2;
        QCOMPARE(image.pixelColor(x, cell.top() + 2), highlight);
        QCOMPARE(image.pixelColor(x, otherCell.top() + 2), base);
    }
}

// A bigger font makes bigger pictures and taller rows at once, without
// listing the folder again.
void TestFileViews::detailFontChangeResizesRows()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    detail.resize(300, 300);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QVERIFY(detail.setDir(kindsFolder()));
    VxListViewItem *row = rowNamed(detail, QStringLiteral("c.txt"));
    QCOMPARE(Mime::get()->iconSize(), 16);

    QFont big;
    // The font is asked for by height, not point size, because the picture size follows the font's
    // height: 26 leads to 32-pixel pictures. A text height of 26 needs 28 pixels, so the picture
    // decides the row height, 33.
    QVERIFY(MimeFixture::fontWithHeight(detail.font(), 26, &big));
    detail.setFont(big);
    QCoreApplication::processEvents();
    QCOMPARE(Mime::get()->iconSize(), 32);
    // The same item pointer shows that the rows were kept and resized, not listed anew.
    QCOMPARE(rowNamed(detail, QStringLiteral("c.txt")), row);
    QCOMPARE(detail.visualItemRect(row).height(), qMax(33, QFontMetrics(big).height() + 2));
    QVERIFY(detail.visualRect(detail.indexFromItem(row, 0)).width()
            >= row->width(QFontMetrics(big), &detail, 0));

    const QRect cell = detail.visualRect(detail.indexFromItem(row, 0));
    const QImage image = detail.viewport()->grab().toImage();
    const QPoint pictureAt = cell.topLeft() + QPoint(1, (row->height() - 32) / 2);
    // The sample at (30, 30) is one pixel inside the bottom right corner of a 32-pixel picture and
    // would lie outside a 16-pixel one, so it shows that the larger picture is really painted.
    QCOMPARE(image.pixelColor(pictureAt + QPoint(30, 30)), MimeFixture::colourOf(7, 32));

    // The registry keeps its icon size beyond this view, and other tests compare it with 16, so
    // the usual font is set again and the result checked.
    detail.setFont(QApplication::font());
    QCoreApplication::processEvents();
    QCOMPARE(Mime::get()->iconSize(), 16);
}

void TestFileViews::resultsFolder()
{
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    // Needed so that the loop below can select the rows one after another without each selection
    // replacing the last.
    detail.setSelectionMode(QAbstractItemView::MultiSelection);
    QVERIFY(detail.setDir(resultsFolderPath()));
    QStringList titles;
    for (int c = 0; c < detail.columns(); ++c)
        titles.append(detail.headerItem()->text(c));
    QCOMPARE(titles, (QStringList{ "Name", "Size", "Modified", "Path" }));
    QVERIFY(!detail.isHeaderHidden());
    QCOMPARE(detail.sortColumn(), 3);
    QVERIFY(!detail.rootIsDecorated());

    // Rows describe the found files, ordered by their folders; rows of one
    // folder keep the reverse of the links' name order.
    QStringList rows;
    for (VxListViewItem *row = detail.firstChild(); row; row = row->nextSibling()) {
        rows.append(row->text(3) + u'|' + row->text(0));
        QVERIFY(!row->isExpandable());
        detail.setSelected(row, true);
    }
    // The paths sort as "/", then gone, kinds and order inside the tree. Links 3 and 4 both lead
    // into order, so their rows come in reverse: a from link 4, then d.png from link 3.
    QCOMPARE(rows, (QStringList{ "/|no-such-file-at-root", m_tree.path() + "/gone|missing.txt",
                                 kindsFolder() + "|c.txt",
                                 orderFolder() + "|a", orderFolder() + "|d.png" }));
    QCOMPARE(detail.selectedPaths(),
             (QStringList{ "/no-such-file-at-root", m_tree.path() + "/gone/missing.txt",
                           kindsFolder() + "/c.txt",
                           orderFolder() + "/a", orderFolder() + "/d.png" }));
    const VxListViewItem *found = rowNamed(detail, QStringLiteral("c.txt"));
    QCOMPARE(found->text(1), QStringLiteral(" 1234 "));
    QCOMPARE(found->text(2), QStringLiteral(" 2004-03-05 "));
    // Only columns 0 to 3 exist in this kind of listing, so column 4 has no text. A file that is
    // gone still gets a row, with size 0.
    QVERIFY(found->text(4).isEmpty());
    const VxListViewItem *gone = rowNamed(detail, QStringLiteral("missing.txt"));
    QCOMPARE(gone->text(1), QStringLiteral(" 0 "));
    // The row was selected in the loop above, so making it current is enough for currentPath() to
    // return its path.
    detail.setCurrentItem(rowNamed(detail, QStringLiteral("d.png")));
    QCOMPARE(detail.currentPath(), orderFolder() + QLatin1String("/d.png"));

    // The header sorts by a tapped column; a second tap turns the order.
    detail.header()->sectionClicked(1);
    QCOMPARE(detail.sortColumn(), 1);
    // Both missing files have size 0, so their order relative to each other isn't fixed. Their
    // names are sorted before comparing, and the test only demands that the two come first, or
    // last after the second tap.
    const QStringList empty = { "missing.txt", "no-such-file-at-root" };
    QStringList lightest = namesOf(detail).mid(0, 2);
    lightest.sort();
    QCOMPARE(lightest, empty);
    detail.header()->sectionClicked(1);
    QCOMPARE(detail.sortColumn(), 1);
    QVERIFY(!detail.ascending());
    QStringList descending = namesOf(detail);
    lightest = descending.mid(descending.size() - 2);
    lightest.sort();
    QCOMPARE(lightest, empty);
    // Compares 1234 bytes with 10. The row for folder a is left out, as the size of a folder
    // varies with the file system.
    QVERIFY(descending.indexOf("c.txt") < descending.indexOf("d.png"));
}

// Only folders inside the find tool's own folder list search results.
void TestFileViews::resultsFolderLookalike()
{
    // The name only adds a letter to the find tool's own, so a check of the bare name as a prefix
    // would accept it. The seven columns show that it is listed as an ordinary folder.
    const QString lookalike = Global::applicationFileName(QStringLiteral("vxmFindFileX"), QString());
    QVERIFY(QDir().mkpath(lookalike));
    VxFileView fileView(false);
    SFileListView detail(&fileView);
    QVERIFY(detail.setDir(lookalike));
    QCOMPARE(detail.columns(), 7);
    // The find tool's folder itself already gets the four result columns, not just those below it.
    // Its entry "found" is a real folder and no link, so it keeps its own name.
    QVERIFY(detail.setDir(Global::applicationFileName(QStringLiteral("vxmFindFile"), QString())));
    QCOMPARE(detail.columns(), 4);
    QCOMPARE(namesOf(detail), QStringList{ "found" });
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included below, after
// the class is complete.
VXM_TEST_MAIN(TestFileViews)

#include "tst_fileviews.moc"
