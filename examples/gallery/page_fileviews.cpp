/*
 * Keeps two kinds of file view on the same folder of a sample tree. The constructor first makes
 * the tree on disk, then a hidden VxFileView that both views take as their first argument, then
 * the views themselves, and ends by entering the root of the tree. Each dirChanged signal comes
 * back to enter(), which sets both views, so a step taken in one moves the other too. All sample
 * names are relative to m_tree, which makeTree() must set before anything else uses it.
 */
#include "galleryhelpers.h"
#include "gallerypage.h"

#include <vxm/sfilelistbox.h>
#include <vxm/sfilelistview.h>
#include <vxm/vxfileview.h>

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>

#include <unistd.h>

namespace {

// Both file views on a small folder tree made for the page in the scratch
// area: folders, files of several types, links (one of them broken) and a
// file nobody may read.
class FileViewsPage : public QWidget
{
    Q_OBJECT

public:
    explicit FileViewsPage(QWidget *parent) : QWidget(parent)
    {
        // Must come first: it gives m_tree its path, which the enter() call at the end starts
        // from.
        makeTree();
        // The views read their listing options from a file view; this one
        // only holds the options.
        m_options = new VxFileView(false, this);
        m_options->hide();

        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(3);
        m_folder = new QLabel(this);
        layout->addWidget(m_folder);
        m_detail = new SFileListView(m_options, this, "detail");
        layout->addWidget(m_detail, 3);
        m_list = new SFileListBox(m_options, this, "list");
        layout->addWidget(m_list, 2);

        connect(m_detail, &SFileListView::dirChanged, this, &FileViewsPage::enter);
        connect(m_list, &SFileListBox::dirChanged, this, &FileViewsPage::enter);
        enter(m_tree.path());
    }

private:
    void enter(const QString &folder)
    {
        m_detail->setDir(folder);
        m_list->setDir(folder);
        // The root of the tree gives "." and is shown as "/"; its subfolder Pictures/Holiday gives
        // "/Pictures/Holiday".
        const QString relative = m_tree.relativeFilePath(folder);
        m_folder->setText(relative == QLatin1String(".") ? QStringLiteral("/") : u'/' + relative);
        if (VxListViewItem *first = m_detail->firstChild())
            m_detail->setCurrentItem(first);
    }

    void write(const QString &name, int size, QFile::Permissions permissions = {})
    {
        Gallery::writeSampleFile(m_tree, name, size, permissions);
    }

    // The target is stored as given, so a relative one is resolved from the folder that holds the
    // link. symlink() fails if the name already exists; the page then only warns and goes on.
    void link(const char *target, const QString &name)
    {
        if (::symlink(target, QFile::encodeName(m_tree.filePath(name)).constData()) != 0)
            qWarning("File views page: cannot make the link %s", qPrintable(name));
    }

    void makeTree()
    {
        m_tree.setPath(Gallery::scratchPath(QStringLiteral("views")));
        for (const char *folder : { "Documents", "Pictures", "Music", "Pictures/Holiday" })
            m_tree.mkpath(QLatin1String(folder));
        write(QStringLiteral("README"), 1200);
        write(QStringLiteral("notes.txt"), 345);
        write(QStringLiteral("letter.doc"), 20480);
        write(QStringLiteral("budget.xls"), 8800);
        write(QStringLiteral("manual.pdf"), 150000);
        write(QStringLiteral("backup.tar.gz"), 90000);
        write(QStringLiteral("index.html"), 2048);
        // The flags add up to rwxr-xr-x, which makes this sample an executable.
        write(QStringLiteral("setup"), 4096,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        // Write permission for the owner and no read bit for anyone.
        write(QStringLiteral("secret.txt"), 99, QFile::WriteOwner);
        write(QStringLiteral("Pictures/beach.jpg"), 64000);
        write(QStringLiteral("Pictures/map.png"), 3100);
        write(QStringLiteral("Music/song.ogg"), 480000);
        write(QStringLiteral("Documents/report.rtf"), 5000);
        link("notes.txt", QStringLiteral("notes-link"));
        link("Pictures", QStringLiteral("photos"));
        // No sample is called gone.txt, so this link leads nowhere.
        link("gone.txt", QStringLiteral("broken-link"));
        // Comes after the last entry, because adding one changes the modification time of its
        // folder.
        Gallery::settleTimes(m_tree.path());
    }

    QDir m_tree;
    VxFileView *m_options = nullptr;
    QLabel *m_folder = nullptr;
    SFileListView *m_detail = nullptr;
    SFileListBox *m_list = nullptr;
};

QWidget *createFileViews(QWidget *parent)
{
    return new FileViewsPage(parent);
}

} // namespace

VXM_GALLERY_PAGE(80, "File views", createFileViews)

#include "page_fileviews.moc"
