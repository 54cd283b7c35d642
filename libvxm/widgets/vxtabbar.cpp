// The tab bar's model and geometry: tab records, ids, the current tab, widths,
// scrolling by whole tabs and the button area. Painting and input live in
// vxtabbar_paint.cpp and vxtabbar_input.cpp.

#include "vxtabbar.h"
#include "vxtabbar_p.h"

#include <QtGui/qevent.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qkeysequence.h>
#include <QtGui/qshortcut.h>

#include <algorithm>

namespace {

// The step between the nodes of the width sums that cover a position.
constexpr size_t lowestBit(size_t i)
{
    // In unsigned arithmetic ~i + 1 is the negative of i, so the AND keeps just the lowest set
    // bit: 12 (binary 1100) gives 4. Zero gives zero, so loops that step by this value have to
    // start at 1 or above.
    return i & (~i + 1);
}

} // namespace

// Grows the image and does not shrink it, so widths can be requested in any order. A new image
// starts out transparent; what was drawn in the old one is lost.
void VxTabBarPrivate::ensureScratchWidth(int width)
{
    if (width <= scratch.width()) {
        return;
    }
    scratch = QImage(width, std::max(scratch.height(), 1), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
}

void VxTabBarPrivate::setScratchHeight(int height)
{
    // An image of height 0 would be a null QImage, so a bar without any thickness still gets one
    // row.
    height = std::max(height, 1);
    if (height != scratch.height()) {
        scratch = QImage(std::max(scratch.width(), 1), height, QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
    }
}

int VxTabBarPrivate::freeId(int requested) const
{
    // Ids kept in order hold every run of consecutive ids in one stretch, whose
    // slots all have the same id - position; the first free id above a taken one
    // follows the end of its run.
    const auto firstFrom = [this](int id) {
        const auto it = lowerBound(id);
        if (it == ids.end() || it->id != id) {
            return id;
        }
        // The key is widened to 64 bits so that the subtraction cannot overflow. Ids ascend
        // without duplicates, so the key does not fall from slot to slot, as partition_point
        // needs. With ids 3, 4, 5, 9 and 3 requested, the keys are 3, 3, 3, 6; the run ends at 5
        // and the result is 6.
        const qint64 key = qint64(it->id) - (it - ids.begin());
        const auto end = std::partition_point(it, ids.end(), [&](const IdSlot &slot) {
            return qint64(slot.id) - (&slot - ids.data()) == key;
        });
        return std::prev(end)->id + 1;
    };
    // No tab has the id -1, so a request for -1 comes back unchanged and the search starts again
    // from 0. The same happens when a run of negative ids ends at -2, which keeps -1 from being
    // handed out.
    const int id = firstFrom(requested);
    return id == -1 ? firstFrom(0) : id;
}

// Has to run before the record enters the tab list: shiftIndexes compares the position with the
// old list size, and shifting before the insertion keeps the new slot's own index from being
// raised.
void VxTabBarPrivate::addId(VxTab *tab, int index)
{
    shiftIndexes(index, 1);
    ids.insert(lowerBound(tab->id), IdSlot{ tab->id, tab, index });
}

void VxTabBarPrivate::removeId(int id)
{
    const auto it = lowerBound(id);
    if (it != ids.end() && it->id == id) {
        ids.erase(it);
    }
}

void VxTabBarPrivate::shiftIndexes(int from, int by)
{
    // Tabs are mostly added and removed at the end, where no tab follows.
    if (from >= int(tabs.size())) {
        return;
    }
    // One pass without look-ups, as cheap as the move of the tabs themselves.
    for (IdSlot &slot : ids) {
        if (slot.index >= from) {
            slot.index += by;
        }
    }
}

// The stored index is a cache, checked against the tab list on each call. If the list was
// reordered without the slots being told, the mismatch shows here and all positions are rebuilt.
// The iterator stays valid because reindex writes index fields and neither adds nor removes slots.
int VxTabBarPrivate::indexOf(int id) const
{
    const auto it = lowerBound(id);
    if (it == ids.end() || it->id != id) {
        return -1;
    }
    if (it->index < 0 || size_t(it->index) >= tabs.size() || at(size_t(it->index)) != it->tab) {
        reindex();
    }
    return it->index;
}

void VxTabBarPrivate::reindex() const
{
    for (size_t i = 0; i < tabs.size(); ++i) {
        lowerBound(at(i)->id)->index = int(i);
    }
}

// Builds a binary indexed tree in one pass: node i holds the total of the lowestBit(i) widths that
// end with tab i, counted from 1, and node 0 stays 0. Widths 10, 20, 30, 40 give the nodes 10, 30,
// 30, 100.
void VxTabBarPrivate::settleWidths() const
{
    if (!widthsStale) {
        return;
    }
    widthsStale = false;
    const size_t n = tabs.size();
    widthSums.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        widthSums[i] += at(i - 1)->width;
        // By the time node i is reached, all its children have added their sums to it, so it is
        // complete and can be passed on to its parent.
        const size_t parent = i + lowestBit(i);
        if (parent <= n) {
            widthSums[parent] += widthSums[i];
        }
    }
}

int VxTabBarPrivate::widthBefore(int index) const
{
    settleWidths();
    int sum = 0;
    // Each step clears the lowest set bit, which moves to the node covering the tabs just before.
    // For index 3 and widths 10, 20, 30, 40 it adds node 3 (30) and node 2 (30), giving 60.
    for (int i = index; i > 0; i &= i - 1) {
        sum += widthSums[size_t(i)];
    }
    return sum;
}

// Descends the tree by halving steps from the largest power of two within the tab count. With
// widths 10, 20, 30, 40 and offset 65, step 4 fails (100 > 65), step 2 leaves 35, step 1 leaves 5,
// and the result is 3. An offset at or past the total gives the tab count, which is no valid
// position, and an empty bar gives 0.
int VxTabBarPrivate::indexAtOffset(int offset) const
{
    // The most tabs from the start whose widths add up to no more than the offset.
    settleWidths();
    const int n = int(tabs.size());
    int step = 1;
    while (step * 2 <= n) {
        step *= 2;
    }
    int index = 0;
    for (; step > 0; step /= 2) {
        if (index + step <= n && widthSums[size_t(index + step)] <= offset) {
            index += step;
            offset -= widthSums[size_t(index)];
        }
    }
    return index;
}

// The tab must already have its id slot. The current id must be up to date too, because tabWidth
// measures the current tab differently.
void VxTabBarPrivate::remeasure(VxTab *tab)
{
    const int width = q->tabWidth(tab);
    // While the sums are valid, the difference is added to just the nodes that cover this tab.
    // Stale sums are left alone: they are rebuilt from the cached widths later and may not even
    // have a node for a new tab.
    if (!widthsStale && width != tab->width) {
        const int delta = width - tab->width;
        for (size_t i = size_t(indexOf(tab->id)) + 1; i < widthSums.size(); i += lowestBit(i)) {
            widthSums[i] += delta;
        }
    }
    tab->width = width;
    // Room is made for the wider current form even if the tab is not current now.
    ensureScratchWidth(currentTabWidth(width));
}

// Positions are relative to the first drawn tab: with widths 10, 20, 30, 40 and first 1, tab 3
// lies 60 - 10 = 50 px after the start. The current tab begins earlier and is wider, so it
// overlaps its neighbours.
QRect VxTabBarPrivate::rectAt(int index, int first) const
{
    const VxTab *t = at(size_t(index));
    const int x = startFor(first != 0) + widthBefore(index) - widthBefore(first);
    if (t->id == currentId) {
        return QRect(x - CurrentTabOverhang, 0, currentTabWidth(t->width), q->rh());
    }
    return QRect(x, 0, t->width, q->rh());
}

// Stores the limit and leaves the work to settleBreaks, so a series of insertions costs one
// computation when the flags are next needed.
void VxTabBarPrivate::markBreaks(int limit)
{
    breaksStale = true;
    breaksLimit = limit;
}

void VxTabBarPrivate::settleBreaks()
{
    if (!breaksStale) {
        return;
    }
    breaksStale = false;
    if (tabs.empty()) {
        hiddenLeft = false;
        hiddenRight = false;
    } else {
        hiddenLeft = q->firstTab(false) != firstVisibleId;
        // The second condition stops scrolling at the last tab: once it is the first one drawn,
        // moving on could not reveal more, even if it is wider than the tab area.
        hiddenRight = q->tabRect(q->lastTab(false)).right() >= breaksLimit
                && firstVisibleId != q->lastTab(false);
    }
}

void VxTabBarPrivate::applyAllFit()
{
    // When everything fits again, the strip starts from the first tab.
    const int first = q->firstTab(false);
    if (tabs.empty() || first == firstVisibleId) {
        return;
    }
    // Callers change the first visible tab here without refreshing the hidden flags, so
    // updateBreaks has to follow.
    if (totalWidth() < q->tabLimit()) {
        firstVisibleId = first;
    }
}

void VxTabBarPrivate::updateShortcut(Entry &entry)
{
    delete entry.shortcut;
    entry.shortcut = nullptr;
    const QKeySequence key = QKeySequence::mnemonic(entry.tab->label);
    if (key.isEmpty()) {
        return;
    }
    entry.shortcut = new QShortcut(key, q);
    entry.shortcut->setContext(Qt::WindowShortcut);
    // The lambdas hold the id instead of the record or position, so they keep working when tabs
    // move, and setCurrentTab ignores an id that is gone.
    const int id = entry.tab->id;
    // Two tabs with one mnemonic make the shortcut ambiguous; either way the tab is chosen.
    QObject::connect(entry.shortcut, &QShortcut::activated, q, [this, id] { q->setCurrentTab(id); });
    QObject::connect(entry.shortcut, &QShortcut::activatedAmbiguously, q,
                     [this, id] { q->setCurrentTab(id); });
}

void VxTabBarPrivate::removeEntry(size_t index)
{
    delete tabs[index].shortcut;
    // The id is read from the record, so this has to come before the erase that destroys it. The
    // shift also needs the old list size. The current and first visible ids are left to the
    // caller.
    removeId(tabs[index].tab->id);
    shiftIndexes(int(index) + 1, -1);
    tabs.erase(tabs.begin() + std::ptrdiff_t(index));
    markWidthsStale();
}

// A gesture that ends without choosing the pressed tab (a drop or a close its
// owner ignored) brings back the tab that was current, so that the bar names
// the tab whose page its owner still shows.
void VxTabBarPrivate::settleProvisionalCurrent()
{
    // setCurrentTabInternal lowers the provisional flag, so a receiver that chose a tab, even the
    // pressed one, has already settled the matter and nothing is restored.
    const bool restore = provisionalCurrent && currentId == pressedId;
    provisionalCurrent = false;
    if (!restore) {
        return;
    }
    if (find(currentBeforePress)) {
        // The internal setter emits no signal and does not scroll to the tab.
        q->setCurrentTabInternal(currentBeforePress);
    } else {
        // The former current tab went meanwhile: the pressed one stays, announced.
        q->setCurrentTab(currentId);
    }
}

QPixmap VxTabBarPaint::smallPixmap(const QIcon &icon, QIcon::Mode mode)
{
    QList<QSize> sizes = icon.availableSizes(mode);
    if (sizes.isEmpty()) {
        sizes = icon.availableSizes(QIcon::Normal);
    }
    // Icons that report no sizes are asked for 16 x 16. The ratio of 1.0 makes the pixmap's pixels
    // equal to layout units, so its width and height can be used for measuring directly.
    const QSize size = sizes.isEmpty() ? QSize(16, 16) : sizes.constFirst();
    return icon.pixmap(size, 1.0, mode);
}

VxTabBar::VxTabBar(QWidget *parent, const char *name)
    : QWidget(parent), d(std::make_unique<VxTabBarPrivate>(this))
{
    if (name) {
        setObjectName(QLatin1String(name));
    }
    // Every paint covers the whole bar, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(d->repeatTimer, &QTimer::timeout, this, &VxTabBar::breakTimeout);
    d->scratch = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    // Needed even for the default style: it computes the arrow shapes and the button area that the
    // geometry methods use.
    setViewStyle(Icons);
    // Focus is taken with the Tab key and not by a click, so choosing a tab with the mouse leaves
    // the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setTabPosition(Top);
}

// Defined here because the unique_ptr can delete the private class just where that class is
// complete.
VxTabBar::~VxTabBar() = default;

int VxTabBar::insertTab(const QString &label, const QIcon &icon, int afterId, int id)
{
    id = d->freeId(id);
    auto tab = std::make_unique<VxTab>();
    tab->label = label;
    tab->icon = icon;
    tab->id = id;

    // An unknown afterId gives -1, so the new tab lands at position 0.
    const int index = d->indexOf(afterId) + 1;
    d->addId(tab.get(), index);
    auto entry = d->tabs.insert(d->tabs.begin() + index,
                                VxTabBarPrivate::Entry{ std::move(tab), nullptr });
    // Must come before remeasure, since the old sums have no node for the new tab. Inserting does
    // not make the tab current.
    d->markWidthsStale();
    d->remeasure(entry->tab.get());
    d->updateShortcut(*entry);
    updateBreaks();
    return id;
}

int VxTabBar::insertTab(const QString &label, int afterId, int id)
{
    return insertTab(label, QIcon(), afterId, id);
}

int VxTabBar::addTab(const QString &label, const QIcon &icon, int id)
{
    return insertTab(label, icon, lastTab(false), id);
}

int VxTabBar::addTab(const QString &label, int id)
{
    return insertTab(label, QIcon(), lastTab(false), id);
}

void VxTabBar::removeTab(int id)
{
    const int index = d->indexOf(id);
    if (index < 0) {
        return;
    }
    const bool wasCurrent = id == d->currentId;
    // Neighbours are found through the tab's position, so both this and the new first visible tab
    // are worked out before the entry is removed.
    const int newCurrent = wasCurrent ? (prevTab(id, true) != -1 ? prevTab(id, true) : nextTab(id, true))
                                      : -1;
    // The strip is drawn from the first visible tab, so it must name a tab that stays.
    if (id == d->firstVisibleId) {
        // The following tab is preferred, so the strip stays scrolled to the same place.
        const int following = nextTab(id, false);
        d->firstVisibleId = following != -1 ? following : prevTab(id, false);
    }
    d->removeEntry(size_t(index));

    if (wasCurrent) {
        if (newCurrent != -1) {
            setCurrentTab(newCurrent);
        } else {
            d->currentId = -1;
            d->firstVisibleId = -1;
            updateBreaks();
            Q_EMIT currentChanged(-1);
        }
    } else {
        updateBreaks();
    }
    update();
}

void VxTabBar::clear()
{
    while (!d->tabs.empty()) {
        // Taking tabs from the end means that no positions have to be shifted.
        d->removeEntry(d->tabs.size() - 1);
    }
    d->currentId = -1;
    d->firstVisibleId = -1;
    updateBreaks();
    Q_EMIT currentChanged(-1);
    update();
}

void VxTabBar::setTabTitle(int id, const QString &label)
{
    const int index = d->indexOf(id);
    if (index < 0) {
        return;
    }
    auto &entry = d->tabs[size_t(index)];
    entry.tab->label = label;
    d->remeasure(entry.tab.get());
    d->updateShortcut(entry);
    updateBreaks();
}

QString VxTabBar::tabTitle(int id) const
{
    const VxTab *t = d->find(id);
    return t ? t->label : QString();
}

void VxTabBar::setTabIcon(int id, const QIcon &icon)
{
    VxTab *t = d->find(id);
    if (!t) {
        return;
    }
    t->icon = icon;
    d->remeasure(t);
    updateBreaks();
}

const QIcon *VxTabBar::tabIcon(int id) const
{
    const VxTab *t = d->find(id);
    // Points into the tab's record: a later setTabIcon shows through it, and removing the tab ends
    // its life.
    return t ? &t->icon : nullptr;
}

void VxTabBar::setTabEnabled(int id, bool enabled)
{
    if (VxTab *t = d->find(id)) {
        t->enabled = enabled;
        update();
    }
}

bool VxTabBar::isTabEnabled(int id) const
{
    const VxTab *t = d->find(id);
    return t && t->enabled;
}

int VxTabBar::count() const
{
    return int(d->tabs.size());
}

VxTab *VxTabBar::tab(int id) const
{
    // Changing the label or icon through this pointer leaves the cached width, the sums and the
    // shortcut as they were; setTabTitle and setTabIcon bring the affected ones up to date.
    return d->find(id);
}

int VxTabBar::firstTab(bool enabledOnly) const
{
    for (const auto &entry : d->tabs) {
        if (!enabledOnly || entry.tab->enabled) {
            return entry.tab->id;
        }
    }
    return -1;
}

int VxTabBar::lastTab(bool enabledOnly) const
{
    for (auto it = d->tabs.rbegin(); it != d->tabs.rend(); ++it) {
        if (!enabledOnly || it->tab->enabled) {
            return it->tab->id;
        }
    }
    return -1;
}

int VxTabBar::prevTab(int id, bool enabledOnly) const
{
    // For an unknown id the loop starts at -2 and does not run.
    for (int i = d->indexOf(id) - 1; i >= 0; --i) {
        if (!enabledOnly || d->at(size_t(i))->enabled) {
            return d->at(size_t(i))->id;
        }
    }
    return -1;
}

int VxTabBar::nextTab(int id, bool enabledOnly) const
{
    const int index = d->indexOf(id);
    // Without this check an unknown id would continue at position 0 and return the first tab.
    if (index < 0) {
        return -1;
    }
    for (size_t i = size_t(index) + 1; i < d->tabs.size(); ++i) {
        if (!enabledOnly || d->at(i)->enabled) {
            return d->at(i)->id;
        }
    }
    return -1;
}

int VxTabBar::currentTab() const
{
    return d->currentId;
}

void VxTabBar::setCurrentTab(int id)
{
    if (setCurrentTabInternal(id)) {
        // Runs after the switch, since becoming current changes the width of the old and the new
        // tab and so the positions used for scrolling.
        makeTabVisible(id);
        Q_EMIT currentChanged(id);
    }
}

bool VxTabBar::setCurrentTabInternal(int id)
{
    VxTab *t = d->find(id);
    if (!t) {
        return false;
    }
    const int old = d->currentId;
    // Set before both remeasure calls because tabWidth compares against it. Without Flat, Grip and
    // BoldCurrent, a 50 px label takes 8 + 4 + 50 = 62 px when current and 8 + 12 + 50 = 70 px
    // otherwise.
    d->currentId = id;
    // Every successful choice counts as final, so code that wants a provisional one has to raise
    // the flag after this call.
    d->provisionalCurrent = false;
    // The old tab may be missing, as when removeTab has just deleted it.
    if (VxTab *oldTab = d->find(old)) {
        d->remeasure(oldTab);
    }
    d->remeasure(t);

    d->applyAllFit();
    updateBreaks();
    return true;
}

void VxTabBar::setViewStyle(int style)
{
    d->viewStyle = style;
    d->icons = style & Icons;
    d->closeButton = style & CloseButton;
    d->boldCurrent = style & BoldCurrent;
    d->flat = style & Flat;
    d->grip = style & Grip;
    // The order matters: the button area depends on the flags, the tab widths depend on them too,
    // and the tab limit taken by updateBreaks depends on the button area.
    updatePixmap();
    recalTabsWidth();
    updateBreaks();
    updateGeometry();
}

int VxTabBar::viewStyle() const
{
    return d->viewStyle;
}

void VxTabBar::setTabPosition(TabPosition position)
{
    d->position = position;
    if (position == Left || position == Right) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    updateGeometry();
    update();
}

VxTabBar::TabPosition VxTabBar::tabPosition() const
{
    return d->position;
}

QSize VxTabBar::sizeHint() const
{
    int h = fontMetrics().height();
    if (d->icons) {
        for (const auto &entry : d->tabs) {
            if (!entry.tab->icon.isNull()) {
                h = std::max(h, VxTabBarPaint::smallPixmap(entry.tab->icon, QIcon::Normal).height());
            }
        }
    }
    h += 12;
    // Asks for the buttons and a little room, not for all tabs, so a bar with many tabs scrolls
    // instead of widening its window.
    const int w = d->buttonsWidth + 28;
    return (d->position == Left || d->position == Right) ? QSize(h, w) : QSize(w, h);
}

bool VxTabBar::event(QEvent *e)
{
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::Polish) {
        d->settleBreaks();
        // Comes before a current tab is chosen. Otherwise, when not all tabs fit, makeTabVisible
        // would start the strip at the first enabled tab and scroll disabled ones before it out of
        // view.
        if (d->firstVisibleId == -1) {
            d->firstVisibleId = firstTab(false);
        }
        // Inserting tabs chooses none, so the first enabled tab becomes current here, with a
        // signal, when the widget is polished.
        if (d->currentId == -1) {
            setCurrentTab(firstTab(true));
        }
    }
    return result;
}

