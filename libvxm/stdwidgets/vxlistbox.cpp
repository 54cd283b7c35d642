/*
 * Implements a list widget whose items report their own pixel sizes and paint themselves, and
 * which are placed on a computed grid instead of where Qt's icon layout would put them. Model
 * signals mark items for measuring in the private record; layOut() measures those, recomputes the
 * grid if a size or a setting changed, and doItemsLayout() then moves the items onto their cells.
 * The delegate, the size hints and the cursor movement read that same cached grid. cellRect() does
 * not lay out by itself, so it yields a cell only if layOut() has run since the item count last
 * changed.
 */
#include "vxlistbox.h"

#include "listboxgrid_p.h"
#include "stdwidgets_p.h"

#include <QtGui/qevent.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qabstractitemdelegate.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>

using VxStdWidgets::GridMode;
using VxStdWidgets::ListBoxGrid;
using VxStdWidgets::ListBoxGridInput;

namespace {

// Size hints look at no more than this many columns or rows, and stay
// between these bounds.
constexpr int HintPositions = 10;
constexpr int HintMaximum = 170;
constexpr int HintMinimum = 40;
constexpr int MinimumHintMinimum = 10;

// Variable leaves the switch and shares the final return with values outside the enum, so an
// unknown mode ends up as Variable too. toLayoutMode() is the inverse and is built the same way.
GridMode toGridMode(VxListBox::LayoutMode mode)
{
    switch (mode) {
    case VxListBox::FixedNumber:
        return GridMode::FixedNumber;
    case VxListBox::FitToWidth:
        return GridMode::Fit;
    case VxListBox::Variable:
        break;
    }
    return GridMode::Variable;
}

VxListBox::LayoutMode toLayoutMode(GridMode mode)
{
    switch (mode) {
    case GridMode::FixedNumber:
        return VxListBox::FixedNumber;
    case GridMode::Fit:
        return VxListBox::FitToWidth;
    case GridMode::Variable:
        break;
    }
    return VxListBox::Variable;
}

} // namespace

// Holds the layout settings, inherited so that settings() can copy them out in one assignment,
// together with the cached sizes and grid. The cache members are mutable because const calls such
// as sizeHint() and numRows() may have to lay out first.
class VxListBoxPrivate : public VxStdWidgets::ListBoxGridModes
{
public:
    explicit VxListBoxPrivate(VxListBox *q) : q(q) { }

    VxStdWidgets::ListBoxGridSettings settings() const;
    const ListBoxGrid &layOut() const;
    QRect cellRect(int index) const;

    // The items' sizes are measured when a layout needs them and kept until
    // an item, the font or the style changes; the grid is kept until a size
    // or a setting changes. A key press then costs the same at any count.
    void itemsInserted(int first, int last);
    void itemsRemoved(int first, int last);
    void itemsChanged(int first, int last);
    void forgetSizes() const;
    void measureStale() const;

    VxListBox *const q;
    // The last layout's input; its item sizes are the measured ones.
    mutable ListBoxGridInput input;
    // Per item: measure it again. Only items in [staleBegin, staleEnd) may be.
    mutable QList<bool> stale;
    mutable int staleBegin = 0;
    mutable int staleEnd = 0;
    mutable bool gridValid = false;
    mutable ListBoxGrid grid;
    // The item count at the last layout, or -1 for none. While it differs from the list's count
    // the grid describes other items, and cellRect() returns no cell.
    mutable int gridCount = -1;
    mutable QSize sizeHint = QSize(-1, -1);
    mutable QSize minimumSizeHint = QSize(-1, -1);
    QList<QMetaObject::Connection> modelConnections;
    QListWidgetItem *pressedItem = nullptr;
    bool pressed = false;
};

