/*
 * Checks VxListView, its items and its check-box items through their public calls, simulated mouse
 * and key input, and pixels read back from the painted viewport. QtTest runs a test slot once for
 * each row that its matching _data slot adds, and the columns fetched by name carry the input and
 * the expected result. Small item subclasses stand in for callers' own rows by fixing a height or
 * counting calls, while TreeFixture supplies a shown tree with known colours for the drawing and
 * mouse tests. The larger order tests edit a tree through short text commands, then compare
 * several walks and the picture with a freshly built view. Painting and geometry are read only
 * after a view has been exposed.
 */
#include <vxm/vxlistview.h>

#include <vxmtest.h>

#include <QtTest/qsignalspy.h>
#include <QtWidgets/qheaderview.h>
#include <QtWidgets/qstyle.h>

#include <memory>
#include <vector>

// An item whose height is fixed, as a file view's rows set theirs.
class FixedItem : public VxListViewItem
{
public:
    FixedItem(VxListView *view, const QString &text, int h) : VxListViewItem(view, text), m_h(h)
    {
    }
    FixedItem(VxListViewItem *parent, const QString &text, int h)
        : VxListViewItem(parent, text), m_h(h)
    {
    }
    // The height given to the constructor is applied here, independently of font and pixmap, so
    // the size hint tests can expect exact numbers.
    void setup() override { setHeight(m_h); }

private:
    int m_h;
};

// An item that fills in its children the first time it opens.
class LazyItem : public VxListViewItem
{
public:
    using VxListViewItem::VxListViewItem;
    void setOpen(bool open) override
    {
        // Counted before anything else, so a second call for one opening shows up even when the
        // child already exists and nothing more is added.
        ++setOpenCalls;
        if (open && childCount() == 0)
            new VxListViewItem(this, QStringLiteral("child"));
        // The base class opens the row only after the child is in place, so the row already has
        // something to show when it expands.
        VxListViewItem::setOpen(open);
    }
    int setOpenCalls = 0;
};

// An item of a type of its own, as a subclass in another part may bring.
class TypedItem : public VxListViewItem
{
public:
    // UserType is 1000, so this value is 1080. It goes to the base constructor as the item's type,
    // which makes the row differ from a plain QTreeWidgetItem.
    enum { Type = QTreeWidgetItem::UserType + 0x50 };
    explicit TypedItem(VxListView *view) : VxListViewItem(Type, view) { setText(0, "typed"); }
    void setup() override { setHeight(30); }
    void paintCell(QPainter *painter, const QPalette &palette, int column, int width,
                   int alignment) override
    {
        // Counts calls that reach this override; painting itself is left to the base class, so the
        // row still looks like an ordinary one.
        ++paintCalls;
        VxListViewItem::paintCell(painter, palette, column, width, alignment);
    }
    int paintCalls = 0;
};

class TestVxListView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeHint_data();
    void sizeHint();
    void sizeHintCache();
    void treeStepFollowsFont_data();
    void treeStepFollowsFont();
    void itemHeight_data();
    void itemHeight();
    void expandBox_data();
    void expandBox();
    void dottedLines();
    void order_data();
    void order();
    void renamingResorts();
    void changesThenWalks_data();
    void changesThenWalks();
    void renamingWalk_data();
    void renamingWalk();
    void clicked_data();
    void clicked();
    void openingFillsChildrenOnce();
    void itemOfItsOwnType();
    void currentChangedAfterRemoval();
    void setSelected_data();
    void setSelected();
    void checkListItem();
};

// Finds the smallest pixel size from 6 to 59 at which DejaVu Sans has exactly the wanted line
// height, or -1 if there is none. Heights depend on the installed font, so callers must test the
// result before using it.
static int pixelSizeForHeight(int height)
{
    for (int px = 6; px < 60; ++px) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(px);
        if (QFontMetrics(font).height() == height)
            return px;
    }
    return -1;
}

void TestVxListView::sizeHint_data()
{
    QTest::addColumn<QList<int>>("heights"); // top-level rows; -1 hides the row
    QTest::addColumn<int>("childHeight");    // of a child of the first row, 0 none
    QTest::addColumn<int>("rowHeight");      // -1: the font's height + 2

    QTest::newRow("no items") << QList<int>() << 0 << -1;
    QTest::newRow("one item of 20") << QList<int>{ 20 } << 0 << 20;
    QTest::newRow("many items of 20") << QList<int>{ 20, 20, 20, 20, 20, 20 } << 0 << 20;
    // The second row's 30 must not count: the expected hint is the header plus 2 * 14, not 14 + 30
    // or 2 * 30.
    QTest::newRow("first item decides") << QList<int>{ 14, 30 } << 0 << 14;
    QTest::newRow("hidden first item") << QList<int>{ -1, 30 } << 0 << 30;
    // The first row is visible but has no height, so its child's 24 is expected rather than the 30
    // of the next top-level row.
    QTest::newRow("zero height goes to the first child") << QList<int>{ 0, 30 } << 24 << 24;
    QTest::newRow("nothing with a height") << QList<int>{ 0, 0 } << 0 << -1;
}