void VxTabBar::resizeEvent(QResizeEvent *e)
{
    d->setScratchHeight(rh());
    d->applyAllFit();
    updateBreaks();
    QWidget::resizeEvent(e);
}

void VxTabBar::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange) {
        updatePixmap();
        recalTabsWidth();
        updateBreaks();
    }
    QWidget::changeEvent(e);
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::EnabledChange) {
        update();
    }
}

QPalette::ColorGroup VxTabBar::colorGroup() const
{
    if (!isEnabled()) {
        return QPalette::Disabled;
    }
    return isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

int VxTabBar::rw() const
{
    return (d->position == Left || d->position == Right) ? height() : width();
}

int VxTabBar::rh() const
{
    return (d->position == Left || d->position == Right) ? width() : height();
}

int VxTabBar::startPos() const
{
    if (d->tabs.empty()) {
        return 0;
    }
    return d->startFor(firstTab(false) != d->firstVisibleId);
}

int VxTabBar::buttonsWidth() const
{
    return d->buttonsWidth;
}

int VxTabBar::tabLimit() const
{
    return rw() - d->buttonsWidth - 5;
}

QRect VxTabBar::tabRect(int id) const
{
    const int first = d->indexOf(d->firstVisibleId);
    const int index = d->indexOf(id);
    // An unknown id has index -1 and is caught by the same comparison as a tab scrolled off to the
    // left; both give an empty rectangle.
    if (first < 0 || index < first) {
        return QRect();
    }
    return d->rectAt(index, first);
}

int VxTabBar::tabWidth(const VxTab *tab) const
{
    const bool current = tab->id == d->currentId;
    QFont f = font();
    if (current && d->boldCurrent) {
        f.setWeight(QFont::Bold);
    }
    int extra;
    if (current) {
        extra = d->grip ? 12 : 4;
    } else {
        extra = d->flat ? 4 : 12;
    }
    int w = 8 + extra + QFontMetrics(f).horizontalAdvance(clearString(tab->label));
    if (d->icons && !tab->icon.isNull()) {
        w += VxTabBarPaint::smallPixmap(tab->icon, QIcon::Normal).width() + 3;
    }
    return w;
}

QString VxTabBar::clearString(const QString &label)
{
    QString result;
    result.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        // A marker at the very end has nothing to mark and is kept.
        if (label.at(i) == QLatin1Char('&') && i + 1 < label.size()) {
            ++i; // the character after a mnemonic marker stays, so "&&" gives "&"
        }
        result.append(label.at(i));
    }
    return result;
}