// Collects everything besides the item sizes that the grid depends on. The area is the widget's
// size without its frame, not the viewport's, so it does not change when a scroll bar appears; the
// bar's extent and the policies are passed along for that. A 204 pixel wide list with a frame
// width of 2 gives an area 200 wide.
VxStdWidgets::ListBoxGridSettings VxListBoxPrivate::settings() const
{
    VxStdWidgets::ListBoxGridSettings result;
    static_cast<VxStdWidgets::ListBoxGridModes &>(result) = *this;
    const int frame = 2 * q->frameWidth();
    result.area = QSize(q->width() - frame, q->height() - frame);
    result.scrollBarExtent = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
    result.horizontalPolicy = q->horizontalScrollBarPolicy();
    result.verticalPolicy = q->verticalScrollBarPolicy();
    return result;
}

// Brings the cached grid up to date and returns it by reference, so a later layout changes what
// the caller sees. The order matters: the sizes must match the item count before measureStale()
// indexes them, and both the measuring and the settings comparison must have had their chance to
// clear gridValid before it is tested.
const ListBoxGrid &VxListBoxPrivate::layOut() const
{
    const int count = q->count();
    // A change that did not reach us yet, seen from inside the view's own
    // handling of it.
    if (input.itemSizes.size() != count)
        forgetSizes();
    measureStale();
    const VxStdWidgets::ListBoxGridSettings now = settings();
    if (now != input) {
        static_cast<VxStdWidgets::ListBoxGridSettings &>(input) = now;
        gridValid = false;
    }
    if (!gridValid) {
        grid = VxStdWidgets::layoutListBoxGrid(input);
        gridValid = true;
    }
    gridCount = count;
    return grid;
}

// Calls the items' width() and height() only for flagged entries, and drops the grid only if a
// size really differs from the stored one. An edit that leaves an item's size alone therefore
// costs no new grid. An entry that is not a VxListBoxItem gets an invalid size.
void VxListBoxPrivate::measureStale() const
{
    for (int i = staleBegin; i < staleEnd; ++i) {
        if (!stale[i])
            continue;
        stale[i] = false;
        const VxListBoxItem *item = q->item(i);
        const QSize size = item ? QSize(item->width(q), item->height(q)) : QSize();
        if (size != input.itemSizes[i]) {
            input.itemSizes[i] = size;
            gridValid = false;
        }
    }
    staleBegin = staleEnd = 0;
}

// Flags the items and widens the stale range to cover them, since measureStale() does not look
// outside that range. With [2, 4) stale, a change of items 7 to 8 gives [2, 9); items 4 to 6 are
// then visited but skipped, as their flags are unset. Rows outside the cache are clipped off.
void VxListBoxPrivate::itemsChanged(int first, int last)
{
    first = qMax(first, 0);
    last = qMin(last, int(stale.size()) - 1);
    if (first > last)
        return;
    for (int i = first; i <= last; ++i)
        stale[i] = true;
    if (staleBegin == staleEnd) {
        staleBegin = first;
        staleEnd = last + 1;
    } else {
        staleBegin = qMin(staleBegin, first);
        staleEnd = qMax(staleEnd, last + 1);
    }
}

// Opens a gap in the cached sizes so that the other items keep theirs. With [3, 5) stale,
// inserting two items at 3 first shifts the range to [5, 7), and itemsChanged() then widens it to
// [3, 7). If layOut() already resized the cache during the view's handling of the same insertion,
// the sizes come out too long here, and the count check in the next layOut() starts them over.
void VxListBoxPrivate::itemsInserted(int first, int last)
{
    const int added = last - first + 1;
    if (first < 0 || first > input.itemSizes.size() || added <= 0) {
        forgetSizes();
        return;
    }
    input.itemSizes.insert(first, added, QSize());
    stale.insert(first, added, true);
    if (staleBegin != staleEnd) {
        if (staleBegin >= first)
            staleBegin += added;
        if (staleEnd > first)
            staleEnd += added;
    }
    gridValid = false;
    itemsChanged(first, last);
}