void TestVxListView::sizeHint()
{
    QFETCH(QList<int>, heights);
    QFETCH(int, childHeight);
    QFETCH(int, rowHeight);

    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    // Items are inserted at the top: build from the last one.
    QList<FixedItem *> items;
    // For heights { 14, 30 } the row of 30 is created first and the row of 14 then goes above it.
    // Prepending keeps items[i] matched to heights[i]. A hidden row's -1 becomes height 0 here, as
    // the mark only matters to setHidden below.
    for (int i = int(heights.size()) - 1; i >= 0; --i)
        items.prepend(new FixedItem(&view, QString::number(i), qMax(0, heights[i])));
    view.setSorting(-1);
    for (int i = 0; i < heights.size(); ++i)
        items[i]->setHidden(heights[i] < 0);
    // first() needs a non-empty list, so a data row that sets childHeight must also list at least
    // one top-level height.
    if (childHeight > 0)
        new FixedItem(items.first(), QStringLiteral("child"), childHeight);

    const QFontMetrics fm(view.font());
    // The default depends on the view's font, which is not known when the data table is built, so
    // -1 is replaced here.
    if (rowHeight < 0)
        rowHeight = fm.height() + 2;
    // The width has room for ten X characters, a vertical scroll bar and the frame on both sides.
    // It does not depend on the items' texts.
    const int width = fm.horizontalAdvance(QStringLiteral("XXXXXXXXXX"))
            + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view)
            + 2 * view.frameWidth();
    // Two rows are asked for whatever the number of items: six rows of 20 still give the header
    // plus 40, and so does a single one.
    QCOMPARE(view.sizeHint(), QSize(width, view.header()->sizeHint().height() + 2 * rowHeight));
    QCOMPARE(view.minimumSizeHint(), QSize(0, 0));
}

// Follows the hint through the view's states: it stays put while the view is shown, is worked out
// again after a font change, and tracks the items directly once the view is hidden.
void TestVxListView::sizeHintCache()
{
    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QSize empty = view.sizeHint();

    new FixedItem(&view, QStringLiteral("tall"), 40);
    // A fresh calculation would give the header plus 2 * 40 here. Getting the old size back shows
    // that adding a row to a visible view leaves the hint alone.
    QCOMPARE(view.sizeHint(), empty);

    QFont font = view.font();
    font.setPixelSize(font.pixelSize() + 1);
    view.setFont(font);
    // 80 is twice the tall row's 40. FixedItem ignores the font, so only the header part of the
    // sum can vary with it.
    QCOMPARE(view.sizeHint().height(), view.header()->sizeHint().height() + 80);

    // While hidden the hint follows the items at once.
    view.hide();
    view.clear();
    new FixedItem(&view, QStringLiteral("short"), 10);
    QCOMPARE(view.sizeHint().height(), view.header()->sizeHint().height() + 20);
}

void TestVxListView::treeStepFollowsFont_data()
{
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("step");

    QTest::newRow("10 high keeps 20") << 10 << 20;
    QTest::newRow("13 high gives 22") << 13 << 22;
    QTest::newRow("14 high gives 24") << 14 << 24;
    QTest::newRow("20 high gives 36") << 20 << 36;
}

// Sets a font of a known line height and reads the step back. The font is searched for by height
// because the same pixel size can give different heights with different font versions.
void TestVxListView::treeStepFollowsFont()
{
    QFETCH(int, fontHeight);
    QFETCH(int, step);

    const int px = pixelSizeForHeight(fontHeight);
    QVERIFY2(px > 0, "no size of DejaVu Sans gives that height");
    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(px);
    view.setFont(font);
    QCOMPARE(view.treeStepSize(), step);
}

void TestVxListView::itemHeight_data()
{
    QTest::addColumn<int>("pixmapHeight");
    QTest::newRow("text only") << 0;
    QTest::newRow("odd pixmap") << 25;
    QTest::newRow("even pixmap") << 30;
}

// A row is as high as the taller of text and pixmap, plus 2, rounded up to an even number. The
// rule is checked before and after a font change, on the item and on the rectangle the view lays
// out.
void TestVxListView::itemHeight()
{
    QFETCH(int, pixmapHeight);

    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    auto *item = new VxListViewItem(&view, QStringLiteral("row"));
    if (pixmapHeight > 0) {
        QPixmap pixmap(10, pixmapHeight);
        pixmap.fill(Qt::blue);
        item->setPixmap(0, pixmap);
    }
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    int expected = qMax(QFontMetrics(view.font()).height(), pixmapHeight) + 2;
    // Adds 1 to odd heights only. If the pixmap of 25 is the taller part, 25 + 2 = 27 becomes 28,
    // while 30 + 2 = 32 stays.
    expected += expected % 2;
    QCOMPARE(item->height(), expected);
    QCOMPARE(view.visualItemRect(item).height(), expected);

    // A font change sets every item up again.
    QFont font = view.font();
    font.setPixelSize(30);
    view.setFont(font);
    expected = qMax(QFontMetrics(font).height(), pixmapHeight) + 2;
    expected += expected % 2;
    QCOMPARE(item->height(), expected);
    // The item's own height is expected at once, but the view may lay its rows out later, so this
    // comparison runs the event loop until it holds or times out.
    QTRY_COMPARE(view.visualItemRect(item).height(), expected);
}

