/*
 * Implements a tree view on QTreeWidget whose rows measure and paint themselves. The delegate asks
 * each item to set itself up, then takes its size and has it draw its cells, while the view draws
 * the dotted branch lines. Sorting is lazy: insertions, renames and new sort settings only mark
 * the order in the shared private object, and it is settled before a paint, before some navigation
 * calls, or by a queued call. Expanding, current-row changes and clicks pass through flags in the
 * same object, which decide whether and when hooks and signals run.
 */
#include "vxlistview.h"

#include "stdwidgets_p.h"

#include <QtGui/qevent.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qabstractitemdelegate.h>
#include <QtWidgets/qheaderview.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>

#include <algorithm>

namespace {

// Pixmaps live in the item data under a role of their own, per column. As it is neither the
// display nor the edit role, setting one does not mark the row as renamed.
constexpr int PixmapRole = Qt::UserRole + 0x100;
// The starting indentation, and the floor when a font change computes a new one.
constexpr int MinimumTreeStep = 20;
// Drawing, hit testing and the column width all use this one size, so they stay in step.
constexpr int CheckBoxSize = 16;

QPalette::ColorGroup colorGroupFor(const QWidget *widget)
{
    if (!widget->isEnabled())
        return QPalette::Disabled;
    return widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

// Dots every other pixel, in content coordinates, so that lines of
// neighbouring rows join up; [from, to) in both helpers.
void addVerticalDots(QPolygon &dots, int x, int from, int to, int contentOffset)
{
    // A dot depends on the row's place in the content, not on the screen. At offset 0 the dots
    // fall on y = 1, 3, 5; scrolled by one pixel they fall on y = 0, 2, 4, which is the same
    // content.
    for (int y = from; y < to; ++y) {
        if ((y + contentOffset) & 1)
            dots.append(QPoint(x, y));
    }
}

void addHorizontalDots(QPolygon &dots, int from, int to, int y)
{
    // Starts one pixel after from, which leaves a gap next to the box or the vertical line: from
    // 15 to 20 gives dots at 16 and 18.
    for (int x = from + 1; x < to; x += 2)
        dots.append(QPoint(x, y));
}

} // namespace

class VxListViewPrivate
{
public:
    // One entry per column, grown by addColumn() and shortened by removeColumn(). Columns without
    // an entry read as left-aligned.
    QList<int> alignments;
    // What the order waits for: nothing; the rows renamed in the sort column
    // since the last sort, each checked against its neighbours; or a sort.
    enum class Order { Sorted, Renamed, Unsorted };

    // A negative column turns sorting off. The number may also lie beyond the last column, as
    // operator< only passes it on to key().
    int sortColumn = 0;
    bool ascending = true;
    Order order = Order::Sorted;
    // Borrowed pointers, filled only in the Renamed state. They must be dropped before any row is
    // deleted, which rowsAboutToBeRemoved() and the model's reset signal see to.
    QList<VxListViewItem *> renamed;
    // A row whose stamp equals this number is already in the renamed list. Raising the number
    // makes every stamp stale at once, without visiting the rows.
    quint64 renameRound = 1;
    // True from the announcement of a removal until the rows are gone; current-row changes in
    // between are held back.
    bool removing = false;
    // verticalOffset() sums the heights of all rows above the view: once per paint.
    int paintOffset = 0;
    bool painting = false;
    // A counter rather than a flag, because a slot or hook run by one setOpen() may call setOpen()
    // on another item.
    int settingOpen = 0;
    bool currentChangePending = false;
    bool pressValid = false;
    // Compared by address on release, not dereferenced there.
    VxListViewItem *pressedItem = nullptr;
    // An invalid size means not computed yet. A font change resets it.
    QSize sizeHint = QSize(-1, -1);
};

// Connects Qt's item view to the items' own measuring and painting. The view is its QObject
// parent, so the plain pointer to it stays valid as long as the delegate is in use.
class VxListViewDelegate : public QAbstractItemDelegate
{
public:
    explicit VxListViewDelegate(VxListView *view) : QAbstractItemDelegate(view), m_view(view) { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        VxListViewItem *item = VxListView::toItem(m_view->itemFromIndex(index));
        if (!item)
            return;
        item->ensureSetUp();
        QPalette palette = option.palette;
        // paintCell() receives no style option, so the colour group travels inside the palette.
        // VxCheckListItem reads it back to decide whether its box is drawn enabled.
        palette.setCurrentColorGroup(VxStdWidgets::colorGroupFor(option.state));
        const int column = index.column();
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        // The clip is set in viewport coordinates before the origin moves to the cell's corner, so
        // paintCell() can draw from (0, 0). The restore below must come before the focus frame,
        // which uses viewport coordinates again.
        painter->translate(option.rect.topLeft());
        painter->setFont(m_view->font());
        item->paintCell(painter, palette, column, option.rect.width(),
                        m_view->columnAlignment(column));
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            // Some styles draw the focus frame only when focus came from the keyboard; with this
            // bit they also draw it after a mouse click.
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.backgroundColor = palette.color(QPalette::Base);
            m_view->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_view);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        VxListViewItem *item = VxListView::toItem(m_view->itemFromIndex(index));
        if (!item)
            return QSize();
        item->ensureSetUp();
        const QFontMetrics fm(m_view->font());
        return QSize(item->width(fm, m_view, index.column()), item->height());
    }

private:
    VxListView *m_view;
};

// VxListViewItem

