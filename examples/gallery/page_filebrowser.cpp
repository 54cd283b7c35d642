/*
 * Keeps three folder widgets in step and adds a button that switches the file view's mode. A
 * folder chosen in the combo or the tree goes through enter, which sets all three widgets. When
 * the view itself changes folder, its dirChanged signal updates just the other two. The
 * constructor makes the connections first and enters the starting folder last, when every widget
 * exists.
 */
#include "galleryhelpers.h"
#include "gallerypage.h"

#include <vxm/directoryview.h>
#include <vxm/vxdircombo.h>
#include <vxm/vxfileview.h>
#include <vxm/vxpushbutton.h>

#include <QtCore/qdir.h>
#include <QtWidgets/qboxlayout.h>

namespace {

// The folder combo, the folder tree and the file view kept on one folder of
// the gallery's sample files. Holding the pen on a file opens its menu.
class FileBrowserPage : public QWidget
{
    Q_OBJECT

public:
    explicit FileBrowserPage(QWidget *parent) : QWidget(parent)
    {
        const QDir root(Gallery::sampleFiles());
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(3);

        auto *bar = new QHBoxLayout;
        bar->setSpacing(3);
        m_combo = new VxDirCombo(this, "combo");
        bar->addWidget(m_combo, 1);
        m_modeButton = new VxPushButton(this, "mode");
        bar->addWidget(m_modeButton);
        layout->addLayout(bar);

        m_tree = new DirectoryView(this, "tree");
        // The stretch factors divide the spare height between tree and view in the ratio 2 to 3.
        layout->addWidget(m_tree, 2);
        m_view = new VxFileView(false, this, "view");
        layout->addWidget(m_view, 3);

        connect(m_combo, &VxDirCombo::folderSelected, this, &FileBrowserPage::enter);
        connect(m_tree, &DirectoryView::folderSelected, this, &FileBrowserPage::enter);
        // The view is left out here because it already is in the new folder; going through enter
        // would set it again from within its own signal.
        connect(m_view, &VxFileView::dirChanged, this, [this](const QString &dir) {
            m_combo->setDir(dir);
            m_tree->setDir(dir);
        });
        connect(m_modeButton, &QPushButton::clicked, this, [this] {
            // Any mode other than 0 goes back to 0, and 0 goes to 1. showMode must follow, as it
            // reads the mode back from the view.
            m_view->setMode(m_view->mode() ? 0 : 1);
            showMode();
        });
        m_view->setMode(0);
        showMode();
        enter(root.filePath(QStringLiteral("Pictures")));
    }

private:
    void enter(const QString &folder)
    {
        m_combo->setDir(folder);
        m_tree->setDir(folder);
        m_view->setDir(folder);
    }

    void showMode()
    {
        // Mode 0 gives "Details" and any other mode gives "Icons".
        m_modeButton->setText(m_view->mode() ? tr("Icons") : tr("Details"));
    }

    VxDirCombo *m_combo = nullptr;
    VxPushButton *m_modeButton = nullptr;
    DirectoryView *m_tree = nullptr;
    VxFileView *m_view = nullptr;
};

QWidget *createFileBrowser(QWidget *parent)
{
    return new FileBrowserPage(parent);
}

} // namespace

VXM_GALLERY_PAGE(85, "File browser", createFileBrowser)

#include "page_filebrowser.moc"
