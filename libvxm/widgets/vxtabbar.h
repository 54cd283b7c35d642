#ifndef VXTABBAR_H
#define VXTABBAR_H

#include <vxm/vxm_export.h>

#include <QtGui/qicon.h>
#include <QtGui/qpalette.h>
#include <QtWidgets/qwidget.h>

#include <memory>

class QMouseEvent;
class QPainter;
class VxTabBarPrivate;

/// One tab of a VxTabBar; the bar owns its records.
struct VXM_EXPORT VxTab
{
    QString label; ///< as given, with & marking the mnemonic
    QIcon icon;    ///< possibly null
    int id = -1;   ///< unique within the bar, never -1
    int width = 0; ///< cached length along the strip, without the current tab's extra 4 px
    bool enabled = true;
};

/// A strip of tabs along one side of a set of pages. The tabs scroll by whole tabs
/// when they do not fit, can be reordered by dragging them along the strip and
/// dragged out of it. The strip is always laid out horizontally and turned when
/// drawn for the Left and Right positions.
///
/// Ids are handed out by the bar; -1 means "no tab" in every call and signal.
class VXM_EXPORT VxTabBar : public QWidget
{
    Q_OBJECT

public:
    enum TabPosition { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    Q_ENUM(TabPosition)

    /// View-style bits.
    enum ViewStyleFlag {
        Icons = 1,        ///< icons drawn and measured
        CloseButton = 2,  ///< a close button after the scroll arrows
        BoldCurrent = 4,  ///< the current tab's label in bold
        Flat = 8,         ///< light background, 3-D lines only on the current tab
        Grip = 16         ///< grip lines at the start of each tab drawn with 3-D lines
    };

    explicit VxTabBar(QWidget *parent = nullptr, const char *name = nullptr);
    ~VxTabBar() override;

    /// Inserts a tab after the tab \a afterId (first when that names no tab) and
    /// returns its id: \a id when free, else the next free id above it (-1 asks
    /// for the smallest free id from 0).
    int insertTab(const QString &label, const QIcon &icon, int afterId = -1, int id = -1);
    int insertTab(const QString &label, int afterId = -1, int id = -1);
    /// Appends a tab.
    int addTab(const QString &label, const QIcon &icon, int id = -1);
    int addTab(const QString &label, int id = -1);
    /// Removes a tab; when it was current, the nearest enabled tab before it
    /// (else after it) becomes current, or none (currentChanged(-1)).
    void removeTab(int id);
    /// Removes every tab and emits currentChanged(-1), also on an empty bar.
    void clear();

    void setTabTitle(int id, const QString &label);
    QString tabTitle(int id) const; ///< null for an id of no tab
    void setTabIcon(int id, const QIcon &icon);
    const QIcon *tabIcon(int id) const; ///< owned by the bar; null for an id of no tab
    /// A disabled current tab stays current.
    void setTabEnabled(int id, bool enabled);
    bool isTabEnabled(int id) const;

    int count() const;
    VxTab *tab(int id) const; ///< null for an id of no tab

    /// Ids in list order (of enabled tabs only when \a enabledOnly); -1 when none.
    int firstTab(bool enabledOnly) const;
    int lastTab(bool enabledOnly) const;
    int prevTab(int id, bool enabledOnly) const;
    int nextTab(int id, bool enabledOnly) const;

    int currentTab() const; ///< -1 when none

    void setViewStyle(int style);
    int viewStyle() const;
    void setTabPosition(TabPosition position);
    TabPosition tabPosition() const;

    QSize sizeHint() const override;

public Q_SLOTS:
    /// Makes a tab current, scrolls it into view and emits currentChanged, also
    /// when it was current already. Ids of no tab are ignored.
    void setCurrentTab(int id);

Q_SIGNALS:
    void currentChanged(int id);
    /// The pointer left the bar with a button held: the pressed tab (-1 when the
    /// press was not on an enabled tab). The event is valid only during the emission.
    void startTabDrag(int id, QMouseEvent *event);
    void continueTabDrag(QMouseEvent *event);
    /// The pressed tab is current during the emission; when no receiver makes a
    /// tab current, the one current before the press is again, without a signal.
    void finishTabDrag(QMouseEvent *event);
    void cancelTabDrag(QMouseEvent *event);
    /// The close button was clicked; carries the current id. The tab stays; as
    /// after finishTabDrag, a tab only pressed on the way is not left current.
    void closeTab(int id);
    /// The right button was released; the tab it pressed (or -1) and the global position.
    void tabRightButtonPressed(int id, const QPoint &globalPos);
    /// A dragged tab moved from list position \a from to \a to.
    void changeTabsOrder(int from, int to);

protected Q_SLOTS:
    void breakTimeout();

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

    // Geometry shared by painting and input, in strip coordinates: x along the
    // strip from its start, y across it.
    int rw() const; ///< strip length
    int rh() const; ///< strip thickness
    int startPos() const;
    int buttonsWidth() const;
    int tabLimit() const; ///< where the tab area ends, 5 px before the buttons
    QRect tabRect(int id) const;
    int tabWidth(const VxTab *tab) const;
    static QString clearString(const QString &label);
    void recalTabsWidth();
    void updatePixmap();
    void updateBreaks();
    void scrollLeft();
    void scrollRight();
    void makeTabVisible(int id);
    bool setCurrentTabInternal(int id);
    int tabByPos(const QPoint &widgetPos) const;
    void checkButtons(const QPoint &widgetPos);
    /// Draws \a tab into the scratch image with the palette's current colour group.
    void drawTab(QPainter &p, const QPalette &palette, const VxTab *tab);
    /// The colour group the bar paints with.
    QPalette::ColorGroup colorGroup() const;

private:
    friend class VxTabBarPrivate;
    Q_DISABLE_COPY_MOVE(VxTabBar)
    std::unique_ptr<VxTabBarPrivate> const d;
};

#endif
