/*
 * Checks two folder choosers, the tree DirectoryView and the drop-down VxDirCombo, against real
 * folders on disk. initTestCase() builds the picture set, points QPEDIR at it and creates the
 * folder tree that the tests share. Small helpers turn a widget into plain values: path lists,
 * child names, pixel colours and the places where text left ink in a grabbed image. Tests that
 * create folders of their own remove them again or work in a scratch folder, since later tests
 * compare the shared tree by name. The last test connects both choosers and lets each steer the
 * other.
 */
#include "../files_views/mimefixture.h"

#include <vxm/directoryview.h>
#include <vxm/mime.h>
#include <vxm/vxdircombo.h>

#include <vxmtest.h>

#include <QtCore/qfile.h>
#include <QtGui/qpainter.h>
#include <QtTest/qsignalspy.h>
#include <QtWidgets/qstyleoption.h>

#include <unistd.h>

namespace {

// The absolute folders from "/" down to \a path, as the combo lists them.
QStringList chainTo(const QString &path)
{
    // Walks upwards and prepends, so the root comes first: "/a/b" gives "/", "/a", "/a/b".
    // Symbolic links are not resolved, which the combo row for a kept link relies on.
    QStringList chain;
    QDir dir(path);
    chain.prepend(dir.absolutePath());
    // cdUp() returns false at the root, which ends the loop.
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());
    return chain;
}

QStringList comboItems(const VxDirCombo &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.text(i));
    return items;
}

// Full names end in a slash, so a path without one finds nothing. Only folders already read have a
// node; null can therefore also mean that the parent was never opened.
Directory *node(const DirectoryView &view, const QString &fullName)
{
    view.ensureSorted();
    // The iterator wants a mutable tree, hence the cast; the walk itself changes no item.
    for (QTreeWidgetItemIterator it(const_cast<DirectoryView *>(&view)); *it; ++it) {
        auto *folder = static_cast<Directory *>(*it);
        if (folder->fullName() == fullName)
            return folder;
    }
    return nullptr;
}

// Names come in sibling order, so comparing the list checks the sorting as well. An unread folder
// gives an empty list.
QStringList childNames(const Directory *folder)
{
    QStringList names;
    for (VxListViewItem *child = folder->firstChild(); child; child = child->nextSibling())
        names.append(child->text(0));
    return names;
}

// Takes one pixel, half way across and one row below the top. Callers compare it with other spots
// of the drawn picture, which works only while the picture has the same colour at both.
QColor pixelOf(const QPixmap *picture)
{
    return picture->toImage().pixelColor(picture->width() / 2, 1);
}

// The columns (Horizontal) or rows (Vertical) of \a area, counted from its
// start, that hold a pixel other than \a base.
QList<int> inkLines(const QImage &image, const QRect &area, const QColor &base,
                    Qt::Orientation orientation)
{
    // Swaps the roles of the two loops: the outer one counts columns or rows, the inner one
    // searches along that line.
    const bool columns = orientation == Qt::Horizontal;
    QList<int> lines;
    for (int i = 0; i < (columns ? area.width() : area.height()); ++i) {
        for (int j = 0; j < (columns ? area.height() : area.width()); ++j) {
            const QPoint at = area.topLeft() + (columns ? QPoint(i, j) : QPoint(j, i));
            // One differing pixel is enough, and the break keeps a line from being listed twice.
            // Ink in columns 3 and 4 gives 3, 4, counted from the start of the area, so areas at
            // different places can be compared.
            if (image.pixelColor(at) != base) {
                lines.append(i);
                break;
            }
        }
    }
    return lines;
}

} // namespace

class TestFolderChoosers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void rootNode();
    void childrenAreReadOnOpening();
    void setDir_data();
    void setDir();
    void setDirClosesOtherNodes();
    void lateFolderNeedsReload();
    void unreadableFolder_data();
    void unreadableFolder();
    void expanderOpensWithoutChoosing_data();
    void expanderOpensWithoutChoosing();
    void taps_data();
    void taps();
    void rows();
    void pictures();

    void comboChain_data();
    void comboChain();
    void comboReportsChoice();
    void comboShowsFolderWhole_data();
    void comboShowsFolderWhole();
    void choosersFollowEachOther();