// A tree with known colours: Text red, Dark blue, Base white.
struct TreeFixture
{
    // Sorting is off, so "first", created second, lands above "last". The child gives "first" an
    // expand box and leaves "last" a leaf. The constructor only asks for the window to be shown:
    // callers must wait for exposure before they grab or click.
    explicit TreeFixture(int fontPixels)
    {
        view.addColumn(QStringLiteral("Name"));
        view.setRootIsDecorated(true);
        view.setSorting(-1);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(fontPixels);
        view.setFont(font);
        QPalette palette = view.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::red);
        palette.setColor(QPalette::Dark, Qt::blue);
        view.setPalette(palette);
        last = new VxListViewItem(&view, QStringLiteral("last"));
        first = new VxListViewItem(&view, QStringLiteral("first"));
        new VxListViewItem(first, QStringLiteral("child"));
        view.resize(200, 200);
        view.show();
    }

    // The centre of the expand box column for a top-level row.
    QPoint boxCentre(VxListViewItem *item) const
    {
        // The cell starts after the indentation, so the box column is the one step to its left.
        // With a cell at x = 24 and an indentation of 24, the centre is at 24 - 24 + 12 = 12.
        const QRect cell = view.visualRect(view.indexFromItem(item, 0));
        return QPoint(cell.left() - view.indentation() + view.indentation() / 2,
                      cell.top() + cell.height() / 2);
    }

    // Grabbing the viewport leaves out header and frame, so image coordinates are the ones
    // visualRect and boxCentre use.
    QImage grab() { return view.viewport()->grab().toImage(); }

    VxListView view;
    // Both rows belong to the view and are destroyed with it; these pointers only refer to them.
    VxListViewItem *first = nullptr;
    VxListViewItem *last = nullptr;
};

void TestVxListView::expandBox_data()
{
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("arm");

    // The arm lengths agree with a tenth of the tree steps expected for these font heights,
    // rounded down: 24 gives 2 and 36 gives 3.
    QTest::newRow("14-pixel font, closed") << 14 << false << 2;
    QTest::newRow("14-pixel font, open") << 14 << true << 2;
    QTest::newRow("20-pixel font, closed") << 20 << false << 3;
    QTest::newRow("20-pixel font, open") << 20 << true << 3;
}

// Reads single pixels around the box centre instead of comparing with a stored picture, so every
// expected position follows from the arm length s.
void TestVxListView::expandBox()
{
    QFETCH(int, fontHeight);
    QFETCH(bool, open);
    QFETCH(int, arm);

    const int px = pixelSizeForHeight(fontHeight);
    QVERIFY2(px > 0, "no size of DejaVu Sans gives that height");
    TreeFixture tree(px);
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    tree.first->setOpen(open);
    // Lets the events that opening the row has queued run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage image = tree.grab();
    const QPoint c = tree.boxCentre(tree.first);
    const int s = arm;
    const QRgb red = qRgb(255, 0, 0);
    // Offsets are counted from the box centre, with negative values to the left and upwards.
    auto at = [&](int dx, int dy) { return image.pixel(c.x() + dx, c.y() + dy); };

    // The outline is 4s + 1 pixels wide and high.
    QCOMPARE(at(-2 * s, -2 * s), red);
    // With s = 2 the outline runs from -4 to 4, which is 9 pixels. Three corners are checked for
    // red.
    QCOMPARE(at(2 * s, 2 * s), red);
    QCOMPARE(at(2 * s, -2 * s), red);
    // One pixel past the right and bottom edges must not be red, otherwise a box drawn too large
    // would also pass the corner checks.
    QVERIFY(at(2 * s + 1, 2 * s) != red);
    QVERIFY(at(-2 * s, 2 * s + 1) != red);
    // The minus has arms of s pixels.
    QCOMPARE(at(-s, 0), red);
    QCOMPARE(at(s, 0), red);
    // For s = 2 this is the pixel at -3, the white gap between the end of the arm at -2 and the
    // outline at -4.
    QCOMPARE(at(-s - 1, 0), qRgb(255, 255, 255));
    // The plus bar only while closed.
    QCOMPARE(at(0, -s) == red, !open);
    // Comparing the two truth values covers both states: red is required while the row is closed
    // and forbidden while it is open.
    QCOMPARE(at(0, s) == red, !open);
    // The gap above the bar is white in both states, so a bar that runs into the outline fails.
    QCOMPARE(at(0, -s - 1), qRgb(255, 255, 255));
}