VxListViewItem::VxListViewItem(VxListView *parent)
    : QTreeWidgetItem(parent, static_cast<QTreeWidgetItem *>(nullptr), Type)
{
}

// With a null predecessor Qt inserts the new row first, not last. Adding A, B and C in turn gives
// C, B, A until a sort puts them in order.
VxListViewItem::VxListViewItem(VxListViewItem *parent)
    : QTreeWidgetItem(parent, static_cast<QTreeWidgetItem *>(nullptr), Type)
{
}

// The row goes directly below after, or first when after is null. With sorting on, the next sort
// may move it away again.
VxListViewItem::VxListViewItem(VxListView *parent, VxListViewItem *after)
    : QTreeWidgetItem(parent, after, Type)
{
}

VxListViewItem::VxListViewItem(VxListViewItem *parent, VxListViewItem *after)
    : QTreeWidgetItem(parent, after, Type)
{
}

VxListViewItem::VxListViewItem(VxListView *parent, const QString &label0, const QString &label1,
                               const QString &label2, const QString &label3)
    : VxListViewItem(parent)
{
    const QString labels[] = { label0, label1, label2, label3 };
    // Only null labels are skipped; a label that is empty but not null is still stored. These
    // texts queue no check of their own, because with sorting on the insertion has already marked
    // the whole order as unsorted.
    for (int column = 0; column < 4; ++column) {
        if (!labels[column].isNull())
            setText(column, labels[column]);
    }
}

VxListViewItem::VxListViewItem(VxListViewItem *parent, const QString &label0,
                               const QString &label1, const QString &label2,
                               const QString &label3)
    : VxListViewItem(parent)
{
    const QString labels[] = { label0, label1, label2, label3 };
    for (int column = 0; column < 4; ++column) {
        if (!labels[column].isNull())
            setText(column, labels[column]);
    }
}

// For subclasses with a type number of their own, such as VxCheckListItem, which the view
// recognises by that number.
VxListViewItem::VxListViewItem(int type, VxListView *parent)
    : QTreeWidgetItem(parent, static_cast<QTreeWidgetItem *>(nullptr), type)
{
}

VxListViewItem::VxListViewItem(int type, VxListViewItem *parent)
    : QTreeWidgetItem(parent, static_cast<QTreeWidgetItem *>(nullptr), type)
{
}

VxListViewItem::~VxListViewItem() = default;

void VxListViewItem::ensureSetUp()
{
    if (!m_configured) {
        setup();
        // Set after setup() and not before: setHeight() notifies the view as soon as this is true,
        // and ensureSetUp() is called while Qt is asking for sizes or painting.
        m_configured = true;
    }
}

void VxListViewItem::setup()
{
    const VxListView *view = listView();
    const QFontMetrics fm(view ? view->font() : QFont());
    const int margin = view ? view->itemMargin() : 1;
    int pixmapHeight = 0;
    for (int column = 0; column < columnCount(); ++column)
        pixmapHeight = qMax(pixmapHeight, pixmap(column).height());
    // The tallest of font and pixmaps plus a margin above and below, rounded up to an even number.
    // A font height of 17 with margin 1 and no pixmap gives 19, hence 20; a 16 pixel pixmap beside
    // a 15 pixel font gives 18.
    int h = qMax(fm.height(), pixmapHeight) + 2 * margin;
    if (h % 2)
        ++h;
    setHeight(h);
}

int VxListViewItem::height() const
{
    return m_height;
}

void VxListViewItem::setHeight(int height)
{
    // The notification names no roles, so VxListView::dataChanged() does not take its text-only
    // shortcut and hands it to Qt, which lays the rows out again.
    const bool changed = m_height != height;
    m_height = height;
    // The first set-up happens during layout, which needs no second pass.
    if (changed && m_configured)
        emitDataChanged();
}

int VxListViewItem::width(const QFontMetrics &fm, const VxListView *view, int column) const
{
    const int margin = view ? view->itemMargin() : 1;
    // Font bearings are negative where glyphs reach outside their advance, so subtracting them
    // adds room. An advance of 40, margin 1 and bearings of -1 and -2 give 45; a 16 pixel pixmap
    // adds 17 for 62.
    int w = fm.horizontalAdvance(text(column)) + 2 * margin - fm.minLeftBearing()
            - fm.minRightBearing();
    const QPixmap pm = pixmap(column);
    if (!pm.isNull())
        w += pm.width() + margin;
    return w;
}

void VxListViewItem::paintCell(QPainter *painter, const QPalette &palette, int column, int width,
                               int alignment)
{
    const VxListView *view = listView();
    const int margin = view ? view->itemMargin() : 1;
    int x = margin;
    painter->fillRect(0, 0, width, height(), palette.brush(QPalette::Base));
    // The highlight covers column 0 alone unless the view shows focus across all columns. The pen
    // must change along with it, as the text below is drawn with whatever pen is set here.
    if (isSelected() && (column == 0 || (view && view->allColumnsShowFocus()))) {
        painter->fillRect(0, 0, width, height(), palette.brush(QPalette::Highlight));
        painter->setPen(palette.color(QPalette::HighlightedText));
    } else {
        painter->setPen(palette.color(QPalette::Text));
    }
    const QPixmap pm = pixmap(column);
    if (!pm.isNull()) {
        painter->drawPixmap(x, (height() - pm.height()) / 2, pm);
        x += pm.width() + margin;
    }
    const QString label = text(column);
    if (!label.isEmpty()) {
        // Column alignments such as Qt::AlignLeft have no vertical part, and drawText() would then
        // put the label at the top of the row.
        if (!(alignment & (Qt::AlignTop | Qt::AlignBottom)))
            alignment |= Qt::AlignVCenter;
        // The text gets what the pixmap and the right margin leave. In a cell 100 wide with margin
        // 1 and a 16 pixel pixmap, x is 18 and the text has 81 pixels.
        painter->drawText(x, 0, width - margin - x, height(), alignment, label);
    }
}

