#ifndef VXTABWIDGET_H
#define VXTABWIDGET_H

#include <vxm/vxm_export.h>
#include <vxm/vxtabbar.h>

#include <QtWidgets/qwidget.h>

#include <memory>

class QMouseEvent;
class VxTabWidgetPrivate;

/// Pages under a VxTabBar placed on any side. A page's tab id in the bar is also
/// its id in the page stack; the interface names pages by their widgets.
///
/// Pages added without a label follow their window title and icon. A page
/// deleted or reparented away from the stack loses its tab. Every page
/// operation ignores widgets that are not pages.
class VXM_EXPORT VxTabWidget : public QWidget
{
    Q_OBJECT

public:
    using TabPosition = VxTabBar::TabPosition;
    static constexpr TabPosition Top = VxTabBar::Top;
    static constexpr TabPosition Bottom = VxTabBar::Bottom;
    static constexpr TabPosition Left = VxTabBar::Left;
    static constexpr TabPosition Right = VxTabBar::Right;

    explicit VxTabWidget(QWidget *parent = nullptr, const char *name = nullptr,
                         Qt::WindowFlags flags = {});
    ~VxTabWidget() override;

    void addPage(QWidget *page, const QString &label);
    void addPage(QWidget *page, const QString &label, const QIcon &icon);
    /// Adds a page whose tab follows its window title and icon.
    void addPage(QWidget *page);
    /// Inserts after \a after; first when \a after is not a page.
    void insertPage(QWidget *page, const QString &label, QWidget *after);
    void insertPage(QWidget *page, const QString &label, const QIcon &icon, QWidget *after);
    void insertPage(QWidget *page, QWidget *after);
    /// Takes the page out; the widget is neither deleted nor reparented.
    void removePage(QWidget *page);
    int pageCount() const;

    QWidget *currentPage() const; ///< null without pages
    /// Emits currentChanged(QWidget*), also when \a page was current already.
    void setCurrentPage(QWidget *page);

    void setPageTitle(QWidget *page, const QString &title);
    QString pageTitle(QWidget *page) const;
    void setPageIcon(QWidget *page, const QIcon &icon);
    const QIcon *pageIcon(QWidget *page) const;
    void setPageEnabled(QWidget *page, bool enabled);
    bool isPageEnabled(QWidget *page) const;

    /// Pages in tab order, disabled ones included; null at either end.
    QWidget *firstPage() const;
    QWidget *lastPage() const;
    QWidget *prevPage(QWidget *page) const;
    QWidget *nextPage(QWidget *page) const;

    VxTabBar *tabBar() const;
    int tabViewStyle() const;
    void setTabViewStyle(int style);
    TabPosition tabPosition() const;
    void setTabPosition(TabPosition position);

Q_SIGNALS:
    void currentChanged(QWidget *page);
    /// A page's tab left the bar; \a page has the geometry of a raised page. The
    /// event is valid only during the emission.
    void startPageDrag(QWidget *page, QMouseEvent *event);
    void continuePageDrag(QMouseEvent *event);
    void finishPageDrag(QMouseEvent *event);
    void cancelPageDrag(QMouseEvent *event);
    /// The close button was clicked on \a page's tab; the page stays.
    void closePage(QWidget *page);
    /// The right button was released over \a page's tab (null off every tab).
    void rightButtonPressed(QWidget *page, const QPoint &globalPos);

protected Q_SLOTS:
    void currentTabChanged(int id);
    void tabDragStart(int id, QMouseEvent *event);
    void tabDragContinue(QMouseEvent *event);
    void tabDragFinish(QMouseEvent *event);
    void tabDragCancel(QMouseEvent *event);
    void tabClose(int id);
    void tabRightButtonPressed(int id, const QPoint &globalPos);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY_MOVE(VxTabWidget)
    std::unique_ptr<VxTabWidgetPrivate> const d;
};

#endif
