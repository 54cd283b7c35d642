/*
 * Pairs a tab bar with a stack of pages and keeps the two in step through a pair of maps between
 * widgets and tab ids. The bar decides which page is current: requests go to it, and its
 * currentChanged signal comes back to currentTabChanged, which raises the page and moves the
 * focus. Other bar signals are passed on with the id turned into a page. Page entries are made in
 * insert and dropped in forget, whether the page was removed by call or seen leaving the stack by
 * eventFilter. The layout is rebuilt whenever the bar appears, disappears or changes side.
 */
#include "vxtabwidget.h"

#include "widgetslogging_p.h"

#include <QtCore/qmap.h>
#include <QtGui/qevent.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qdrawutil.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qstackedwidget.h>

class VxTabWidgetPrivate
{
public:
    explicit VxTabWidgetPrivate(VxTabWidget *widget) : q(widget) { }

    void insert(QWidget *page, const QString &label, const QIcon &icon, int afterId,
                bool followsPage);
    void forget(int id, const QObject *page);
    int idOf(const QObject *page) const { return pageToId.value(page, -1); }
    QWidget *pageOf(int id) const { return idToPage.value(id, nullptr); }

    // Pages whose tab follows their window title and icon.
    VxTabWidget *const q;
    // Membership lasts until the page is forgotten. Setting a title or icon by hand does not end
    // it, so the next window title or icon change overwrites that value in the tab.
    QList<QWidget *> unlabeled;
    // Keyed by QObject: a page that is being destroyed is looked up by address only.
    QMap<const QObject *, int> pageToId;
    // The inverse of pageToId; insert and forget change both together. The lookups answer -1 and
    // null for strangers, and pageOf(-1) is null as well, so their results can be chained without
    // a check between.
    QMap<int, QWidget *> idToPage;
    QStackedWidget *stack = nullptr;
    VxTabBar *bar = nullptr;
    VxTabBar::TabPosition position = VxTabBar::Top;
};

namespace {

QIcon windowIconOf(const QWidget *page)
{
    // Without an icon of its own a widget reports the application's.
    return page->testAttribute(Qt::WA_SetWindowIcon) ? page->windowIcon() : QIcon();
}

} // namespace