QString VxListViewItem::key(int column, bool) const
{
    return text(column);
}

// Opening by code raises the counter, so the view's itemExpanded handler emits its signal but does
// not call opened(). When the user expands a row the counter is zero and opened() runs; its
// default calls back here and returns at once, since the row is already expanded.
void VxListViewItem::setOpen(bool open)
{
    if (open == isExpanded())
        return;
    VxListView *view = listView();
    if (view)
        ++view->d->settingOpen;
    setExpanded(open);
    if (view)
        --view->d->settingOpen;
}

bool VxListViewItem::isOpen() const
{
    return isExpanded();
}

void VxListViewItem::opened()
{
    setOpen(true);
}

void VxListViewItem::closed()
{
    setOpen(false);
}

// Passing false still leaves an indicator on a row that has children. isExpandable() then returns
// false for it, so drawBranches() tests the child count as well.
void VxListViewItem::setExpandable(bool expandable)
{
    setChildIndicatorPolicy(expandable ? QTreeWidgetItem::ShowIndicator
                                       : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

bool VxListViewItem::isExpandable() const
{
    return childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

void VxListViewItem::setSelectable(bool selectable)
{
    setFlags(selectable ? flags() | Qt::ItemIsSelectable : flags() & ~Qt::ItemIsSelectable);
}

bool VxListViewItem::isSelectable() const
{
    return flags() & Qt::ItemIsSelectable;
}

void VxListViewItem::setPixmap(int column, const QPixmap &pixmap)
{
    setData(column, PixmapRole, pixmap.isNull() ? QVariant() : QVariant(pixmap));
    // A row not set up yet picks the pixmap up when it is first measured. For one already set up,
    // setup() runs again and notifies the view if the height changed.
    if (m_configured)
        setup();
}

QPixmap VxListViewItem::pixmap(int column) const
{
    return data(column, PixmapRole).value<QPixmap>();
}

// Null when the item is in no tree or in a tree of another class. Callers then fall back to a
// margin of 1 and, in setup(), to the default font.
VxListView *VxListViewItem::listView() const
{
    return qobject_cast<VxListView *>(treeWidget());
}

VxListViewItem *VxListViewItem::parent() const
{
    return VxListView::toItem(QTreeWidgetItem::parent());
}

VxListViewItem *VxListViewItem::firstChild() const
{
    if (const VxListView *view = listView())
        view->ensureSorted();
    return VxListView::toItem(child(0));
}

VxListViewItem *VxListViewItem::nextSibling() const
{
    const VxListView *view = listView();
    // Renamed rows stay put here so that a loop may rename rows as it walks. With rows a, b, c,
    // renaming a to z and sorting at once would make it the last row, and the walk would end
    // without reaching b and c. An order that is wholly unsorted is still settled.
    if (view)
        view->settleOrder(false);
    const QTreeWidgetItem *up = QTreeWidgetItem::parent();
    if (!up && !view)
        return nullptr;
    const int index = siblingIndex();
    if (index < 0)
        return nullptr;
    // Past the last sibling child() returns null, which ends the walk. A plain tree widget item as
    // the next sibling also gives null.
    return VxListView::toItem((up ? up : view->invisibleRootItem())->child(index + 1));
}

VxListViewItem *VxListViewItem::itemAbove() const
{
    const VxListView *view = listView();
    if (!view)
        return nullptr;
    view->settleOrder(false);
    return VxListView::toItem(view->QTreeWidget::itemAbove(this));
}

VxListViewItem *VxListViewItem::itemBelow() const
{
    const VxListView *view = listView();
    if (!view)
        return nullptr;
    view->settleOrder(false);
    return VxListView::toItem(view->QTreeWidget::itemBelow(this));
}

int VxListViewItem::siblingIndex() const
{
    const QTreeWidgetItem *up = QTreeWidgetItem::parent();
    if (!up) {
        const QTreeWidget *tree = treeWidget();
        if (!tree)
            return -1;
        up = tree->invisibleRootItem();
    }
    // The stored number is trusted only if the parent still has this item at that place, so
    // nothing needs to reset it when rows move. If D is inserted above A, B, C, then A finds D at
    // 0 and all four are numbered again. One pass per change keeps a walk over n siblings from
    // costing n searches.
    if (m_index < 0 || up->child(m_index) != this) {
        // Rows were sorted, added or removed: one pass numbers all siblings.
        m_index = -1;
        // If the pass does not meet this item, the -1 set above remains and tells callers that it
        // has no position.
        indexChildren(up);
    }
    return m_index;
}

void VxListViewItem::indexChildren(const QTreeWidgetItem *parent)
{
    for (int i = 0, count = parent->childCount(); i < count; ++i) {
        if (const VxListViewItem *item = VxListView::toItem(parent->child(i)))
            item->m_index = i;
    }
}

// Top-level rows have depth 0 and their children depth 1; drawBranches() derives the number of
// branch columns from this.
int VxListViewItem::depth() const
{
    int depth = 0;
    for (const QTreeWidgetItem *up = QTreeWidgetItem::parent(); up; up = up->parent())
        ++depth;
    return depth;
}

bool VxListViewItem::operator<(const QTreeWidgetItem &other) const
{
    const VxListViewItem *otherItem = VxListView::toItem(const_cast<QTreeWidgetItem *>(&other));
    if (!otherItem)
        return QTreeWidgetItem::operator<(other);
    const VxListView *view = listView();
    const int column = view ? view->sortColumn() : 0;
    const bool ascending = view ? view->ascending() : true;
    // Keys compare as plain strings, case-sensitively and character by character, so "10" comes
    // before "9" and "Z" before "a". Equal keys are not less in either direction, which the stable
    // sort relies on.
    return key(column, ascending).compare(otherItem->key(column, ascending)) < 0;
}

void VxListViewItem::setData(int column, int role, const QVariant &value)
{
    QTreeWidgetItem::setData(column, role, value);
    // The new text must be stored before the row is marked. Other roles do not affect the order,
    // so a key() that depends on them needs an explicit sort() after a change.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        VxListView *view = listView();
        if (view && column == view->sortColumn())
            view->markRenamed(this);
    }
}

// VxCheckListItem

VxCheckListItem::VxCheckListItem(VxListView *parent, const QString &text, CheckType)
    : VxListViewItem(Type, parent)
{
    setText(0, text);
    // Qt toggles check boxes in its own delegates' editorEvent(), which VxListViewDelegate does
    // not provide. The mouse and key handlers of the view therefore call setOn() themselves.
    setData(0, Qt::CheckStateRole, Qt::Unchecked);
}

VxCheckListItem::VxCheckListItem(VxListViewItem *parent, const QString &text, CheckType)
    : VxListViewItem(Type, parent)
{
    setText(0, text);
    setData(0, Qt::CheckStateRole, Qt::Unchecked);
}

VxCheckListItem::~VxCheckListItem() = default;

bool VxCheckListItem::isOn() const
{
    return m_on;
}

void VxCheckListItem::setOn(bool on)
{
    if (on == m_on)
        return;
    // Stored before the hook runs, so stateChange() sees the new value through isOn() and a
    // repeated setOn() with that value returns at once.
    m_on = on;
    // Keeps checkState(0) meaningful without letting Qt toggle the item itself.
    setData(0, Qt::CheckStateRole, on ? Qt::Checked : Qt::Unchecked);
    stateChange(on);
}

void VxCheckListItem::stateChange(bool) { }

// Relative to the cell's top-left corner. In a row 18 high with margin 1 the box starts at (1, 1).
// Painting and isOnCheckBox() share it, so the clickable area is the drawn one.
QRect VxCheckListItem::boxRect() const
{
    const VxListView *view = listView();
    const int margin = view ? view->itemMargin() : 1;
    return QRect(margin, (height() - CheckBoxSize) / 2, CheckBoxSize, CheckBoxSize);
}

int VxCheckListItem::width(const QFontMetrics &fm, const VxListView *view, int column) const
{
    const int w = VxListViewItem::width(fm, view, column);
    // Adds the box and its 4 pixel gap, 20 in all, the same distance by which paintCell() shifts
    // the label.
    return column == 0 ? w + CheckBoxSize + 4 : w;
}

void VxCheckListItem::paintCell(QPainter *painter, const QPalette &palette, int column, int width,
                                int alignment)
{
    if (column != 0) {
        VxListViewItem::paintCell(painter, palette, column, width, alignment);
        return;
    }
    painter->fillRect(0, 0, width, height(), palette.brush(QPalette::Base));
    const VxListView *view = listView();
    QStyleOptionButton box;
    box.rect = boxRect();
    box.palette = palette;
    box.state = m_on ? QStyle::State_On : QStyle::State_Off;
    if (palette.currentColorGroup() != QPalette::Disabled)
        box.state |= QStyle::State_Enabled;
    QStyle *style = view ? view->style() : nullptr;
    if (style)
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, view);
    // With margin 1 the box covers x = 1 to 16, so the offset is 16 + 1 + 4 - 1 = 20. The base
    // class adds the margin again and the label starts at 21, 4 pixels clear of the box. The
    // selection highlight also starts at the offset and leaves the box uncovered.
    const int offset = box.rect.right() + 1 + 4 - (view ? view->itemMargin() : 1);
    painter->save();
    painter->translate(offset, 0);
    VxListViewItem::paintCell(painter, palette, column, width - offset, alignment);
    painter->restore();
}

// VxListView

VxListView::VxListView(QWidget *parent, const char *name)
    : QTreeWidget(parent), d(std::make_unique<VxListViewPrivate>())
{
    if (name)
        setObjectName(QLatin1String(name));
    // A QTreeWidget starts with one column. addColumn() numbers from the current count, so it has
    // to start at zero for the first added column to be column 0.
    setColumnCount(0);
    setRootIsDecorated(false);
    setUniformRowHeights(false);
    setIndentation(MinimumTreeStep);
    setItemDelegate(new VxListViewDelegate(this));
    header()->setObjectName(QStringLiteral("list view header"));
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);

    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *treeItem) {
        VxListViewItem *item = toItem(treeItem);
        if (!item)
            return;
        if (!d->settingOpen)
            item->opened();
        Q_EMIT expanded(item);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *treeItem) {
        VxListViewItem *item = toItem(treeItem);
        if (!item)
            return;
        if (!d->settingOpen)
            item->closed();
        Q_EMIT collapsed(item);
    });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        Q_EMIT selectionChanged();
        // The overload with an item is emitted in single selection only, and carries null when the
        // last selected row was unselected.
        if (selectionMode() == QAbstractItemView::SingleSelection)
            Q_EMIT selectionChanged(selectedItem());
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (d->removing)
            d->currentChangePending = true;
        else
            Q_EMIT currentChanged(toItem(current));
    });
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (d->sortColumn < 0)
            return;
        // A click on the current sort column reverses the direction; a click on another column
        // starts ascending.
        setSorting(section, section == d->sortColumn ? !d->ascending : true);
    });
    // A reset deletes rows without announcing removals, so the pointers to renamed rows must go
    // before it starts.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { forgetRenamed(); });
    // Removing the current row moves the current row while the old one is
    // still there; report it once the rows are gone (see rowsAboutToBeRemoved).
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        // Cleared first, so that a slot of the relayed signal that changes the current row has its
        // change reported directly.
        d->removing = false;
        relayCurrentChanged();
    });
}