// Checks where the branch lines start, which pixels they fill and where they end. The fixture's
// first row stays closed, so the last row lies directly below it.
void TestVxListView::dottedLines()
{
    TreeFixture tree(12);
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    const QImage image = tree.grab();
    const QPoint c = tree.boxCentre(tree.first);
    // Half the box is 2 * s pixels, so the lines are looked for from 2 * s + 1 outwards.
    const int s = tree.view.indentation() / 10;
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);

    // Below the box down to the next row, dots on odd rows only.
    const QRect lastCell = tree.view.visualRect(tree.view.indexFromItem(tree.last, 0));
    // The loop runs two pixels into the next row. Parity is taken from the viewport's y and not
    // from the row's top, so the dots must carry on unbroken across the border between rows.
    for (int y = c.y() + 2 * s + 1; y < lastCell.top() + 2; ++y)
        QCOMPARE(image.pixel(c.x(), y), (y & 1) ? blue : white);
    // To the right of the box, every other pixel.
    const int right = c.x() + 2 * s + 1;
    // Here the pattern is counted from the box's edge: the first pixel outside is white, the next
    // is blue, and so on.
    QCOMPARE(image.pixel(right, c.y()), white);
    QCOMPARE(image.pixel(right + 1, c.y()), blue);
    QCOMPARE(image.pixel(right + 2, c.y()), white);
    QCOMPARE(image.pixel(right + 3, c.y()), blue);
    // A leaf row joins the line with a stub and no box.
    const QPoint leaf = tree.boxCentre(tree.last);
    QCOMPARE(image.pixel(leaf.x() + 2, leaf.y()), blue);
    // A box around this leaf would have its upper left corner here, in red.
    QVERIFY(image.pixel(leaf.x() - 2 * s, leaf.y() - 2 * s) != qRgb(255, 0, 0));
    // The last row's line stops at its middle.
    QCOMPARE(image.pixel(leaf.x(), lastCell.bottom() - (lastCell.bottom() & 1 ? 0 : 1)), white);
}

// Expected orders are those seen from the top of the view. An entry may carry a second part after
// a colon, which becomes the text of column 3.
void TestVxListView::order_data()
{
    QTest::addColumn<QStringList>("created"); // in creation order
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("shown");

    const QStringList abc = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    QTest::newRow("unsorted: new rows go on top") << abc << -1 << true
                                                  << QStringList{ "c", "b", "a" };
    QTest::newRow("ascending") << QStringList{ "b", "c", "a" } << 0 << true << abc;
    QTest::newRow("descending") << QStringList{ "b", "c", "a" } << 0 << false
                                << QStringList{ "c", "b", "a" };
    // Upper-case letters come before lower-case ones when compared by character code, so "Zeta" is
    // ahead of "alpha".
    QTest::newRow("case-sensitive") << QStringList{ "alpha", "beta", "Zeta" } << 0 << true
                                    << QStringList{ "Zeta", "alpha", "beta" };
    // None of these rows has a text in column 8, and the result is the same as with sorting off:
    // the latest row on top.
    QTest::newRow("beyond the last column keeps the build order")
            << abc << 8 << true << QStringList{ "c", "b", "a" };
    // Column 3 of a one-column view holds a hidden key "1:a" -> "1".
    QTest::newRow("hidden column")
            << QStringList{ "b:011", "a:009", "c:010" } << 3 << true
            << QStringList{ "a", "c", "b" };
}

void TestVxListView::order()
{
    QFETCH(QStringList, created);
    QFETCH(int, sortColumn);
    QFETCH(bool, ascending);
    QFETCH(QStringList, shown);

    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    view.setSorting(sortColumn, ascending);
    for (const QString &entry : std::as_const(created)) {
        // "b:011" becomes a row named b with the key 011 in column 3; an entry without a colon
        // gives one part and sets no key. The keys 009, 010 and 011 then put the rows in the order
        // a, c, b.
        const QStringList parts = entry.split(QLatin1Char(':'));
        auto *item = new VxListViewItem(&view, parts.first());
        if (parts.size() > 1)
            item->setText(3, parts.at(1));
    }
    QStringList order;
    // The keys were set after the rows had been inserted, so this walk also shows that the order
    // takes later texts into account.
    for (VxListViewItem *item = view.firstChild(); item; item = item->nextSibling())
        order.append(item->text(0));
    QCOMPARE(order, shown);
}

void TestVxListView::renamingResorts()
{
    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    auto *a = new VxListViewItem(&view, QStringLiteral("a"));
    new VxListViewItem(&view, QStringLiteral("b"));
    // No sorting was asked for, yet a comes before the newer b: a new view sorts ascending by its
    // first column.
    QCOMPARE(view.firstChild(), a);
    // The row object stays the same and only its place changes, so the pointer can be compared
    // again after the rename.
    a->setText(0, QStringLiteral("z"));
    QCOMPARE(view.firstChild()->text(0), QStringLiteral("b"));
    QCOMPARE(view.firstChild()->nextSibling(), a);
}

