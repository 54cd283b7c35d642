#include <vxm/vxlistbox.h>

#include <vxmtest.h>

#include <QtGui/qpainter.h>
#include <QtTest/qsignalspy.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qstyle.h>

// An item of a fixed size, for laying out grids of known cells.
class SizedItem : public VxListBoxItem
{
public:
    SizedItem(VxListBox *box, QSize size) : VxListBoxItem(box), m_size(size) { }
    int height(const VxListBox *) const override { return m_size.height(); }
    int width(const VxListBox *) const override { return m_size.width(); }
    void paint(QPainter *) override { }

private:
    QSize m_size;
};

class TestVxListBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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
    void plainItemIsNotOurs();
};

void TestVxListBox::sizeHint_data()
{
    QTest::addColumn<QSize>("itemSize");
    QTest::addColumn<int>("items");
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<QSize>("hintBeforeFrame");

    QTest::newRow("wide and long is capped") << QSize(300, 20) << 25 << QSize(300, 400)
                                             << QSize(170, 170);
    QTest::newRow("small is raised") << QSize(20, 10) << 2 << QSize(30, 30) << QSize(40, 40);
    QTest::newRow("empty") << QSize() << 0 << QSize(30, 30) << QSize(40, 40);
    // Row positions are read up to the tenth row only.
    QTest::newRow("ten rows at most") << QSize(60, 12) << 30 << QSize(30, 300)
                                      << QSize(60, 120);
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
    for (int i = 0; i < items; ++i)
        new SizedItem(&box, itemSize);
    QCOMPARE(box.sizeHint(), hintBeforeFrame + QSize(0, 2 * box.frameWidth()));
}

void TestVxListBox::minimumSizeHint_data()
{
    QTest::addColumn<QSize>("itemSize");
    QTest::addColumn<QSize>("expected"); // -1 height: first row + scroll bar extent

    QTest::newRow("first row 18 high") << QSize(30, 18) << QSize(30, -1);
    QTest::newRow("first column 200 wide") << QSize(200, 18) << QSize(170, -1);
    QTest::newRow("tiny") << QSize(4, 0) << QSize(10, -1);
    QTest::newRow("tall first row") << QSize(20, 300) << QSize(20, 170);
}

void TestVxListBox::minimumSizeHint()
{
    QFETCH(QSize, itemSize);
    QFETCH(QSize, expected);

    VxListBox box;
    box.resize(10, 10);
    new SizedItem(&box, itemSize);
    new SizedItem(&box, QSize(5, 5));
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
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.resize(30, 30);
    const QSize first = box.sizeHint();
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
    QCOMPARE(item->height(nullptr), 0);
    QCOMPARE(item->width(nullptr), 0);
}

void TestVxListBox::pixmapItemSize_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QString>("text");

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
        QCOMPARE(item->width(&box), 22);
    } else {
        QCOMPARE(item->height(&box), qMax(17, fm.height() + 2));
        QCOMPARE(item->width(&box), 22 + fm.horizontalAdvance(text));
    }
}

static QRect boundsOf(const QImage &image, QRgb colour, const QRect &within)
{
    QRect bounds;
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
    const QImage image = box.viewport()->grab().toImage();
    const int h = item->height(&box);
    QCOMPARE(boundsOf(image, qRgb(0, 0, 255), cell).topLeft(),
             QPoint(3, (h - 16 + 1) / 2));
    // Text antialiasing leaves few pure pixels: look for any non-white pixel
    // right of the pixmap.
    int textLeft = -1;
    for (int x = 19; x < cell.width() && textLeft < 0; ++x) {
        for (int y = 0; y < h; ++y) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                textLeft = x;
                break;
            }
        }
    }
    const QFontMetrics fm(font);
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
    const QImage image = box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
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
    const int lineTop = (item->height(&box) - fm.height()) / 2;
    QVERIFY(ink.top() >= lineTop);
    QVERIFY(ink.bottom() < lineTop + fm.height());
}

void TestVxListBox::itemsFollowTheGrid()
{
    VxListBox box;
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
    const int columnX[] = { 0, 50, 110 };
    const int columnW[] = { 50, 60, 25 };
    for (int i = 0; i < items.size(); ++i) {
        const QRect expected(columnX[i / 3], (i % 3) * 17, columnW[i / 3], 17);
        QCOMPARE(box.visualItemRect(items[i]), expected);
    }
    QCOMPARE(box.itemAt(QPoint(70, 20)), items[4]);
    // The grid fits: nothing to scroll.
    QCOMPARE(box.horizontalScrollBar()->maximum(), 0);
    QCOMPARE(box.verticalScrollBar()->maximum(), 0);

    // A taller box takes more rows per column.
    box.resize(200, 68);
    QCoreApplication::processEvents();
    QCOMPARE(box.numRows(), 4);
    QCOMPARE(box.visualItemRect(items[3]).topLeft(), QPoint(0, 51));

    // Too narrow for the columns: it scrolls sideways, never down.
    box.resize(100, 68);
    QCoreApplication::processEvents();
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

void TestVxListBox::plainItemIsNotOurs()
{
    VxListBox box;
    new VxListBoxText(&box, QStringLiteral("ours"));
    new QListWidgetItem(QStringLiteral("plain"), &box, QListWidgetItem::UserType + 7);
    QVERIFY(box.item(0));
    QCOMPARE(box.item(1), nullptr);
    QCOMPARE(box.text(1), QStringLiteral("plain"));
    // Measuring and painting pass the plain item by.
    QVERIFY(box.sizeHint().isValid());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.grab();
}

VXM_TEST_MAIN(TestVxListBox)

#include "tst_vxlistbox.moc"