VxListView::~VxListView()
{
    // The model outlives this part of the view and empties itself on the way out.
    disconnect(model(), nullptr, this, nullptr);
}

VxListViewItem *VxListView::toItem(QTreeWidgetItem *item)
{
    // Subclasses may bring item types of their own, so the type number
    // cannot tell our items from plain tree widget items.
    return dynamic_cast<VxListViewItem *>(item);
}

void VxListView::relayCurrentChanged()
{
    if (!d->currentChangePending)
        return;
    // Cleared before the signal, because a slot may remove more rows and raise it again. The item
    // reported is the one current now, after the removal.
    d->currentChangePending = false;
    Q_EMIT currentChanged(currentItem());
}

int VxListView::addColumn(const QString &label, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, label);
    d->alignments.resize(column + 1, Qt::AlignLeft);
    // A negative width makes the column follow its contents; any other value is a fixed start
    // width that the user can drag.
    if (width < 0) {
        header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    } else {
        header()->setSectionResizeMode(column, QHeaderView::Interactive);
        QTreeWidget::setColumnWidth(column, width);
    }
    return column;
}

void VxListView::removeColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    QStringList labels;
    for (int c = 0; c < columnCount(); ++c) {
        if (c != column)
            labels.append(headerItem()->text(c));
    }
    d->alignments.removeAt(column);
    setColumnCount(columnCount() - 1);
    setHeaderLabels(labels);
}