namespace {

// Every row reached from the first with itemBelow, children after a "-".
QStringList rowsBelow(const VxListView &view)
{
    // A top-level row has depth 0 and gets no dash, while b1 under b becomes "-b1". An empty view
    // gives an empty list.
    QStringList rows;
    for (VxListViewItem *item = view.firstChild(); item; item = item->itemBelow())
        rows.append(QString(item->depth(), u'-') + item->text(0));
    return rows;
}

QStringList rowsAbove(const VxListView &view)
{
    // Goes down to the last row first, then back up with itemAbove. Prepending restores the
    // top-down order, so the result can be compared directly with that of rowsBelow.
    VxListViewItem *item = view.firstChild();
    while (item && item->itemBelow())
        item = item->itemBelow();
    QStringList rows;
    for (; item; item = item->itemAbove())
        rows.prepend(QString(item->depth(), u'-') + item->text(0));
    return rows;
}

// The same with firstChild and nextSibling, into open rows only.
void addSiblings(QStringList &rows, VxListViewItem *first)
{
    // Recursion adds a row's children right after the row itself and before its next sibling, the
    // same sequence that itemBelow should give.
    for (VxListViewItem *item = first; item; item = item->nextSibling()) {
        rows.append(QString(item->depth(), u'-') + item->text(0));
        if (item->isOpen())
            addSiblings(rows, item->firstChild());
    }
}

VxListViewItem *findRow(const VxListView &view, const QString &text)
{
    // Visits rows inside closed parents too and returns the first match, so names must be unique
    // in the tree. The cast below relies on the tree holding VxListViewItem rows only. The
    // iterator takes a non-const widget, hence the const_cast.
    for (QTreeWidgetItemIterator it(const_cast<VxListView *>(&view)); *it; ++it) {
        if ((*it)->text(0) == text)
            return static_cast<VxListViewItem *>(*it);
    }
    return nullptr;
}

// A view that shows a tree a, b (open, with b1, b2, b3), c; column 1 holds
// a second key in the opposite order.
void fillTree(VxListView &view)
{
    view.addColumn(QStringLiteral("Name"));
    view.addColumn(QStringLiteral("Rank"));
    view.setRootIsDecorated(true);
    for (const char *name : { "a", "b", "c" })
        new VxListViewItem(&view, QString::fromLatin1(name));
    VxListViewItem *b = findRow(view, QStringLiteral("b"));
    for (const char *name : { "b1", "b2", "b3" })
        new VxListViewItem(b, QString::fromLatin1(name));
    const QStringList ranks = { "a:3", "b:2", "c:1", "b1:3", "b2:2", "b3:1" };
    // "b1:3" puts 3 into column 1 of row b1. Names rise where ranks fall, so sorting by column 1
    // reverses the siblings: c, b, a and b3, b2, b1.
    for (const QString &rank : ranks)
        findRow(view, rank.section(u':', 0, 0))->setText(1, rank.section(u':', 1));
    b->setOpen(true);
}

// A view built at once with the rows of \a model in their present order.
void copyRows(VxListView &copy, VxListViewItem *parent, VxListViewItem *first)
{
    // The row made last is handed to the next constructor as the one to follow, which keeps the
    // source order; null stands for the first place.
    VxListViewItem *after = nullptr;
    for (VxListViewItem *item = first; item; item = item->nextSibling()) {
        auto *row = parent ? new VxListViewItem(parent, after) : new VxListViewItem(&copy, after);
        row->setText(0, item->text(0));
        row->setText(1, item->text(1));
        copyRows(copy, row, item->firstChild());
        // Opened after the recursive call, when the row's children are already there.
        row->setOpen(item->isOpen());
        after = row;
    }
}

} // namespace

// Rows remember their place among their siblings and the view sorts
// lazily: after each kind of change the walks and the picture are those of
// a view built afresh with the same rows.
void TestVxListView::changesThenWalks_data()
{
    // Changes are words split at blanks: rename old new, delete row, take row, move row target,
    // insert name target, sort column asc or desc, clear. Rows go by their name at that moment,
    // and the target "-" means the top level. In the expected list a leading dash marks a child.
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("shown");

    const QStringList tree = { "a", "b", "-b1", "-b2", "-b3", "c" };
    QTest::newRow("untouched") << QStringList() << tree;
    QTest::newRow("rename in place")
            << QStringList{ "rename b2 b25" } << QStringList{ "a", "b", "-b1", "-b25", "-b3", "c" };
    QTest::newRow("rename to the front")
            << QStringList{ "rename b2 b0" } << QStringList{ "a", "b", "-b0", "-b1", "-b3", "c" };
    QTest::newRow("rename to the end")
            << QStringList{ "rename a d" } << QStringList{ "b", "-b1", "-b2", "-b3", "c", "d" };
    // Three renames before the next look at the order: among the children, b0, b15 and b2 compare
    // as text, so b15 comes ahead of b2, and cc keeps its place at the end.
    QTest::newRow("renames, one out of place")
            << QStringList{ "rename b1 b15", "rename b3 b0", "rename c cc" }
            << QStringList{ "a", "b", "-b0", "-b15", "-b2", "cc" };
    // The deletion names the row by its new text, so it strikes a row that was renamed out of
    // order and may not have been sorted yet.
    QTest::newRow("renamed row deleted") << QStringList{ "rename b2 b0", "delete b0" }
                                         << QStringList{ "a", "b", "-b1", "-b3", "c" };
    QTest::newRow("parent of a renamed row deleted")
            << QStringList{ "rename b2 b0", "delete b" } << QStringList{ "a", "c" };
    QTest::newRow("renamed row taken") << QStringList{ "rename b3 b0", "take b0" }
                                       << QStringList{ "a", "b", "-b1", "-b2", "c" };
    QTest::newRow("last child deleted")
            << QStringList{ "delete b3" } << QStringList{ "a", "b", "-b1", "-b2", "c" };
    QTest::newRow("first child taken")
            << QStringList{ "take b1" } << QStringList{ "a", "b", "-b2", "-b3", "c" };
    QTest::newRow("moved under another row")
            << QStringList{ "move c b" } << QStringList{ "a", "b", "-b1", "-b2", "-b3", "-c" };
    // Moving appends b2 to the top level, after c; the sorting then has to bring it between b and
    // c.
    QTest::newRow("moved to the top")
            << QStringList{ "move b2 -" } << QStringList{ "a", "b", "-b1", "-b3", "b2", "c" };
    QTest::newRow("inserted") << QStringList{ "insert b15 b", "insert 0 -" }
                              << QStringList{ "0", "a", "b", "-b1", "-b15", "-b2", "-b3", "c" };
    QTest::newRow("descending") << QStringList{ "sort 0 desc" }
                                << QStringList{ "c", "b", "-b3", "-b2", "-b1", "a" };
    // Descending by text gives b9, b3, b25, because the second character decides before the length
    // does.
    QTest::newRow("descending, renamed")
            << QStringList{ "sort 0 desc", "rename b1 b9", "rename b2 b25" }
            << QStringList{ "c", "b", "-b9", "-b3", "-b25", "a" };
    QTest::newRow("other column") << QStringList{ "sort 1 asc" }
                                  << QStringList{ "c", "b", "-b3", "-b2", "-b1", "a" };
    // The name is not the sort key here: b0 keeps its rank 2 and so stays between b3 with rank 1
    // and b1 with rank 3.
    QTest::newRow("other column, first renamed")
            << QStringList{ "sort 1 asc", "rename b2 b0" }
            << QStringList{ "c", "b", "-b3", "-b0", "-b1", "a" };
    // With sorting off the renamed row keeps a's place, and y is on top only because new rows go
    // there.
    QTest::newRow("unsorted keeps renamed and new rows where they are")
            << QStringList{ "sort -1 asc", "rename a z", "insert y -" }
            << QStringList{ "y", "z", "b", "-b1", "-b2", "-b3", "c" };
    QTest::newRow("sorted again") << QStringList{ "sort -1 asc", "rename a z", "sort 0 asc" }
                                  << QStringList{ "b", "-b1", "-b2", "-b3", "c", "z" };
    // The view is emptied right after a rename, so nothing remembered about the old rows may show
    // up among the new ones.
    QTest::newRow("cleared, refilled")
            << QStringList{ "rename b2 b0", "clear", "insert y -", "insert x -" }
            << QStringList{ "x", "y" };
}

