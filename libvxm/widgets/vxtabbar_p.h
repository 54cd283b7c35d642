#ifndef VXTABBAR_P_H
#define VXTABBAR_P_H

// Not part of the toolkit's API: shared by the tab bar's model, painting and
// input sources, and may change without notice.

#include "vxtabbar.h"

#include <QtCore/qtimer.h>
#include <QtGui/qimage.h>
#include <QtGui/qpolygon.h>

#include <memory>
#include <vector>

class QShortcut;

class VxTabBarPrivate
{
public:
    explicit VxTabBarPrivate(VxTabBar *bar) : q(bar), repeatTimer(new QTimer(bar)) { }

    struct Entry
    {
        std::unique_ptr<VxTab> tab;
        QShortcut *shortcut = nullptr; // child of the bar
    };

    // List position of an id, or -1.
    int indexOf(int id) const
    {
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i].tab->id == id) {
                return int(i);
            }
        }
        return -1;
    }
    VxTab *find(int id) const
    {
        const int i = indexOf(id);
        return i < 0 ? nullptr : tabs[size_t(i)].tab.get();
    }
    VxTab *at(size_t i) const { return tabs[i].tab.get(); }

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

    QTimer *repeatTimer = nullptr; // child of the bar
    QImage scratch;

    VxTabBar::TabPosition position = VxTabBar::Top;
    int currentId = -1;
    int firstVisibleId = -1;
    bool hiddenLeft = false;
    bool hiddenRight = false;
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