// Cuts the removed items out of the cache and shifts the stale range. Removing items 2 to 4 from a
// stale range [3, 8) gives [2, 5); a range that lay wholly inside the removed items collapses to
// an empty one. Rows that do not fit the cache make it start over.
void VxListBoxPrivate::itemsRemoved(int first, int last)
{
    const int removed = last - first + 1;
    if (first < 0 || last >= input.itemSizes.size() || removed <= 0) {
        forgetSizes();
        return;
    }
    input.itemSizes.remove(first, removed);
    stale.remove(first, removed);
    // Positions behind the removed items move up; those inside go to first.
    auto shifted = [&](int position) {
        return position <= first ? position : qMax(first, position - removed);
    };
    staleBegin = shifted(staleBegin);
    staleEnd = shifted(staleEnd);
    gridValid = false;
}

// The items may all have changed: measure each again, and keep the grid if
// none did.
void VxListBoxPrivate::forgetSizes() const
{
    const int count = q->count();
    if (input.itemSizes.size() != count) {
        input.itemSizes.resize(count);
        gridValid = false;
    }
    // Only the flags are reset. The old sizes stay in place because measureStale() compares
    // against them to decide whether the grid must go.
    stale.fill(true, count);
    staleBegin = 0;
    staleEnd = count;
}

// Reads the cell from the last grid without laying out, and returns a null rectangle if the count
// has changed since or the column lies beyond the grid. The position lists hold edges, one more
// than there are cells: with columnPos 0, 60, 130 an item in column 1 starts at 60 and is 70 wide.
QRect VxListBoxPrivate::cellRect(int index) const
{
    if (gridCount != q->count() || index < 0 || index >= gridCount)
        return QRect();
    const int row = grid.rowOf(index);
    const int column = grid.columnOf(index);
    if (column >= grid.columns())
        return QRect();
    return QRect(grid.columnPos[column], grid.rowPos[row],
                 grid.columnPos[column + 1] - grid.columnPos[column],
                 grid.rowPos[row + 1] - grid.rowPos[row]);
}

class VxListBoxDelegate : public QAbstractItemDelegate
{
public:
    explicit VxListBoxDelegate(VxListBox *box) : QAbstractItemDelegate(box), m_box(box) { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        VxListBoxItem *item = m_box->item(index.row());
        if (!item)
            return;
        QPalette palette = option.palette;
        palette.setCurrentColorGroup(VxStdWidgets::colorGroupFor(option.state));
        const QRect rect = option.rect;
        const bool several = m_box->d->grid.columns() > 1;
        int focusWidth = rect.width();
        painter->save();
        if (option.state & QStyle::State_Selected) {
            // With several columns the highlight covers only the item's own width and the rest of
            // the cell gets the base colour; in a single column the whole row is highlighted. The
            // focus frame below follows the same width.
            if (several) {
                const int itemWidth = item->width(m_box);
                painter->fillRect(rect, palette.brush(QPalette::Base));
                painter->fillRect(rect.x(), rect.y(), itemWidth, rect.height(),
                                  palette.brush(QPalette::Highlight));
            } else {
                painter->fillRect(rect, palette.brush(QPalette::Highlight));
            }
            painter->setPen(palette.color(QPalette::HighlightedText));
        } else {
            painter->fillRect(rect, palette.brush(QPalette::Base));
            painter->setPen(palette.color(QPalette::Text));
        }
        if (several)
            focusWidth = item->width(m_box);
        painter->setFont(m_box->font());
        // Items paint from their own origin at (0, 0). The matching restore() has to come before
        // the focus frame, whose rectangle is in the untranslated coordinates of the option.
        painter->translate(rect.topLeft());
        item->paint(painter);
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            // Some styles draw the focus frame only when this state is set, so it is added to make
            // the frame show after mouse use as well.
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.rect = QRect(rect.x(), rect.y(), focusWidth, rect.height());
            focus.backgroundColor = palette.color((option.state & QStyle::State_Selected)
                                                          ? QPalette::Highlight
                                                          : QPalette::Base);
            m_box->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_box);
        }
    }

    // Qt asks for this while it lays items out, so the answer comes from the existing grid and
    // starts no layout of its own. Without a matching cell the item's own size is used.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const QRect cell = m_box->d->cellRect(index.row());
        if (cell.isValid())
            return cell.size();
        const VxListBoxItem *item = m_box->item(index.row());
        return item ? QSize(item->width(m_box), item->height(m_box)) : QSize();
    }

