/*
 * Tests the geometry, keys, signals and painting of VxListBox and its text and pixmap items. Most
 * tests fill a box with items of known size, then compare hints, cells or pixels with numbers
 * worked out by hand. The layout test instead compares two boxes: one is edited after it has been
 * laid out, the other is edited before its first layout, and both must end up alike. Its helpers
 * split the work: fillColumns builds the same contents twice, applyEdit makes one change, and
 * keyWalk and cells record the result in a form that can be compared.
 */
#include <vxm/vxlistbox.h>

#include <vxmtest.h>

#include <QtGui/qpainter.h>
#include <QtTest/qsignalspy.h>
#include <QtWidgets/qproxystyle.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstylefactory.h>

#include <utility>

// An item of a fixed size, for laying out grids of known cells.
class SizedItem : public VxListBoxItem
{
public:
    // Passing the box to the base class puts the new item into that box, so the tests create items
    // with new and never delete them.
    SizedItem(VxListBox *box, QSize size) : VxListBoxItem(box), m_size(size) { }
    int height(const VxListBox *) const override { return m_size.height(); }
    int width(const VxListBox *) const override { return m_size.width(); }
    // Paints nothing, since these items serve only to give the grid exact cell sizes.
    void paint(QPainter *) override { }
    // Only stores the size; the box is not told. A caller that resizes an item already laid out
    // must ask for a new layout itself, as the ItemGrew edit does with triggerUpdate(true).
    void setSize(QSize size) { m_size = size; }

private:
    QSize m_size;
};

// Wider scroll bars than any other style's: they take a row off a box that
// fits its rows to the height.
class WideScrollBars : public QProxyStyle
{
public:
    // The proxy takes ownership of the Fusion style it is given. Naming the base style keeps the
    // other metrics the same whatever style the application runs with.
    WideScrollBars() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        // Overrides this one metric; all others come from the base style.
        if (metric == PM_ScrollBarExtent)
            return 40;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Changes made to a list box after it was laid out, each of which changes
// its grid.
enum class Edit {
    InsertFirst,
    Append,
    RemoveFirst,
    RemoveLast,
    SetText,
    ChangeItem,
    MoveRow,
    Sort,
    ClearAndRefill,
    ItemGrew,
    Font,
    Resize,
    FrameWidth,
    ScrollBarPolicy,
    Style,
    RowModeNumber,
    ColumnModeFit,
    FixedWidth,
    FixedHeight,
};
// Lets Edit be stored in a QVariant, which the test data table needs for its column of edits.
Q_DECLARE_METATYPE(Edit)

class TestVxListBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test
    // itself: it runs first and supplies the rows for the test it is named after.
    void sizeHint_data();
    void sizeHint();
    void minimumSizeHint_data();
    void minimumSizeHint();
    void sizeHintCache();
    void textItemSize();
    void pixmapItemSize_data();
    void pixmapItemSize();
    void pixmapItemPainting();
    void textItemPainting();
    void itemsFollowTheGrid();
    void clickedOnEmptySpace();
    void keysFollowTheGrid();
    void layoutFollowsChanges_data();
    void layoutFollowsChanges();
    void plainItemIsNotOurs();
};

void TestVxListBox::sizeHint_data()
{
    QTest::addColumn<QSize>("itemSize");
    QTest::addColumn<int>("items");
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<QSize>("hintBeforeFrame");

    // Both limits are hit here: the width of 300 is cut to 170, and ten rows of 20 would be 200
    // high, which is cut to 170 as well.
    QTest::newRow("wide and long is capped") << QSize(300, 20) << 25 << QSize(300, 400)
                                             << QSize(170, 170);
    // Two rows of 10 make 20 by 20, which is raised to the lower bound of 40 each way. An empty
    // box, in the next row, gets the same 40 by 40.
    QTest::newRow("small is raised") << QSize(20, 10) << 2 << QSize(30, 30) << QSize(40, 40);
    QTest::newRow("empty") << QSize() << 0 << QSize(30, 30) << QSize(40, 40);
    // Row positions are read up to the tenth row only.
    QTest::newRow("ten rows at most") << QSize(60, 12) << 30 << QSize(30, 300)
                                      << QSize(60, 120);
    // Three rows of 30 give 90, and the width is 100. Neither reaches a bound, so the hint is the
    // plain size of the contents.
    QTest::newRow("between the bounds") << QSize(100, 30) << 3 << QSize(30, 300)
                                        << QSize(100, 90);
}