private:
    // Ends in a slash like the full names in the view, so a folder name can be appended directly.
    // The combo's paths carry no such slash.
    QString tree() const { return m_tree.path() + u'/'; }

    // Two separate folders, so that the files of the picture set do not turn up among the listed
    // folders.
    QTemporaryDir m_data;
    QTemporaryDir m_tree;
};

void TestFolderChoosers::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_tree.isValid());
    QVERIFY(MimeFixture::build(m_data.path()));
    // Set before any test creates a chooser, so that the pictures come from the fixture.
    qputenv("QPEDIR", m_data.path().toLocal8Bit());

    const QDir dir(m_tree.path());
    // Each folder serves a case: a nested one to open, a capital letter for the sorting, a hidden
    // one, and one that will lose its permissions.
    for (const char *folder : { "alpha/inner", "Zeta", ".hidden", "locked" })
        QVERIFY(dir.mkpath(QLatin1String(folder)));
    // The target is relative and so is resolved from the folder that holds the link.
    QVERIFY(QFile::link(QStringLiteral("alpha"), tree() + QLatin1String("link")));
    // A plain file, which must not appear among the sub-folders.
    QFile file(tree() + QLatin1String("file.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::setPermissions(tree() + QLatin1String("locked"), {}));
}

void TestFolderChoosers::rootNode()
{
    DirectoryView view;
    auto *root = static_cast<Directory *>(view.firstChild());
    QVERIFY(root);
    QVERIFY(!root->nextSibling());
    QCOMPARE(root->text(0), QStringLiteral("My PDA"));
    QCOMPARE(root->fullName(), QStringLiteral("/"));
    QVERIFY(root->isOpen());
    QVERIFY(view.isHeaderHidden());
    QCOMPARE(view.columns(), 1);
    // "/" is read at once; nothing is current until a folder is set.
    QVERIFY(root->childCount() > 0);
    QVERIFY(view.currentDir().isNull());

    // The root never closes.
    root->setOpen(false);
    QVERIFY(root->isOpen());
    view.collapseItem(root);
    QVERIFY(root->isOpen());
}

void TestFolderChoosers::childrenAreReadOnOpening()
{
    DirectoryView view;
    // Opens the nodes down to the folder and the folder itself, so its children have been read.
    view.setDir(m_tree.path());
    Directory *folder = node(view, tree());
    QVERIFY(folder);
    QVERIFY(folder->isOpen());
    // Sub-folders only, hidden ones too, by name with capitals first.
    QCOMPARE(childNames(folder),
             (QStringList{ ".hidden", "Zeta", "alpha", "link", "locked" }));

    Directory *alpha = node(view, tree() + QLatin1String("alpha/"));
    QVERIFY(alpha);
    QVERIFY(!alpha->isOpen());
    // An unread node has no children yet but shows an expander all the same, because whether it
    // has sub-folders is found out only on opening.
    QCOMPARE(alpha->childCount(), 0);
    QCOMPARE(alpha->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    alpha->setOpen(true);
    QCOMPARE(childNames(alpha), QStringList{ "inner" });
    alpha->setOpen(false);
    // Closing keeps what was read.
    QCOMPARE(alpha->childCount(), 1);

    Directory *link = node(view, tree() + QLatin1String("link/"));
    QVERIFY(link->isSymLink());
    QVERIFY(!alpha->isSymLink());
}

void TestFolderChoosers::setDir_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("current");

    // The temporary path has no trailing slash, while the expected current folder ends in one for
    // each form of input.
    const QString base = m_tree.path();
    QTest::newRow("deep") << base + "/alpha/inner" << base + "/alpha/inner/";
    QTest::newRow("trailing slash") << base + "/alpha/inner/" << base + "/alpha/inner/";
    QTest::newRow("doubled slash") << base + "//alpha" << base + "/alpha/";
    QTest::newRow("symbolic link") << base + "/link" << base + "/link/";
    QTest::newRow("hidden") << base + "/.hidden" << base + "/.hidden/";
    QTest::newRow("root") << "/" << "/";
    // A path without any slash leads to the root, be it empty or a bare name.
    QTest::newRow("empty") << "" << "/";
    QTest::newRow("no slash") << "alpha" << "/";
    // What stands before the first slash is cut off, so "x:/tmp" would be taken as "/tmp".
    QTest::newRow("prefix dropped") << "x:" + base + "/Zeta" << base + "/Zeta/";
    // The walk stops at the last folder that exists: alpha is found, missing-part is not, so alpha
    // becomes current.
    QTest::newRow("missing last part") << base + "/alpha/missing-part" << base + "/alpha/";
}

void TestFolderChoosers::setDir()
{
    QFETCH(QString, path);
    QFETCH(QString, current);

    DirectoryView view;
    view.setDir(path);
    QCOMPARE(view.currentDir(), current);
    // Everything above the current node is open.
    for (VxListViewItem *item = view.currentItem()->parent(); item; item = item->parent())
        QVERIFY(item->isOpen());
}

void TestFolderChoosers::setDirClosesOtherNodes()
{
    DirectoryView view;
    view.setDir(tree() + QLatin1String("alpha/inner"));
    // The pointer is used again after the second setDir(), so this also relies on nodes being
    // closed and not rebuilt.
    Directory *alpha = node(view, tree() + QLatin1String("alpha/"));
    QVERIFY(alpha->isOpen());
    view.setDir(tree() + QLatin1String("Zeta"));
    QCOMPARE(view.currentDir(), tree() + QLatin1String("Zeta/"));
    QVERIFY(!alpha->isOpen());
    // Although closed, the inner node is still in the tree, or node() would return null here.
    QVERIFY(!node(view, tree() + QLatin1String("alpha/inner/"))->isOpen());
    // The root is above each path and stays open.
    QVERIFY(static_cast<Directory *>(view.firstChild())->isOpen());
}

void TestFolderChoosers::lateFolderNeedsReload()
{
    DirectoryView view;
    // Reads the sub-folders of alpha. A folder made afterwards has no node, so the next setDir()
    // gets only as far as alpha.
    view.setDir(tree() + QLatin1String("alpha"));
    QVERIFY(QDir().mkdir(tree() + QLatin1String("alpha/late")));
    view.setDir(tree() + QLatin1String("alpha/late"));
    QCOMPARE(view.currentDir(), tree() + QLatin1String("alpha/"));

    // Reads the folders anew and keeps the current one; only after this can the late folder be
    // reached.
    view.reload();
    QCOMPARE(view.currentDir(), tree() + QLatin1String("alpha/"));
    view.setDir(tree() + QLatin1String("alpha/late"));
    QCOMPARE(view.currentDir(), tree() + QLatin1String("alpha/late/"));
    // The tree is shared, and a later test expects "inner" as the only child of alpha.
    QVERIFY(QDir().rmdir(tree() + QLatin1String("alpha/late")));
}

void TestFolderChoosers::unreadableFolder_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("no permission") << false;
    // Also runs for the super-user, for whom every existing folder is readable.
    QTest::newRow("removed after its parent was read") << true;
}

