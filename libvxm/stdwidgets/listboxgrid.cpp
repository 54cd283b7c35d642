/*
 * Turns item sizes and list box settings into the edges of the columns and rows that hold the
 * items. layoutListBoxGrid() picks a row or column count from the mode in force and lets
 * tryGeometry() measure that grid, filling each column from top to bottom before the next. In the
 * Fit modes it tries several counts, asking listBoxViewportSize() how much room the scroll bars
 * leave.
 */
#include "listboxgrid_p.h"

namespace VxStdWidgets {

namespace {

// The position lists first collect the widest and tallest item of each column and row, then
// toPositions() turns those sizes into edges in place. Counts below 1 are raised to 1, so an empty
// list still gets one cell.
ListBoxGrid tryGeometry(const ListBoxGridInput &input, int rows, int columns)
{
    rows = qMax(rows, 1);
    columns = qMax(columns, 1);
    ListBoxGrid grid;
    grid.columnPos = QList<int>(columns + 1, 0);
    grid.rowPos = QList<int>(rows + 1, 0);
    int row = 0;
    int column = 0;
    for (const QSize &size : input.itemSizes) {
        if (column >= columns)
            break;
        grid.columnPos[column] = qMax(grid.columnPos[column], size.width());
        grid.rowPos[row] = qMax(grid.rowPos[row], size.height());
        if (++row == rows) {
            row = 0;
            ++column;
        }
    }
    auto toPositions = [](QList<int> &sizes, int count, bool variable) {
        if (!variable) {
            int widest = 0;
            for (int i = 0; i < count; ++i)
                widest = qMax(widest, sizes[i]);
            for (int i = 0; i < count; ++i)
                sizes[i] = widest;
        }
        // Running sums: sizes 30 and 50 become the edges 0, 30 and 80, or 0, 50 and 100 when the
        // sizes may not vary.
        int position = 0;
        for (int i = 0; i < count; ++i) {
            const int size = sizes[i];
            sizes[i] = position;
            position += size;
        }
        sizes[count] = position;
    };
    toPositions(grid.columnPos, columns, input.variableWidth);
    toPositions(grid.rowPos, rows, input.variableHeight);
    return grid;
}

// Rounds up, so 7 items in 3 rows need 3 columns; b must be positive.
int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

} // namespace

bool operator==(const ListBoxGridSettings &a, const ListBoxGridSettings &b)
{
    return a.rowModeWins == b.rowModeWins && a.rowMode == b.rowMode && a.columnMode == b.columnMode
            && a.fixedRows == b.fixedRows && a.fixedColumns == b.fixedColumns
            && a.variableWidth == b.variableWidth && a.variableHeight == b.variableHeight
            && a.area == b.area && a.scrollBarExtent == b.scrollBarExtent
            && a.horizontalPolicy == b.horizontalPolicy && a.verticalPolicy == b.verticalPolicy;
}

QSize listBoxViewportSize(const ListBoxGridInput &input, int contentsWidth, int contentsHeight)
{
    const int w = input.area.width();
    const int h = input.area.height();
    const int extent = input.scrollBarExtent;
    auto intends = [](Qt::ScrollBarPolicy policy, bool needed) {
        if (policy == Qt::ScrollBarAlwaysOn)
            return true;
        if (policy == Qt::ScrollBarAlwaysOff)
            return false;
        return needed;
    };
    bool showH = intends(input.horizontalPolicy, w < contentsWidth);
    bool showV = intends(input.verticalPolicy, h < contentsHeight);
    // One bar can make the other necessary.
    if (showH && h - extent < contentsHeight && input.verticalPolicy == Qt::ScrollBarAsNeeded)
        showV = true;
    // With an area of 100 by 100, bars of 16 and contents of 90 by 120, the vertical bar leaves 84
    // across, so the horizontal one appears too and the viewport is 84 by 84.
    if (showV && w - extent < contentsWidth && input.horizontalPolicy == Qt::ScrollBarAsNeeded)
        showH = true;
    return QSize(w - (showV ? extent : 0), h - (showH ? extent : 0));
}

ListBoxGrid layoutListBoxGrid(const ListBoxGridInput &input)
{
    const int count = int(input.itemSizes.size());
    const GridMode rowMode = input.rowModeWins ? input.rowMode : GridMode::Variable;
    const GridMode columnMode = input.rowModeWins ? GridMode::Variable : input.columnMode;
    ListBoxGrid grid;

    if (rowMode == GridMode::FixedNumber) {
        const int rows = qMax(1, input.fixedRows);
        grid = tryGeometry(input, rows, ceilDiv(count, rows));
    } else if (rowMode == GridMode::Fit && count > 0) {
        int tallest = 1;
        for (const QSize &size : input.itemSizes)
            tallest = qMax(tallest, size.height());
        int available = listBoxViewportSize(input, 1, 1).height();
        // A horizontal scroll bar takes height: repeat until the grid fits.
        do {
            int rows = qBound(1, available / tallest, count);
            // A count based on the tallest item is a cautious start; with varying heights more
            // rows may fit, so rows are added until the grid overflows, then the last one is taken
            // back.
            if (input.variableHeight && rows < count) {
                do {
                    ++rows;
                    grid = tryGeometry(input, rows, ceilDiv(count, rows));
                } while (rows <= count && grid.rowPos.last() <= available);
                --rows;
            }
            // The search leaves one row too many in the grid, so measure again.
            grid = tryGeometry(input, rows, ceilDiv(count, rows));
            const int height =
                    listBoxViewportSize(input, grid.columnPos.last(), grid.rowPos.last()).height();
            if (height >= available)
                break;
            // Ten items of 40 by 30 in a 100 by 100 area with bars of 16 first get 3 rows and 4
            // columns, 160 wide; the bar cuts the height to 84, below the 90 needed, so the next
            // pass settles on 2 rows.
            available = height;
        } while (grid.rowPos.size() > 2 && available < grid.rowPos.last());
    } else if (rowMode == GridMode::Variable && columnMode == GridMode::FixedNumber) {
        const int columns = qMax(1, input.fixedColumns);
        grid = tryGeometry(input, ceilDiv(count, columns), columns);
    } else if (rowMode == GridMode::Variable && columnMode == GridMode::Fit && count > 0) {
        int widest = 1;
        for (const QSize &size : input.itemSizes)
            widest = qMax(widest, size.width());
        int available = listBoxViewportSize(input, 1, 1).width();
        do {
            int columns = qBound(1, available / widest, count);
            if (input.variableWidth && columns < count) {
                do {
                    ++columns;
                    grid = tryGeometry(input, ceilDiv(count, columns), columns);
                } while (columns <= count && grid.columnPos.last() <= available);
                --columns;
            }
            grid = tryGeometry(input, ceilDiv(count, columns), columns);
            const int width =
                    listBoxViewportSize(input, grid.columnPos.last(), grid.rowPos.last()).width();
            if (width >= available)
                break;
            available = width;
        } while (grid.columnPos.size() > 2 && available < grid.columnPos.last());
    } else {
        // An empty list under Fit also lands here, since qBound() needs an upper limit no lower
        // than 1.
        grid = tryGeometry(input, 1, 1);
    }

    // A plain single-column list box fills the viewport's width.
    if (columnMode == GridMode::FixedNumber && input.fixedColumns == 1 && grid.columns() == 1) {
        const QSize viewport =
                listBoxViewportSize(input, grid.columnPos.last(), grid.rowPos.last());
        // This is the column's right edge: 80 grows to 200 in a viewport 200 wide, while 250
        // stays.
        grid.columnPos[1] = qMax(grid.columnPos[1], viewport.width());
    }
    return grid;
}

} // namespace VxStdWidgets