void TestVxListBox::sizeHint()
{
    QFETCH(QSize, itemSize);
    QFETCH(int, items);
    QFETCH(QSize, boxSize);
    QFETCH(QSize, hintBeforeFrame);

    VxListBox box;
    box.resize(boxSize);
    // The empty row has an invalid item size, which is never used because the loop then makes no
    // items.
    for (int i = 0; i < items; ++i)
        new SizedItem(&box, itemSize);
    // The frame is added after the bounds are applied, and to the height alone, so a capped hint
    // is 170 wide but 170 plus two frame widths high.
    QCOMPARE(box.sizeHint(), hintBeforeFrame + QSize(0, 2 * box.frameWidth()));
}

void TestVxListBox::minimumSizeHint_data()
{
    QTest::addColumn<QSize>("itemSize");
    QTest::addColumn<QSize>("expected"); // -1 height: first row + scroll bar extent

    QTest::newRow("first row 18 high") << QSize(30, 18) << QSize(30, -1);
    QTest::newRow("first column 200 wide") << QSize(200, 18) << QSize(170, -1);
    // A first item of 4 by 0 shows the lower bound of 10 for the width. The height comes from the
    // scroll bar extent, as the row itself adds nothing.
    QTest::newRow("tiny") << QSize(4, 0) << QSize(10, -1);
    // The 300 high row is cut to 170, so the expected height is given outright and does not depend
    // on the style's scroll bar.
    QTest::newRow("tall first row") << QSize(20, 300) << QSize(20, 170);
}

void TestVxListBox::minimumSizeHint()
{
    QFETCH(QSize, itemSize);
    QFETCH(QSize, expected);

    VxListBox box;
    box.resize(10, 10);
    new SizedItem(&box, itemSize);
    // A smaller second item, there to show that the height is taken from the first row and not
    // from the sum of the rows.
    new SizedItem(&box, QSize(5, 5));
    // The extent is read from the box's own style, so the expected height holds in any style. With
    // an extent of 16, for example, a first row of 18 gives 34.
    const int extent = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
    if (expected.height() < 0)
        expected.setHeight(qMax(10, itemSize.height() + extent));
    QCOMPARE(box.minimumSizeHint(), expected);
}

void TestVxListBox::sizeHintCache()
{
    VxListBox box;
    box.resize(30, 30);
    new SizedItem(&box, QSize(50, 20));
    box.show();
    // The box must really be on screen from here on, because a shown box and a hidden one treat
    // their hints differently.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.resize(30, 30);
    const QSize first = box.sizeHint();
    // The widths 50, 120 and 150 used in this test all lie between the bounds of 40 and 170, so
    // each hint shows the widest item measured and a stale hint cannot pass for a new one.
    QCOMPARE(first.width(), 50);

    // A shown list box keeps its hint while items change...
    new SizedItem(&box, QSize(120, 20));
    QCOMPARE(box.sizeHint(), first);
    // ...until its font changes.
    QFont font = box.font();
    font.setPixelSize(font.pixelSize() + 3);
    box.setFont(font);
    QCOMPARE(box.sizeHint().width(), 120);

    // A hidden one asks its items every time.
    box.hide();
    new SizedItem(&box, QSize(150, 20));
    QCOMPARE(box.sizeHint().width(), 150);
}

void TestVxListBox::textItemSize()
{
    VxListBox box;
    QFont font = box.font();
    font.setPixelSize(15);
    box.setFont(font);
    auto *item = new VxListBoxText(&box, QStringLiteral("Some text"));
    const QFontMetrics fm(font);
    QCOMPARE(item->height(&box), fm.height() + 2);
    QCOMPARE(item->width(&box), fm.horizontalAdvance(QStringLiteral("Some text")) + 6);
    // Without a box there is no font to measure with, and the item answers 0 instead of failing.
    QCOMPARE(item->height(nullptr), 0);
    QCOMPARE(item->width(nullptr), 0);
}

