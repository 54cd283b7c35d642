#include "vxfiledialog.h"
#include "vxpopuptoolbutton_p.h"

#include <vxm/bookmarkmanager.h>
#include <vxm/config.h>
#include <vxm/directoryview.h>
#include <vxm/newdirectorydialog.h>
#include <vxm/vxcombobox.h>
#include <vxm/vxdircombo.h>
#include <vxm/vxfileview.h>
#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>
#include <vxmstyle/vxdesktop.h>

#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qtimer.h>
#include <QtGui/qaction.h>
#include <QtGui/qevent.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qmessagebox.h>
#include <QtWidgets/qpushbutton.h>

using namespace Qt::StringLiterals;

namespace {

// Ids of the view menu's entries; 5 and 6 are unused.
enum ViewMenuId {
    SortByName = 0,
    SortBySize = 1,
    SortByDate = 2,
    Unsorted = 3,
    Reversed = 4,
    ShowHidden = 7,
    ShowDirs = 8,
    Reload = 9,
};

// Ids of the bookmark menu's fixed entries; bookmarks take 0 to 9.
constexpr int MaxBookmarkEntries = 10;
constexpr int MoreBookmarksId = 11;
constexpr int OrganizeBookmarksId = 12;

// The QDir sort-spec bits the view menu edits: the order in the low two
// bits (QDir::Name, Time, Size, Unsorted) and the Reversed bit.
constexpr int SortTypeMask = 0x03;
constexpr int SortName = 0;
constexpr int SortTime = 1;
constexpr int SortSize = 2;
constexpr int SortNone = 3;
constexpr int SortReversedBit = 0x08;

// Both popups open almost at once; Qt 2 needed a delay of at least 1 ms.
constexpr int PopupDelay = 1;

QSize pictureSize(const QIcon &icon)
{
    return icon.availableSizes().value(0, QSize(16, 16));
}

void setToolIcon(QToolButton *button, const QIcon &icon)
{
    button->setIcon(icon);
    button->setIconSize(pictureSize(icon));
}

QAction *addMenuEntry(QMenu *menu, const char *iconName, const QString &text, int id)
{
    QAction *entry = iconName ? menu->addAction(VxIcon::icon(QLatin1String(iconName), false), text)
                              : menu->addAction(text);
    entry->setData(id);
    return entry;
}

} // namespace

// VxFileDialog

