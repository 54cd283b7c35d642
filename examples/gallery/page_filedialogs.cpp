/*
 * Opens the bookmark, rename and new folder dialogs directly and prints their results in one
 * label. Each button's handler calls a function that creates its dialog on the stack, runs it
 * until it closes and returns a text. The bookmark list is the one state that lasts between
 * clicks: it is shared with the handler and replaced when the dialog is accepted.
 */
#include "galleryhelpers.h"
#include "gallerypage.h"

#include <vxm/bookmarkmanager.h>
#include <vxm/newdirectorydialog.h>
#include <vxm/renamedialog.h>
#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>
#include <vxmstyle/vxdesktop.h>

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Keeps a null string apart from an empty one: QString() gives (null), while an empty but non-null
// text gives a pair of quotes.
QString quoted(const QString &text)
{
    return text.isNull() ? u"(null)"_s : u"\"%1\""_s.arg(text);
}

QString resultName(int result)
{
    return result == QDialog::Accepted ? u"Accepted"_s : u"Rejected"_s;
}

// Edits the list the way the file dialog does: the edited list is kept only
// when the dialog was accepted, the chosen folder is read either way.
QString organizeBookmarks(QWidget *parent, QStringList &bookmarks)
{
    // The reference leads to the page's own list, so accepted changes are what the dialog starts
    // from next time. After a rejected dialog the text shows the old list.
    BookmarkManager manager(bookmarks, parent);
    const int result = manager.exec();
    if (result == QDialog::Accepted)
        bookmarks = manager.bookmarks();
    return u"BookmarkManager: %1\ngoBookmark: %2\nbookmarks: %3"_s.arg(
            resultName(result), quoted(manager.goBookmark()), bookmarks.join(u", "_s));
}

QString renameFile(QWidget *parent)
{
    RenameDialog dialog(parent);
    // This exec takes the current file name and returns a string instead of a dialog code, so the
    // outcome is shown through quoted and not resultName.
    return u"RenameDialog::exec: %1"_s.arg(quoted(dialog.exec(u"notes.txt"_s)));
}

// Set up as the file dialog does before it creates a folder.
QString askFolderName(QWidget *parent)
{
    NewDirectoryDialog dialog(parent, nullptr, true);
    // The width follows the desktop, less 70 pixels: a desktop 240 wide gives 170. The height is
    // what the dialog asks for, and the user cannot resize either.
    dialog.setFixedSize(vxDesktopSize().width() - 70, dialog.sizeHint().height());
    dialog.btnCancel->setIcon(VxIcon::icon(u"button_cancel"_s));
    dialog.btnOk->setIcon(VxIcon::icon(u"button_ok"_s));
    dialog.icon->setPixmap(VxIcon::pixmap(u"folder2"_s));
    dialog.fname->setFocus();
    const int result = dialog.exec();
    // The name is read from the dialog's field after exec returns, while the dialog still exists.
    // It is shown for a rejected dialog too, so text typed before cancelling appears.
    return u"NewDirectoryDialog: %1, fname %2"_s.arg(resultName(result),
                                                      quoted(dialog.fname->text()));
}

QWidget *createFileDialogsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *answer = new QLabel(QObject::tr("The results are shown here."), page);
    answer->setWordWrap(true);

    // A local list would be gone once this function returns, but the click handler needs it later.
    // The handler's copy of the shared pointer keeps it alive as long as the connection exists.
    auto bookmarks = std::make_shared<QStringList>(QStringList {
            u"/home/user/Documents"_s, u"/home/user/Documents/Letters"_s, u"/mnt/card"_s,
            u"/mnt/card/Pictures/Holidays 2003"_s, u"/tmp"_s });

    auto *organize = new VxPushButton(QObject::tr("Bookmarks..."), page);
    // With answer as the context object, the handler is disconnected when the label is destroyed
    // and cannot write to it afterwards.
    QObject::connect(organize, &QPushButton::clicked, answer, [page, answer, bookmarks] {
        answer->setText(organizeBookmarks(page, *bookmarks));
    });
    auto *rename = new VxPushButton(QObject::tr("Rename..."), page);
    QObject::connect(rename, &QPushButton::clicked, answer,
                     [page, answer] { answer->setText(renameFile(page)); });
    auto *newFolder = new VxPushButton(QObject::tr("New folder..."), page);
    QObject::connect(newFolder, &QPushButton::clicked, answer,
                     [page, answer] { answer->setText(askFolderName(page)); });

    for (QAbstractButton *button : { organize, rename, newFolder })
        Gallery::markOpensDialog(button);
    layout->addWidget(organize);
    layout->addWidget(rename);
    layout->addWidget(newFolder);
    layout->addWidget(answer);
    layout->addStretch();
    return page;
}

} // namespace

VXM_GALLERY_PAGE(88, "File dialogs", createFileDialogsPage)