int VxListView::columns() const
{
    return columnCount();
}

void VxListView::setColumnText(int column, const QString &label)
{
    headerItem()->setText(column, label);
}

void VxListView::setColumnWidth(int column, int width)
{
    // A column that follows its contents would override the width set below, so it becomes a
    // draggable one first.
    header()->setSectionResizeMode(column, QHeaderView::Interactive);
    QTreeWidget::setColumnWidth(column, width);
}

void VxListView::setColumnAlignment(int column, int alignment)
{
    if (column < 0 || column >= d->alignments.size())
        return;
    d->alignments[column] = alignment;
    viewport()->update();
}

int VxListView::columnAlignment(int column) const
{
    return d->alignments.value(column, Qt::AlignLeft);
}

// The settings must be stored first, as markUnsorted() reads the column. A negative one leaves the
// rows in their present order.
void VxListView::setSorting(int column, bool ascending)
{
    d->sortColumn = column;
    d->ascending = ascending;
    markUnsorted();
}

int VxListView::sortColumn() const
{
    return d->sortColumn;
}

bool VxListView::ascending() const
{
    return d->ascending;
}

// Forces a check of the whole tree even when the order counts as settled, for changes that
// setData() does not track.
void VxListView::sort()
{
    forgetRenamed();
    d->order = VxListViewPrivate::Order::Unsorted;
    ensureSorted();
}

// Callers come here only on leaving the Sorted state, so a long run of insertions queues one call
// and not one per row.
void VxListView::scheduleSort()
{
    // Sort before the next paint; firstChild() and the like before that sort at once.
    QMetaObject::invokeMethod(this, [this] { ensureSorted(); }, Qt::QueuedConnection);
    viewport()->update();
}

void VxListView::forgetRenamed()
{
    d->renamed.clear();
    ++d->renameRound;
}

void VxListView::markUnsorted()
{
    if (d->sortColumn < 0 || d->order == VxListViewPrivate::Order::Unsorted)
        return;
    // Read before the state changes. If renames were already waiting, a call is queued and a
    // second one is not needed; their list is dropped because a full sort covers them.
    const bool wasSorted = d->order == VxListViewPrivate::Order::Sorted;
    forgetRenamed();
    d->order = VxListViewPrivate::Order::Unsorted;
    if (wasSorted)
        scheduleSort();
}

void VxListView::markRenamed(VxListViewItem *item)
{
    if (d->sortColumn < 0 || d->order == VxListViewPrivate::Order::Unsorted)
        return;
    // Keeps a row renamed several times in the list once, without searching the list.
    if (item->m_renameRound != d->renameRound) {
        item->m_renameRound = d->renameRound;
        d->renamed.append(item);
    }
    if (d->order == VxListViewPrivate::Order::Sorted) {
        d->order = VxListViewPrivate::Order::Renamed;
        scheduleSort();
    }
}

void VxListView::ensureSorted() const
{
    settleOrder(true);
}