void TestFolderChoosers::unreadableFolder()
{
    QFETCH(bool, removed);
    if (!removed && geteuid() == 0)
        QSKIP("every folder is readable for the super-user");

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString base = scratch.path() + u'/';
    QVERIFY(QDir().mkpath(base + QLatin1String("shut/inside")));
    QVERIFY(QDir().mkdir(base + QLatin1String("open")));
    if (!removed)
        QVERIFY(QFile::setPermissions(base + QLatin1String("shut"), {}));

    DirectoryView view;
    view.setDir(scratch.path());
    Directory *shut = node(view, base + QLatin1String("shut/"));
    QVERIFY(shut);
    // Readability is judged when the parent is read. In the removed case the folder is still there
    // at that moment, so the mark is not set and the failure shows only on opening.
    QCOMPARE(shut->isUnreadable(), !removed);
    QVERIFY(!node(view, base + QLatin1String("open/"))->isUnreadable());
    // Has to come after setDir(), or there would be no node to open.
    if (removed)
        QVERIFY(QDir(base + QLatin1String("shut")).removeRecursively());

    // Opened by code and by the user: it stays closed and loses its expander.
    shut->setOpen(true);
    QVERIFY(!shut->isOpen());
    QCOMPARE(shut->childCount(), 0);
    QCOMPARE(shut->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);
    // The user's way of opening, after the call by code above; both must leave the node closed and
    // empty.
    view.expandItem(shut);
    QVERIFY(!shut->isOpen());
    QCOMPARE(shut->childCount(), 0);
    // Gives the permissions back, because the scratch folder cannot be emptied while "shut" denies
    // access to what is inside.
    if (!removed)
        QVERIFY(QFile::setPermissions(base + QLatin1String("shut"), QFile::ReadOwner
                                              | QFile::WriteOwner | QFile::ExeOwner));
}