// Applies the commands to a shown tree, then checks three walks against the expected list and the
// painted viewport against a second view.
void TestVxListView::changesThenWalks()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, shown);

    VxListView view;
    fillTree(view);
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Walk once, so each row has looked its place up before the changes.
    QCOMPARE(rowsBelow(view).size(), 6);
    // A row taken out of the tree has no parent to delete it, so it is held here until the test
    // ends.
    std::vector<std::unique_ptr<QTreeWidgetItem>> taken;
    for (const QString &change : std::as_const(changes)) {
        const QStringList words = change.split(u' ');
        // value() is used because "clear" has no second word. The row found matters only to
        // rename, delete, take and move, which need an existing name.
        VxListViewItem *row = findRow(view, words.value(1));
        if (words.first() == u"rename") {
            row->setText(0, words.at(2));
        } else if (words.first() == u"delete") {
            delete row;
        } else if (words.first() == u"take" || words.first() == u"move") {
            // Top-level rows have no parent item, so they must be taken from the view itself. The
            // base class is asked by name to get the plain tree widget parent.
            QTreeWidgetItem *up = row->QTreeWidgetItem::parent();
            if (up)
                up->takeChild(up->indexOfChild(row));
            else
                view.takeTopLevelItem(view.indexOfTopLevelItem(row));
            // A moved row passes to its new parent or to the view, which then owns it. The target
            // is looked up after the row has been detached.
            if (words.first() == u"take")
                taken.emplace_back(row);
            else if (VxListViewItem *to = findRow(view, words.at(2)))
                to->addChild(row);
            else
                view.addTopLevelItem(row);
        } else if (words.first() == u"insert") {
            if (VxListViewItem *to = findRow(view, words.at(2)))
                new VxListViewItem(to, words.at(1));
            else
                new VxListViewItem(&view, words.at(1));
        } else if (words.first() == u"sort") {
            view.setSorting(words.at(1).toInt(), words.at(2) == u"asc");
        } else if (words.first() == u"clear") {
            view.clear();
        }
    }

    QCOMPARE(rowsBelow(view), shown);
    // Walking upwards uses different steps from walking downwards, so a wrong remembered place can
    // show in one list and not in the other.
    QCOMPARE(rowsAbove(view), shown);
    QStringList siblings;
    addSiblings(siblings, view.firstChild());
    QCOMPARE(siblings, shown);

    VxListView fresh;
    fresh.addColumn(QStringLiteral("Name"));
    fresh.addColumn(QStringLiteral("Rank"));
    fresh.setRootIsDecorated(true);
    // Both views need the same sort settings, or the copy could order its rows differently and its
    // picture could differ as well.
    fresh.setSorting(view.sortColumn(), view.ascending());
    copyRows(fresh, nullptr, view.firstChild());
    // Images of different sizes never compare equal, so the copy takes the first view's size
    // before the viewports are grabbed.
    fresh.resize(view.size());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(rowsBelow(fresh), shown);
    QCOMPARE(view.viewport()->grab().toImage(), fresh.viewport()->grab().toImage());
}