// A walk (\a renamed false) leaves renamed rows where it found them.
void VxListView::settleOrder(bool renamed) const
{
    using Order = VxListViewPrivate::Order;
    // Without columns the order stays marked, so the sort happens at a later call once a column
    // exists.
    if (d->order == Order::Sorted || d->sortColumn < 0 || columnCount() == 0)
        return;
    if (d->order == Order::Renamed) {
        if (!renamed)
            return;
        // Most renames keep a row between its neighbours; then a sort would move nothing.
        const bool inPlace = std::all_of(
                d->renamed.cbegin(), d->renamed.cend(),
                [this](const VxListViewItem *item) { return isInPlace(item); });
        const_cast<VxListView *>(this)->forgetRenamed();
        d->order = Order::Sorted;
        if (inPlace)
            return;
    }
    // Set before sorting, so that a key() which navigates the view, and so arrives here again,
    // returns at the top instead of starting another sort.
    d->order = Order::Sorted;
    // A stable sort of rows already in order would move nothing.
    if (isOrdered(invisibleRootItem()))
        return;
    // Column 0 always exists; operator< compares the keys of the real sort
    // column, which may lie beyond the last one. The sort is stable.
    const_cast<VxListView *>(this)->sortItems(0, d->ascending ? Qt::AscendingOrder
                                                             : Qt::DescendingOrder);
}

// Whether a stable sort leaves \a item where it is, the other rows being in order.
bool VxListView::isInPlace(const VxListViewItem *item) const
{
    // Two neighbours can only have come out of order if one of them was renamed, so testing both
    // sides of each renamed row covers every such pair. In a, c, e, changing c to d passes;
    // changing it to f fails, because e now sorts before f.
    const int index = item->siblingIndex();
    if (index < 0)
        return true;
    const QTreeWidgetItem *up = parentOf(item);
    const QTreeWidgetItem *above = up->child(index - 1);
    const QTreeWidgetItem *below = up->child(index + 1);
    return !(above && sortsBefore(item, above)) && !(below && sortsBefore(below, item));
}

bool VxListView::isOrdered(const QTreeWidgetItem *parent) const
{
    for (int i = 0, count = parent->childCount(); i < count; ++i) {
        const QTreeWidgetItem *child = parent->child(i);
        // Comparing neighbours is enough to prove a whole level in order. Rows with equal keys
        // count as ordered.
        if (i > 0 && sortsBefore(child, parent->child(i - 1)))
            return false;
        if (child->childCount() > 0 && !isOrdered(child))
            return false;
    }
    return true;
}

// Whether the sort moves \a lower up past \a upper, the row above it.
bool VxListView::sortsBefore(const QTreeWidgetItem *lower, const QTreeWidgetItem *upper) const
{
    // Descending order swaps the operands instead of negating the result. Negation would report
    // equal keys as out of order, and rows with the same text would be sorted again and again.
    return d->ascending ? *lower < *upper : *upper < *lower;
}

// Top-level rows have no parent item; the invisible root lets callers use child() and childCount()
// alike for them.
QTreeWidgetItem *VxListView::parentOf(const QTreeWidgetItem *node) const
{
    QTreeWidgetItem *up = node->parent();
    return up ? up : invisibleRootItem();
}

int VxListView::siblingIndexOf(const QTreeWidgetItem *node)
{
    if (const VxListViewItem *item = toItem(const_cast<QTreeWidgetItem *>(node)))
        return item->siblingIndex();
    // Plain tree widget items store no number, so their place is searched for among the siblings.
    const QTreeWidgetItem *up = node->parent();
    if (!up)
        up = node->treeWidget() ? node->treeWidget()->invisibleRootItem() : nullptr;
    return up ? up->indexOfChild(const_cast<QTreeWidgetItem *>(node)) : -1;
}

void VxListView::setTreeStepSize(int step)
{
    setIndentation(step);
}

int VxListView::treeStepSize() const
{
    return indentation();
}

int VxListView::itemMargin() const
{
    // The same value is written out as the fallback wherever an item has no view, so the two must
    // change together.
    return 1;
}

VxListViewItem *VxListView::firstChild() const
{
    ensureSorted();
    return toItem(topLevelItem(0));
}

VxListViewItem *VxListView::currentItem() const
{
    return toItem(QTreeWidget::currentItem());
}

void VxListView::setCurrentItem(VxListViewItem *item)
{
    // Making a row current can scroll to it, so the rows must first stand where they will stay.
    ensureSorted();
    if (selectionMode() == QAbstractItemView::MultiSelection)
        QTreeWidget::setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    else
        QTreeWidget::setCurrentItem(item);
}

VxListViewItem *VxListView::selectedItem() const
{
    // Null in every other selection mode, even with rows selected.
    if (selectionMode() != QAbstractItemView::SingleSelection)
        return nullptr;
    const QList<QTreeWidgetItem *> items = selectedItems();
    return items.isEmpty() ? nullptr : toItem(items.first());
}

