/*
 * Arranges four tab widgets in a grid, one for each tab position, all filled by makeTabs() from
 * shared tables of names and icons. The one on top also handles closing and dragging of pages. A
 * drag passes through three signals: the start stores the page in m_dragged, a cancel clears it,
 * and the finish turns the page into a window.
 */
#include "gallerypage.h"

#include <vxm/vxicon.h>
#include <vxm/vxtabbar.h>
#include <vxm/vxtabwidget.h>

#include <QtCore/qpointer.h>
#include <QtGui/qevent.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qlabel.h>

namespace {

// Tab widgets at the four sides. The first has a close button and enough tabs
// to scroll, and its pages can be dragged out of the bar into windows of their own.
class TabsPage : public QWidget
{
    Q_OBJECT

public:
    explicit TabsPage(QWidget *parent) : QWidget(parent)
    {
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(4, 4, 4, 4);
        grid->setSpacing(4);

        // The last two numbers are the first table entry and the count. The four calls take 0 to
        // 6, 7 to 9, 10 to 12 and 13 to 15, so the 16 entries are each used once.
        auto *top = makeTabs(VxTabWidget::Top, VxTabBar::Icons | VxTabBar::CloseButton, 0, 7);
        connect(top, &VxTabWidget::closePage, this, [top](QWidget *page) {
            top->removePage(page);
            // Deleted later, because the tab widget is still emitting its signal about this page.
            page->deleteLater();
        });
        connect(top, &VxTabWidget::startPageDrag, this,
                [this](QWidget *page, QMouseEvent *) { m_dragged = page; });
        connect(top, &VxTabWidget::cancelPageDrag, this,
                [this](QMouseEvent *) { m_dragged = nullptr; });
        connect(top, &VxTabWidget::finishPageDrag, this, [this, top](QMouseEvent *e) {
            // Null after a cancel, without a start, or if the page was destroyed during the drag.
            if (!m_dragged) {
                return;
            }
            // The event is valid only now: take its position before the page moves.
            const QPoint where = e->globalPosition().toPoint();
            QWidget *page = m_dragged;
            m_dragged = nullptr;
            // Read while the page still belongs to the tab widget, as the title is looked up by
            // page.
            const QString title = top->pageTitle(page);
            top->removePage(page);
            // Without a parent nothing else deletes the page, so it must delete itself on closing.
            // setParent() also hides it, hence the show() at the end.
            page->setParent(nullptr, Qt::Window);
            page->setAttribute(Qt::WA_DeleteOnClose);
            // Drops the mnemonic mark: "&Mail" becomes "Mail". remove() edits in place, so it
            // works on a copy.
            page->setWindowTitle(QString(title).remove(QLatin1Char('&')));
            page->move(where);
            page->show();
        });
        grid->addWidget(top, 0, 0, 1, 2);
        grid->addWidget(makeTabs(VxTabWidget::Bottom, VxTabBar::Flat, 7, 3), 1, 0, 1, 2);
        grid->addWidget(makeTabs(VxTabWidget::Left, VxTabBar::Icons | VxTabBar::Grip, 10, 3), 2, 0);
        grid->addWidget(makeTabs(VxTabWidget::Right, VxTabBar::Flat | VxTabBar::BoldCurrent, 13, 3),
                        2, 1);
    }

private:
    // Labels with mnemonics on distinct letters: the four bars share one window.
    VxTabWidget *makeTabs(VxTabWidget::TabPosition position, int style, int first, int pages)
    {
        // QT_TR_NOOP only marks the texts for translation; tr() translates them when a page is
        // added. Both tables share one index, so they must stay equally long and in the same
        // order.
        static const char *const names[] = {
            QT_TR_NOOP("&Mail"),   QT_TR_NOOP("&Notes"), QT_TR_NOOP("&Tasks"),
            QT_TR_NOOP("&Files"),  QT_TR_NOOP("&Clock"), QT_TR_NOOP("&Games"),
            QT_TR_NOOP("&Radio"),  QT_TR_NOOP("&Photos"), QT_TR_NOOP("&Sketch"),
            QT_TR_NOOP("&Wiki"),   QT_TR_NOOP("&Alarm"), QT_TR_NOOP("&Books"),
            QT_TR_NOOP("&Docs"),   QT_TR_NOOP("&Help"),  QT_TR_NOOP("&Inbox"),
            QT_TR_NOOP("&Journal"),
        };
        // Toolkit icons for the bars that show them.
        static const char *const icons[] = {
            "document",      "edit",        "filenew",           "folder2",
            "clock",         "play",        "package_utilities", "fileopen",
            "color_line",    "bookmark",    "timeselector",      "view_multicolumn",
            "view_detailed", "dialog_info", "forward",           "dateselector",
        };
        auto *tabs = new VxTabWidget(this);
        tabs->setTabViewStyle(style);
        tabs->setTabPosition(position);
        for (int i = 0; i < pages; ++i) {
            auto *label = new QLabel(tr("Page %1").arg(i + 1));
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::StyledPanel);
            if (style & VxTabBar::Icons)
                tabs->addPage(label, tr(names[first + i]),
                              VxIcon::icon(QLatin1String(icons[first + i])));
            else
                tabs->addPage(label, tr(names[first + i]));
        }
        return tabs;
    }

    // A QPointer, so it turns null if the page is deleted in the middle of a drag.
    QPointer<QWidget> m_dragged;
};

QWidget *createTabs(QWidget *parent)
{
    return new TabsPage(parent);
}

} // namespace

VXM_GALLERY_PAGE(60, "Tabs", createTabs)

#include "page_tabs.moc"
