/*
 * Lets the user pick files or a folder in one modal dialog, whose mode decides between a file view
 * and a folder tree. The directory combo is the reference for the current folder, even while
 * hidden: setPath() moves it first, then the view, and records the result in currentFolder.
 * Navigation calls storePath() before setPath(), so that the folder being left enters the history.
 * updateActions() then brings buttons and name field in line. The static functions build a dialog,
 * run it and return an empty result when it is cancelled.
 */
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
    // These ids are not the sort bits: sorting by size is id 1 but sort value 2, and by date id 2
    // but sort value 1. doPopup() and menuActivated() translate between them.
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
// Both ids lie above MaxBookmarkEntries, which is how bookmarkMenuActivated() tells them from
// bookmark indexes.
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

// The first size the icon offers, or 16 by 16 if it lists none. Buttons set to it show the picture
// at its own size instead of the style's default.
QSize pictureSize(const QIcon &icon)
{
    return icon.availableSizes().value(0, QSize(16, 16));
}

void setToolIcon(QToolButton *button, const QIcon &icon)
{
    button->setIcon(icon);
    button->setIconSize(pictureSize(icon));
}

// The id travels as the action's data, and the menu's triggered handler reads it back from there.
// A null icon name makes an entry with text only.
QAction *addMenuEntry(QMenu *menu, const char *iconName, const QString &text, int id)
{
    QAction *entry = iconName ? menu->addAction(VxIcon::icon(QLatin1String(iconName), false), text)
                              : menu->addAction(text);
    entry->setData(id);
    return entry;
}

} // namespace

// VxFileDialog

class VxFileDialogPrivate
{
public:
    VxDirCombo *dirCombo = nullptr;
    // Exactly one of fileView and dirView is created; the other stays null, and the methods test
    // these pointers to learn the mode.
    VxFileView *fileView = nullptr;
    DirectoryView *dirView = nullptr;
    // Null in folder mode and when no filter was given.
    VxComboBox *filterCombo = nullptr;
    QWidget *toolBar = nullptr;
    // Null in folder mode and when several files may be selected.
    QLineEdit *nameField = nullptr;
    // The folder set by the last setPath(). changedFolder() compares against it to ignore reports
    // of the same folder.
    QString currentFolder;
    QStringList history;
    // Equals history.count() while the user is at the newest place, whose folder is not in the
    // history yet. After a step back it is the index of the folder being shown.
    int historyIndex = 0;
    QMenu *viewMenu = nullptr;
    QStringList bookmarks;
    QMenu *bookmarkMenu = nullptr;
    QToolButton *bookmarkButton = nullptr;
    QToolButton *upButton = nullptr;
    QToolButton *backButton = nullptr;
    QToolButton *forwardButton = nullptr;
};