private:
    VxListBox *m_box;
};

// VxListBoxItem

VxListBoxItem::VxListBoxItem(VxListBox *listBox, int type) : QListWidgetItem(listBox, type) { }

VxListBoxItem::~VxListBoxItem() = default;

QPixmap VxListBoxItem::pixmap() const
{
    return QPixmap();
}

// The base item takes no space. A subclass has to override both height() and width() to get a
// visible cell of its own, and should call triggerUpdate() on the list if they change without a
// change to the item's data.
int VxListBoxItem::height(const VxListBox *) const
{
    return 0;
}

int VxListBoxItem::width(const VxListBox *) const
{
    return 0;
}

VxListBox *VxListBoxItem::listBox() const
{
    return qobject_cast<VxListBox *>(listWidget());
}

void VxListBoxItem::setSelectable(bool selectable)
{
    setFlags(selectable ? flags() | Qt::ItemIsSelectable : flags() & ~Qt::ItemIsSelectable);
}

bool VxListBoxItem::isSelectable() const
{
    return flags() & Qt::ItemIsSelectable;
}

bool VxListBoxItem::isCurrent() const
{
    const QListWidget *box = listWidget();
    return box && box->QListWidget::currentItem() == this;
}

// VxListBoxText

VxListBoxText::VxListBoxText(VxListBox *listBox, const QString &text)
    : VxListBoxItem(listBox, Type)
{
    setText(text);
}

VxListBoxText::VxListBoxText(const QString &text) : VxListBoxItem(nullptr, Type)
{
    setText(text);
}

VxListBoxText::~VxListBoxText() = default;

int VxListBoxText::height(const VxListBox *listBox) const
{
    if (!listBox)
        return 0;
    return QFontMetrics(listBox->font()).height() + 2;
}

// The text advance plus 3 pixels on either side; paint() starts the text at x = 3 to match. An
// advance of 40 gives a width of 46. Without a list box there is no font to measure with, so the
// result is 0.
int VxListBoxText::width(const VxListBox *listBox) const
{
    if (!listBox)
        return 0;
    return QFontMetrics(listBox->font()).horizontalAdvance(text()) + 6;
}

void VxListBoxText::paint(QPainter *painter)
{
    const VxListBox *box = listBox();
    const int w = width(box);
    const int h = height(box);
    painter->drawText(QRect(3, 0, w - 3, h), Qt::AlignLeft | Qt::AlignVCenter, text());
}

// VxListBoxPixmap

VxListBoxPixmap::VxListBoxPixmap(VxListBox *listBox, const QPixmap &pixmap)
    : VxListBoxItem(listBox, Type), m_pixmap(pixmap)
{
}

VxListBoxPixmap::VxListBoxPixmap(VxListBox *listBox, const QPixmap &pixmap, const QString &text)
    : VxListBoxItem(listBox, Type), m_pixmap(pixmap)
{
    setText(text);
}

VxListBoxPixmap::VxListBoxPixmap(const QPixmap &pixmap)
    : VxListBoxItem(nullptr, Type), m_pixmap(pixmap)
{
}

VxListBoxPixmap::VxListBoxPixmap(const QPixmap &pixmap, const QString &text)
    : VxListBoxItem(nullptr, Type), m_pixmap(pixmap)
{
    setText(text);
}

VxListBoxPixmap::~VxListBoxPixmap() = default;