void VxTabBar::recalTabsWidth()
{
    int widest = 0;
    for (auto &entry : d->tabs) {
        entry.tab->width = tabWidth(entry.tab.get());
        widest = std::max(widest, entry.tab->width);
    }
    // One rebuild of the sums replaces an update for each tab.
    d->markWidthsStale();
    d->ensureScratchWidth(currentTabWidth(widest));
}

void VxTabBar::updatePixmap()
{
    const int fh = fontMetrics().height();
    // The shapes scale with the font. A height of 15 gives u = 4, v = 2 and an arrow width of 9,
    // so the buttons take 2 * 9 + 20 = 38 px, or 51 with the close button; a 300 px strip then has
    // its tab limit at 244.
    const int u = fh / 3 - 1;
    const int v = u - u / 2;
    d->u = u;
    d->wave.setPoints(12, 1, 0, 0, 1, 0, 2, 1, 3, 1, 4, 2, 5, 2, 6, 1, 7, 1, 8, 0, 9, 0, 10, 1, 11);
    d->leftArrow.setPoints(8, 3 * u - 2, u, 2 * u - 1, u, 2 * u - 1, 0, u - v, u + v - 1, u - v,
                           2 * u - v, 2 * u - 1, 3 * u - 1, 2 * u - 1, 2 * u - 1, 3 * u - 2,
                           2 * u - 1);
    // The left arrow mirrored: each x becomes 3 * u - 1 - x.
    d->rightArrow.setPoints(8, 1, u, u, u, u, 0, 2 * u + v - 1, u + v - 1, 2 * u + v - 1, 2 * u - v,
                            u, 3 * u - 1, u, 2 * u - 1, 1, 2 * u - 1);
    d->closeCross.setPoints(8, 0, 0, 2 * u - 2, 2 * u - 2, 1, 0, 2 * u - 1, 2 * u - 2, 2 * u - 2, 0,
                            0, 2 * u - 2, 2 * u - 1, 0, 1, 2 * u - 2);
    d->arrowWidth = 2 * u + v - 1;
    d->buttonsWidth = 2 * d->arrowWidth + 20 + (d->closeButton ? 2 * u + 5 : 0);
    d->ensureScratchWidth(d->buttonsWidth);
}