VxFileDialog::VxFileDialog(const QString &dir, const QString &filter, bool dirOnly, bool multi,
                           QWidget *parent, const char *name)
    : QDialog(parent), d(std::make_unique<VxFileDialogPrivate>())
{
    if (name)
        setObjectName(QLatin1String(name));
    setModal(true);

    d->toolBar = new QWidget(this);
    auto *barLayout = new QHBoxLayout(d->toolBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);

    d->bookmarkMenu = new QMenu(this);
    connect(d->bookmarkMenu, &QMenu::triggered, this,
            [this](QAction *entry) { bookmarkMenuActivated(entry->data().toInt()); });
    connect(d->bookmarkMenu, &QMenu::aboutToShow, this, &VxFileDialog::showBokmarkMenu);

    d->dirCombo = new VxDirCombo(this);
    connect(d->dirCombo, &VxDirCombo::folderSelected, this, &VxFileDialog::changedFolder);

    if (dirOnly) {
        d->dirView = new DirectoryView(this);
        connect(d->dirView, &DirectoryView::folderSelected, this, &VxFileDialog::changedFolder);
    } else {
        if (!multi) {
            d->nameField = new QLineEdit(this);
            connect(d->nameField, &QLineEdit::returnPressed, this, &QDialog::accept);
        }
        // Filters are separated by ";;" and empty ones are dropped, so an empty filter string
        // creates no combo at all.
        const QStringList filters = filter.split(u";;"_s, Qt::SkipEmptyParts);
        if (!filters.isEmpty()) {
            d->filterCombo = new VxComboBox(this);
            d->filterCombo->insertStringList(filters);
            connect(d->filterCombo, qOverload<const QString &>(&VxComboBox::activated), this,
                    &VxFileDialog::setMask);
        }
        d->fileView = new VxFileView(false, this);
        d->fileView->setSelectionMode(multi ? 1 : 0);
        connect(d->fileView, &VxFileView::dirChanged, this, &VxFileDialog::changedFolder);
        connect(d->fileView, &VxFileView::selectionChanged, this, &VxFileDialog::updateActions);

        d->viewMenu = new QMenu(this);
        connect(d->viewMenu, &QMenu::triggered, this,
                [this](QAction *entry) { menuActivated(entry->data().toInt()); });
        connect(d->viewMenu, &QMenu::aboutToShow, this, &VxFileDialog::doPopup);
        addMenuEntry(d->viewMenu, "sort-name", tr("Sort by Name"), SortByName);
        addMenuEntry(d->viewMenu, "sort-size", tr("Sort by Size"), SortBySize);
        addMenuEntry(d->viewMenu, "sort-date", tr("Sort by Date"), SortByDate);
        addMenuEntry(d->viewMenu, nullptr, tr("Unsorted"), Unsorted);
        d->viewMenu->addSeparator();
        addMenuEntry(d->viewMenu, nullptr, tr("Reversed"), Reversed);
        d->viewMenu->addSeparator();
        addMenuEntry(d->viewMenu, nullptr, tr("Show Hidden Files"), ShowHidden);
        addMenuEntry(d->viewMenu, nullptr, tr("Show Dirs"), ShowDirs);
        d->viewMenu->addSeparator();
        addMenuEntry(d->viewMenu, "reload", tr("Reload"), Reload);
        const QList<QAction *> entries = d->viewMenu->actions();
        for (QAction *entry : entries) {
            // Everything but Reload shows a state. The check marks are set by doPopup() each time
            // the menu opens.
            if (!entry->isSeparator() && entry->data().toInt() != Reload)
                entry->setCheckable(true);
        }
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(d->toolBar, 0);
    layout->addWidget(d->dirCombo, 0);
    if (d->fileView)
        layout->addWidget(d->fileView, 1);
    else
        layout->addWidget(d->dirView, 1);
    if (d->nameField)
        layout->addWidget(d->nameField, 0);
    if (d->filterCombo)
        layout->addWidget(d->filterCombo, 0);

    // In folder mode the combo still holds the dialog's folder.
    if (dirOnly)
        d->dirCombo->hide();

    d->historyIndex = 0;
    // The actions must exist before the tool bar, which looks them up by name, and the tool bar
    // before setPath(), whose updateActions() uses its buttons.
    createActions();
    createToolBar();

    setPath(dir.isEmpty() ? u"/"_s : dir, true, true, true);
    readSettings();
    // The dialog is shown before the caller has set its title or file name. The show inside exec()
    // then runs setVisible() once more with these in place.
    showMaximized();
}

VxFileDialog::~VxFileDialog() = default;

// The object name given here is the key by which action() finds the action again. The receiver's
// slot comes as a SLOT() string, hence the string form of connect().
QAction *VxFileDialog::createAction(const char *name, const char *iconName, QObject *receiver,
                                    const char *member, bool toggle)
{
    auto *created = new QAction(this);
    created->setObjectName(QLatin1String(name));
    created->setIcon(VxIcon::icon(QLatin1String(iconName), false));
    created->setCheckable(toggle);
    // Connected to triggered(), which setChecked() does not emit, so code can change a toggle
    // without running its slot.
    if (receiver && member)
        connect(created, SIGNAL(triggered()), receiver, member);
    return created;
}

void VxFileDialog::createActions()
{
    if (d->fileView) {
        createAction("detail", "view_detailed", this, SLOT(showDetail()), true);
        createAction("list", "view_multicolumn", this, SLOT(showList()), true);
    }
    createAction("addbookmark", "bookmark_add", this, SLOT(newBookmark()), false);
    createAction("newdir", "newdir", this, SLOT(createDir()), false);
}

// Returns null for a name that was not created, such as "detail" in folder mode.
QAction *VxFileDialog::action(const char *name) const
{
    return findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QToolButton *VxFileDialog::addButton(const char *iconName)
{
    auto *button = new QToolButton(d->toolBar);
    button->setAutoRaise(true);
    setToolIcon(button, VxIcon::icon(QLatin1String(iconName), false));
    d->toolBar->layout()->addWidget(button);
    return button;
}

// A null action adds a separator line instead of a button.
void VxFileDialog::addToBar(QAction *action)
{
    if (!action) {
        auto *separator = new QFrame(d->toolBar);
        separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        separator->setFixedWidth(6);
        d->toolBar->layout()->addWidget(separator);
        return;
    }
    // The default action relays clicks to the action and follows its
    // checked state both ways; a click toggles first, then triggers.
    auto *button = new QToolButton(d->toolBar);
    button->setObjectName(action->objectName());
    button->setAutoRaise(true);
    button->setDefaultAction(action);
    button->setIconSize(pictureSize(action->icon()));
    d->toolBar->layout()->addWidget(button);
}

void VxFileDialog::createToolBar()
{
    // The cast holds because the constructor gave the tool bar this very layout type.
    auto *barLayout = static_cast<QHBoxLayout *>(d->toolBar->layout());

    d->upButton = addButton("up");
    connect(d->upButton, &QToolButton::clicked, this, &VxFileDialog::doUp);
    d->backButton = addButton("back");
    connect(d->backButton, &QToolButton::clicked, this, &VxFileDialog::historyPrev);
    d->forwardButton = addButton("forward");
    connect(d->forwardButton, &QToolButton::clicked, this, &VxFileDialog::historyNext);
    addToBar(nullptr);
    addToBar(action("newdir"));
    addToBar(nullptr);
    if (d->fileView) {
        addToBar(action("detail"));
        addToBar(action("list"));
        addToBar(nullptr);
    }
    addToBar(action("addbookmark"));

    auto *bookmarkButton = new VxPopupToolButton(d->toolBar);
    bookmarkButton->setAutoRaise(true);
    setToolIcon(bookmarkButton, VxIcon::icon(u"bookmark"_s, false));
    bookmarkButton->setPopup(d->bookmarkMenu, PopupDelay);
    barLayout->addWidget(bookmarkButton);
    d->bookmarkButton = bookmarkButton;

    // Folder mode has no view menu, where Reload is otherwise found, so it gets a button of its
    // own.
    if (!d->fileView) {
        addToBar(nullptr);
        QToolButton *reloadButton = addButton("reload");
        connect(reloadButton, &QToolButton::clicked, this, &VxFileDialog::reload);
    }

    // An empty widget takes the spare width and pushes the view button to the right edge.
    barLayout->addWidget(new QWidget(d->toolBar), 1);

    if (d->fileView) {
        auto *viewButton = new VxPopupToolButton(d->toolBar);
        viewButton->setAutoRaise(true);
        setToolIcon(viewButton, VxIcon::icon(u"mouse"_s, false));
        viewButton->setPopup(d->viewMenu, PopupDelay);
        barLayout->addWidget(viewButton);
    }
}

void VxFileDialog::setVisible(bool visible)
{
    // Accepting and cancelling both hide the dialog, so the settings are saved either way.
    if (!visible) {
        saveSettings();
        QDialog::setVisible(false);
        return;
    }
    QDialog::setVisible(true);
    // Runs at every show, also at exec() of a dialog already shown: the
    // mask is applied anew and the proposed name selected for typing over.
    if (d->filterCombo && d->fileView)
        setMask(d->filterCombo->currentText());
    if (d->fileView)
        d->fileView->setFocus();
    if (d->dirView)
        d->dirView->setFocus();
    // The last setFocus() wins: with a name field present, the focus ends up there and not in the
    // view.
    if (d->nameField) {
        d->nameField->selectAll();
        d->nameField->setFocus();
    }
}

void VxFileDialog::setMask(const QString &filterText)
{
    // Takes the mask from brackets at the end of the text: "Images (*.png *.jpg)" gives "*.png
    // *.jpg". Without such brackets, or with a character in them outside the set, as in "(*.a-b)",
    // the whole text is the mask.
    static const QRegularExpression maskPattern(uR"(\(([a-zA-Z0-9_.*? +;#\[\]]*)\)$)"_s);
    const QRegularExpressionMatch match = maskPattern.match(filterText);
    const QString mask = match.hasMatch() ? match.captured(1) : filterText;
    if (d->fileView)
        d->fileView->setMask(mask);
    updateActions();
}

// The three flags tell which widgets to move, so a widget that already shows the folder can be
// left out. The combo goes first, because the file view and currentFolder take their value from
// it.
void VxFileDialog::setPath(const QString &path, bool combo, bool files, bool dirs)
{
    if (combo)
        d->dirCombo->setDir(path);
    // The combo has cleaned the path or replaced a missing folder by an ancestor.
    if (files && d->fileView)
        d->fileView->setDir(d->dirCombo->currentDir());
    if (dirs && d->dirView)
        d->dirView->setDir(path);
    if (d->fileView)
        d->fileView->setFocus();
    if (d->dirView)
        d->dirView->setFocus();
    d->currentFolder = d->dirCombo->currentDir();
    updateActions();
}

void VxFileDialog::updateActions()
{
    const QString folder = d->dirCombo->currentDir();
    QDir parentDir(folder);
    // Up is disabled at the root, whether cdUp() fails there or succeeds without leaving the
    // folder.
    d->upButton->setEnabled(parentDir.cdUp() && parentDir.path() != folder);
    d->backButton->setEnabled(d->historyIndex != 0);
    // Needs an entry after the current one: with three entries, index 1 allows a step forward,
    // while 2, the last entry, and 3, the newest place, do not.
    d->forwardButton->setEnabled(d->historyIndex < d->history.count() - 1);
    d->bookmarkButton->setEnabled(!d->bookmarks.isEmpty());

    // Copies the name of a selected file into the name field. This runs on every selection change
    // as well as after navigation.
    if (d->fileView && d->nameField) {
        QStringList selected;
        QString current;
        d->fileView->whatSelected(selected, &current);
        const QFileInfo info(current);
        // A selected folder leaves what was typed alone.
        if (!current.isEmpty() && !info.isDir())
            d->nameField->setText(info.fileName());
    }
}

void VxFileDialog::showDetail()
{
    if (!d->fileView)
        return;
    // The click has already toggled the button. Checked, it selects mode 1, shows the view and
    // releases the other button; unchecked while mode 1 is in use, it hides the view until one of
    // the two is checked again.
    if (action("detail")->isChecked()) {
        d->fileView->setMode(1);
        d->fileView->show();
        action("list")->setChecked(false);
    } else if (d->fileView->mode() == 1) {
        d->fileView->hide();
    }
    updateActions();
}

void VxFileDialog::showList()
{
    if (!d->fileView)
        return;
    // The counterpart of showDetail() for mode 0. Releasing the other button does not run
    // showDetail(), since only triggered() is connected.
    if (action("list")->isChecked()) {
        d->fileView->setMode(0);
        d->fileView->show();
        action("detail")->setChecked(false);
    } else if (d->fileView->mode() == 0) {
        d->fileView->hide();
    }
    updateActions();
}

void VxFileDialog::doPopup()
{
    if (!d->fileView || !d->viewMenu)
        return;
    // The marks are derived from the view each time, because a click toggles an entry by itself
    // and the sort entries are not an exclusive group. A sort mode of 0x09 has 1 in the low bits
    // and the reversed bit set, so "Sort by Date" and "Reversed" are checked.
    const int sort = d->fileView->sortMode();
    const QList<QAction *> entries = d->viewMenu->actions();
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
            entry->setChecked(d->fileView->showHidden());
            break;
        case ShowDirs:
            entry->setChecked(d->fileView->showDirs());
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
    if (!d->fileView)
        return;
    const int sort = d->fileView->sortMode();
    switch (id) {
    case SortByName:
        // Only the low two bits are replaced, so a reversed order survives a change of criterion:
        // 0x09, reversed by date, becomes 0x0A when size is chosen.
        d->fileView->setSortMode((sort & ~SortTypeMask) | SortName);
        break;
    case SortBySize:
        d->fileView->setSortMode((sort & ~SortTypeMask) | SortSize);
        break;
    case SortByDate:
        d->fileView->setSortMode((sort & ~SortTypeMask) | SortTime);
        break;
    case Unsorted:
        d->fileView->setSortMode((sort & ~SortTypeMask) | SortNone);
        break;
    case Reversed:
        // Flips the one bit and keeps the criterion: 0x0A becomes 0x02, and the next click
        // restores it.
        d->fileView->setSortMode(sort ^ SortReversedBit);
        break;
    case ShowHidden:
        d->fileView->setShowHidded(!d->fileView->showHidden());
        break;
    case ShowDirs:
        d->fileView->setShowDirs(!d->fileView->showDirs());
        break;
    default:
        break;
    }
}

void VxFileDialog::readSettings()
{
    {
        // View options are kept per application, in a file named after the application object; the
        // bookmarks below come from a file with a fixed name that applications share.
        Config settings(qApp->objectName());
        settings.setGroup(u"Options"_s);
        if (d->fileView) {
            // Moves the buttons only: neither showDetail() nor showList() runs.
            action("detail")->setChecked(settings.readBoolEntry(u"detail"_s, true));
            action("list")->setChecked(settings.readBoolEntry(u"list"_s, false));
            d->fileView->setShowDirs(settings.readBoolEntry(u"dirsToo"_s, true));
            d->fileView->setShowHidded(settings.readBoolEntry(u"hiddenToo"_s, true));
            d->fileView->setSortMode(settings.readNumEntry(u"sort"_s, 0));
            // The detail button alone decides the mode, and setMode() is called here because
            // setting the buttons ran no slot.
            d->fileView->setMode(action("detail")->isChecked() ? 1 : 0);
        }
    }
    {
        Config shared(u"vxmFileDialog"_s);
        shared.setGroup(u"Options"_s);
        d->bookmarks = shared.readListEntry(u"bookmarks"_s, u';');
    }
    // The bookmark button depends on the list just read.
    updateActions();
}

void VxFileDialog::saveSettings()
{
    // Each Config writes its file only when a value differs from the stored one.
    {
        Config settings(qApp->objectName());
        settings.setGroup(u"Options"_s);
        if (d->fileView) {
            settings.writeEntry(u"detail"_s, action("detail")->isChecked());
            settings.writeEntry(u"list"_s, action("list")->isChecked());
            settings.writeEntry(u"dirsToo"_s, d->fileView->showDirs());
            settings.writeEntry(u"hiddenToo"_s, d->fileView->showHidden());
            settings.writeEntry(u"sort"_s, d->fileView->sortMode());
        }
    }
    {
        Config shared(u"vxmFileDialog"_s);
        shared.setGroup(u"Options"_s);
        shared.writeEntry(u"bookmarks"_s, d->bookmarks, u';');
    }
}

void VxFileDialog::changedFolder(const QString &path)
{
    // Choosing the folder already shown must not add a history entry.
    if (path == d->currentFolder)
        return;
    // The widget that reported the change already shows the folder.
    const QObject *reporter = sender();
    // Has to precede setPath(), which overwrites the currentFolder that is stored here.
    storePath();
    // When the file view reports the change, only the combo is moved; when the combo does, only
    // the view. A call that comes from no signal has no sender, so both are moved.
    setPath(path, reporter != d->dirCombo, d->fileView && reporter != d->fileView,
            d->dirView && reporter != d->dirView);
}

// Cuts the history at the current position and appends the folder being left. With /a, /b, /c and
// index 1, showing /b, a move to /d drops /b and /c, adds /b again and leaves index 2, the newest
// place.
void VxFileDialog::storePath()
{
    if (d->currentFolder.isEmpty())
        return;
    while (d->history.count() > d->historyIndex)
        d->history.removeLast();
    d->history.append(d->currentFolder);
    d->historyIndex = d->history.count();
}

void VxFileDialog::historyPrev()
{
    // At the newest place the shown folder is not in the history, so it is stored to let Forward
    // return to it. With /a and /b stored and /c showing, the list becomes /a, /b, /c, the index
    // goes from 3 to 2, and the step below makes it 1, which shows /b.
    if (d->historyIndex == d->history.count()) {
        storePath();
        --d->historyIndex;
    }
    // Only the enabled back button leads here; a direct call at the start
    // of the history must not read before its first entry.
    if (d->historyIndex <= 0) {
        // The index can be -1 here, when an empty currentFolder made storePath() add nothing.
        d->historyIndex = qMax(d->historyIndex, 0);
        updateActions();
        return;
    }
    --d->historyIndex;
    setPath(d->history.at(d->historyIndex), true, true, true);
}

void VxFileDialog::historyNext()
{
    if (d->historyIndex + 1 >= d->history.count())
        return;
    // The index stays on the entry shown: from 1 in a list of three it goes to 2, not to the
    // count, so the next storePath() replaces that entry instead of repeating it.
    ++d->historyIndex;
    setPath(d->history.at(d->historyIndex), true, true, true);
}

void VxFileDialog::doUp()
{
    // Stores the folder being left, so Back returns to it from the parent.
    storePath();
    QDir folder(d->dirCombo->currentDir());
    folder.cdUp();
    setPath(folder.path(), true, true, true);
}

void VxFileDialog::reload()
{
    // Read before the combo reloads, because the combo replaces a missing folder by an ancestor of
    // its own choosing.
    QString folder = d->dirCombo->currentDir();
    d->dirCombo->reload();
    // Climb one level at a time, so a chain of vanished folders is passed.
    while (folder != "/"_L1 && !QDir(folder).exists()) {
        const qsizetype slash = folder.lastIndexOf(u'/');
        // "/a/b" gives "/a". For "/a" the last slash is at 0 and the part to its left would be
        // empty, so the root is set explicitly and ends the loop.
        folder = slash > 0 ? folder.left(slash) : u"/"_s;
    }
    // Resolves symbolic links. The result is empty if the folder cannot be resolved, and then the
    // path found above is kept.
    const QString canonical = QDir(folder).canonicalPath();
    if (!canonical.isEmpty())
        folder = canonical;
    if (folder != d->dirCombo->currentDir())
        d->dirCombo->setDir(folder);
    if (d->fileView)
        d->fileView->setDir(folder);
    if (d->dirView)
        d->dirView->setDir(folder);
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
    // An empty name counts as a cancel and gives no warning.
    if (dialog.exec() != QDialog::Accepted || dialog.fname->text().isEmpty())
        return;

    // A new folder is made in the current one or not at all: a name that
    // names another place ("../x", "a/b", "." or "..") is refused.
    const QString name = dialog.fname->text();
    const bool plainName = !name.contains(u'/') && name != "."_L1 && name != ".."_L1;
    // In "/" this begins with two slashes, which the file system takes as one.
    const QString path = d->dirCombo->currentDir() + u'/' + name;
    // mkdir() also fails for a name that already exists, so that case ends in the same warning.
    if (!plainName || !QDir().mkdir(path)) {
        QMessageBox warning(QMessageBox::Warning, tr("New folder"), tr("Folder creation failed!"),
                            QMessageBox::NoButton, this);
        warning.setDefaultButton(warning.addButton(tr("Ok"), QMessageBox::AcceptRole));
        warning.exec();
        return;
    }
    d->dirCombo->reload();
    // currentFolder still names the parent at this point, so Back leads out of the new folder to
    // it.
    storePath();
    setPath(path, true, true, true);
}

void VxFileDialog::showBokmarkMenu()
{
    // Filled anew at every opening, as the bookmarks may have changed since. Of 13 bookmarks the
    // first 10 are listed, and "More" is added for the rest.
    d->bookmarkMenu->clear();
    const QIcon bookmarkIcon = VxIcon::icon(u"bookmark"_s, false);
    const qsizetype shown = qMin<qsizetype>(d->bookmarks.count(), MaxBookmarkEntries);
    for (qsizetype i = 0; i < shown; ++i) {
        // Doubled, an ampersand in a folder name shows as itself.
        QString text = d->bookmarks.at(i);
        text.replace(u'&', "&&"_L1);
        // The id is the position in the bookmark list, which bookmarkMenuActivated() uses as an
        // index.
        d->bookmarkMenu->addAction(bookmarkIcon, text)->setData(int(i));
    }
    if (d->bookmarks.isEmpty())
        return;
    if (d->bookmarks.count() > shown)
        addMenuEntry(d->bookmarkMenu, "package_utilities", tr("More") + " ..."_L1, MoreBookmarksId);
    d->bookmarkMenu->addSeparator();
    addMenuEntry(d->bookmarkMenu, "package_utilities", tr("Organize") + " ..."_L1,
                 OrganizeBookmarksId);
}

void VxFileDialog::bookmarkMenuActivated(int id)
{
    if (id >= 0 && id <= MaxBookmarkEntries) {
        // A bookmark for the folder already shown does nothing, so the history gets no repeated
        // entry.
        if (id < d->bookmarks.count() && d->bookmarks.at(id) != d->currentFolder) {
            // A copy of the entry, taken before the navigation starts.
            const QString bookmark = d->bookmarks.at(id);
            storePath();
            setPath(bookmark, true, true, true);
        }
        return;
    }
    if (id != MoreBookmarksId && id != OrganizeBookmarksId)
        return;

    BookmarkManager manager(d->bookmarks, this);
    // Edits to the list are taken over only on acceptance, whereas the folder to go to is asked
    // for in either case.
    if (manager.exec() == QDialog::Accepted)
        d->bookmarks = manager.bookmarks();
    const QString chosen = manager.goBookmark();
    if (!chosen.isEmpty() && chosen != d->currentFolder) {
        storePath();
        setPath(chosen, true, true, true);
    }
    // Saved straight away and not only when the dialog is hidden.
    saveSettings();
}

void VxFileDialog::newBookmark()
{
    const QString folder = d->dirCombo->currentDir();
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
    } else if (!d->bookmarks.contains(folder)) {
        // Reached only for a folder not yet in the list, so adding the same one twice has no
        // effect.
        d->bookmarks.append(folder);
    }
    // Enables the bookmark button once the first bookmark exists.
    updateActions();
    saveSettings();
}

void VxFileDialog::setFilename(const QString &name)
{
    // Without a name field, in folder mode or with multiple selection, the name is ignored.
    if (d->nameField)
        d->nameField->setText(name);
}

QString VxFileDialog::selectedDir() const
{
    return d->dirCombo->currentDir();
}

// The path of the view's current selection, or an empty string in folder mode.
QString VxFileDialog::selectedFileName() const
{
    if (!d->fileView)
        return QString();
    QStringList selected;
    QString current;
    d->fileView->whatSelected(selected, &current);
    return current;
}

QStringList VxFileDialog::selectedFileNames() const
{
    QStringList selected;
    if (d->fileView)
        d->fileView->whatSelected(selected, nullptr);
    return selected;
}

QString VxFileDialog::enteredFileName() const
{
    // An empty name yields an empty result and not the bare folder with a slash, so callers see
    // the same value as after a cancel.
    if (!d->nameField || d->nameField->text().isEmpty())
        return QString();
    return d->dirCombo->currentDir() + u'/' + d->nameField->text();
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
    // Set before exec(), whose show selects the proposed name for typing over.
    dialog.setFilename(fileName);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.enteredFileName();
    return QString();
}

QString VxFileDialog::getExistingDirectory(const QString &dir, QWidget *parent, const char *name,
                                           const QString &caption)
{
    // The third argument turns on folder mode, so there is no filter to pass. An empty start
    // folder becomes "/".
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
    // Multiple selection leaves out the name field; the result comes from the view alone.
    VxFileDialog dialog(dir, filter, false, true, parent, name);
    dialog.setWindowTitle(caption.isEmpty() ? tr("Select Files") : caption);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.selectedFileNames();
    return QStringList();
}