QPixmap VxListBoxPixmap::pixmap() const
{
    return m_pixmap;
}

// With text, the row must hold the taller of the pixmap plus 1 and the font plus 2: a 16 pixel
// pixmap beside a 14 pixel font gives 17. Without text the pixmap's height is used as it is.
int VxListBoxPixmap::height(const VxListBox *listBox) const
{
    if (text().isEmpty())
        return m_pixmap.height();
    const int fontHeight = listBox ? QFontMetrics(listBox->font()).height() : 0;
    return qMax(m_pixmap.height() + 1, fontHeight + 2);
}

int VxListBoxPixmap::width(const VxListBox *listBox) const
{
    if (text().isEmpty())
        return m_pixmap.width() + 6;
    const int textWidth = listBox ? QFontMetrics(listBox->font()).horizontalAdvance(text()) : 0;
    return m_pixmap.width() + 6 + textWidth;
}

// The offsets must agree with width() and height(). For a 16 pixel wide pixmap and a text advance
// of 40 the width is 62: the pixmap starts at 3 and the text at 21, in a rectangle 41 wide.
void VxListBoxPixmap::paint(QPainter *painter)
{
    const VxListBox *box = listBox();
    const int h = height(box);
    painter->drawPixmap(3, (h - m_pixmap.height() + 1) / 2, m_pixmap);
    if (!text().isEmpty()) {
        const int w = width(box);
        painter->drawText(QRect(m_pixmap.width() + 5, 0, w - 5 - m_pixmap.width(), h),
                          Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}

// VxListBox

VxListBox::VxListBox(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QListWidget(parent), d(std::make_unique<VxListBoxPrivate>(this))
{
    if (name)
        setObjectName(QLatin1String(name));
    if (flags)
        setWindowFlags(flags);
    setAttribute(Qt::WA_StaticContents);
    // Free icon-mode placement lets every item sit where the grid puts it.
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Free);
    setDragEnabled(false);
    setSpacing(0);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setSelectionRectVisible(false);
    setItemDelegate(new VxListBoxDelegate(this));

    connect(this, &QListWidget::currentRowChanged, this, &VxListBox::highlighted);
    connect(this, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { Q_EMIT currentChanged(toItem(current)); });
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *activated) { Q_EMIT selected(row(activated)); });
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { Q_EMIT selectionChanged(); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *clickedItem) { Q_EMIT doubleClicked(toItem(clickedItem)); });

    // The connections are kept so that the destructor can cut them. The base constructor connected
    // the view to this model earlier, so the view handles a change before these slots do, which is
    // why layOut() checks the count itself.
    const QAbstractItemModel *items = model();
    d->modelConnections = {
        connect(items, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    d->itemsInserted(first, last);
                }),
        connect(items, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { d->itemsRemoved(first, last); }),
        connect(items, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    d->itemsChanged(topLeft.row(), bottomRight.row());
                }),
        connect(items, &QAbstractItemModel::rowsMoved, this, [this] { d->forgetSizes(); }),
        connect(items, &QAbstractItemModel::layoutChanged, this, [this] { d->forgetSizes(); }),
        connect(items, &QAbstractItemModel::modelReset, this, [this] { d->forgetSizes(); }),
    };
}

VxListBox::~VxListBox()
{
    // The items go after the private record, and their model reports it.
    for (const QMetaObject::Connection &connection : std::as_const(d->modelConnections))
        disconnect(connection);
}

VxListBoxItem *VxListBox::toItem(QListWidgetItem *item)
{
    // A plain list widget item may carry a user type number too.
    return dynamic_cast<VxListBoxItem *>(item);
}

// The list takes ownership of the item. An index out of range appends: in a list of five, both -1
// and 9 become 5. A null item is ignored.
void VxListBox::insertItem(VxListBoxItem *item, int index)
{
    if (!item)
        return;
    if (index < 0 || index > count())
        index = count();
    QListWidget::insertItem(index, item);
}