void TestFolderChoosers::expanderOpensWithoutChoosing_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("expander tap") << false;
    QTest::newRow("expand key") << true;
}

void TestFolderChoosers::expanderOpensWithoutChoosing()
{
    QFETCH(bool, byKey);

    DirectoryView view;
    view.resize(240, 320);
    view.setDir(m_tree.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Directory *alpha = node(view, tree() + QLatin1String("alpha/"));
    view.ensureItemVisible(alpha);
    QCoreApplication::processEvents();
    // Created after setDir(), so it records only what the tap or key causes.
    QSignalSpy chosen(&view, &DirectoryView::folderSelected);
    QCOMPARE(alpha->childCount(), 0);

    if (byKey) {
        view.setFocus();
        view.setCurrentItem(alpha);
        // The right arrow key opens the current item of a tree view without activating it.
        QTest::keyClick(&view, Qt::Key_Right);
    } else {
        // The expander lies left of the cell, within the last indentation step, so half a step
        // left of the cell hits its middle. A click inside the cell would choose the folder
        // instead.
        const QRect cell = view.visualItemRect(alpha);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() - view.indentation() / 2, cell.center().y()));
    }
    QVERIFY(alpha->isOpen());
    QCOMPARE(childNames(alpha), QStringList{ "inner" });
    QCOMPARE(chosen.count(), 0);
}

void TestFolderChoosers::taps_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<bool>("openAfter");

    // After setDir() this folder is current and open, so choosing it again closes it, while Zeta
    // starts closed and opens. The root is chosen too but cannot close, hence true in both of its
    // rows.
    const QString base = tree();
    QTest::newRow("root") << "/" << false << "/" << true;
    QTest::newRow("closed node opens") << base + "Zeta/" << false << base + "Zeta/" << true;
    QTest::newRow("current node closes") << base << false << base << false;
    QTest::newRow("return on current") << base << true << base << false;
    QTest::newRow("return on root") << "/" << true << "/" << true;
}

void TestFolderChoosers::taps()
{
    QFETCH(QString, target);
    QFETCH(bool, byKey);
    QFETCH(QString, emitted);
    QFETCH(bool, openAfter);

    DirectoryView view;
    view.resize(240, 320);
    view.setDir(m_tree.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy chosen(&view, &DirectoryView::folderSelected);

    Directory *folder = node(view, target);
    QVERIFY(folder);
    if (byKey) {
        // The spy is already recording, and one signal is expected in all, so making the folder
        // current must not report a choice; only the Return key may.
        view.setCurrentItem(folder);
        QTest::keyClick(&view, Qt::Key_Return);
    } else {
        // The rectangle below depends on the scroll position, so scrolling and pending events have
        // to be done before it is read.
        view.ensureItemVisible(folder);
        QCoreApplication::processEvents();
        const QRect rect = view.visualItemRect(folder);
        const QPoint at(rect.left() + rect.width() / 2, rect.center().y());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), emitted);
    QCOMPARE(folder->isOpen(), openAfter);
}

