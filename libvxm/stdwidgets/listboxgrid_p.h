// The cell grid of a list box: columns and rows of item cells, laid out by
// the classic list box rules. Not part of the toolkit's API.
#ifndef VXM_LISTBOXGRID_P_H
#define VXM_LISTBOXGRID_P_H

#include <QtCore/qlist.h>
#include <QtCore/qnamespace.h>
#include <QtCore/qsize.h>

namespace VxStdWidgets {

enum class GridMode { FixedNumber, Fit, Variable };

// The list box's own settings for its grid, as the widget stores them.
struct ListBoxGridModes
{
    // Which of the two modes was set last decides; the other is Variable.
    bool rowModeWins = false;
    GridMode rowMode = GridMode::Variable;
    GridMode columnMode = GridMode::FixedNumber;
    int fixedRows = 1;
    int fixedColumns = 1;
    bool variableWidth = false;
    bool variableHeight = true;
};

// Everything the grid depends on but the items' sizes.
struct ListBoxGridSettings : ListBoxGridModes
{
    QSize area; // the widget's size inside its frame
    int scrollBarExtent = 0;
    Qt::ScrollBarPolicy horizontalPolicy = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy verticalPolicy = Qt::ScrollBarAsNeeded;
};

bool operator==(const ListBoxGridSettings &a, const ListBoxGridSettings &b);
inline bool operator!=(const ListBoxGridSettings &a, const ListBoxGridSettings &b)
{
    return !(a == b);
}

struct ListBoxGridInput : ListBoxGridSettings
{
    QList<QSize> itemSizes;
};

struct ListBoxGrid
{
    // n + 1 positions each; item i sits in row i % rows, column i / rows.
    QList<int> columnPos = { 0, 0 };
    QList<int> rowPos = { 0, 0 };

    int rows() const { return int(rowPos.size()) - 1; }
    int columns() const { return int(columnPos.size()) - 1; }
    int rowOf(int index) const { return index % rows(); }
    int columnOf(int index) const { return index / rows(); }
};

ListBoxGrid layoutListBoxGrid(const ListBoxGridInput &input);

// The viewport a contents size leaves, given the scroll bars it would need.
QSize listBoxViewportSize(const ListBoxGridInput &input, int contentsWidth, int contentsHeight);

} // namespace VxStdWidgets

#endif