void VxListBox::insertItem(const QString &text, int index)
{
    insertItem(new VxListBoxText(text), index);
}

void VxListBox::insertItem(const QPixmap &pixmap, int index)
{
    insertItem(new VxListBoxPixmap(pixmap), index);
}

void VxListBox::insertItem(const QPixmap &pixmap, const QString &text, int index)
{
    insertItem(new VxListBoxPixmap(pixmap, text), index);
}

void VxListBox::insertStringList(const QStringList &list, int index)
{
    // The index is settled before the loop because the loop increments it. Left at -1, the first
    // text would be appended and the second, now at index 0, would land at the front.
    if (index < 0 || index > count())
        index = count();
    for (const QString &text : list)
        insertItem(text, index++);
}

// takeItem() returns null for an index out of range, and deleting null does nothing.
void VxListBox::removeItem(int index)
{
    delete takeItem(index);
}

// Takes ownership of the new item in every case, so one that cannot be placed is deleted. The
// current and selected states are read first because taking the old item out moves them. Signals
// are blocked during the swap, which keeps listeners from seeing a neighbour become current for a
// moment; the selection is restored after the block ends.
void VxListBox::changeItem(VxListBoxItem *item, int index)
{
    if (!item || index < 0 || index >= count()) {
        delete item;
        return;
    }
    const bool wasCurrent = currentRow() == index;
    const bool wasSelected = isSelected(index);
    {
        // This blocks the signals of the list box, not those of its model, so the cached sizes
        // still follow the removal and the insertion.
        const QSignalBlocker blocker(this);
        delete takeItem(index);
        QListWidget::insertItem(index, item);
        if (wasCurrent)
            setCurrentItem(index);
    }
    if (wasSelected)
        item->setSelected(true);
}

QString VxListBox::text(int index) const
{
    const QListWidgetItem *it = QListWidget::item(index);
    return it ? it->text() : QString();
}

QPixmap VxListBox::pixmap(int index) const
{
    const VxListBoxItem *it = item(index);
    return it ? it->pixmap() : QPixmap();
}

VxListBoxItem *VxListBox::item(int index) const
{
    return toItem(QListWidget::item(index));
}

int VxListBox::index(const VxListBoxItem *item) const
{
    return item ? row(item) : -1;
}

int VxListBox::currentItem() const
{
    return currentRow();
}

QString VxListBox::currentText() const
{
    return text(currentRow());
}

void VxListBox::setCurrentItem(int index)
{
    setCurrentItem(item(index));
}

// In multi-selection mode only the current item moves and the selection stays as it is; in other
// modes the item may become selected as well. Null is ignored, so setCurrentItem(int) with an
// index out of range keeps the current item.
void VxListBox::setCurrentItem(VxListBoxItem *item)
{
    if (!item)
        return;
    if (selectionMode() == QAbstractItemView::MultiSelection)
        QListWidget::setCurrentItem(item, QItemSelectionModel::NoUpdate);
    else
        QListWidget::setCurrentItem(item);
}

void VxListBox::ensureCurrentVisible()
{
    if (QListWidgetItem *current = QListWidget::currentItem())
        scrollToItem(current);
}

bool VxListBox::isSelected(int index) const
{
    const QListWidgetItem *it = QListWidget::item(index);
    return it && it->isSelected();
}

void VxListBox::setSelected(int index, bool selected)
{
    if (QListWidgetItem *it = QListWidget::item(index))
        it->setSelected(selected);
}

void VxListBox::selectAll(bool select)
{
    if (select)
        QListWidget::selectAll();
    else
        clearSelection();
}

// Empties the list without emitting the list box's signals. The model's reset signal is not
// blocked and still reaches forgetSizes().
void VxListBox::clear()
{
    {
        const QSignalBlocker blocker(this);
        QListWidget::clear();
    }
    d->gridCount = -1;
    viewport()->update();
}

