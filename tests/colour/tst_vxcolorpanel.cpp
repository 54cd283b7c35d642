/*
 * Checks the colour panel by sending it mouse events and by reading pixels from an image of it.
 * The panel is a grid of ten by ten cells, each 17 pixels wide at scale 1; cell 0 stands for no
 * colour, and cells 1 to 99 show the palette entries with indexes 0 to 98. Expected positions are
 * worked out here from the cell number and the scale, not asked of the panel. Each test makes its
 * own panel, so no state passes from one to the next.
 */
#include <vxm/colortable.h>
#include <vxm/vxcolorpanel.h>

#include <vxmtest.h>

#include <QtGui/qevent.h>
#include <QtGui/qscreen.h>
#include <QtTest/qtest.h>

namespace {

// The cells double on a desktop exactly 640 or 480 pixels wide.
int expectedScale()
{
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    return width == 640 || width == 480 ? 2 : 1;
}

// Cells run row by row, ten to a row. With a size of 17, cell 42 is in column 2 and row 4, so its
// origin is (34, 68).
QPoint cellOrigin(int cell, int cellSize)
{
    return QPoint(cell % 10 * cellSize, cell / 10 * cellSize);
}

// Both signals into one list, so their order shows.
struct SignalLog
{
    // The lambdas hold the address of this log, and the connections belong to the panel. The log
    // must therefore stay where it was made, and a copy of it would receive nothing.
    explicit SignalLog(VxColorPanel *panel)
    {
        QObject::connect(panel, &VxColorPanel::selected, panel, [this](const QColor &color) {
            // name() gives the form #rrggbb without alpha, so the entries compare as plain text.
            entries.append(color.isValid() ? QStringLiteral("selected ") + color.name()
                                           : QStringLiteral("selected invalid"));
        });
        QObject::connect(panel, &VxColorPanel::reject, panel,
                         [this] { entries.append(QStringLiteral("reject")); });
    }
    QStringList entries;
};

QImage grabbed(VxColorPanel &panel)
{
    // grab() renders the panel even when it is not shown. RGB32 makes each pixel opaque, so that
    // it can equal a qRgb() value. Widget and image coordinates agree only at a device pixel ratio
    // of 1.
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The event goes on to the widget; returning true would swallow the paint.
        return false;
    }
};

} // namespace

class TestColorPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry();
    void release_data();
    void release();
    void noColorCell();
    void cellColors();
    void lines();
    void activeMark_data();
    void activeMark();
    void leaving();

private:
    // The initialiser asks for the primary screen, so the test object must be made after the
    // application. The cell size below uses this value and has to stay declared after it.
    const int s = expectedScale();
    const int c = 17 * s;
};

void TestColorPanel::geometry()
{
    QWidget parent;
    VxColorPanel panel(&parent, "panel");

    QCOMPARE(panel.objectName(), QStringLiteral("panel"));
    QVERIFY(!panel.isWindow());
    const QSize expected(170 * s, 170 * s);
    // Size, hint, minimum and maximum all agree, so no layout can stretch the panel and shift its
    // cells away from the positions used here.
    QCOMPARE(panel.size(), expected);
    QCOMPARE(panel.sizeHint(), expected);
    QCOMPARE(panel.minimumSize(), expected);
    QCOMPARE(panel.maximumSize(), expected);
}

void TestColorPanel::release_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QStringList>("signalsSeen");

    const int s = expectedScale();
    const int c = 17 * s;
    const QPoint half(c / 2, c / 2);
    const auto centre = [&](int cell) { return cellOrigin(cell, c) + half; };
    // A cell's colour has the index one below its number. The choice is reported first and reject
    // follows it, and the list keeps that order.
    const auto picked = [](int cell) {
        return QStringList { QStringLiteral("selected ") + ColorTable::color(cell - 1).name(),
                             QStringLiteral("reject") };
    };
    const QStringList noColor { QStringLiteral("selected invalid"), QStringLiteral("reject") };
    const QStringList rejectOnly { QStringLiteral("reject") };

    QTest::newRow("no-colour cell") << centre(0) << centre(0) << noColor;
    QTest::newRow("cell 1") << centre(1) << centre(1) << picked(1);
    QTest::newRow("cell 9, end of the first row") << centre(9) << centre(9) << picked(9);
    QTest::newRow("cell 10, start of the second row") << centre(10) << centre(10) << picked(10);
    QTest::newRow("cell 99") << centre(99) << centre(99) << picked(99);
    // At scale 1 this is (16, 16), and 16 / 17 is 0 in both directions. The next row uses (17,
    // 17), one pixel further, which is column 1 of row 1: cell 11.
    QTest::newRow("last pixel of cell 0") << QPoint(c - 1, c - 1) << QPoint(c - 1, c - 1)
                                          << noColor;
    QTest::newRow("first pixel of cell 11") << QPoint(c, c) << QPoint(c, c) << picked(11);
    QTest::newRow("bottom-right pixel") << QPoint(10 * c - 1, 10 * c - 1)
                                        << QPoint(10 * c - 1, 10 * c - 1) << picked(99);
    QTest::newRow("pressed on one cell, lifted on another") << centre(5) << centre(42)
                                                            << picked(42);
    QTest::newRow("lifted on the no-colour cell") << centre(42) << centre(0) << noColor;
    // At scale 1, x is 170, which divides to column 10. Without a bounds check, row 0 and column
    // 10 would add up to cell 10, a real cell in the next row.
    QTest::newRow("lifted right of the panel") << centre(9) << QPoint(10 * c, c / 2)
                                               << rejectOnly;
    QTest::newRow("lifted below the panel") << centre(90) << QPoint(c / 2, 10 * c)
                                            << rejectOnly;
    // Integer division rounds towards zero, so -1 / 17 is 0 and would look like cell 0. The
    // negative side has to be ruled out before dividing; the same holds for the row below.
    QTest::newRow("lifted left of the panel") << centre(0) << QPoint(-1, c / 2) << rejectOnly;
    QTest::newRow("lifted above the panel") << centre(0) << QPoint(c / 2, -1) << rejectOnly;
}