void TestVxListBox::pixmapItemSize_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QString>("text");

    // An empty text selects the constructor that takes no text, so this row covers items that
    // consist of a pixmap alone.
    QTest::newRow("no text") << 12 << QString();
    QTest::newRow("small font, pixmap decides the height") << 8 << QStringLiteral("Label");
    QTest::newRow("large font decides the height") << 24 << QStringLiteral("Label");
}

void TestVxListBox::pixmapItemSize()
{
    QFETCH(int, fontPixels);
    QFETCH(QString, text);

    VxListBox box;
    QFont font = box.font();
    font.setPixelSize(fontPixels);
    box.setFont(font);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    auto *item = text.isEmpty() ? new VxListBoxPixmap(&box, pixmap)
                                : new VxListBoxPixmap(&box, pixmap, text);
    const QFontMetrics fm(font);
    if (text.isEmpty()) {
        QCOMPARE(item->height(&box), 16);
        // The 16 pixels of the pixmap plus 6 of margin.
        QCOMPARE(item->width(&box), 22);
    } else {
        // With a text the item is at least one pixel higher than the 16 of the pixmap. A font 10
        // high gives max(17, 12) = 17, while one 28 high gives 30.
        QCOMPARE(item->height(&box), qMax(17, fm.height() + 2));
        QCOMPARE(item->width(&box), 22 + fm.horizontalAdvance(text));
    }
}

// Returns the smallest rectangle around the pixels of exactly this colour. Blended pixels do not
// count. If none match, the result is a null rectangle, whose top left corner is (0, 0), so
// callers should expect some other corner. The area must lie inside the image.
static QRect boundsOf(const QImage &image, QRgb colour, const QRect &within)
{
    QRect bounds;
    // QRect counts its right and bottom edges as part of the rectangle, hence the <= in both
    // loops.
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void TestVxListBox::pixmapItemPainting()
{
    VxListBox box;
    QFont font = box.font();
    font.setPixelSize(13);
    box.setFont(font);
    QPalette palette = box.palette();
    // White, red and blue are set explicitly so that background, text and pixmap can be told apart
    // by colour, whatever the system palette is.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::red);
    box.setPalette(palette);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    auto *item = new VxListBoxPixmap(&box, pixmap, QStringLiteral("Label"));
    box.setFocusPolicy(Qt::NoFocus); // no focus frame over the item
    box.resize(120, 80);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QRect cell = box.visualItemRect(item);
    QCOMPARE(cell.topLeft(), QPoint(0, 0));
    QCOMPARE(cell.height(), item->height(&box));
    // Pixels of the image are looked up at widget coordinates, which agree when the device pixel
    // ratio is 1.
    const QImage image = box.viewport()->grab().toImage();
    const int h = item->height(&box);
    // The pixmap starts 3 pixels in and is centred, with an odd spare pixel going above it. For h
    // = 17 the top is (17 - 16 + 1) / 2 = 1, for h = 19 it is 2.
    QCOMPARE(boundsOf(image, qRgb(0, 0, 255), cell).topLeft(),
             QPoint(3, (h - 16 + 1) / 2));
    // Text antialiasing leaves few pure pixels: look for any non-white pixel
    // right of the pixmap.
    int textLeft = -1;
    // The pixmap covers columns 3 to 18, so 19 is the first column where a coloured pixel must
    // belong to the text. The outer condition ends the scan once the inner loop has found one.
    for (int x = 19; x < cell.width() && textLeft < 0; ++x) {
        for (int y = 0; y < h; ++y) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                textLeft = x;
                break;
            }
        }
    }
    const QFontMetrics fm(font);
    // The text starts at 3 + 16 + 2 = 21. The glyph's own left bearing moves its first ink further
    // right; a negative bearing is counted as 0. If no text was painted, textLeft is still -1 and
    // the comparison fails.
    QCOMPARE(textLeft, 21 + qMax(0, fm.leftBearing(QLatin1Char('L'))));
}

