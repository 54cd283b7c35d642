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

constexpr int HoldTime = 500;

} // namespace

VxFileView::VxFileView(bool onlyDirs, QWidget *parent, const char *name)
    : QStackedWidget(parent), m_onlyDirs(onlyDirs), m_menuTimer(this)
{
    if (name)
        setObjectName(QLatin1String(name));
    Mime::get()->init(QFontMetrics(font()));

    m_menuTimer.setSingleShot(true);
    m_detailView = new SFileListView(this, this);
    m_listView = new SFileListBox(this, this);
    addWidget(m_detailView);
    addWidget(m_listView);
    m_detailView->viewport()->installEventFilter(this);
    m_listView->viewport()->installEventFilter(this);

    m_fileMenu = new QMenu;

    connect(&m_menuTimer, &QTimer::timeout, this, &VxFileView::showFileMenu);
    // The relay comes first: a receiver of dirChanged still sees the old folder.
    connect(m_detailView, &SFileListView::dirChanged, this, &VxFileView::dirChanged);
    connect(m_listView, &SFileListBox::dirChanged, this, &VxFileView::dirChanged);
    connect(m_detailView, &SFileListView::dirChanged, this, &VxFileView::setDirInternal);
    connect(m_listView, &SFileListBox::dirChanged, this, &VxFileView::setDirInternal);
    connect(m_detailView, qOverload<>(&SFileListView::selectionChanged), this,
            &VxFileView::selectionChanging);
    connect(m_listView, &SFileListBox::selectionChanged, this, &VxFileView::selectionChanging);

    setMode(1);
}

VxFileView::~VxFileView()
{
    delete m_fileMenu;
}

void VxFileView::setDir(const QString &dir)
{
    setDirInternal(dir);
    reload();
}

void VxFileView::setDirInternal(const QString &dir)
{
    m_dir = dir;
}

bool VxFileView::reload()
{
    bool listed;
    if (mode()) {
        listed = m_detailView->setDir(m_dir);
        if (VxListViewItem *first = m_detailView->firstChild()) {
            m_detailView->setCurrentItem(first);
            m_detailView->ensureItemVisible(first);
        }
        m_listView->selectAll(false);
    } else {
        listed = m_listView->setDir(m_dir);
        if (VxListBoxItem *first = m_listView->item(0)) {
            m_listView->setCurrentItem(first);
            m_listView->ensureCurrentVisible();
        }
        m_detailView->selectAll(false);
    }
    return listed;
}

int VxFileView::mode() const
{
    return currentWidget() == m_listView ? 0 : 1;
}

void VxFileView::setMode(int mode)
{
    if (mode)
        setCurrentWidget(m_detailView);
    else
        setCurrentWidget(m_listView);
    setFocusProxy(currentWidget());
    reload();
}

void VxFileView::setSelectionMode(int mode)
{
    const auto selection = mode ? QAbstractItemView::MultiSelection
                                : QAbstractItemView::SingleSelection;
    m_detailView->setSelectionMode(selection);
    m_listView->setSelectionMode(selection);
}

QString VxFileView::currentPath() const
{
    return mode() ? m_detailView->currentPath() : m_listView->currentPath();
}

void VxFileView::whatSelected(QStringList &list, QString *current) const
{
    list = mode() ? m_detailView->selectedPaths() : m_listView->selectedPaths();
    if (current)
        *current = currentPath();
}

void VxFileView::selectAll()
{
    if (mode())
        m_detailView->selectAll(true);
    else
        m_listView->selectAll(true);
}

void VxFileView::deselectAll()
{
    if (mode())
        m_detailView->selectAll(false);
    else
        m_listView->selectAll(false);
}

void VxFileView::clear()
{
    m_detailView->clear();
    m_listView->clear();
}

void VxFileView::setMask(const QString &mask)
{
    m_mask = mask;
    reload();
}

void VxFileView::setSortMode(int mode)
{
    m_sortMode = mode;
    reload();
}

void VxFileView::setShowDirs(bool show)
{
    m_showDirs = show;
    reload();
}

void VxFileView::setShowHidded(bool show)
{
    m_showHidden = show;
    reload();
}

void VxFileView::selectionChanging()
{
    cancelMenuTimer();
    QCoreApplication::postEvent(this, new QEvent(SelectionEvent));
}

void VxFileView::cancelMenuTimer()
{
    if (m_menuTimer.isActive())
        m_menuTimer.stop();
}

bool VxFileView::event(QEvent *event)
{
    if (event->type() == SelectionEvent) {
        QCoreApplication::processEvents();
        {
            const QSignalBlocker blockDetail(m_detailView);
            const QSignalBlocker blockList(m_listView);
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
    if (event->type() == PressEvent && m_penDown)
        m_menuTimer.start(HoldTime);
    return QStackedWidget::event(event);
}

bool VxFileView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_detailView->viewport() || watched == m_listView->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_penDown = true;
            QCoreApplication::postEvent(this, new QEvent(PressEvent));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_penDown = false;
            m_menuTimer.stop();
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

void VxFileView::showFileMenu()
{
    m_fileMenu->clear();
    const QString path = currentPath();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.isDir()) {
        QAction *action = m_fileMenu->addAction(VxIcon::icon(QStringLiteral("document"), false),
                                                tr("Add to Documents"));
        connect(action, &QAction::triggered, this, &VxFileView::addToDocuments);
        m_fileMenu->addSeparator();
        if (const AppLnk *application = MimeType(path).application()) {
            action = m_fileMenu->addAction(QIcon(application->pixmap()),
                                           tr("Open in ") + application->name());
            connect(action, &QAction::triggered, this, &VxFileView::runDocument);
        } else if (info.isExecutable()) {
            action = m_fileMenu->addAction(VxIcon::icon(QStringLiteral("play"), false), tr("Run"));
            connect(action, &QAction::triggered, this, &VxFileView::run);
        }
        action = m_fileMenu->addAction(VxIcon::icon(QStringLiteral("edit"), false),
                                       tr("View as text"));
        connect(action, &QAction::triggered, this, &VxFileView::viewAsText);
    }
    Q_EMIT fillPopupMenu(m_fileMenu);
    // Separators count as entries here.
    if (!m_fileMenu->actions().isEmpty()) {
        m_fileMenu->exec(QCursor::pos());
        deselectAll();
    }
}

void VxFileView::addToDocuments()
{
    const QString path = currentPath();
    DocLnk link;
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
    if (program.isFile() && program.isExecutable())
        Launcher::instance()->startDetached(program.absoluteFilePath(), QStringList(),
                                            QDir::homePath());
}

void VxFileView::viewAsText()
{
    Global::execute(QStringLiteral("textedit -f "), currentPath());
}