void TestColorPanel::release()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QStringList, signalsSeen);

    VxColorPanel panel;
    SignalLog log(&panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QTest::mousePress(&panel, Qt::LeftButton, {}, press);
    QVERIFY2(log.entries.isEmpty(), "a press chooses nothing");
    // The event goes straight to the panel even when the position lies outside it, much as the
    // mouse grab delivers a release after a press inside.
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, release);
    QCOMPARE(log.entries, signalsSeen);
}

// White, outlined in black, with both diagonals; nothing of it is ever a mark.
void TestColorPanel::noColorCell()
{
    VxColorPanel panel;
    // An invalid colour is what cell 0 stands for, so this is the setting most likely to mark it;
    // the last check shows that it does not.
    panel.setActiveColor(QColor());
    const QImage image = grabbed(panel);
    // The swatch covers pixels 4 to 13 of the cell at scale 1 and 8 to 27 at scale 2. Both bounds
    // lie inside it.
    const int left = 4 * s;
    const int right = 14 * s - 1;
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);

    QCOMPARE(image.pixel(left, left), black);
    QCOMPARE(image.pixel(right, left), black);
    QCOMPARE(image.pixel(left, right), black);
    QCOMPARE(image.pixel(right, right), black);
    QCOMPARE(image.pixel(left + 5 * s, left), black);   // top edge
    QCOMPARE(image.pixel(left, left + 5 * s), black);   // left edge
    QCOMPARE(image.pixel(left + 2, left + 2), black);   // first diagonal
    QCOMPARE(image.pixel(right - 2, left + 2), black);  // second diagonal
    // Just inside the left edge, at a height where both diagonals are far away: at scale 1 this is
    // (5, 9), and they cross that row at x = 9 and x = 8.
    QCOMPARE(image.pixel(left + 1, left + 5 * s), white);
    QCOMPARE(image.pixel(left + 5 * s, left + 1), white);
    // One pixel outside the swatch is background.
    QCOMPARE(image.pixel(right + 1, left + 5 * s), white);
    QCOMPARE(image.pixel(left - 1, left + 5 * s), white);
    // No mark in the corner where cells 1 to 99 carry it.
    QCOMPARE(image.pixel(14 * s, 14 * s), white);
}

void TestColorPanel::cellColors()
{
    // No active colour is set, so no cell may carry a mark. One would cover the last pixel of its
    // swatch, which is read below.
    VxColorPanel panel;
    const QImage image = grabbed(panel);
    const int swatch = 10 * s;

    for (int cell = 1; cell < 100; ++cell) {
        // The swatch starts 4s into its cell. At scale 1, cell 45 begins at (85, 68) and its
        // swatch at (89, 72).
        const QPoint o = cellOrigin(cell, c) + QPoint(4 * s, 4 * s);
        const QRgb expected = ColorTable::color(cell - 1).rgb();
        const QString where = QStringLiteral("cell %1").arg(cell);
        QVERIFY2(image.pixel(o) == expected, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(swatch - 1, swatch - 1)) == expected, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(swatch / 2, swatch / 2)) == expected, qPrintable(where));
        // Swatches have no outline: the pixel beyond the swatch is background.
        QVERIFY2(image.pixel(o + QPoint(swatch, swatch / 2)) == qRgb(255, 255, 255),
                 qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(-1, swatch / 2)) == qRgb(255, 255, 255),
                 qPrintable(where));
    }
}