void VxListView::setSelected(VxListViewItem *item, bool selected)
{
    if (!item)
        return;
    // In single selection, selecting one row unselects the one selected before.
    if (selected && selectionMode() == QAbstractItemView::SingleSelection) {
        selectionModel()->select(indexFromItem(item),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    item->setSelected(selected);
}

bool VxListView::isSelected(const VxListViewItem *item) const
{
    return item && item->isSelected();
}

void VxListView::ensureItemVisible(const VxListViewItem *item)
{
    ensureSorted();
    if (item)
        scrollToItem(item);
}

VxListViewItem *VxListView::itemAt(const QPoint &viewportPos) const
{
    return toItem(QTreeWidget::itemAt(viewportPos));
}

void VxListView::selectAll(bool select)
{
    if (select)
        QTreeWidget::selectAll();
    else
        clearSelection();
}

void VxListView::clear()
{
    {
        // Blocks the view's signals only. The model's reset still reaches the view and drops the
        // pointers to renamed rows.
        const QSignalBlocker blocker(this);
        QTreeWidget::clear();
    }
    d->currentChangePending = false;
    forgetRenamed();
    // An empty tree is in order, and a sort still queued from before finds nothing to do.
    d->order = VxListViewPrivate::Order::Sorted;
    viewport()->update();
}

QSize VxListView::sizeHint() const
{
    // The stored hint is reused only while the view is visible, so rows and columns added before
    // it is shown still count.
    if (isVisible() && d->sizeHint.isValid())
        return d->sizeHint;
    ensurePolished();
    const QFontMetrics fm(font());
    const QSize headerHint = header()->sizeHint();
    const int w = fm.horizontalAdvance(QStringLiteral("XXXXXXXXXX"))
            + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2 * frameWidth();

    // The first item with a height: down to first children, on to siblings.
    auto heightOf = [](QTreeWidgetItem *treeItem) {
        VxListViewItem *item = toItem(treeItem);
        if (!item || item->isHidden())
            return 0;
        item->ensureSetUp();
        return item->height();
    };
    QTreeWidgetItem *item = topLevelItem(0);
    // Hidden rows, plain items and rows of height 0 are passed over. If the walk ends without a
    // row, the height comes from the font.
    while (item && heightOf(item) == 0) {
        if (item->childCount() > 0)
            item = item->child(0);
        else
            item = parentOf(item)->child(siblingIndexOf(item) + 1);
    }
    const int rowHeight = item ? heightOf(item) : fm.height() + 2 * itemMargin();
    // Room for the header and two rows: a header of 24 and rows of 18 give 60.
    d->sizeHint = QSize(w, headerHint.height() + 2 * rowHeight);
    return d->sizeHint;
}

QSize VxListView::minimumSizeHint() const
{
    return QSize(0, 0);
}

void VxListView::reconfigureItems()
{
    QTreeWidgetItemIterator it(this);
    for (; *it; ++it) {
        if (VxListViewItem *item = toItem(*it)) {
            // Clearing the mark before the set-up keeps setHeight() silent, so a font change costs
            // one layout in changeEvent() and not one per row.
            item->m_configured = false;
            item->ensureSetUp();
        }
    }
}

void VxListView::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        d->sizeHint = QSize(-1, -1);
        const QFontMetrics fm(font());
        // A font height of 16 gives a step of 28, while 11 would give 18 and is raised to 20. This
        // replaces a step set through setTreeStepSize().
        setIndentation(qMax(MinimumTreeStep, 2 * fm.height() - 4));
        reconfigureItems();
        doItemsLayout();
    }
}

void VxListView::paintEvent(QPaintEvent *event)
{
    // Must come before the painting starts, since a sort in the middle of it would move rows
    // already drawn. The offset is taken next and shared by every drawBranches() call of this
    // paint.
    ensureSorted();
    d->paintOffset = verticalOffset();
    d->painting = true;
    QTreeWidget::paintEvent(event);
    d->painting = false;
}

void VxListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                             const QList<int> &roles)
{
    // A new text leaves the row as high as setup() made it, and the header
    // fits its columns on its own timer. Asking for the row's height now
    // would fit them at once, measuring up to a thousand rows for each
    // renamed one; painting the view again is enough.
    const bool textOnly = !roles.isEmpty()
            && std::all_of(roles.cbegin(), roles.cend(), [](int role) {
                   return role == Qt::DisplayRole || role == Qt::EditRole;
               });
    // The shortcut holds for a single cell without an open editor; with one, Qt has to pass the
    // new text on to it.
    if (textOnly && topLeft == bottomRight && state() != EditingState
        && !isPersistentEditorOpen(topLeft)) {
        viewport()->update();
        return;
    }
    QTreeWidget::dataChanged(topLeft, bottomRight, roles);
}

void VxListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QTreeWidget::rowsInserted(parent, start, end);
    // Only marks the order. Qt arrives here from the base constructor of a new item, whose own
    // part is not built and whose text is not set, so sorting now would compare unfinished rows.
    markUnsorted();
}

void VxListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    // Runs before the selection model moves the current row.
    d->removing = true;
    // A row that goes may be a renamed one, or hold some: settle by a sort.
    if (d->order == VxListViewPrivate::Order::Renamed) {
        // No sort is queued here because the first rename already queued one. Removing rows from a
        // settled tree keeps the rest in order, so that state needs no change.
        forgetRenamed();
        d->order = VxListViewPrivate::Order::Unsorted;
    }
    QTreeWidget::rowsAboutToBeRemoved(parent, start, end);
}

bool VxListView::isOnCheckBox(const VxListViewItem *item, const QPoint &viewportPos) const
{
    if (!item || item->type() != VxCheckListItem::Type)
        return false;
    const QRect cell = visualItemRect(item);
    const QRect firstCell = visualRect(indexFromItem(item, 0));
    // The horizontal place comes from the cell in column 0, which begins after the indentation,
    // and the vertical one from the row. With the cell at x = 20 and the row at y = 36, a box at
    // (1, 1) covers x = 21 to 36.
    const QRect box = static_cast<const VxCheckListItem *>(item)->boxRect().translated(
            firstCell.left(), cell.top());
    return box.contains(viewportPos);
}