void TestVxListBox::textItemPainting()
{
    VxListBox box;
    QFont font = box.font();
    font.setPixelSize(13);
    box.setFont(font);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, Qt::white);
    box.setPalette(palette);
    auto *item = new VxListBoxText(&box, QStringLiteral("Label"));
    box.setFocusPolicy(Qt::NoFocus);
    box.resize(120, 80);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QRect cell = box.visualItemRect(item);
    QCOMPARE(cell.height(), item->height(&box));
    // In RGB32 the pixels read back as opaque, so they can be compared directly with qRgb values.
    const QImage image = box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Grows around whatever is not background. If nothing was painted it stays null with a left
    // edge of 0, which the comparison with 3 or more below rejects.
    QRect ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
        }
    }
    const QFontMetrics fm(font);
    // Three pixels in from the left, the line centred in the item's height.
    QCOMPARE(ink.left(), 3 + qMax(0, fm.leftBearing(QLatin1Char('L'))));
    // The item is 2 pixels higher than the font, as textItemSize checks, so the line starts at 1.
    const int lineTop = (item->height(&box) - fm.height()) / 2;
    QVERIFY(ink.top() >= lineTop);
    QVERIFY(ink.bottom() < lineTop + fm.height());
}

void TestVxListBox::itemsFollowTheGrid()
{
    VxListBox box;
    // Without a frame the viewport has the full height of the box, so 51 pixels hold exactly three
    // rows of 17. A frame would take pixels away and leave room for only two.
    box.setFrameStyle(QFrame::NoFrame);
    box.setRowMode(VxListBox::FitToHeight);
    box.setVariableWidth(true);
    const QList<int> widths = { 30, 50, 20, 40, 10, 60, 25 };
    QList<VxListBoxItem *> items;
    for (int w : widths)
        items.append(new SizedItem(&box, QSize(w, 17)));
    box.resize(200, 51);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();

    QCOMPARE(box.numRows(), 3);
    QCOMPARE(box.numColumns(), 3);
    // Items fill the columns from top to bottom: 30, 50, 20, then 40, 10, 60, then 25. Each column
    // is as wide as its widest item, giving 50, 60 and 25, and starts where the one before it
    // ends.
    const int columnX[] = { 0, 50, 110 };
    const int columnW[] = { 50, 60, 25 };
    for (int i = 0; i < items.size(); ++i) {
        // With three rows, i / 3 is the column and i % 3 the row. Item 4 is in column 1, row 1, so
        // its cell is at (50, 17). A cell has the column's width, not the item's.
        const QRect expected(columnX[i / 3], (i % 3) * 17, columnW[i / 3], 17);
        QCOMPARE(box.visualItemRect(items[i]), expected);
    }
    // Item 4 is only 10 wide and would end at 60. The point at 70 still hits it because the whole
    // cell, from 50 to 109, belongs to the item.
    QCOMPARE(box.itemAt(QPoint(70, 20)), items[4]);
    // The grid fits: nothing to scroll.
    QCOMPARE(box.horizontalScrollBar()->maximum(), 0);
    QCOMPARE(box.verticalScrollBar()->maximum(), 0);

    // A taller box takes more rows per column.
    box.resize(200, 68);
    QCoreApplication::processEvents();
    // 68 / 17 = 4 rows, so item 3 moves from the top of the second column to the bottom of the
    // first.
    QCOMPARE(box.numRows(), 4);
    QCOMPARE(box.visualItemRect(items[3]).topLeft(), QPoint(0, 51));

    // Too narrow for the columns: it scrolls sideways, never down.
    box.resize(100, 68);
    QCoreApplication::processEvents();
    // Four rows give columns of 50 and 60, together 110, in a box 100 wide. The scroll range may
    // be set by a later layout, so the check is retried for a while.
    QTRY_VERIFY(box.horizontalScrollBar()->maximum() > 0);
    QCOMPARE(box.verticalScrollBar()->maximum(), 0);
}