VxTabWidget::VxTabWidget(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(std::make_unique<VxTabWidgetPrivate>(this))
{
    if (name) {
        setObjectName(QLatin1String(name));
    }
    d->stack = new QStackedWidget(this);
    d->bar = new VxTabBar(this);
    // Connected before any tab exists, so that the first insertion already reaches
    // currentTabChanged.
    connect(d->bar, &VxTabBar::currentChanged, this, &VxTabWidget::currentTabChanged);
    connect(d->bar, &VxTabBar::startTabDrag, this, &VxTabWidget::tabDragStart);
    connect(d->bar, &VxTabBar::continueTabDrag, this, &VxTabWidget::tabDragContinue);
    connect(d->bar, &VxTabBar::finishTabDrag, this, &VxTabWidget::tabDragFinish);
    connect(d->bar, &VxTabBar::cancelTabDrag, this, &VxTabWidget::tabDragCancel);
    connect(d->bar, &VxTabBar::closeTab, this, &VxTabWidget::tabClose);
    connect(d->bar, &VxTabBar::tabRightButtonPressed, this, &VxTabWidget::tabRightButtonPressed);
    d->bar->hide();
    // Polished while empty, so that showing it with its first tab makes nothing
    // current behind our back: the first page becomes current by setCurrentPage.
    d->bar->ensurePolished();
    // The stack reports a page that is deleted or reparented away as ChildRemoved.
    d->stack->installEventFilter(this);
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(d->bar);
    // paintEvent covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Needs both children. The bar is still hidden, so this first layout holds the stack alone,
    // and the side is only remembered until a tab appears.
    setTabPosition(Top);
}

VxTabWidget::~VxTabWidget()
{
    // The stack's children go before our maps do; they must not call back.
    d->bar->disconnect(this);
    d->stack->removeEventFilter(this);
    // Covers current pages only; removePage takes the filter off the ones that left earlier.
    for (QWidget *page : std::as_const(d->idToPage)) {
        page->removeEventFilter(this);
    }
}

namespace {

// Builds the grid anew from the bar's visibility and side. Deleting a layout leaves its widgets
// alone, so bar and stack survive each rebuild.
void doLayout(VxTabWidget *w, QStackedWidget *stack, VxTabBar *bar, VxTabBar::TabPosition pos)
{
    // Must come first: a widget that still has a layout does not accept a second one.
    delete w->layout();
    auto *grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    // isVisibleTo, unlike isVisible, is also true for a shown bar whose tab widget is not on
    // screen yet, so the layout is right before the first show.
    if (!bar->isVisibleTo(w)) {
        grid->setSpacing(0);
        grid->addWidget(stack, 0, 0);
        return;
    }
    grid->setSpacing(6);
    switch (pos) {
    case VxTabBar::Top:
        grid->addWidget(bar, 0, 0);
        grid->addWidget(stack, 1, 0);
        break;
    case VxTabBar::Bottom:
        grid->addWidget(stack, 0, 0);
        grid->addWidget(bar, 1, 0);
        break;
    case VxTabBar::Left:
        grid->addWidget(bar, 0, 0);
        grid->addWidget(stack, 0, 1);
        break;
    case VxTabBar::Right:
        grid->addWidget(stack, 0, 0);
        grid->addWidget(bar, 0, 1);
        break;
    }
    // Reached only with the bar shown. A side chosen while it was hidden gets here when insert
    // lays out again.
    bar->setTabPosition(pos);
}

} // namespace

void VxTabWidgetPrivate::insert(QWidget *page, const QString &label, const QIcon &icon,
                                int afterId, bool followsPage)
{
    // Refused before anything is changed, so a null or duplicate page leaves bar, stack and maps
    // as they were.
    if (!page || pageToId.contains(page)) {
        qCWarning(lcVxmWidgets, "VxTabWidget::insertPage: %s", page ? "the widget is a page already" : "no page");
        return;
    }
    if (followsPage) {
        unlabeled.append(page);
    }
    // The bar hands out the id, and both maps are keyed on it. An afterId of -1 puts the tab
    // first.
    const int id = bar->insertTab(label, icon, afterId, -1);
    stack->addWidget(page);
    pageToId.insert(page, id);
    idToPage.insert(id, page);
    // Until the tab widget itself is on screen isVisible stays false, so each page added by then
    // shows the bar and lays out again.
    if (!bar->isVisible()) {
        bar->show();
        doLayout(q, stack, bar, position);
    }
    page->installEventFilter(q);
    // Comes last because the bar's signal leads to currentTabChanged, which finds the page by
    // idToPage and raises it in the stack; both must know it by then.
    if (pageToId.size() == 1) {
        q->setCurrentPage(page);
    }
}

// Drops a page's tab and entries. The bar may make another page current, with
// its signals, before the page is gone. The page is used as a key only: it may
// be half destroyed.
void VxTabWidgetPrivate::forget(int id, const QObject *page)
{
    bar->removeTab(id);
    // The stored QWidget pointer serves to search unlabeled, since the caller may have only a
    // QObject address. It is compared, not dereferenced.
    QWidget *const widget = idToPage.take(id);
    pageToId.remove(page);
    unlabeled.removeAll(widget);
}

void VxTabWidget::addPage(QWidget *page, const QString &label)
{
    // Appending is inserting after the last tab, disabled ones counted.
    d->insert(page, label, QIcon(), d->bar->lastTab(false), false);
}

void VxTabWidget::addPage(QWidget *page, const QString &label, const QIcon &icon)
{
    d->insert(page, label, icon, d->bar->lastTab(false), false);
}

void VxTabWidget::addPage(QWidget *page)
{
    // The title and icon are read before insert could refuse the page, so null is stopped here,
    // without the warning that the labelled overloads give.
    if (page) {
        d->insert(page, page->windowTitle(), windowIconOf(page), d->bar->lastTab(false), true);
    }
}

void VxTabWidget::insertPage(QWidget *page, const QString &label, QWidget *after)
{
    // A null or foreign after becomes -1, which means the first place.
    d->insert(page, label, QIcon(), d->idOf(after), false);
}

void VxTabWidget::insertPage(QWidget *page, const QString &label, const QIcon &icon,
                             QWidget *after)
{
    d->insert(page, label, icon, d->idOf(after), false);
}

void VxTabWidget::insertPage(QWidget *page, QWidget *after)
{
    if (page) {
        d->insert(page, page->windowTitle(), windowIconOf(page), d->idOf(after), true);
    }
}

void VxTabWidget::removePage(QWidget *page)
{
    const int id = d->idOf(page);
    if (id == -1) {
        return;
    }
    // Goes first, so that the bar can move on to another page while this one is still in the
    // stack. The page remains the stack's child afterwards; when it is reparented later,
    // eventFilter finds no id for it and does nothing.
    d->forget(id, page);
    page->removeEventFilter(this);
    d->stack->removeWidget(page);
}

int VxTabWidget::pageCount() const
{
    return int(d->pageToId.size());
}

QWidget *VxTabWidget::currentPage() const
{
    // The bar is asked rather than the stack, as the stack only follows it.
    return d->pageOf(d->bar->currentTab());
}

void VxTabWidget::setCurrentPage(QWidget *page)
{
    const int id = d->idOf(page);
    if (id != -1) {
        // The stack is not touched here; it changes in currentTabChanged, once the bar has
        // signalled.
        d->bar->setCurrentTab(id);
    }
}

void VxTabWidget::setPageTitle(QWidget *page, const QString &title)
{
    const int id = d->idOf(page);
    if (id != -1) {
        d->bar->setTabTitle(id, title);
    }
}

QString VxTabWidget::pageTitle(QWidget *page) const
{
    const int id = d->idOf(page);
    return id == -1 ? QString() : d->bar->tabTitle(id);
}

void VxTabWidget::setPageIcon(QWidget *page, const QIcon &icon)
{
    const int id = d->idOf(page);
    if (id != -1) {
        d->bar->setTabIcon(id, icon);
    }
}

const QIcon *VxTabWidget::pageIcon(QWidget *page) const
{
    const int id = d->idOf(page);
    return id == -1 ? nullptr : d->bar->tabIcon(id);
}

void VxTabWidget::setPageEnabled(QWidget *page, bool enabled)
{
    const int id = d->idOf(page);
    if (id != -1) {
        d->bar->setTabEnabled(id, enabled);
    }
}

bool VxTabWidget::isPageEnabled(QWidget *page) const
{
    const int id = d->idOf(page);
    // A widget that is not a page counts as disabled.
    return id != -1 && d->bar->isTabEnabled(id);
}

QWidget *VxTabWidget::firstPage() const
{
    return d->pageOf(d->bar->firstTab(false));
}

QWidget *VxTabWidget::lastPage() const
{
    return d->pageOf(d->bar->lastTab(false));
}

QWidget *VxTabWidget::prevPage(QWidget *page) const
{
    const int id = d->idOf(page);
    return id == -1 ? nullptr : d->pageOf(d->bar->prevTab(id, false));
}

QWidget *VxTabWidget::nextPage(QWidget *page) const
{
    const int id = d->idOf(page);
    return id == -1 ? nullptr : d->pageOf(d->bar->nextTab(id, false));
}

VxTabBar *VxTabWidget::tabBar() const
{
    return d->bar;
}

int VxTabWidget::tabViewStyle() const
{
    return d->bar->viewStyle();
}

void VxTabWidget::setTabViewStyle(int style)
{
    d->bar->setViewStyle(style);
    // paintEvent draws its frame according to the style, so the widget itself needs repainting
    // too.
    update();
}

VxTabWidget::TabPosition VxTabWidget::tabPosition() const
{
    return d->position;
}

void VxTabWidget::setTabPosition(TabPosition position)
{
    d->position = position;
    doLayout(this, d->stack, d->bar, position);
}

void VxTabWidget::currentTabChanged(int id)
{
    // No tab is current any more: the bar goes and the stack gets its room. currentChanged is not
    // emitted in this case.
    if (id == -1) {
        d->bar->hide();
        doLayout(this, d->stack, d->bar, d->position);
        return;
    }
    QWidget *page = d->pageOf(id);
    if (page) {
        d->stack->setCurrentWidget(page);
        // The page takes the focus itself if its policy allows; otherwise the first descendant in
        // findChildren order that accepts focus does. If there is none, the focus stays where it
        // was.
        QWidget *focus = page->focusPolicy() != Qt::NoFocus ? page : nullptr;
        if (!focus) {
            const QList<QWidget *> descendants = page->findChildren<QWidget *>();
            for (QWidget *w : descendants) {
                if (w->focusPolicy() != Qt::NoFocus) {
                    focus = w;
                    break;
                }
            }
        }
        if (focus) {
            focus->setFocus();
        }
    }
    Q_EMIT currentChanged(page);
}

void VxTabWidget::tabDragStart(int id, QMouseEvent *event)
{
    if (QWidget *page = d->pageOf(id)) {
        // A page that was not raised gets the place a raised page has.
        page->setGeometry(d->stack->contentsRect());
        Q_EMIT startPageDrag(page, event);
    }
}

void VxTabWidget::tabDragContinue(QMouseEvent *event)
{
    Q_EMIT continuePageDrag(event);
}

void VxTabWidget::tabDragFinish(QMouseEvent *event)
{
    Q_EMIT finishPageDrag(event);
}

void VxTabWidget::tabDragCancel(QMouseEvent *event)
{
    Q_EMIT cancelPageDrag(event);
}

void VxTabWidget::tabClose(int id)
{
    // Only reports the wish to close; a listener has to call removePage or delete the page.
    if (QWidget *page = d->pageOf(id)) {
        Q_EMIT closePage(page);
    }
}

void VxTabWidget::tabRightButtonPressed(int id, const QPoint &globalPos)
{
    // Emitted for an unknown id as well, with a null page, so listeners must expect null.
    Q_EMIT rightButtonPressed(d->pageOf(id), globalPos);
}

bool VxTabWidget::eventFilter(QObject *object, QEvent *event)
{
    if (object == d->stack && event->type() == QEvent::ChildRemoved) {
        // A page deleted or reparented away loses its tab; the stack's layout
        // has let go of it already.
        const QObject *child = static_cast<QChildEvent *>(event)->child();
        // The id is -1 for children that never were pages and for pages removePage has already
        // dropped; those take the default path.
        const int id = d->idOf(child);
        if (id != -1) {
            d->forget(id, child);
            return true;
        }
        return QWidget::eventFilter(object, event);
    }
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowIconChange) {
        // Pages and the stack share this filter. The stack has no id, so the lookup gives null and
        // its own title changes are ignored.
        const int id = d->idOf(object);
        QWidget *page = d->pageOf(id);
        if (page && d->unlabeled.contains(page)) {
            if (event->type() == QEvent::WindowTitleChange) {
                d->bar->setTabTitle(id, page->windowTitle());
            } else {
                d->bar->setTabIcon(id, windowIconOf(page));
            }
        }
    }
    return QWidget::eventFilter(object, event);
}

void VxTabWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
            : (isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    QPalette pal = palette();
    // qDrawShadePanel takes its colours from the palette's current group, whereas fillRect below
    // names the group itself.
    pal.setCurrentColorGroup(group);
    // The gap between bar and pages is filled in either look, so no stale
    // pixels show through.
    p.fillRect(rect(), pal.color(group, QPalette::Window));
    // The style is a set of bits, so Flat is tested by mask. Without it a raised one-pixel frame
    // is drawn, with no brush, which leaves the fill intact.
    if (!(d->bar->viewStyle() & VxTabBar::Flat)) {
        qDrawShadePanel(&p, rect(), pal, false, 1, nullptr);
    }
}
