/*
 * Shows one folder through two stacked child views, a detail view and a list view, with a single
 * set of folder, mask, sort and visibility settings held outside both. Changing a setting stores
 * it and lists the folder again, but only in the view on top; the other one catches up when the
 * mode is switched. Selection signals from the children are turned into posted events, so that
 * selectionChanged() goes out after the selection has settled. Mouse presses are watched on both
 * viewports, and a press held long enough opens a context menu for the current entry.
 */
#include "vxfileview.h"

#include "mime.h"
#include "sfilelistbox.h"
#include "sfilelistview.h"

#include <vxm/vxicon.h>

#include <qpe/applnk.h>
#include <qpe/global.h>
#include <qpe/launcher.h>
#include <qpe/mimetype.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtGui/qcursor.h>
#include <QtGui/qfontmetrics.h>
#include <QtWidgets/qmenu.h>

namespace {

// Posted to the view itself: re-read the selection once it has settled.
constexpr QEvent::Type SelectionEvent = QEvent::Type(1001);
// Posted on a press: start the press-and-hold timer after the press is handled.
constexpr QEvent::Type PressEvent = QEvent::Type(1002);

// In milliseconds, counted from the handling of the posted PressEvent. A release after 300 ms
// stops the timer and no menu appears; a press still held at 500 ms opens it.
constexpr int HoldTime = 500;

} // namespace

// One copy of the settings serves both child views, so switching the mode keeps folder, mask and
// sort order.
class VxFileViewPrivate
{
public:
    // The timer is a member and also a QObject child of the view. It is destroyed together with
    // this object, before the QObject base deletes its children, and leaves the child list then,
    // so it is not deleted twice.
    VxFileViewPrivate(VxFileView *view, bool onlyDirs) : onlyDirs(onlyDirs), menuTimer(view) { }

    bool onlyDirs;
    QTimer menuTimer;
    SFileListView *detailView = nullptr;
    SFileListBox *listView = nullptr;
    QString dir;
    QString mask = QStringLiteral("*");
    int sortMode = 0;
    bool showDirs = true;
    bool showHidden = true;
    QMenu *fileMenu = nullptr;
    // True from a press to the next release seen on either viewport; a PressEvent still in the
    // queue uses it to tell whether the button is already up.
    bool penDown = false;
};

VxFileView::VxFileView(bool onlyDirs, QWidget *parent, const char *name)
    : QStackedWidget(parent), d(std::make_unique<VxFileViewPrivate>(this, onlyDirs))
{
    if (name)
        setObjectName(QLatin1String(name));
    Mime::get()->init(QFontMetrics(font()));

    d->menuTimer.setSingleShot(true);
    d->detailView = new SFileListView(this, this);
    d->listView = new SFileListBox(this, this);
    addWidget(d->detailView);
    addWidget(d->listView);
    // Mouse events of a scrolling view arrive at its viewport, so a filter on the view itself
    // would miss the presses.
    d->detailView->viewport()->installEventFilter(this);
    d->listView->viewport()->installEventFilter(this);

    d->fileMenu = new QMenu;

    connect(&d->menuTimer, &QTimer::timeout, this, &VxFileView::showFileMenu);
    // The relay comes first: a receiver of dirChanged still sees the old folder.
    connect(d->detailView, &SFileListView::dirChanged, this, &VxFileView::dirChanged);
    connect(d->listView, &SFileListBox::dirChanged, this, &VxFileView::dirChanged);
    connect(d->detailView, &SFileListView::dirChanged, this, &VxFileView::setDirInternal);
    connect(d->listView, &SFileListBox::dirChanged, this, &VxFileView::setDirInternal);
    connect(d->detailView, qOverload<>(&SFileListView::selectionChanged), this,
            &VxFileView::selectionChanging);
    connect(d->listView, &SFileListBox::selectionChanged, this, &VxFileView::selectionChanging);

    setMode(1);
}

VxFileView::~VxFileView()
{
    // The menu was created without a parent, so nothing else deletes it.
    delete d->fileMenu;
}