// Rows and columns cannot both drive the grid: whichever setter was called last decides through
// rowModeWins, and the getter of the other one reports Variable meanwhile.
void VxListBox::setRowMode(LayoutMode mode)
{
    d->rowModeWins = true;
    d->rowMode = toGridMode(mode);
    triggerUpdate(false);
}

void VxListBox::setRowMode(int rows)
{
    d->rowModeWins = true;
    d->rowMode = GridMode::FixedNumber;
    // At least one row is kept, so 0 and negative numbers count as 1.
    d->fixedRows = qMax(1, rows);
    triggerUpdate(false);
}

VxListBox::LayoutMode VxListBox::rowMode() const
{
    return d->rowModeWins ? toLayoutMode(d->rowMode) : Variable;
}

void VxListBox::setColumnMode(LayoutMode mode)
{
    d->rowModeWins = false;
    d->columnMode = toGridMode(mode);
    triggerUpdate(false);
}

void VxListBox::setColumnMode(int columns)
{
    d->rowModeWins = false;
    d->columnMode = GridMode::FixedNumber;
    d->fixedColumns = qMax(1, columns);
    triggerUpdate(false);
}

VxListBox::LayoutMode VxListBox::columnMode() const
{
    return d->rowModeWins ? Variable : toLayoutMode(d->columnMode);
}

// Lays out on demand, so the number is right straight after a change, before the view's delayed
// layout has run.
int VxListBox::numRows() const
{
    return d->layOut().rows();
}

int VxListBox::numColumns() const
{
    return d->layOut().columns();
}

void VxListBox::setVariableWidth(bool variable)
{
    d->variableWidth = variable;
    triggerUpdate(false);
}

bool VxListBox::variableWidth() const
{
    return d->variableWidth;
}

void VxListBox::setVariableHeight(bool variable)
{
    d->variableHeight = variable;
    triggerUpdate(false);
}

bool VxListBox::variableHeight() const
{
    return d->variableHeight;
}

// With doLayout the items are placed before the call returns. Otherwise the layout waits for the
// event loop, so several setters called in a row share one layout.
void VxListBox::triggerUpdate(bool doLayout)
{
    // An item's size may have changed without its text: measure them all.
    d->forgetSizes();
    if (doLayout)
        doItemsLayout();
    else
        scheduleDelayedItemsLayout();
    viewport()->update();
}

// layOut() must come first because the base layout asks the delegate for sizes, and those come
// from the grid's cells. The base class then places the items its own way, and the loop moves them
// to their cells; an item without a valid cell stays where Qt put it.
void VxListBox::doItemsLayout()
{
    d->layOut();
    // Qt's own placement, which the grid then overrides, must not reach
    // further than the grid: fill columns first where rows are fixed by height.
    const QListView::Flow flow = d->rowModeWins ? QListView::TopToBottom : QListView::LeftToRight;
    if (this->flow() != flow)
        setFlow(flow);
    QListWidget::doItemsLayout();
    const int n = count();
    for (int i = 0; i < n; ++i) {
        const QRect cell = d->cellRect(i);
        if (cell.isValid())
            setPositionForIndex(cell.topLeft(), model()->index(i, 0));
    }
}

// The stored hint is reused only while the list is visible; a hidden list computes it afresh on
// each call.
QSize VxListBox::sizeHint() const
{
    if (isVisible() && d->sizeHint.isValid())
        return d->sizeHint;
    const ListBoxGrid &grid = d->layOut();
    // Walks along the edges until one reaches HintMaximum, ten positions are passed or the edges
    // run out, then clamps the result. Twenty rows of 15 pixels stop at the tenth edge, 150; a
    // single column 30 wide is raised to 40.
    auto hintPosition = [](const QList<int> &positions) {
        int i = 0;
        while (i < HintPositions && i < positions.size() - 1 && positions[i] < HintMaximum)
            ++i;
        return qBound(HintMinimum, positions[i], HintMaximum);
    };
    d->sizeHint = QSize(hintPosition(grid.columnPos),
                        hintPosition(grid.rowPos) + 2 * frameWidth());
    return d->sizeHint;
}