void TestVxListBox::clickedOnEmptySpace()
{
    VxListBox box;
    auto *item = new VxListBoxText(&box, QStringLiteral("one"));
    box.resize(100, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy clicked(&box, &VxListBox::clicked);

    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(item).center());
    // Below the only item. The click is still reported, but with a null item, so slots connected
    // to clicked must be ready for that.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(50, 90));
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.at(0).at(0).value<VxListBoxItem *>(), item);
    QCOMPARE(clicked.at(1).at(0).value<VxListBoxItem *>(), nullptr);
}

void TestVxListBox::keysFollowTheGrid()
{
    VxListBox box;
    box.setFrameStyle(QFrame::NoFrame);
    box.setRowMode(VxListBox::FitToHeight);
    for (int i = 0; i < 7; ++i)
        new SizedItem(&box, QSize(30, 17));
    box.resize(200, 51);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Three rows put items 0 to 2 in the first column, 3 to 5 in the second and 6 alone in the
    // third. Right and Left therefore move by three, Down by one: 1, 4, 5, then back to 2.
    box.setCurrentItem(1);
    QTest::keyClick(&box, Qt::Key_Right);
    QCOMPARE(box.currentItem(), 4);
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.currentItem(), 5);
    QTest::keyClick(&box, Qt::Key_Right); // no item 8: stays
    QCOMPARE(box.currentItem(), 5);
    QTest::keyClick(&box, Qt::Key_Left);
    QCOMPARE(box.currentItem(), 2);
    QTest::keyClick(&box, Qt::Key_End);
    QCOMPARE(box.currentItem(), 6);
}

static QPixmap filledPixmap(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::blue);
    return pixmap;
}

// Sixteen items of unequal widths, one of them taller, in columns fitted to
// the height; the item at 3 is a SizedItem.
static void fillColumns(VxListBox *box)
{
    box->setFocusPolicy(Qt::NoFocus); // no focus frame in the pictures
    box->setRowMode(VxListBox::FitToHeight);
    box->setVariableWidth(true);
    box->resize(200, 110);
    // The texts repeat every five items, with one to five letters m after the prefix, so
    // neighbouring columns differ in width and a shifted item is likely to show.
    for (int i = 0; i < 16; ++i) {
        if (i == 3)
            new SizedItem(box, QSize(30, 17));
        else if (i == 9)
            box->insertItem(filledPixmap(QSize(12, 24)), QStringLiteral("tall"));
        else
            box->insertItem(QStringLiteral("item ") + QString(i % 5 + 1, QLatin1Char('m')));
    }
}