void TestFolderChoosers::rows()
{
    DirectoryView view;
    view.resize(240, 320);
    view.setDir(m_tree.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int fontHeight = QFontMetrics(view.font()).height();
    // The larger of picture plus 1 and font height plus 2. With 16 pixel pictures and a font 14
    // high that is 17 against 16, so 17.
    const int expected = qMax(Mime::get()->iconSize() + 1, fontHeight + 2);
    Directory *alpha = node(view, tree() + QLatin1String("alpha/"));
    QCOMPARE(alpha->height(), expected);
    QCOMPARE(view.visualItemRect(alpha).height(), expected);

    // A font of another picture band makes the pictures and the rows follow.
    QFont big;
    // A font 30 high calls for pictures of 32, so the row becomes the larger of 33 and 32.
    QVERIFY(MimeFixture::fontWithHeight(view.font(), 30, &big));
    view.setFont(big);
    QCOMPARE(Mime::get()->iconSize(), 32);
    QCOMPARE(alpha->height(), 33);
    QCOMPARE(Mime::get()->dir()->height(), 32);
    // Returning to the default font has to shrink the rows again, not only let them grow.
    view.setFont(QFont());
    QCOMPARE(alpha->height(), expected);
}

void TestFolderChoosers::pictures()
{
    DirectoryView view;
    view.resize(240, 400);
    // Leaves alpha open and its neighbours closed, so one image shows both folder pictures.
    view.setDir(tree() + QLatin1String("alpha"));
    // A node of a folder that is not there cannot be read: it carries the lock.
    auto *ghost = new Directory(node(view, tree()), QStringLiteral("ghost"));
    // The current row gets the view's focus marks: keep it away from the probes.
    view.setCurrentItem(view.firstChild());
    view.clearSelection();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.ensureItemVisible(node(view, tree() + QLatin1String("locked/")));
    QCoreApplication::processEvents();
    // One image serves the probes below, so nothing may scroll or change size before they are
    // done.
    const QImage shot = view.viewport()->grab().toImage();
    const Mime *mime = Mime::get();
    const int size = mime->iconSize();

    // Picture at (1, y) of the cell, the link mark bottom-left over it.
    auto probe = [&](const Directory *folder, int dx, int dy) {
        // dx and dy count from the top-left corner of the picture, which lies one pixel into the
        // cell and is centred in height: a row of 20 with a picture of 16 puts it 2 pixels down.
        const QRect cell = view.visualItemRect(folder);
        const int y = (folder->height() - size) / 2;
        return shot.pixelColor(cell.left() + 1 + dx, cell.top() + y + dy);
    };
    auto *root = static_cast<Directory *>(view.firstChild());
    Directory *alpha = node(view, tree() + QLatin1String("alpha/"));
    Directory *zeta = node(view, tree() + QLatin1String("Zeta/"));
    Directory *link = node(view, tree() + QLatin1String("link/"));
    QCOMPARE(probe(alpha, size / 2, size / 2), pixelOf(Mime::get()->dirOpen()));
    QCOMPARE(probe(zeta, size / 2, size / 2), pixelOf(Mime::get()->dir()));
    // Probed near the right edge, clear of the link mark at the bottom left.
    QCOMPARE(probe(link, size - 2, size / 2), pixelOf(Mime::get()->dir()));
    QCOMPARE(probe(link, 1, size - 2), MimeFixture::linkColour());
    // The same spot on a plain folder shows the folder's own colour, so the colour on the link
    // comes from the mark.
    QCOMPARE(probe(zeta, 1, size - 2), pixelOf(Mime::get()->dir()));
    // The lock mark in the picture's bottom-right corner.
    const int lock = Mime::get()->lock()->width();
    QVERIFY(ghost->isUnreadable());
    // The four probes bracket the lock: its outer and inner corners are covered, one pixel further
    // left or up is not. With a picture of 16 and a lock of 6, pixels 10 to 15 belong to the lock
    // and 9 to the folder.
    QCOMPARE(probe(ghost, size - 1, size - 1), MimeFixture::lockColour());
    QCOMPARE(probe(ghost, size - lock, size - lock), MimeFixture::lockColour());
    QCOMPARE(probe(ghost, size - lock - 1, size - 1), pixelOf(Mime::get()->dir()));
    QCOMPARE(probe(ghost, size - 1, size - lock - 1), pixelOf(Mime::get()->dir()));
    // The cell starts with its picture: nothing left of it but the base colour.
    const QRect cell = view.visualItemRect(zeta);
    QCOMPARE(shot.pixelColor(cell.left(), cell.center().y()), view.palette().color(QPalette::Base));

    // The name starts four pixels right of the picture, centred in the row:
    // the same columns and rows carry ink as in a reference drawing.
    const QColor base = view.palette().color(QPalette::Base);
    QImage reference(cell.size(), QImage::Format_RGB32);
    reference.fill(base);
    {
        QPainter painter(&reference);
        painter.setFont(view.font());
        painter.setPen(Qt::black);
        // Left-aligned from size + 4, which is where the name has to start in the cell.
        painter.drawText(QRect(size + 4, 0, cell.width() - size - 5, cell.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, zeta->text(0));
    }
    // The text area of the cell: right of the picture, inside the viewport.
    const int visible = qMin(cell.width(), view.viewport()->width() - cell.left());
    const QRect text(size + 1, 0, visible - size - 1, cell.height());
    // Two empty lists would compare equal, so the reference has to contain some text first.
    QVERIFY(!inkLines(reference, text, base, Qt::Horizontal).isEmpty());
    QCOMPARE(inkLines(shot, text.translated(cell.topLeft()), base, Qt::Horizontal),
             inkLines(reference, text, base, Qt::Horizontal));
    QCOMPARE(inkLines(shot, text.translated(cell.topLeft()), base, Qt::Vertical),
             inkLines(reference, text, base, Qt::Vertical));

    // A selected node is highlighted across its cell.
    view.setSelected(zeta, true);
    QCoreApplication::processEvents();
    const QImage selected = view.viewport()->grab().toImage();
    const QRect now = view.visualItemRect(zeta);
    // The spots probed next apply to both images only if selecting has not moved the row.
    QCOMPARE(now, cell);
    // Two pixels inside the right edge of the visible cell, so that the highlight is shown to
    // reach across it and not just behind the name.
    const int right = qMin(cell.right(), view.viewport()->width() - 1) - 2;
    QCOMPARE(selected.pixelColor(right, cell.top() + 1), view.palette().color(QPalette::Highlight));
    // The same spot before selecting had the base colour, which proves that the selection changed
    // it.
    QCOMPARE(shot.pixelColor(right, cell.top() + 1), view.palette().color(QPalette::Base));

    // The root has a picture of its own.
    view.setCurrentItem(zeta);
    // Making another row current may have scrolled the root out of view.
    view.scrollToTop();
    QCoreApplication::processEvents();
    const QImage top = view.viewport()->grab().toImage();
    const QRect rootCell = view.visualItemRect(root);
    // This is the very pixel that pixelOf() samples, so the picture need not be of a single
    // colour.
    QCOMPARE(top.pixelColor(rootCell.left() + 1 + size / 2,
                            rootCell.top() + (root->height() - size) / 2 + 1),
             pixelOf(Mime::get()->root()));
}

void TestFolderChoosers::comboChain_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("items");

    const QString base = m_tree.path();
    QTest::newRow("root") << "/" << QStringList{ "/" };
    QTest::newRow("folder") << base + "/alpha/inner" << chainTo(base + "/alpha/inner");
    QTest::newRow("trailing slash") << base + "/alpha/inner/" << chainTo(base + "/alpha/inner");
    QTest::newRow("doubled slash") << base + "//alpha" << chainTo(base + "/alpha");
    QTest::newRow("link kept") << base + "/link" << chainTo(base + "/link");
    // One missing part falls back to the parent; if the parent is missing too, only the root is
    // left.
    QTest::newRow("deleted folder") << base + "/alpha/gone" << chainTo(base + "/alpha");
    QTest::newRow("parent missing too") << base + "/nope/gone" << QStringList{ "/" };
    QTest::newRow("prefix dropped") << "x:" + base << chainTo(base);
    // A bare name falls back to the working directory here, whereas the tree goes to the root.
    QTest::newRow("no slash") << "alpha" << chainTo(QDir::currentPath());
}

void TestFolderChoosers::comboChain()
{
    QFETCH(QString, path);
    QFETCH(QStringList, items);

    VxDirCombo combo;
    QVERIFY(!combo.editable());
    // An entry from before, to show that setDir() replaces the list instead of adding to it.
    combo.insertItem(QStringLiteral("stale"));
    combo.setDir(path);
    QCOMPARE(comboItems(combo), items);
    // The chain runs from the root downwards, so the folder that was set is the last entry.
    QCOMPARE(combo.currentItem(), combo.count() - 1);
    QCOMPARE(combo.currentDir(), items.last());
    QVERIFY(!combo.pixmap(0).isNull());

    combo.reload();
    QCOMPARE(comboItems(combo), items);
}

void TestFolderChoosers::comboReportsChoice()
{
    VxDirCombo combo;
    combo.setDir(tree() + QLatin1String("alpha/inner"));
    QSignalSpy chosen(&combo, &VxDirCombo::folderSelected);
    combo.setFocus();
    // Up moves the choice one entry towards the root, from inner to alpha.
    QTest::keyClick(&combo, Qt::Key_Up);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), tree() + QLatin1String("alpha"));
    // Choosing keeps the deeper entries until the next setDir().
    QCOMPARE(comboItems(combo), chainTo(tree() + QLatin1String("alpha/inner")));
    QCOMPARE(combo.currentDir(), tree() + QLatin1String("alpha"));
}