// A walk that renames the rows it passes sees each row once, in the order
// it started with; the next look at the order sorts once, keeping the
// current row and reporting no change of it.
void TestVxListView::renamingWalk_data()
{
    QTest::addColumn<QStringList>("names"); // given to a, b, c, d in turn
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("sorts");

    // The walk meets a, b, c, d and names them z, y, x, w. The last row has become the smallest,
    // so the order turns round in a single sort.
    QTest::newRow("reversing the order")
            << QStringList{ "z", "y", "x", "w" } << QStringList{ "w", "x", "y", "z" } << 1;
    // The new names still rise from top to bottom, so no sort is expected although every text
    // changed.
    QTest::newRow("keeping the order")
            << QStringList{ "a1", "b1", "c1", "d1" } << QStringList{ "a1", "b1", "c1", "d1" } << 0;
    QTest::newRow("one row moving")
            << QStringList{ "a", "e", "c", "d" } << QStringList{ "a", "c", "d", "e" } << 1;
}

// Renames rows in the middle of an itemBelow walk. If the view sorted during the loop, the walk
// could skip rows or meet them twice.
void TestVxListView::renamingWalk()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, shown);
    QFETCH(int, sorts);

    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    for (const char *name : { "d", "c", "b", "a" })
        new VxListViewItem(&view, QString::fromLatin1(name));
    VxListViewItem *b = view.firstChild()->nextSibling();
    view.setCurrentItem(b);
    view.setSelected(b, true);
    // Both spies are created after the current row and the selection are set, so signals from the
    // setup do not count.
    QSignalSpy currentChanged(&view, qOverload<VxListViewItem *>(&VxListView::currentChanged));
    QSignalSpy layoutChanged(view.model(), &QAbstractItemModel::layoutChanged);

    QStringList visited;
    int i = 0;
    for (VxListViewItem *item = view.firstChild(); item; item = item->itemBelow()) {
        visited.append(item->text(0));
        // value() gives an empty name past the end, so a walk that met a fifth row would fail in
        // the comparison below instead of on the index.
        item->setText(0, names.value(i++));
    }
    QCOMPARE(visited, (QStringList{ "a", "b", "c", "d" }));
    QCOMPARE(layoutChanged.size(), 0);

    // This walk is what makes the pending sort happen, so the layoutChanged count has to be read
    // after it.
    QCOMPARE(rowsBelow(view), shown);
    QCOMPARE(layoutChanged.size(), sorts);
    // Row b has a new name and maybe a new place by now, but current item and selection must still
    // be the same object.
    QCOMPARE(view.currentItem(), b);
    QCOMPARE(view.selectedItem(), b);
    QCOMPARE(currentChanged.size(), 0);
}

void TestVxListView::clicked_data()
{
    QTest::addColumn<int>("pressRow");   // -1 empty space, -2 on the expand box
    QTest::addColumn<int>("releaseRow");
    QTest::addColumn<int>("clickedRow"); // -1 null item, -3 no signal

    QTest::newRow("same item") << 0 << 0 << 0;
    QTest::newRow("empty space") << -1 << -1 << -1;
    QTest::newRow("press on one, release on another") << 0 << 1 << -3;
    QTest::newRow("press on an item, release on empty space") << 1 << -1 << -3;
    QTest::newRow("expand box") << -2 << -2 << -3;
}

// Sends press and release separately so that they can land on different rows. A click is reported
// only when both hit the same target.
void TestVxListView::clicked()
{
    QFETCH(int, pressRow);
    QFETCH(int, releaseRow);
    QFETCH(int, clickedRow);

    TreeFixture tree(12);
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    VxListViewItem *rows[] = { tree.first, tree.last };
    auto pointFor = [&](int row) {
        if (row == -1)
            return QPoint(100, 190);
        if (row == -2)
            return tree.boxCentre(tree.first);
        return tree.view.visualItemRect(rows[row]).center();
    };
    // Made after the fixture is set up, so it records only what the press and release below cause.
    QSignalSpy spy(&tree.view, &VxListView::clicked);
    QTest::mousePress(tree.view.viewport(), Qt::LeftButton, {}, pointFor(pressRow));
    QTest::mouseRelease(tree.view.viewport(), Qt::LeftButton, {}, pointFor(releaseRow));
    if (clickedRow == -3) {
        QCOMPARE(spy.size(), 0);
    } else {
        QCOMPARE(spy.size(), 1);
        // A click on empty space still emits the signal, but with a null item.
        QCOMPARE(spy.at(0).at(0).value<VxListViewItem *>(),
                 clickedRow < 0 ? nullptr : rows[clickedRow]);
    }
    // The row started closed, so being open shows that the box did its work even though no click
    // was reported.
    if (pressRow == -2)
        QVERIFY(tree.first->isOpen());
}

// Puts a plain QTreeWidgetItem next to an item with its own type number and checks that the view
// recognises the second and not the first.
void TestVxListView::itemOfItsOwnType()
{
    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    auto *plain = new QTreeWidgetItem(&view, QStringList{ QStringLiteral("plain") });
    auto *typed = new TypedItem(&view);
    view.setSorting(-1);
    view.setCurrentItem(typed);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QCOMPARE(view.firstChild(), typed);
    QCOMPARE(view.currentItem(), typed);
    QCOMPARE(view.visualItemRect(typed).height(), 30);
    // Painting arrives through the event loop, so the check is retried until the view has called
    // the overridden paintCell.
    QTRY_VERIFY(typed->paintCalls > 0);
    // A plain tree widget item is not taken for one of ours.
    view.setCurrentItem(nullptr);
    // The qualified call reaches the base class, which accepts any tree widget item. currentItem()
    // then has to answer null instead of passing the plain row off as a VxListViewItem.
    view.QTreeWidget::setCurrentItem(plain);
    QCOMPARE(view.currentItem(), nullptr);
}