// Makes the one change named by edit. It relies on the contents from fillColumns, untouched by any
// earlier edit, because several cases address items by a fixed index. The style is used by one
// case only.
static void applyEdit(VxListBox *box, Edit edit, QStyle *style)
{
    switch (edit) {
    case Edit::InsertFirst:
        box->insertItem(QStringLiteral("a much wider first item"), 0);
        break;
    case Edit::Append:
        box->insertStringList({ QStringLiteral("one more"), QStringLiteral("and the last") });
        break;
    case Edit::RemoveFirst:
        box->removeItem(0);
        break;
    case Edit::RemoveLast:
        box->removeItem(box->count() - 1);
        break;
    case Edit::SetText:
        box->item(2)->setText(QStringLiteral("a text much wider than the others"));
        break;
    case Edit::ChangeItem:
        box->changeItem(new VxListBoxPixmap(filledPixmap(QSize(30, 40)), QStringLiteral("taller")),
                        1);
        break;
    case Edit::MoveRow:
        // The destination is counted before the row is taken out, so the item from row 4 ends up
        // at row 11. A failed check leaves this helper only; the calling test goes on.
        QVERIFY(box->model()->moveRow(QModelIndex(), 4, QModelIndex(), 12));
        break;
    case Edit::Sort:
        box->sortItems(Qt::DescendingOrder);
        break;
    case Edit::ClearAndRefill:
        box->clear();
        box->insertStringList({ QStringLiteral("new"), QStringLiteral("items, fewer"),
                                QStringLiteral("of"), QStringLiteral("other widths") });
        break;
    case Edit::ItemGrew:
        // An item that changes its size without its text asks for a layout.
        static_cast<SizedItem *>(box->item(3))->setSize(QSize(150, 50));
        box->triggerUpdate(true);
        break;
    case Edit::Font: {
        QFont font = box->font();
        font.setPixelSize(20);
        box->setFont(font);
        break;
    }
    case Edit::Resize:
        box->resize(160, 70);
        break;
    case Edit::FrameWidth:
        // A Box frame takes its width from the line width, so the viewport shrinks by 8 pixels on
        // each side and fewer rows may fit.
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setLineWidth(8);
        break;
    case Edit::ScrollBarPolicy:
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        break;
    case Edit::Style:
        // The box does not take ownership of the style, so the caller must keep it alive as long
        // as the box.
        box->setStyle(style);
        break;
    case Edit::RowModeNumber:
        box->setRowMode(4);
        break;
    case Edit::ColumnModeFit:
        box->setColumnMode(VxListBox::FitToWidth);
        break;
    case Edit::FixedWidth:
        box->setVariableWidth(false);
        break;
    case Edit::FixedHeight:
        box->setVariableHeight(false);
        break;
    }
}

// Where the keys take the current item from the first one. Page Down goes by
// the viewport, which a hidden box has not sized yet.
static QList<int> keyWalk(VxListBox *box, bool pageDown = false)
{
    // Every walk starts from the first item, so its result does not depend on where an earlier
    // walk or edit left the current item.
    box->setCurrentItem(0);
    QList<int> visited;
    // The order takes the walk across columns, down a row, to the last item and back, so a wrong
    // row count shows up in at least one of the recorded positions.
    QList<Qt::Key> keys = { Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left,
                            Qt::Key_End,   Qt::Key_Left,  Qt::Key_Home };
    if (pageDown)
        keys.append(Qt::Key_PageDown);
    for (Qt::Key key : std::as_const(keys)) {
        // The key goes to the box itself, which works for boxes that are hidden or accept no
        // focus.
        QTest::keyClick(box, key);
        visited.append(box->currentItem());
    }
    return visited;
}

// The cell of each item in viewport coordinates. Scrolling shifts them, so two boxes can only be
// compared at the same scroll position.
static QList<QRect> cells(VxListBox *box)
{
    QList<QRect> result;
    for (int i = 0; i < box->count(); ++i)
        result.append(box->visualItemRect(box->QListWidget::item(i)));
    return result;
}

void TestVxListBox::layoutFollowsChanges_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("shown");

    const QList<std::pair<const char *, Edit>> edits = {
        { "insert at the front", Edit::InsertFirst },
        { "append", Edit::Append },
        { "remove the first", Edit::RemoveFirst },
        { "remove the last", Edit::RemoveLast },
        { "new text", Edit::SetText },
        { "item replaced", Edit::ChangeItem },
        { "row moved", Edit::MoveRow },
        { "sorted", Edit::Sort },
        { "cleared and refilled", Edit::ClearAndRefill },
        { "item grew", Edit::ItemGrew },
        { "font", Edit::Font },
        { "resized", Edit::Resize },
        { "frame width", Edit::FrameWidth },
        { "scroll bar policy", Edit::ScrollBarPolicy },
        { "style", Edit::Style },
        { "fixed number of rows", Edit::RowModeNumber },
        { "columns fit to the width", Edit::ColumnModeFit },
        { "fixed width", Edit::FixedWidth },
        { "fixed height", Edit::FixedHeight },
    };
    // Nineteen edits, each with a hidden and a shown box, make 38 rows, named like "shown,
    // sorted".
    for (bool shown : { false, true }) {
        for (const auto &[name, edit] : edits)
            QTest::addRow("%s, %s", shown ? "shown" : "hidden", name) << edit << shown;
    }
}