// Makes room for the first column, and for the first row plus a horizontal scroll bar: an 18 pixel
// row and a 16 pixel bar give 34. Reading index 1 requires the grid to supply at least two edges
// in each direction, for an empty list too.
QSize VxListBox::minimumSizeHint() const
{
    if (isVisible() && d->minimumSizeHint.isValid())
        return d->minimumSizeHint;
    const ListBoxGrid &grid = d->layOut();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    d->minimumSizeHint = QSize(qBound(MinimumHintMinimum, grid.columnPos[1], HintMaximum),
                               qBound(MinimumHintMinimum, grid.rowPos[1] + extent, HintMaximum));
    return d->minimumSizeHint;
}

void VxListBox::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // A visible list would otherwise go on returning the hint measured with the old font.
        d->sizeHint = QSize(-1, -1);
        triggerUpdate(true);
    } else if (event->type() == QEvent::StyleChange) {
        d->forgetSizes();
    }
}

// The size is part of the settings that layOut() compares, so the delayed layout recomputes the
// grid while the measured item sizes stay.
void VxListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    scheduleDelayedItemsLayout();
}

void VxListBox::mousePressEvent(QMouseEvent *event)
{
    d->pressed = event->button() == Qt::LeftButton;
    d->pressedItem = itemAt(event->position().toPoint());
    QListWidget::mousePressEvent(event);
}

// Emits clicked() only if the left button went down and up on the same item. Press and release
// both on empty space compare equal as null, and clicked() is then emitted with null.
void VxListBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool pressed = d->pressed;
    QListWidgetItem *const pressedItem = d->pressedItem;
    // The press is copied and cleared before the base handler, which can emit signals and run
    // other code. The old item is only compared afterwards, not dereferenced, since that code may
    // have deleted it.
    d->pressed = false;
    d->pressedItem = nullptr;
    QListWidget::mouseReleaseEvent(event);
    if (!pressed || event->button() != Qt::LeftButton)
        return;
    QListWidgetItem *released = itemAt(event->position().toPoint());
    if (released == pressedItem)
        Q_EMIT clicked(toItem(released));
}

void VxListBox::keyPressEvent(QKeyEvent *event)
{
    // Emitted before the base handler, which may activate the item and so emit selected(). The
    // argument is null if there is no current item.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Q_EMIT returnPressed(toItem(QListWidget::currentItem()));
    QListWidget::keyPressEvent(event);
}

// Consecutive items run down a column, so up and down step by one and left and right by the number
// of rows: with 5 rows, item 7 has 2 on its left and 12 on its right. A step out of the list
// leaves the cursor where it is, while paging stops at the first or last item. Without a current
// item, any key action goes to the first one.
QModelIndex VxListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int n = count();
    if (n == 0)
        return QModelIndex();
    const int current = currentRow();
    if (current < 0)
        return model()->index(0, 0);
    const ListBoxGrid &grid = d->layOut();
    const int rows = qMax(1, grid.rows());
    int target = current;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        target = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        target = current + 1;
        break;
    case MoveLeft:
        target = current - rows;
        break;
    case MoveRight:
        target = current + rows;
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = n - 1;
        break;
    case MovePageUp:
    case MovePageDown: {
        const QRect cell = d->cellRect(current);
        // A page is as many whole cells as fit the viewport: 100 pixels with 18 pixel cells make
        // 5. The inner qMax() avoids a division by zero for an item without a cell, the outer one
        // makes sure that the cursor moves.
        const int step = qMax(1, viewport()->height() / qMax(1, cell.height()));
        target = action == MovePageUp ? qMax(0, current - step) : qMin(n - 1, current + step);
        break;
    }
    }
    if (target < 0 || target >= n)
        target = current;
    return model()->index(target, 0);
}