void VxTabBar::updateBreaks()
{
    d->markBreaks(tabLimit());
    update();
}

void VxTabBar::scrollLeft()
{
    // A hidden right side means that the first visible tab is not the last, so there is a next one
    // to move to.
    if (d->isHiddenRight()) {
        d->firstVisibleId = nextTab(d->firstVisibleId, false);
        updateBreaks();
    }
}

void VxTabBar::scrollRight()
{
    if (d->isHiddenLeft()) {
        d->firstVisibleId = prevTab(d->firstVisibleId, false);
        updateBreaks();
    }
}

void VxTabBar::makeTabVisible(int id)
{
    const int index = d->indexOf(id);
    const int first = d->indexOf(d->firstVisibleId);
    if (index >= 0 && (first < 0 || index < first)) {
        // Before the strip: the tab becomes the first one drawn.
        d->firstVisibleId = id;
    } else if (first >= 0) {
        // Walk on from the first visible tab (to the end for an id of no tab),
        // advancing it at most one tab per tab walked; it always stays behind the
        // tab walked.
        const int last = index >= 0 ? index : count() - 1;
        const int limit = tabLimit();
        int visible = first;
        for (int i = first + 1; i <= last; ++i) {
            // With 100 px tabs, a limit of 250 and the strip's start taken as 0, walking from tab
            // 0 to tab 3 advances at tabs 2 and 3. Tab 2 is then drawn first and tab 3 ends at
            // 199.
            if (d->rectAt(i, visible).right() > limit) {
                ++visible;
            }
        }
        d->firstVisibleId = d->at(size_t(visible))->id;
    }
    updateBreaks();
}