VxFileDialog::VxFileDialog(const QString &dir, const QString &filter, bool dirOnly, bool multi,
                           QWidget *parent, const char *name)
    : QDialog(parent)
{
    if (name)
        setObjectName(QLatin1String(name));
    setModal(true);

    m_toolBar = new QWidget(this);
    auto *barLayout = new QHBoxLayout(m_toolBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);

    m_bookmarkMenu = new QMenu(this);
    connect(m_bookmarkMenu, &QMenu::triggered, this,
            [this](QAction *entry) { bookmarkMenuActivated(entry->data().toInt()); });
    connect(m_bookmarkMenu, &QMenu::aboutToShow, this, &VxFileDialog::showBokmarkMenu);

    m_dirCombo = new VxDirCombo(this);
    connect(m_dirCombo, &VxDirCombo::folderSelected, this, &VxFileDialog::changedFolder);

    if (dirOnly) {
        m_dirView = new DirectoryView(this);
        connect(m_dirView, &DirectoryView::folderSelected, this, &VxFileDialog::changedFolder);
    } else {
        if (!multi) {
            m_nameField = new QLineEdit(this);
            connect(m_nameField, &QLineEdit::returnPressed, this, &QDialog::accept);
        }
        const QStringList filters = filter.split(u";;"_s, Qt::SkipEmptyParts);
        if (!filters.isEmpty()) {
            m_filterCombo = new VxComboBox(this);
            m_filterCombo->insertStringList(filters);
            connect(m_filterCombo, qOverload<const QString &>(&VxComboBox::activated), this,
                    &VxFileDialog::setMask);
        }
        m_fileView = new VxFileView(false, this);
        m_fileView->setSelectionMode(multi ? 1 : 0);
        connect(m_fileView, &VxFileView::dirChanged, this, &VxFileDialog::changedFolder);
        connect(m_fileView, &VxFileView::selectionChanged, this, &VxFileDialog::updateActions);

        m_viewMenu = new QMenu(this);
        connect(m_viewMenu, &QMenu::triggered, this,
                [this](QAction *entry) { menuActivated(entry->data().toInt()); });
        connect(m_viewMenu, &QMenu::aboutToShow, this, &VxFileDialog::doPopup);
        addMenuEntry(m_viewMenu, "sort-name", tr("Sort by Name"), SortByName);
        addMenuEntry(m_viewMenu, "sort-size", tr("Sort by Size"), SortBySize);
        addMenuEntry(m_viewMenu, "sort-date", tr("Sort by Date"), SortByDate);
        addMenuEntry(m_viewMenu, nullptr, tr("Unsorted"), Unsorted);
        m_viewMenu->addSeparator();
        addMenuEntry(m_viewMenu, nullptr, tr("Reversed"), Reversed);
        m_viewMenu->addSeparator();
        addMenuEntry(m_viewMenu, nullptr, tr("Show Hidden Files"), ShowHidden);
        addMenuEntry(m_viewMenu, nullptr, tr("Show Dirs"), ShowDirs);
        m_viewMenu->addSeparator();
        addMenuEntry(m_viewMenu, "reload", tr("Reload"), Reload);
        const QList<QAction *> entries = m_viewMenu->actions();
        for (QAction *entry : entries) {
            if (!entry->isSeparator() && entry->data().toInt() != Reload)
                entry->setCheckable(true);
        }
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(m_toolBar, 0);
    layout->addWidget(m_dirCombo, 0);
    if (m_fileView)
        layout->addWidget(m_fileView, 1);
    else
        layout->addWidget(m_dirView, 1);
    if (m_nameField)
        layout->addWidget(m_nameField, 0);
    if (m_filterCombo)
        layout->addWidget(m_filterCombo, 0);

    // In folder mode the combo still holds the dialog's folder.
    if (dirOnly)
        m_dirCombo->hide();

    m_historyIndex = 0;
    createActions();
    createToolBar();

    setPath(dir.isEmpty() ? u"/"_s : dir, true, true, true);
    readSettings();
    showMaximized();
}

VxFileDialog::~VxFileDialog() = default;

QAction *VxFileDialog::createAction(const char *name, const char *iconName, QObject *receiver,
                                    const char *member, bool toggle)
{
    auto *created = new QAction(this);
    created->setObjectName(QLatin1String(name));
    created->setIcon(VxIcon::icon(QLatin1String(iconName), false));
    created->setCheckable(toggle);
    if (receiver && member)
        connect(created, SIGNAL(triggered()), receiver, member);
    return created;
}

void VxFileDialog::createActions()
{
    if (m_fileView) {
        createAction("detail", "view_detailed", this, SLOT(showDetail()), true);
        createAction("list", "view_multicolumn", this, SLOT(showList()), true);
    }
    createAction("addbookmark", "bookmark_add", this, SLOT(newBookmark()), false);
    createAction("newdir", "newdir", this, SLOT(createDir()), false);
}

QAction *VxFileDialog::action(const char *name) const
{
    return findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QToolButton *VxFileDialog::addButton(const char *iconName)
{
    auto *button = new QToolButton(m_toolBar);
    button->setAutoRaise(true);
    setToolIcon(button, VxIcon::icon(QLatin1String(iconName), false));
    m_toolBar->layout()->addWidget(button);
    return button;
}

void VxFileDialog::addToBar(QAction *action)
{
    if (!action) {
        auto *separator = new QFrame(m_toolBar);
        separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        separator->setFixedWidth(6);
        m_toolBar->layout()->addWidget(separator);
        return;
    }
    // The default action relays clicks to the action and follows its
    // checked state both ways; a click toggles first, then triggers.
    auto *button = new QToolButton(m_toolBar);
    button->setObjectName(action->objectName());
    button->setAutoRaise(true);
    button->setDefaultAction(action);
    button->setIconSize(pictureSize(action->icon()));
    m_toolBar->layout()->addWidget(button);
}

void VxFileDialog::createToolBar()
{
    auto *barLayout = static_cast<QHBoxLayout *>(m_toolBar->layout());

    m_upButton = addButton("up");
    connect(m_upButton, &QToolButton::clicked, this, &VxFileDialog::doUp);
    m_backButton = addButton("back");
    connect(m_backButton, &QToolButton::clicked, this, &VxFileDialog::historyPrev);
    m_forwardButton = addButton("forward");
    connect(m_forwardButton, &QToolButton::clicked, this, &VxFileDialog::historyNext);
    addToBar(nullptr);
    addToBar(action("newdir"));
    addToBar(nullptr);
    if (m_fileView) {
        addToBar(action("detail"));
        addToBar(action("list"));
        addToBar(nullptr);
    }
    addToBar(action("addbookmark"));

    auto *bookmarkButton = new VxPopupToolButton(m_toolBar);
    bookmarkButton->setAutoRaise(true);
    setToolIcon(bookmarkButton, VxIcon::icon(u"bookmark"_s, false));
    bookmarkButton->setPopup(m_bookmarkMenu, PopupDelay);
    barLayout->addWidget(bookmarkButton);
    m_bookmarkButton = bookmarkButton;

    if (!m_fileView) {
        addToBar(nullptr);
        QToolButton *reloadButton = addButton("reload");
        connect(reloadButton, &QToolButton::clicked, this, &VxFileDialog::reload);
    }

    barLayout->addWidget(new QWidget(m_toolBar), 1);

    if (m_fileView) {
        auto *viewButton = new VxPopupToolButton(m_toolBar);
        viewButton->setAutoRaise(true);
        setToolIcon(viewButton, VxIcon::icon(u"mouse"_s, false));
        viewButton->setPopup(m_viewMenu, PopupDelay);
        barLayout->addWidget(viewButton);
    }
}

void VxFileDialog::setVisible(bool visible)
{
    if (!visible) {
        saveSettings();
        QDialog::setVisible(false);
        return;
    }
    QDialog::setVisible(true);
    // Runs at every show, also at exec() of a dialog already shown: the
    // mask is applied anew and the proposed name selected for typing over.
    if (m_filterCombo && m_fileView)
        setMask(m_filterCombo->currentText());
    if (m_fileView)
        m_fileView->setFocus();
    if (m_dirView)
        m_dirView->setFocus();
    if (m_nameField) {
        m_nameField->selectAll();
        m_nameField->setFocus();
    }
}

void VxFileDialog::setMask(const QString &filterText)
{
    static const QRegularExpression maskPattern(uR"(\(([a-zA-Z0-9_.*? +;#\[\]]*)\)$)"_s);
    const QRegularExpressionMatch match = maskPattern.match(filterText);
    const QString mask = match.hasMatch() ? match.captured(1) : filterText;
    if (m_fileView)
        m_fileView->setMask(mask);
    updateActions();
}

void VxFileDialog::setPath(const QString &path, bool combo, bool files, bool dirs)
{
    if (combo)
        m_dirCombo->setDir(path);
    // The combo has cleaned the path or replaced a missing folder by an ancestor.
    if (files && m_fileView)
        m_fileView->setDir(m_dirCombo->currentDir());
    if (dirs && m_dirView)
        m_dirView->setDir(path);
    if (m_fileView)
        m_fileView->setFocus();
    if (m_dirView)
        m_dirView->setFocus();
    m_currentFolder = m_dirCombo->currentDir();
    updateActions();
}

void VxFileDialog::updateActions()
{
    const QString folder = m_dirCombo->currentDir();
    QDir parentDir(folder);
    m_upButton->setEnabled(parentDir.cdUp() && parentDir.path() != folder);
    m_backButton->setEnabled(m_historyIndex != 0);
    m_forwardButton->setEnabled(m_historyIndex < m_history.count() - 1);
    m_bookmarkButton->setEnabled(!m_bookmarks.isEmpty());

    if (m_fileView && m_nameField) {
        QStringList selected;
        QString current;
        m_fileView->whatSelected(selected, &current);
        const QFileInfo info(current);
        // A selected folder leaves what was typed alone.
        if (!current.isEmpty() && !info.isDir())
            m_nameField->setText(info.fileName());
    }
}

void VxFileDialog::showDetail()
{
    if (!m_fileView)
        return;
    if (action("detail")->isChecked()) {
        m_fileView->setMode(1);
        m_fileView->show();
        action("list")->setChecked(false);
    } else if (m_fileView->mode() == 1) {
        m_fileView->hide();
    }
    updateActions();
}

void VxFileDialog::showList()
{
    if (!m_fileView)
        return;
    if (action("list")->isChecked()) {
        m_fileView->setMode(0);
        m_fileView->show();
        action("detail")->setChecked(false);
    } else if (m_fileView->mode() == 0) {
        m_fileView->hide();
    }
    updateActions();
}

void VxFileDialog::doPopup()
{
    if (!m_fileView || !m_viewMenu)
        return;
    const int sort = m_fileView->sortMode();
    const QList<QAction *> entries = m_viewMenu->actions();
    for (QAction *entry : entries) {
        if (entry->isSeparator())
            continue;
        switch (entry->data().toInt()) {
        case SortByName:
            entry->setChecked((sort & SortTypeMask) == SortName);
            break;
        case SortBySize:
            entry->setChecked((sort & SortTypeMask) == SortSize);
            break;
        case SortByDate:
            entry->setChecked((sort & SortTypeMask) == SortTime);
            break;
        case Unsorted:
            entry->setChecked((sort & SortTypeMask) == SortNone);
            break;
        case Reversed:
            entry->setChecked((sort & SortReversedBit) != 0);
            break;
        case ShowHidden:
            entry->setChecked(m_fileView->showHidden());
            break;
        case ShowDirs:
            entry->setChecked(m_fileView->showDirs());
            break;
        default:
            break;
        }
    }
}

void VxFileDialog::menuActivated(int id)
{
    if (id == Reload) {
        reload();
        return;
    }
    if (!m_fileView)
        return;
    const int sort = m_fileView->sortMode();
    switch (id) {
    case SortByName:
        m_fileView->setSortMode((sort & ~SortTypeMask) | SortName);
        break;
    case SortBySize:
        m_fileView->setSortMode((sort & ~SortTypeMask) | SortSize);
        break;
    case SortByDate:
        m_fileView->setSortMode((sort & ~SortTypeMask) | SortTime);
        break;
    case Unsorted:
        m_fileView->setSortMode((sort & ~SortTypeMask) | SortNone);
        break;
    case Reversed:
        m_fileView->setSortMode(sort ^ SortReversedBit);
        break;
    case ShowHidden:
        m_fileView->setShowHidded(!m_fileView->showHidden());
        break;
    case ShowDirs:
        m_fileView->setShowDirs(!m_fileView->showDirs());
        break;
    default:
        break;
    }
}

void VxFileDialog::readSettings()
{
    {
        Config settings(qApp->objectName());
        settings.setGroup(u"Options"_s);
        if (m_fileView) {
            // Moves the buttons only: neither showDetail() nor showList() runs.
            action("detail")->setChecked(settings.readBoolEntry(u"detail"_s, true));
            action("list")->setChecked(settings.readBoolEntry(u"list"_s, false));
            m_fileView->setShowDirs(settings.readBoolEntry(u"dirsToo"_s, true));
            m_fileView->setShowHidded(settings.readBoolEntry(u"hiddenToo"_s, true));
            m_fileView->setSortMode(settings.readNumEntry(u"sort"_s, 0));
            m_fileView->setMode(action("detail")->isChecked() ? 1 : 0);
        }
    }
    {
        Config shared(u"vxmFileDialog"_s);
        shared.setGroup(u"Options"_s);
        m_bookmarks = shared.readListEntry(u"bookmarks"_s, u';');
    }
    updateActions();
}

void VxFileDialog::saveSettings()
{
    // Each Config writes its file only when a value differs from the stored one.
    {
        Config settings(qApp->objectName());
        settings.setGroup(u"Options"_s);
        if (m_fileView) {
            settings.writeEntry(u"detail"_s, action("detail")->isChecked());
            settings.writeEntry(u"list"_s, action("list")->isChecked());
            settings.writeEntry(u"dirsToo"_s, m_fileView->showDirs());
            settings.writeEntry(u"hiddenToo"_s, m_fileView->showHidden());
            settings.writeEntry(u"sort"_s, m_fileView->sortMode());
        }
    }
    {
        Config shared(u"vxmFileDialog"_s);
        shared.setGroup(u"Options"_s);
        shared.writeEntry(u"bookmarks"_s, m_bookmarks, u';');
    }
}

void VxFileDialog::changedFolder(const QString &path)
{
    if (path == m_currentFolder)
        return;
    // The widget that reported the change already shows the folder.
    const QObject *reporter = sender();
    storePath();
    setPath(path, reporter != m_dirCombo, m_fileView && reporter != m_fileView,
            m_dirView && reporter != m_dirView);
}

void VxFileDialog::storePath()
{
    if (m_currentFolder.isEmpty())
        return;
    while (m_history.count() > m_historyIndex)
        m_history.removeLast();
    m_history.append(m_currentFolder);
    m_historyIndex = m_history.count();
}

void VxFileDialog::historyPrev()
{
    if (m_historyIndex == m_history.count()) {
        storePath();
        --m_historyIndex;
    }
    // Only the enabled back button leads here; a direct call at the start
    // of the history must not read before its first entry.
    if (m_historyIndex <= 0) {
        m_historyIndex = qMax(m_historyIndex, 0);
        updateActions();
        return;
    }
    --m_historyIndex;
    setPath(m_history.at(m_historyIndex), true, true, true);
}

void VxFileDialog::historyNext()
{
    if (m_historyIndex + 1 >= m_history.count())
        return;
    ++m_historyIndex;
    setPath(m_history.at(m_historyIndex), true, true, true);
}

void VxFileDialog::doUp()
{
    storePath();
    QDir folder(m_dirCombo->currentDir());
    folder.cdUp();
    setPath(folder.path(), true, true, true);
}

void VxFileDialog::reload()
{
    QString folder = m_dirCombo->currentDir();
    m_dirCombo->reload();
    // Climb one level at a time, so a chain of vanished folders is passed.
    while (folder != "/"_L1 && !QDir(folder).exists()) {
        const qsizetype slash = folder.lastIndexOf(u'/');
        folder = slash > 0 ? folder.left(slash) : u"/"_s;
    }
    const QString canonical = QDir(folder).canonicalPath();
    if (!canonical.isEmpty())
        folder = canonical;
    if (folder != m_dirCombo->currentDir())
        m_dirCombo->setDir(folder);
    if (m_fileView)
        m_fileView->setDir(folder);
    if (m_dirView)
        m_dirView->setDir(folder);
    updateActions();
}

void VxFileDialog::createDir()
{
    NewDirectoryDialog dialog(this, nullptr, true);
    dialog.setFixedSize(vxDesktopSize().width() - 70, dialog.sizeHint().height());
    dialog.btnCancel->setIcon(VxIcon::icon(u"button_cancel"_s, false));
    dialog.btnOk->setIcon(VxIcon::icon(u"button_ok"_s, false));
    dialog.icon->setPixmap(VxIcon::pixmap(u"folder2"_s, false));
    dialog.fname->setFocus();
    if (dialog.exec() != QDialog::Accepted || dialog.fname->text().isEmpty())
        return;

    // A new folder is made in the current one or not at all: a name that
    // names another place ("../x", "a/b", "." or "..") is refused.
    const QString name = dialog.fname->text();
    const bool plainName = !name.contains(u'/') && name != "."_L1 && name != ".."_L1;
    // In "/" this begins with two slashes, which the file system takes as one.
    const QString path = m_dirCombo->currentDir() + u'/' + name;
    if (!plainName || !QDir().mkdir(path)) {
        QMessageBox warning(QMessageBox::Warning, tr("New folder"), tr("Folder creation failed!"),
                            QMessageBox::NoButton, this);
        warning.setDefaultButton(warning.addButton(tr("Ok"), QMessageBox::AcceptRole));
        warning.exec();
        return;
    }
    m_dirCombo->reload();
    storePath();
    setPath(path, true, true, true);
}

void VxFileDialog::showBokmarkMenu()
{
    m_bookmarkMenu->clear();
    const QIcon bookmarkIcon = VxIcon::icon(u"bookmark"_s, false);
    const qsizetype shown = qMin<qsizetype>(m_bookmarks.count(), MaxBookmarkEntries);
    for (qsizetype i = 0; i < shown; ++i) {
        // Doubled, an ampersand in a folder name shows as itself.
        QString text = m_bookmarks.at(i);
        text.replace(u'&', "&&"_L1);
        m_bookmarkMenu->addAction(bookmarkIcon, text)->setData(int(i));
    }
    if (m_bookmarks.isEmpty())
        return;
    if (m_bookmarks.count() > shown)
        addMenuEntry(m_bookmarkMenu, "package_utilities", tr("More") + " ..."_L1, MoreBookmarksId);
    m_bookmarkMenu->addSeparator();
    addMenuEntry(m_bookmarkMenu, "package_utilities", tr("Organize") + " ..."_L1,
                 OrganizeBookmarksId);
}

void VxFileDialog::bookmarkMenuActivated(int id)
{
    if (id >= 0 && id <= MaxBookmarkEntries) {
        if (id < m_bookmarks.count() && m_bookmarks.at(id) != m_currentFolder) {
            const QString bookmark = m_bookmarks.at(id);
            storePath();
            setPath(bookmark, true, true, true);
        }
        return;
    }
    if (id != MoreBookmarksId && id != OrganizeBookmarksId)
        return;

    BookmarkManager manager(m_bookmarks, this);
    if (manager.exec() == QDialog::Accepted)
        m_bookmarks = manager.bookmarks();
    const QString chosen = manager.goBookmark();
    if (!chosen.isEmpty() && chosen != m_currentFolder) {
        storePath();
        setPath(chosen, true, true, true);
    }
    saveSettings();
}

void VxFileDialog::newBookmark()
{
    const QString folder = m_dirCombo->currentDir();
    // The shared settings file keeps the bookmarks on one line, each ended by
    // ';', with no escapes that every reader knows: such a path would split
    // the line or the list and read back as other folders.
    const bool storable = !folder.contains(u'\n') && !folder.contains(u'\r')
            && !folder.contains(u';');
    if (!storable) {
        QMessageBox warning(QMessageBox::Warning, tr("Bookmarks"),
                            tr("This folder cannot be bookmarked: a line break or \";\" "
                               "in its path would not read back."),
                            QMessageBox::NoButton, this);
        warning.setDefaultButton(warning.addButton(tr("Ok"), QMessageBox::AcceptRole));
        warning.exec();
    } else if (!m_bookmarks.contains(folder)) {
        m_bookmarks.append(folder);
    }
    updateActions();
    saveSettings();
}

void VxFileDialog::setFilename(const QString &name)
{
    if (m_nameField)
        m_nameField->setText(name);
}

QString VxFileDialog::selectedDir() const
{
    return m_dirCombo->currentDir();
}

QString VxFileDialog::selectedFileName() const
{
    if (!m_fileView)
        return QString();
    QStringList selected;
    QString current;
    m_fileView->whatSelected(selected, &current);
    return current;
}

QStringList VxFileDialog::selectedFileNames() const
{
    QStringList selected;
    if (m_fileView)
        m_fileView->whatSelected(selected, nullptr);
    return selected;
}

QString VxFileDialog::enteredFileName() const
{
    if (!m_nameField || m_nameField->text().isEmpty())
        return QString();
    return m_dirCombo->currentDir() + u'/' + m_nameField->text();
}

QString VxFileDialog::getOpenFileName(const QString &dir, const QString &filter, QWidget *parent,
                                      const char *name, const QString &caption)
{
    VxFileDialog dialog(dir, filter, false, false, parent, name);
    dialog.setWindowTitle(caption.isEmpty() ? tr("Open") : caption);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.selectedFileName();
    return QString();
}

QString VxFileDialog::getSaveFileName(const QString &dir, const QString &filter, QWidget *parent,
                                      const char *name, const QString &caption,
                                      const QString &fileName)
{
    VxFileDialog dialog(dir, filter, false, false, parent, name);
    dialog.setWindowTitle(caption.isEmpty() ? tr("Save As") : caption);
    dialog.setFilename(fileName);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.enteredFileName();
    return QString();
}

QString VxFileDialog::getExistingDirectory(const QString &dir, QWidget *parent, const char *name,
                                           const QString &caption)
{
    VxFileDialog dialog(dir, QString(), true, false, parent, name);
    dialog.setWindowTitle(caption.isEmpty() ? tr("Select Directory") : caption);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.selectedDir();
    return QString();
}

QStringList VxFileDialog::getOpenFileNames(const QString &dir, const QString &filter,
                                           QWidget *parent, const char *name,
                                           const QString &caption)
{
    VxFileDialog dialog(dir, filter, false, true, parent, name);
    dialog.setWindowTitle(caption.isEmpty() ? tr("Select Files") : caption);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.selectedFileNames();
    return QStringList();
}