void VxFileView::setDir(const QString &dir)
{
    setDirInternal(dir);
    reload();
}

// Stores the folder without listing it, so a dirChanged() from a child does not start another
// reload here.
void VxFileView::setDirInternal(const QString &dir)
{
    d->dir = dir;
}

// Lists the folder in the shown view, makes its first entry current if there is one, and drops the
// selection of the hidden view. The result is what the shown view's setDir() returned.
bool VxFileView::reload()
{
    bool listed;
    if (mode()) {
        listed = d->detailView->setDir(d->dir);
        if (VxListViewItem *first = d->detailView->firstChild()) {
            d->detailView->setCurrentItem(first);
            d->detailView->ensureItemVisible(first);
        }
        d->listView->selectAll(false);
    } else {
        listed = d->listView->setDir(d->dir);
        if (VxListBoxItem *first = d->listView->item(0)) {
            d->listView->setCurrentItem(first);
            d->listView->ensureCurrentVisible();
        }
        d->detailView->selectAll(false);
    }
    return listed;
}

// Yields only 0 or 1: after setMode(5) the detail view is shown and this returns 1.
int VxFileView::mode() const
{
    return currentWidget() == d->listView ? 0 : 1;
}

void VxFileView::setMode(int mode)
{
    if (mode)
        setCurrentWidget(d->detailView);
    else
        setCurrentWidget(d->listView);
    // Has to follow the switch, since it hands keyboard focus to whichever child is now on top.
    setFocusProxy(currentWidget());
    // The view now on top was skipped by reloads while hidden and may still hold an older folder
    // or mask.
    reload();
}

// Set on both children, so the choice survives a mode switch; any nonzero value means multiple
// selection.
void VxFileView::setSelectionMode(int mode)
{
    const auto selection = mode ? QAbstractItemView::MultiSelection
                                : QAbstractItemView::SingleSelection;
    d->detailView->setSelectionMode(selection);
    d->listView->setSelectionMode(selection);
}

QString VxFileView::currentPath() const
{
    return mode() ? d->detailView->currentPath() : d->listView->currentPath();
}

// Replaces the contents of the list; current may be null when the caller does not need it.
void VxFileView::whatSelected(QStringList &list, QString *current) const
{
    list = mode() ? d->detailView->selectedPaths() : d->listView->selectedPaths();
    if (current)
        *current = currentPath();
}

void VxFileView::selectAll()
{
    if (mode())
        d->detailView->selectAll(true);
    else
        d->listView->selectAll(true);
}

void VxFileView::deselectAll()
{
    if (mode())
        d->detailView->selectAll(false);
    else
        d->listView->selectAll(false);
}

// The stored folder stays, so the next reload() fills the shown view again.
void VxFileView::clear()
{
    d->detailView->clear();
    d->listView->clear();
}

QString VxFileView::dir() const
{
    return d->dir;
}

bool VxFileView::onlyDirs() const
{
    return d->onlyDirs;
}

QString VxFileView::mask() const
{
    return d->mask;
}

int VxFileView::sortMode() const
{
    return d->sortMode;
}

bool VxFileView::showDirs() const
{
    return d->showDirs;
}

bool VxFileView::showHidden() const
{
    return d->showHidden;
}

const QTimer *VxFileView::menuTimer() const
{
    return &d->menuTimer;
}

QMenu *VxFileView::fileMenu() const
{
    return d->fileMenu;
}

void VxFileView::setMask(const QString &mask)
{
    d->mask = mask;
    reload();
}

void VxFileView::setSortMode(int mode)
{
    d->sortMode = mode;
    reload();
}

void VxFileView::setShowDirs(bool show)
{
    d->showDirs = show;
    reload();
}

void VxFileView::setShowHidded(bool show)
{
    d->showHidden = show;
    reload();
}

// A moving selection ends a running hold. Each call posts its own event, so several quick changes
// can lead to several selectionChanged() signals.
void VxFileView::selectionChanging()
{
    cancelMenuTimer();
    QCoreApplication::postEvent(this, new QEvent(SelectionEvent));
}

