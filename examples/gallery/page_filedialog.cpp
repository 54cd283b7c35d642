#include "galleryhelpers.h"
#include "gallerypage.h"

#include <vxm/vxfiledialog.h>

#include <QtCore/qdir.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qlabel.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A null answer is shown as such: that is what a cancelled dialog returns.
QString shown(const QString &path)
{
    return path.isNull() ? QObject::tr("(null)") : path;
}

QWidget *createFileDialogPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    auto *answer = new QLabel(QObject::tr("The chosen path is shown here."), page);
    answer->setWordWrap(true);

    // The sample files, which look the same on every run.
    const QString start = QDir(Gallery::sampleFiles()).filePath(u"Documents"_s);
    const QString filter = QObject::tr("Text (*.txt);;Images (*.png *.jpg);;All (*)");
    const QList<Gallery::AnswerCall> calls = {
        { QObject::tr("Open"),
          [=] {
              return u"getOpenFileName: "_s
                      + shown(VxFileDialog::getOpenFileName(start, filter, page, "open"));
          } },
        { QObject::tr("Open files"),
          [=] {
              const QStringList paths = VxFileDialog::getOpenFileNames(start, filter, page,
                                                                       "openFiles");
              return u"getOpenFileNames: "_s
                      + (paths.isEmpty() ? QObject::tr("(none)") : paths.join(u'\n'));
          } },
        { QObject::tr("Save as"),
          [=] {
              return u"getSaveFileName: "_s
                      + shown(VxFileDialog::getSaveFileName(start, filter, page, "save", QString(),
                                                            u"notes.txt"_s));
          } },
        { QObject::tr("Folder"),
          [=] {
              return u"getExistingDirectory: "_s
                      + shown(VxFileDialog::getExistingDirectory(start, page, "folder"));
          } },
    };
    const QList<QAbstractButton *> buttons = Gallery::addAnswerButtons(page, grid, answer, calls);
    // The folder dialog's tree starts at "/" and shows the machine's own
    // folders, so it stays out of the screenshots, which are the same on
    // every run.
    Gallery::markOpensDialog(buttons.last(), false);

    // The dialogs have no OK button of their own.
    auto *hint = new QLabel(QObject::tr("Ctrl+Return accepts a dialog, Escape cancels it."), page);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addWidget(answer);
    layout->addStretch();
    return page;
}

} // namespace

VXM_GALLERY_PAGE(87, "File dialog", createFileDialogPage)