// One-pixel lines on the neighbour's first column and row, shortened by 3s at
// both ends of the bottom line; none on the left and top of the panel.
void TestColorPanel::lines()
{
    VxColorPanel panel;
    const QImage image = grabbed(panel);
    const QRgb edge = qRgb(165, 182, 222);
    const QRgb bottom = qRgb(222, 222, 222);
    const QRgb white = qRgb(255, 255, 255);

    // None of these is in the last column or row, where the right or bottom line would fall
    // outside the image.
    for (int cell : { 0, 11, 45, 88 }) {
        const QPoint o = cellOrigin(cell, c);
        const QString where = QStringLiteral("cell %1").arg(cell);
        QVERIFY2(image.pixel(o + QPoint(c, 0)) == edge, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(c, c / 2)) == edge, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(c + 1, c / 2)) == white, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(c - 1, c / 2)) == white, qPrintable(where));
        // At scale 1 the bottom line runs from x = 3 to x = 14 of the cell, both included; the
        // checks below find 2 and 15 white.
        QVERIFY2(image.pixel(o + QPoint(3 * s, c)) == bottom, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(c - 3 * s, c)) == bottom, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(3 * s - 1, c)) == white, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(c - 3 * s + 1, c)) == white, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(c / 2, c + 1)) == white, qPrintable(where));
    }
    QCOMPARE(image.pixel(0, c / 2), white);
    QCOMPARE(image.pixel(c / 2, 0), white);
    QCOMPARE(image.pixel(10 * c - 1, 10 * c - 1), white);
}

void TestColorPanel::activeMark_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("markedCell");

    QTest::newRow("black") << QColor(0, 0, 0) << 1;
    QTest::newRow("pastel blue") << QColor(153, 153, 255) << 23;
    QTest::newRow("deep blue") << QColor(51, 0, 204) << 99;
    QTest::newRow("transparent red") << QColor(255, 0, 0, 0) << 7;
    QTest::newRow("not in the table") << QColor(1, 2, 3) << -1;
    QTest::newRow("invalid") << QColor() << -1;
}

// Exactly one cell, or none, carries the mark: black, outlined in white, 5s
// square at 12s; setting another colour moves it.
void TestColorPanel::activeMark()
{
    QFETCH(QColor, color);
    QFETCH(int, markedCell);

    VxColorPanel panel;
    // Marks cell 2 first, so the second call has a mark to move, or to remove when the colour is
    // invalid or not in the table.
    panel.setActiveColor(QColor(255, 255, 255));
    panel.setActiveColor(color);
    const QImage image = grabbed(panel);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);

    for (int cell = 1; cell < 100; ++cell) {
        const QPoint o = cellOrigin(cell, c);
        const QString where = QStringLiteral("cell %1").arg(cell);
        const QRgb swatch = ColorTable::color(cell - 1).rgb();
        // The swatch ends at 14s - 1 and the mark spans 12s to 17s - 1. This pixel is in the mark
        // but outside the swatch, so it tells them apart even in the black cell.
        const QRgb inside = image.pixel(o + QPoint(14 * s, 14 * s));
        if (cell != markedCell) {
            QVERIFY2(inside == white, qPrintable(where));
            // This pixel lies in the part that mark and swatch share, so it shows the swatch's own
            // colour when there is no mark.
            QVERIFY2(image.pixel(o + QPoint(13 * s, 13 * s)) == swatch, qPrintable(where));
            continue;
        }
        QVERIFY2(inside == black, qPrintable(where));
        // The white outline is one pixel wide at either scale, so the offset of 1 is not
        // multiplied by s.
        QVERIFY2(image.pixel(o + QPoint(12 * s + 1, 12 * s + 1)) == black, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(12 * s, 12 * s)) == white, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(17 * s - 1, 17 * s - 1)) == white, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(12 * s, 14 * s)) == white, qPrintable(where));
        // The mark covers the swatch's corner but not the rest of it.
        QVERIFY2(image.pixel(o + QPoint(11 * s, 11 * s)) == swatch, qPrintable(where));
        QVERIFY2(image.pixel(o + QPoint(12 * s - 1, 13 * s)) == swatch, qPrintable(where));
        // The neighbour's line is still there (column 9's falls outside).
        if (cell % 10 != 9) {
            QVERIFY2(image.pixel(o + QPoint(c, 14 * s)) == qRgb(165, 182, 222),
                     qPrintable(where));
        }
    }
}

void TestColorPanel::leaving()
{
    VxColorPanel panel;
    SignalLog log(&panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Lets the paints caused by showing the panel finish before counting starts, so that those
    // counted below follow the leave event.
    QCoreApplication::processEvents();

    PaintCounter counter;
    panel.installEventFilter(&counter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&panel, &leave);
    // A repaint asked for with update() comes later through the event loop, so the check has to
    // wait for it.
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(log.entries.isEmpty());
}

VXM_TEST_MAIN(TestColorPanel)
#include "tst_vxcolorpanel.moc"