void VxFileView::cancelMenuTimer()
{
    if (d->menuTimer.isActive())
        d->menuTimer.stop();
}

bool VxFileView::event(QEvent *event)
{
    if (event->type() == SelectionEvent) {
        // Lets pending events finish before the selection is read. Another queued SelectionEvent
        // may be handled inside this call, so the code must tolerate re-entry.
        QCoreApplication::processEvents();
        {
            // Without the blockers, a signal raised by deselectAll() would reach
            // selectionChanging() and post yet another event. The scope ends before the emit, so
            // receivers find the children's signals working again.
            const QSignalBlocker blockDetail(d->detailView);
            const QSignalBlocker blockList(d->listView);
            QStringList list;
            QString current;
            whatSelected(list, &current);
            if (current.isEmpty())
                deselectAll();
        }
        Q_EMIT selectionChanged();
        return true;
    }
    // A release that came before this event was handled ends the hold.
    if (event->type() == PressEvent && d->penDown)
        d->menuTimer.start(HoldTime);
    return QStackedWidget::event(event);
}

bool VxFileView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->detailView->viewport() || watched == d->listView->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            d->penDown = true;
            // Posted rather than starting the timer here: the filter runs before the child handles
            // the press, and a selection change caused by that press would stop the timer at once
            // through cancelMenuTimer().
            QCoreApplication::postEvent(this, new QEvent(PressEvent));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            d->penDown = false;
            d->menuTimer.stop();
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

void VxFileView::showFileMenu()
{
    // The menu is reused, so the entries of the previous opening must go first.
    d->fileMenu->clear();
    const QString path = currentPath();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // Folders get no entries of their own; their menu holds only what receivers of fillPopupMenu()
    // add, and stays closed if they add none.
    if (!info.isDir()) {
        QAction *action = d->fileMenu->addAction(VxIcon::icon(QStringLiteral("document"), false),
                                                 tr("Add to Documents"));
        connect(action, &QAction::triggered, this, &VxFileView::addToDocuments);
        d->fileMenu->addSeparator();
        // An application registered for the type takes precedence: "Run" is offered only for an
        // executable file that has none.
        if (const AppLnk *application = MimeType(path).application()) {
            action = d->fileMenu->addAction(QIcon(application->pixmap()),
                                            tr("Open in ") + application->name());
            connect(action, &QAction::triggered, this, &VxFileView::runDocument);
        } else if (info.isExecutable()) {
            action = d->fileMenu->addAction(VxIcon::icon(QStringLiteral("play"), false), tr("Run"));
            connect(action, &QAction::triggered, this, &VxFileView::run);
        }
        action = d->fileMenu->addAction(VxIcon::icon(QStringLiteral("edit"), false),
                                        tr("View as text"));
        connect(action, &QAction::triggered, this, &VxFileView::viewAsText);
    }
    Q_EMIT fillPopupMenu(d->fileMenu);
    // Separators count as entries here.
    if (!d->fileMenu->actions().isEmpty()) {
        // Blocks until the menu closes. The slot of the chosen entry runs meanwhile and asks for
        // currentPath() again, so the selection may be dropped only afterwards.
        d->fileMenu->exec(QCursor::pos());
        deselectAll();
    }
}

void VxFileView::addToDocuments()
{
    const QString path = currentPath();
    DocLnk link;
    // baseName() stops at the first dot, so "archive.tar.gz" is named "archive".
    link.setName(QFileInfo(path).baseName());
    link.setFile(path);
    link.writeLink();
}

void VxFileView::runDocument()
{
    DocLnk(currentPath(), false).execute();
}

void VxFileView::run()
{
    // The chosen file itself, by its full path and without a shell: its bare
    // name would be looked up in bin and along PATH and could start another
    // program, or none.
    const QFileInfo program(currentPath());
    // Tested again because the file may have been changed or removed while the menu was open.
    if (program.isFile() && program.isExecutable())
        Launcher::instance()->startDetached(program.absoluteFilePath(), QStringList(),
                                            QDir::homePath());
}

void VxFileView::viewAsText()
{
    Global::execute(QStringLiteral("textedit -f "), currentPath());
}