void TestFolderChoosers::comboShowsFolderWhole_data()
{
    QTest::addColumn<QString>("room");  // the text that just fits
    QTest::addColumn<QString>("shown"); // what the combo box shows

    const QString path = tree() + QLatin1String("alpha/inner");
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("fits") << path << path;
    QTest::newRow("last folder") << ellipsis + QStringLiteral("/inner")
                                 << ellipsis + QStringLiteral("/inner");
    QTest::newRow("two folders") << ellipsis + QStringLiteral("/alpha/inner")
                                 << ellipsis + QStringLiteral("/alpha/inner");
    // There is more room than "/inner" needs but too little for "/alpha/inner". Folder names are
    // not cut, so the shorter form is shown.
    QTest::newRow("between") << ellipsis + QStringLiteral("/alpha/inn")
                             << ellipsis + QStringLiteral("/inner");
}

// A path wider than the combo box gives up its leading folders, so that the
// current folder shows whole; it looks as a combo box showing the shortened
// text would, and keeps its full path as its text.
void TestFolderChoosers::comboShowsFolderWhole()
{
    QFETCH(QString, room);
    QFETCH(QString, shown);
    const QString path = tree() + QLatin1String("alpha/inner");

    VxDirCombo combo;
    combo.setDir(path);
    // Shows the shortened text as an ordinary item. If both boxes draw the same image, the
    // shortening matches in text, picture and position.
    VxComboBox reference;
    reference.insertItem(*Mime::get()->dir(), shown);
    // Wide enough for the edit field to hold the picture, the text 5 pixels
    // after it and 2 free pixels after the text.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = QRect(0, 0, 500, combo.sizeHint().height());
    // Asks the style how much of a box 500 wide is left for the edit field; the remainder is taken
    // by frame and arrow.
    const int field = combo.style()
                              ->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, &combo)
                              .width();
    // Works back from the text to the width of the box. With a field of 470, a picture of 16 and a
    // text of 100 that is 30 + 16 + 5 + 100 + 2 = 153.
    const int width = 500 - field + Mime::get()->dir()->width() + 5
            + QFontMetrics(combo.font()).horizontalAdvance(room) + 2;
    const QSize size(width, option.rect.height());
    combo.resize(size);
    reference.resize(size);
    QCOMPARE(combo.grab().toImage(), reference.grab().toImage());
    QCOMPARE(combo.currentDir(), path);
}

void TestFolderChoosers::choosersFollowEachOther()
{
    DirectoryView view;
    VxDirCombo combo;
    view.resize(240, 320);
    // Each chooser's signal goes straight into the other's setDir(), so each must accept paths as
    // the other writes them, with or without a trailing slash.
    connect(&view, &DirectoryView::folderSelected, &combo, &VxDirCombo::setDir);
    connect(&combo, &VxDirCombo::folderSelected, &view, &DirectoryView::setDir);
    view.setDir(tree() + QLatin1String("alpha"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    Directory *inner = node(view, tree() + QLatin1String("alpha/inner/"));
    view.ensureItemVisible(inner);
    QCoreApplication::processEvents();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(inner).center());
    // The view reports the folder with a trailing slash, and the combo keeps it without one.
    QCOMPARE(combo.currentDir(), tree() + QLatin1String("alpha/inner"));

    // The way back: the combo moves up to alpha, and the view has to follow.
    QTest::keyClick(&combo, Qt::Key_Up);
    QCOMPARE(view.currentDir(), tree() + QLatin1String("alpha/"));
}

VXM_TEST_MAIN(TestFolderChoosers)

#include "tst_folderchoosers.moc"
