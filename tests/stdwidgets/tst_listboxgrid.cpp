/*
 * Checks the arithmetic that places list box items in columns and rows and sizes the viewport,
 * using plain input structs and no widget. Each test function copies one table row into a
 * ListBoxGridInput, calls the layout code and compares the numbers. Positions are edges, starting
 * at 0 and ending with the far side of the last column or row, so three columns give four numbers.
 * Both tests use a scroll bar 16 pixels thick.
 */
#include "listboxgrid_p.h"

#include <vxmtest.h>

using namespace VxStdWidgets;

// Lets GridMode serve as a column type of the test table; it has to stand before the first use in
// addColumn().
Q_DECLARE_METATYPE(GridMode)

class TestListBoxGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void viewportSize_data();
    void viewportSize();
};

static QList<QSize> sizes(int count, QSize size)
{
    return QList<QSize>(count, size);
}

void TestListBoxGrid::layout_data()
{
    QTest::addColumn<QList<QSize>>("items");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("rowModeWins");
    QTest::addColumn<GridMode>("mode");
    QTest::addColumn<bool>("variableWidth");
    QTest::addColumn<QList<int>>("columnPos");
    QTest::addColumn<QList<int>>("rowPos");

    // Items run down a column before the next one starts. At 51 pixels high three rows of 17 fit,
    // giving the groups 30/50/20, 40/10/60 and 25. Variable widths take the widest of each group,
    // 50, 60 and 25, hence the edges 0, 50, 110, 135; fixed widths use 60 throughout.
    const QList<QSize> mixed = { { 30, 17 }, { 50, 17 }, { 20, 17 }, { 40, 17 },
                                 { 10, 17 }, { 60, 17 }, { 25, 17 } };
    QTest::newRow("single column fills the viewport width")
            << sizes(3, QSize(50, 20)) << QSize(120, 200) << false << GridMode::FixedNumber
            << false << QList<int>{ 0, 120 } << QList<int>{ 0, 20, 40, 60 };
    QTest::newRow("single column wider than the viewport keeps its width")
            << sizes(2, QSize(300, 20)) << QSize(120, 200) << false << GridMode::FixedNumber
            << false << QList<int>{ 0, 300 } << QList<int>{ 0, 20, 40 };
    // Twelve rows of 20 need 240 pixels and 100 are there, so the vertical bar appears and leaves
    // 120 - 16 = 104 for the column.
    QTest::newRow("single column with a vertical bar loses its width")
            << sizes(12, QSize(50, 20)) << QSize(120, 100) << false << GridMode::FixedNumber
            << false << QList<int>{ 0, 104 }
            << QList<int>{ 0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240 };
    // Even without items there is one column and one row, the row having no height.
    QTest::newRow("empty box")
            << QList<QSize>() << QSize(120, 100) << false << GridMode::FixedNumber << false
            << QList<int>{ 0, 120 } << QList<int>{ 0, 0 };
    // 85 pixels of 17-pixel rows hold five rows: no room is kept for a bar
    // that is not shown.
    QTest::newRow("fit to height, five rows in 85 pixels")
            << sizes(5, QSize(40, 17)) << QSize(200, 85) << true << GridMode::Fit << true
            << QList<int>{ 0, 40 } << QList<int>{ 0, 17, 34, 51, 68, 85 };
    QTest::newRow("fit to height, variable widths per column")
            << mixed << QSize(200, 51) << true << GridMode::Fit << true
            << QList<int>{ 0, 50, 110, 135 } << QList<int>{ 0, 17, 34, 51 };
    QTest::newRow("fit to height, fixed widths")
            << mixed << QSize(200, 51) << true << GridMode::Fit << false
            << QList<int>{ 0, 60, 120, 180 } << QList<int>{ 0, 17, 34, 51 };
    // Too wide for the area: the horizontal bar takes 16 pixels, one row less.
    QTest::newRow("fit to height, scroll bar takes a row")
            << sizes(8, QSize(60, 17)) << QSize(100, 51) << true << GridMode::Fit << false
            << QList<int>{ 0, 60, 120, 180, 240 } << QList<int>{ 0, 17, 34 };
    // Three columns of 30 fit in 100, and the five items need two rows. The last edge stays at 90:
    // the spare 10 pixels are not shared out.
    QTest::newRow("fit to width")
            << sizes(5, QSize(30, 20)) << QSize(100, 200) << false << GridMode::Fit << false
            << QList<int>{ 0, 30, 60, 90 } << QList<int>{ 0, 20, 40 };
}

void TestListBoxGrid::layout()
{
    QFETCH(QList<QSize>, items);
    QFETCH(QSize, area);
    QFETCH(bool, rowModeWins);
    QFETCH(GridMode, mode);
    QFETCH(bool, variableWidth);
    QFETCH(QList<int>, columnPos);
    QFETCH(QList<int>, rowPos);

    ListBoxGridInput input;
    input.itemSizes = items;
    input.area = area;
    // The row about the bar taking a row depends on this: three rows would need three columns of
    // 60, 180 in a width of 100. The bar leaves 51 - 16 = 35 pixels, enough for two rows, and
    // eight items then make four columns.
    input.scrollBarExtent = 16;
    input.rowModeWins = rowModeWins;
    // One mode is set per row, and the other keeps the default of the input struct.
    if (rowModeWins)
        input.rowMode = mode;
    else
        input.columnMode = mode;
    input.variableWidth = variableWidth;
    const ListBoxGrid grid = layoutListBoxGrid(input);
    QCOMPARE(grid.columnPos, columnPos);
    QCOMPARE(grid.rowPos, rowPos);
}

void TestListBoxGrid::viewportSize_data()
{
    QTest::addColumn<QSize>("contents");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QSize>("viewport");

    // The policies travel through the table as int and are cast back in viewportSize().
    const int asNeeded = Qt::ScrollBarAsNeeded;
    const int off = Qt::ScrollBarAlwaysOff;
    const int on = Qt::ScrollBarAlwaysOn;
    // Contents exactly as large as the area need no bar.
    QTest::newRow("fits") << QSize(100, 100) << asNeeded << asNeeded << QSize(100, 100);
    QTest::newRow("too high") << QSize(50, 200) << asNeeded << asNeeded << QSize(84, 100);
    QTest::newRow("too wide") << QSize(200, 50) << asNeeded << asNeeded << QSize(100, 84);
    // The bars depend on each other: 200 is too high for 100, the vertical bar cuts the width to
    // 84, and contents 90 wide then need the horizontal bar too.
    QTest::newRow("vertical bar makes it too wide")
            << QSize(90, 200) << asNeeded << asNeeded << QSize(84, 84);
    QTest::newRow("bars off") << QSize(200, 200) << off << off << QSize(100, 100);
    // Bars that are set to show take their 16 pixels even though the contents would fit.
    QTest::newRow("bars on") << QSize(10, 10) << on << on << QSize(84, 84);
}

void TestListBoxGrid::viewportSize()
{
    QFETCH(QSize, contents);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QSize, viewport);

    ListBoxGridInput input;
    input.area = QSize(100, 100);
    input.scrollBarExtent = 16;
    input.horizontalPolicy = Qt::ScrollBarPolicy(horizontal);
    input.verticalPolicy = Qt::ScrollBarPolicy(vertical);
    QCOMPARE(listBoxViewportSize(input, contents.width(), contents.height()), viewport);
}

// Supplies main(); the moc file included after it holds the meta-object code that Q_OBJECT in this
// source file needs.
VXM_TEST_MAIN(TestListBoxGrid)
#include "tst_listboxgrid.moc"