// A box changed after it was laid out behaves as one that had the change made
// before its first layout: the same grid, hints, key moves and pixels.
void TestVxListBox::layoutFollowsChanges()
{
    QFETCH(Edit, edit);
    QFETCH(bool, shown);

    // Declared before the window so that it is destroyed after it: the boxes still use the style
    // while the window deletes them.
    WideScrollBars style;
    // One window for both, so that both paint as active.
    QWidget window;
    window.resize(420, 150);
    auto *changed = new VxListBox(&window);
    auto *fresh = new VxListBox(&window);
    fresh->move(210, 0);
    // A child hidden explicitly stays hidden when its window is shown, so this box is not laid out
    // before its edit.
    fresh->hide();
    fillColumns(changed);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    // Asking for key moves, rows and cells makes the box work out its grid even when hidden.
    // Without these reads before the edit there would be no old layout that could go stale.
    const QList<int> walkBefore = keyWalk(changed);
    const int rowsBefore = changed->numRows();
    const int columnsBefore = changed->numColumns();
    const QSize hintBefore = changed->sizeHint();
    const QList<QRect> cellsBefore = cells(changed);
    applyEdit(changed, edit, &style);
    QCoreApplication::processEvents();
    // A new text takes its room at the next layout, as in the widget
    // library's list box; the keys and the hints follow it at once.
    if (shown && edit == Edit::SetText)
        changed->doItemsLayout();

    fillColumns(fresh);
    applyEdit(fresh, edit, &style);
    // Each edit changes something a stale layout would still show.
    QVERIFY(fresh->numRows() != rowsBefore || fresh->numColumns() != columnsBefore
            || fresh->sizeHint() != hintBefore || keyWalk(fresh) != walkBefore
            || cells(fresh) != cellsBefore);

    QCOMPARE(changed->numRows(), fresh->numRows());
    QCOMPARE(changed->numColumns(), fresh->numColumns());
    // A shown box keeps its size hints (until a font change).
    if (!shown) {
        QCOMPARE(changed->sizeHint(), fresh->sizeHint());
        QCOMPARE(changed->minimumSizeHint(), fresh->minimumSizeHint());
    }
    QCOMPARE(keyWalk(changed), keyWalk(fresh));

    window.show();
    fresh->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // Both boxes are now on screen with sized viewports, so Page Down can join the walk.
    QCOMPARE(keyWalk(changed, true), keyWalk(fresh, true));
    for (VxListBox *box : { changed, fresh }) {
        box->clearFocus(); // the window gave it to the first box
        // The walks may have left the boxes at different items and scroll positions. Both are put
        // back to the start, since either would show in the cells and the pixels.
        box->setCurrentItem(0);
        box->horizontalScrollBar()->setValue(0);
        box->verticalScrollBar()->setValue(0);
    }
    QCoreApplication::processEvents();
    QCOMPARE(cells(changed), cells(fresh));
    // Compares every pixel, which also catches painting that uses old positions although the cells
    // are reported correctly.
    QCOMPARE(changed->viewport()->grab().toImage(), fresh->viewport()->grab().toImage());
}

void TestVxListBox::plainItemIsNotOurs()
{
    VxListBox box;
    new VxListBoxText(&box, QStringLiteral("ours"));
    // An item type of its own, added through the plain Qt class, stands for any item that was not
    // made by the Vxm classes.
    new QListWidgetItem(QStringLiteral("plain"), &box, QListWidgetItem::UserType + 7);
    QVERIFY(box.item(0));
    // The row exists, yet item() gives null for it, so code that walks the rows must check the
    // pointer. The text is still available through text().
    QCOMPARE(box.item(1), nullptr);
    QCOMPARE(box.text(1), QStringLiteral("plain"));
    // Measuring and painting pass the plain item by.
    QVERIFY(box.sizeHint().isValid());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The picture is thrown away; the point is that painting gets through a row with no item of
    // the box's own kind.
    box.grab();
}

VXM_TEST_MAIN(TestVxListBox)

#include "tst_vxlistbox.moc"
