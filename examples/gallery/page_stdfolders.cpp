/*
 * Runs the standard folder editor from a button and shows the stored list as text. The link
 * between the steps is the configuration "vxmExplorer", group "StandartFolders", where entry n has
 * the keys n_text, n_path and n_icon. A click adds samples if there is no list, runs the dialog,
 * and then reads the entries back through a fresh Config for the label.
 */
#include "galleryhelpers.h"
#include "gallerypage.h"

#include <vxm/config.h>
#include <vxm/standartdirectorydialog.h>
#include <vxm/vxpushbutton.h>

#include <QtCore/qdir.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>

using namespace Qt::StringLiterals;

namespace {

// Gives the editor something to show, unless the user has a list already.
void addSampleFolders()
{
    Config config(u"vxmExplorer"_s);
    config.setGroup(u"StandartFolders"_s);
    // The path of entry 0 alone decides whether a list exists.
    if (!config.readEntry(u"0_path"_s).isEmpty())
        return;
    const QString home = QDir::homePath();
    struct Sample
    {
        const char *text;
        const char *icon;
        QString path;
    };
    const Sample samples[] = {
        { "Documents", "documents", home + u"/Documents"_s },
        { "Storage card", "storagecard", u"/mnt/card"_s },
        { "Pictures", "pictures", u"/mnt/card/Pictures"_s },
        { "Network", "network", u"/mnt/net"_s },
    };
    // Numbers must start at 0 and have no gaps, since storedFolders() stops at the first missing
    // path. The first sample gets the keys 0_icon, 0_text and 0_path.
    int number = 0;
    for (const auto &sample : samples) {
        const QString prefix = QString::number(number++);
        config.writeEntry(prefix + u"_icon"_s, sample.icon);
        config.writeEntry(prefix + u"_text"_s, sample.text);
        config.writeEntry(prefix + u"_path"_s, sample.path);
    }
}

// The entries as stored, one line each.
QString storedFolders()
{
    Config config(u"vxmExplorer"_s);
    config.setGroup(u"StandartFolders"_s);
    QStringList lines;
    // An empty path ends the list: with paths for 0 and 2 but none for 1, only entry 0 is shown.
    for (int n = 0; !config.readEntry(QString::number(n) + u"_path"_s).isEmpty(); ++n) {
        const QString prefix = QString::number(n);
        // One arg() call with all four values replaces the markers in a single pass, so a "%1"
        // inside a stored text stays as it is.
        lines.append(u"%1: %2, %3, %4"_s.arg(prefix, config.readEntry(prefix + u"_text"_s),
                                             config.readEntry(prefix + u"_path"_s),
                                             config.readEntry(prefix + u"_icon"_s)));
    }
    return lines.isEmpty() ? QObject::tr("No standard folders stored.") : lines.join(u'\n');
}

QWidget *createStdFoldersPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *answer = new QLabel(page);
    answer->setWordWrap(true);
    answer->setText(storedFolders());

    // As an application uses the editor: it stores the list only when the
    // user accepted.
    auto *edit = new VxPushButton(QObject::tr("Standard folders..."), page);
    Gallery::markOpensDialog(edit);
    // The label is the context object, so the connection ends when the label is destroyed.
    QObject::connect(edit, &QPushButton::clicked, answer, [page, answer] {
        // Done before the dialog is created, so that it can find the samples.
        addSampleFolders();
        StandartDirectoryDialog dialog(page);
        dialog.showMaximized();
        if (dialog.exec() == QDialog::Accepted) {
            dialog.save();
            answer->setText(QObject::tr("save() wrote:") + u'\n' + storedFolders());
        } else {
            answer->setText(QObject::tr("Cancelled, nothing written:") + u'\n' + storedFolders());
        }
    });

    auto *hint = new QLabel(
            QObject::tr("The editor has no OK button: Ctrl+Return accepts it, Escape cancels."),
            page);
    hint->setWordWrap(true);

    layout->addWidget(edit);
    layout->addWidget(hint);
    layout->addWidget(answer);
    layout->addStretch();
    return page;
}

} // namespace

VXM_GALLERY_PAGE(89, "Standard folders", createStdFoldersPage)
