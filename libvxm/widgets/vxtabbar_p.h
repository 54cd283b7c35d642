#ifndef VXTABBAR_P_H
#define VXTABBAR_P_H

// Not part of the toolkit's API: shared by the tab bar's model, painting and
// input sources, and may change without notice.

#include "vxtabbar.h"

#include <QtCore/qtimer.h>
#include <QtGui/qimage.h>
#include <QtGui/qpolygon.h>

#include <algorithm>
#include <memory>
#include <vector>

class QShortcut;

// The current tab stands out this far on either side of its own width; the
// scratch picture a tab is drawn in must hold that too.
constexpr int CurrentTabOverhang = 2;
constexpr int currentTabWidth(int width)
{
    return width + 2 * CurrentTabOverhang;
}

class VxTabBarPrivate
{
public:
    explicit VxTabBarPrivate(VxTabBar *bar) : q(bar), repeatTimer(new QTimer(bar)) { }

    struct Entry
    {
        std::unique_ptr<VxTab> tab;
        QShortcut *shortcut = nullptr; // child of the bar
    };

    // An id's record, found through the ids kept in order.
    VxTab *find(int id) const
    {
        const auto it = lowerBound(id);
        return it != ids.end() && it->id == id ? it->tab : nullptr;
    }
    // List position of an id, or -1.
    int indexOf(int id) const;
    VxTab *at(size_t i) const { return tabs[i].tab.get(); }

    // The id insertTab() hands out for a requested one: the first from it upwards
    // that no tab has, never -1.
    int freeId(int requested) const;
    void addId(VxTab *tab, int index);
    void removeId(int id);

    // The hidden flags: updateBreaks() only marks them stale, with the tab area's
    // limit of that moment, and they are worked out when next read, so that a
    // run of insertions does not walk the tabs once per tab. Whatever changes the
    // tabs without updateBreaks() settles them first.
    void markBreaks(int limit);
    void settleBreaks();
    bool isHiddenLeft()
    {
        settleBreaks();
        return hiddenLeft;
    }
    bool isHiddenRight()
    {
        settleBreaks();
        return hiddenRight;
    }

    // Where the tabs lie along the strip, counted from the start of the first
    // tab: the sums of the cached widths in list order.
    int widthBefore(int index) const;
    int totalWidth() const { return widthBefore(int(tabs.size())); }
    // The list position whose stretch holds \a offset (>= 0), or count() past the last tab.
    int indexAtOffset(int offset) const;
    // The list itself changed: the sums are worked out again when next read.
    void markWidthsStale() { widthsStale = true; }
    // Measures a tab again; the sums follow its new width without a walk.
    void remeasure(VxTab *tab);
    // Start of the strip's tabs when the first visible tab is not the first tab
    // (\a scrolled) or is; tabs must not be empty.
    int startFor(bool scrolled) const { return 2 + ((flat || scrolled) ? 5 : 0); }
    // tabRect() of the tab at list position \a index with the tab at \a first
    // drawn first.
    QRect rectAt(int index, int first) const;

    void ensureScratchWidth(int width);
    void setScratchHeight(int height);
    void applyAllFit();
    void updateShortcut(Entry &entry);
    void removeEntry(size_t index);
    void settleProvisionalCurrent();

    VxTabBar *const q;

    QPolygon wave;       // 12 points, 3 px wide and 12 px long
    QPolygon leftArrow;  // 8 points
    QPolygon rightArrow; // 8 points
    QPolygon closeCross; // 4 segments
    std::vector<Entry> tabs;
    struct IdSlot
    {
        int id;
        VxTab *tab;
        // The tab's list position. Insertions and removals keep it; reordering
        // leaves it to be worked out again, so it is checked before use.
        mutable int index = -1;
    };
    std::vector<IdSlot> ids; // by ascending id
    // Moves the positions from \a from on by \a by, before the list changes.
    void shiftIndexes(int from, int by);
    void reindex() const;

    // The cached widths in list order as a Fenwick tree (1-based): a tab's place
    // along the strip and the tab at a place cost log n, and so does a width
    // that changes, as the current tab's does at every press.
    mutable std::vector<int> widthSums;
    mutable bool widthsStale = true;
    void settleWidths() const;
    std::vector<IdSlot>::const_iterator lowerBound(int id) const
    {
        return std::lower_bound(ids.begin(), ids.end(), id,
                                [](const IdSlot &slot, int value) { return slot.id < value; });
    }

    QTimer *repeatTimer = nullptr; // child of the bar
    QImage scratch;

    VxTabBar::TabPosition position = VxTabBar::Top;
    int currentId = -1;
    int firstVisibleId = -1;
    bool hiddenLeft = false;  // read through isHiddenLeft()
    bool hiddenRight = false; // read through isHiddenRight()
    bool breaksStale = false;
    int breaksLimit = 0;
    bool leftHeld = false;
    bool rightHeld = false;
    bool closeHeld = false;
    int pressedId = -1;
    // A press shows the pressed tab as current without a signal; until the tab
    // is chosen or another is made current, the tab current before it is kept here.
    bool provisionalCurrent = false;
    int currentBeforePress = -1;

    bool icons = false;
    bool closeButton = false;
    bool boldCurrent = false;
    bool flat = false;
    bool grip = false;
    int viewStyle = 0;

    int buttonsWidth = 0;
    int u = 0;         // button unit, from the font height
    int arrowWidth = 0;

    bool dragging = false;
};

namespace VxTabBarPaint {
// The small, unscaled pixmap of an icon in a mode (the size the icon was made with).
QPixmap smallPixmap(const QIcon &icon, QIcon::Mode mode);
} // namespace VxTabBarPaint

#endif