void VxListView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    d->pressedItem = itemAt(pos);
    d->pressValid = true;
    const QModelIndex index = indexAt(pos);
    // The cell rectangle of column 0 leaves out the indentation. The header test is needed because
    // columns can be reordered: a column standing left of column 0 also lies left of that cell,
    // yet is no branch area.
    if (index.isValid() && pos.x() < visualRect(index.siblingAtColumn(0)).left()
        && header()->logicalIndexAt(pos.x()) == 0) {
        d->pressValid = false; // on the expand box or the branch lines
    }
    if (event->button() == Qt::LeftButton && isOnCheckBox(d->pressedItem, pos)) {
        // The box toggles on the press, not on the release, and Qt still handles the press
        // afterwards, so the row is selected as usual.
        auto *check = static_cast<VxCheckListItem *>(d->pressedItem);
        check->setOn(!check->isOn());
    }
    QTreeWidget::mousePressEvent(event);
}

void VxListView::mouseReleaseEvent(QMouseEvent *event)
{
    // Copied and reset before Qt handles the release, because slots run from there may start other
    // mouse handling.
    const bool pressValid = d->pressValid;
    VxListViewItem *const pressed = d->pressedItem;
    d->pressValid = false;
    d->pressedItem = nullptr;
    QTreeWidget::mouseReleaseEvent(event);
    if (!pressValid || event->button() != Qt::LeftButton)
        return;
    VxListViewItem *item = itemAt(event->position().toPoint());
    // Both pointers are null when press and release hit empty space, which is reported as a click
    // on null.
    if (item == pressed)
        Q_EMIT clicked(item);
}

void VxListView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The item is null when no row is current. The key then goes on to Qt as well.
        Q_EMIT returnPressed(currentItem());
        break;
    case Qt::Key_Space:
        if (VxListViewItem *item = currentItem(); item && item->type() == VxCheckListItem::Type) {
            auto *check = static_cast<VxCheckListItem *>(item);
            check->setOn(!check->isOn());
            event->accept();
            // Returns without calling Qt, which would otherwise also use the space key to change
            // the selection.
            return;
        }
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

void VxListView::drawBranches(QPainter *painter, const QRect &rect,
                              const QModelIndex &index) const
{
    painter->fillRect(rect, palette().brush(colorGroupFor(this), QPalette::Base));
    VxListViewItem *item = toItem(itemFromIndex(index));
    const int step = indentation();
    // A top-level row has one branch column if the root is decorated and none otherwise, in which
    // case only the background is filled.
    const int levels = item ? item->depth() + (rootIsDecorated() ? 1 : 0) : 0;
    if (!item || levels <= 0 || step <= 0)
        return;

    const QPalette::ColorGroup group = colorGroupFor(this);
    // All box measures scale with the step. A step of 20 gives s = 2: in a row 18 high at the
    // origin, mid is 9 and bx is 10, so the box spans x = 6 to 14 and y = 5 to 13, with a sign
    // from 8 to 12 inside.
    const int s = step / 10;
    const int top = rect.top();
    const int bottom = rect.top() + rect.height(); // exclusive
    const int mid = top + rect.height() / 2;
    const int contentOffset = d->painting ? d->paintOffset : verticalOffset();
    QPolygon dots;

    auto hasLaterSibling = [this](const QTreeWidgetItem *node) {
        return siblingIndexOf(node) + 1 < parentOf(node)->childCount();
    };

    // Ancestor columns: a line through the row where the ancestor goes on.
    QTreeWidgetItem *node = item->QTreeWidgetItem::parent();
    // The parent's column is next to the row's own. With three levels the row draws in column 2,
    // its parent in 1 and its grandparent in 0. Without root decoration the columns run out before
    // the top-level ancestor, which ends the loop.
    for (int level = levels - 2; level >= 0 && node; --level) {
        if (hasLaterSibling(node)) {
            const int bx = rect.left() + level * step + step / 2;
            addVerticalDots(dots, bx, top, bottom, contentOffset);
        }
        node = node->parent();
    }

    // The row's own column.
    const int columnLeft = rect.left() + (levels - 1) * step;
    const int columnEnd = columnLeft + step;
    const int bx = columnLeft + step / 2;
    const bool later = hasLaterSibling(item);
    const bool hasBox = (item->isExpandable() || item->childCount() > 0) && rect.height() > 0;
    if (hasBox) {
        painter->setPen(palette().color(group, QPalette::Text));
        // A Qt 6 outline covers one pixel more than its size: the box is 4s + 1 wide.
        painter->drawRect(bx - 2 * s, mid - 2 * s, 4 * s, 4 * s);
        painter->drawLine(bx - s, mid, bx + s, mid);
        if (!item->isExpanded())
            painter->drawLine(bx, mid - s, bx, mid + s);
        // The line is split around the box so that no dots fall on or inside it. For the box
        // above, the upper part ends at y = 3 and the lower part starts at y = 14.
        addVerticalDots(dots, bx, top, mid - 2 * s - 1, contentOffset);
        addHorizontalDots(dots, bx + 2 * s + 1, columnEnd, mid);
        if (later)
            addVerticalDots(dots, bx, mid + 2 * s + 1, bottom, contentOffset);
    } else {
        addHorizontalDots(dots, bx + 1, columnEnd, mid);
        // The last sibling's line stops at the middle and forms a corner; otherwise it runs on to
        // the next row.
        addVerticalDots(dots, bx, top, later ? bottom : mid, contentOffset);
    }

    // The box was drawn with the text colour, so the pen changes before all the collected dots are
    // drawn in one call.
    painter->setPen(palette().color(group, QPalette::Dark));
    painter->drawPoints(dots);
}