void TestVxListView::openingFillsChildrenOnce()
{
    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    view.setRootIsDecorated(true);
    auto *byUser = new LazyItem(&view, QStringLiteral("user"));
    auto *byCode = new LazyItem(&view, QStringLiteral("code"));
    // The rows have no children yet, so they are marked as expandable before anything opens them.
    byUser->setExpandable(true);
    byCode->setExpandable(true);
    QSignalSpy expanded(&view, &VxListView::expanded);

    // The view opens it as a click on the box would.
    view.expandItem(byUser);
    // Opening through the view must go through the virtual setOpen, since that is where the child
    // is made. Exactly one call also rules out the base class's setOpen leading back into the
    // override.
    QCOMPARE(byUser->setOpenCalls, 1);
    QCOMPARE(byUser->childCount(), 1);
    QVERIFY(byUser->isOpen());

    byCode->setOpen(true);
    QCOMPARE(byCode->setOpenCalls, 1);
    QCOMPARE(byCode->childCount(), 1);
    QVERIFY(byCode->isOpen());

    // Both routes, through the view and through the item, report one expansion each, in the order
    // they happened.
    QCOMPARE(expanded.size(), 2);
    QCOMPARE(expanded.at(0).at(0).value<VxListViewItem *>(), byUser);
    QCOMPARE(expanded.at(1).at(0).value<VxListViewItem *>(), byCode);
}

// Deletes the current row and looks at the view from inside the signal handler, where a row that
// is half removed would be noticed.
void TestVxListView::currentChangedAfterRemoval()
{
    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    view.setSorting(-1);
    auto *c = new VxListViewItem(&view, QStringLiteral("c"));
    auto *b = new VxListViewItem(&view, QStringLiteral("b"));
    new VxListViewItem(&view, QStringLiteral("a"));
    view.setCurrentItem(b);

    QList<int> rowsSeen;
    QList<VxListViewItem *> currents;
    // Records the row count at the moment of the signal. Three rows minus the deleted one gives 2,
    // so the row must already be gone when listeners hear of the change.
    connect(&view, &VxListView::currentChanged, &view, [&](VxListViewItem *item) {
        rowsSeen.append(view.topLevelItemCount());
        currents.append(item);
    });
    delete b;
    QCOMPARE(currents.size(), 1);
    QCOMPARE(rowsSeen.first(), 2);
    QCOMPARE(currents.first(), view.currentItem());
    // The rows are a, b, c from the top; with b deleted, the row below it becomes current, not the
    // one above.
    QCOMPARE(currents.first(), c);
}

void TestVxListView::setSelected_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected"); // selected rows after selecting b, then c

    QTest::newRow("single") << int(QAbstractItemView::SingleSelection) << "c";
    QTest::newRow("multi") << int(QAbstractItemView::MultiSelection) << "bc";
    QTest::newRow("extended") << int(QAbstractItemView::ExtendedSelection) << "bc";
}

// Selects two rows in turn by code: single selection replaces b with c, while the other two modes
// keep both.
void TestVxListView::setSelected()
{
    QFETCH(int, mode);
    QFETCH(QString, expected);

    VxListView view;
    view.addColumn(QStringLiteral("Name"));
    view.setSelectionMode(QAbstractItemView::SelectionMode(mode));
    QList<VxListViewItem *> items;
    for (const char *name : { "a", "b", "c" })
        items.append(new VxListViewItem(&view, QString::fromLatin1(name)));

    view.setSelected(items.at(1), true);
    view.setSelected(items.at(2), true);
    QString selected;
    // Goes through the rows in creation order and not in view order, so the expected string is the
    // same whatever the sorting.
    for (VxListViewItem *item : std::as_const(items)) {
        if (view.isSelected(item))
            selected += item->text(0);
    }
    QCOMPARE(selected, expected);

    view.setSelected(items.at(2), false);
    QVERIFY(!view.isSelected(items.at(2)));
}

// Works a check box by mouse and by keyboard, and makes sure that only a click on the box itself
// toggles it.
void TestVxListView::checkListItem()
{
    VxListView view;
    view.addColumn(QStringLiteral("Category"));
    auto *item = new VxCheckListItem(&view, QStringLiteral("Business"));
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect cell = view.visualRect(view.indexFromItem(item, 0));
    // boxRect() is relative to the item's cell, so the cell's top left corner is added to get a
    // point in the viewport.
    const QPoint box = cell.topLeft() + item->boxRect().center();

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box);
    QVERIFY(item->isOn());
    QCOMPARE(item->checkState(0), Qt::Checked);
    // Same height as the box but at the far right of the cell: the item must stay on, as a toggle
    // here would switch it off again.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 2, box.y()));
    QVERIFY(item->isOn());
    // The space key acts on the current item, so that is set explicitly before the key is sent to
    // the view.
    view.setCurrentItem(item);
    QTest::keyClick(&view, Qt::Key_Space);
    QVERIFY(!item->isOn());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output is
// included at the end, after the full definition.
VXM_TEST_MAIN(TestVxListView)
#include "tst_vxlistview.moc"
