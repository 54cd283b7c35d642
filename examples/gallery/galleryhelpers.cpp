/*
 * Makes repeatable sample data in a scratch folder and renders the gallery's pages and dialogs to
 * picture files. The scratch path has to be set first, since scratchPath() and sampleFiles() build
 * on that one shared root. Buttons are marked with a property when a page is made;
 * takeScreenshots() later finds them by it, and shootDialog() clicks each one while a timer saves
 * and closes the dialog. The first picture that fails ends the run with exit code 1.
 */
#include "galleryhelpers.h"

#include "gallerywindow.h"

#include <QtCore/qbytearray.h>
#include <QtCore/qdir.h>
#include <QtCore/qdiriterator.h>
#include <QtCore/qelapsedtimer.h>
#include <QtCore/qfile.h>
#include <QtCore/qpointer.h>
#include <QtCore/qtimer.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qdialog.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qscrollarea.h>
#include <QtWidgets/qscrollbar.h>

#include <vxm/vxpushbutton.h>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace Gallery {

namespace {

bool still = false;

QString &scratchRoot()
{
    static QString root;
    return root;
}

// Buttons whose click opens a modal dialog carry this property, so that the
// screenshots can show the dialog.
constexpr char opensDialog[] = "galleryOpensDialog";

bool save(const QPixmap &picture, const QString &path)
{
    if (!picture.save(path)) {
        std::fprintf(stderr, "vxm-gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(QDir(path).absolutePath()));
    return true;
}

// "&Rename..." becomes "Rename".
QString fileNamePart(QString text)
{
    text.remove(QLatin1Char('&'));
    // The dots go before the trim, so "Save as ..." ends up as "Save as". A slash would read as a
    // folder separator in the path, hence the dash.
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    return text.trimmed();
}

// The window with the dialog drawn where it stands on the screen.
QPixmap windowWithDialog(QWidget *window, QWidget *dialog)
{
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    // Both corners are taken in screen coordinates: a dialog at (110, 90) over a window at (10,
    // 40) is drawn at (100, 50). What reaches beyond the window is cut off.
    painter.drawPixmap(dialog->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)),
                       dialog->grab());
    return picture;
}

// Clicks \a button and saves the modal dialog it opens, then closes that
// dialog. A dialog may come from a posted event, so the click is followed by
// an event loop until the dialog was seen or some seconds went by.
bool shootDialog(QWidget *window, QAbstractButton *button, const QString &path)
{
    bool done = false;
    bool saved = false;
    // A dialog run with exec() keeps click() from returning, so the picture is taken from a timer
    // that the dialog's own event loop drives. Declared after the flags its slot writes to, the
    // timer is destroyed before them.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped first, as processEvents() could otherwise fire the timer again and enter this
        // slot twice for one dialog.
        poll.stop();
        QCoreApplication::processEvents();
        saved = save(windowWithDialog(window, modal), path);
        done = true;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll.start();
    // The click may delete the button; the guard is then null and the message below shows an empty
    // name.
    QPointer<QAbstractButton> guard(button);
    button->click();
    QElapsedTimer waited;
    waited.start();
    // After a dialog run inside click(), done is already set and this loop is skipped. The five
    // seconds count from the return of click().
    while (!done && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!done)
        std::fprintf(stderr, "vxm-gallery: \"%s\" opened no dialog\n",
                     qPrintable(guard ? guard->text() : QString()));
    return saved;
}

} // namespace

void setScratchPath(const QString &path)
{
    scratchRoot() = path;
}

QString scratchPath(const QString &name)
{
    const QString path = QDir(scratchRoot()).filePath(name);
    // An existing folder counts as success, so a name can be asked for repeatedly. On failure the
    // path is still returned.
    if (!QDir().mkpath(path))
        std::fprintf(stderr, "vxm-gallery: cannot create %s\n", qPrintable(path));
    return path;
}

QString sampleFiles()
{
    // Kept for the whole run: a scratch path set after the first call does not move the samples.
    static QString made;
    if (!made.isEmpty())
        return made;
    const QDir root(scratchPath(QStringLiteral("files")));
    for (const char *folder :
         { "Documents/Letters", "Music", "Pictures/2003", "Pictures/2004", "Pictures/Family",
           "Pictures/Friends", "Pictures/Garden", "Pictures/Holiday", "Videos", ".cache" })
        root.mkpath(QLatin1String(folder));
    const std::pair<const char *, int> files[] = {
        { "README", 1200 },
        { "Documents/notes.txt", 345 },
        { "Documents/Letters/bank.doc", 20480 },
        { "Pictures/beach.jpg", 64000 },
        { "Pictures/map.png", 3100 },
        { "Pictures/album.html", 2048 },
        { "Pictures/Holiday/sea.jpg", 90000 },
        { "Music/song.ogg", 480000 },
    };
    // The folders must exist by now, because writeSampleFile() makes none and skips a file it
    // cannot open.
    for (const auto &[name, size] : files)
        writeSampleFile(root, QLatin1String(name), size);
    // Comes last, since adding an entry changes the modification time of its folder.
    settleTimes(root.path());
    made = root.path();
    return made;
}

void settleTimes(const QString &path)
{
    // 10 May 2004, 12:00 UTC; links keep their own time, not their target's.
    const timespec fixed[2] = { { 1084190400, 0 }, { 1084190400, 0 } };
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray entry = QFile::encodeName(it.next());
        utimensat(AT_FDCWD, entry.constData(), fixed, AT_SYMLINK_NOFOLLOW);
    }
    // The iterator yields only what lies below the path, not the path itself.
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), fixed, AT_SYMLINK_NOFOLLOW);
}

void writeSampleFile(const QDir &root, const QString &name, int size,
                     QFileDevice::Permissions permissions)
{
    QFile file(root.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray(size, '.'));
    file.close();
    // Set after writing, so that permissions without write access do not get in the way.
    if (permissions)
        file.setPermissions(permissions);
}

void markOpensDialog(QAbstractButton *button, bool opens)
{
    button->setProperty(opensDialog, opens);
}

QList<QAbstractButton *> addAnswerButtons(QWidget *page, QGridLayout *grid, QLabel *answer,
                                          const QList<AnswerCall> &calls)
{
    QList<QAbstractButton *> buttons;
    int index = 0;
    for (const auto &[title, call] : calls) {
        auto *button = new VxPushButton(title, page);
        markOpensDialog(button);
        // The lambda holds its own copy of the call, so the list may go away; the connection ends
        // with the label.
        QObject::connect(button, &QPushButton::clicked, answer,
                         [answer, call = call] { answer->setText(call()); });
        // Index 3, the fourth button, lands in row 1, column 1.
        grid->addWidget(button, index / 2, index % 2);
        buttons.append(button);
        ++index;
    }
    return buttons;
}

void holdStill()
{
    still = true;
}

bool stillPictures()
{
    return still;
}

int takeScreenshots(GalleryWindow &window, const QString &dir)
{
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "vxm-gallery: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    const QDir out(dir);
    window.show();
    for (int i = 0; i < window.pageCount(); ++i) {
        window.showPage(i);
        QCoreApplication::processEvents();
        const QString title = window.pageTitle(i);
        if (!save(window.grab(), out.filePath(title + QLatin1String(".png"))))
            return 1;

        // The rest of a long page, one screenful at a time.
        QScrollBar *bar = window.pageScrollArea(i)->verticalScrollBar();
        // The bar clamps its value: with a maximum of 500 and a page step of 400 it stops at 400
        // and 500, giving pictures 2 and 3, the last overlapping the one before.
        for (int shot = 2; bar->value() < bar->maximum(); ++shot) {
            bar->setValue(bar->value() + bar->pageStep());
            QCoreApplication::processEvents();
            if (!save(window.grab(), out.filePath(u"%1 (%2).png"_s.arg(title).arg(shot))))
                return 1;
        }
        // Back to the top, so that the dialogs are drawn over the page's first screenful.
        bar->setValue(0);

        const QList<QAbstractButton *> buttons =
                window.pageScrollArea(i)->widget()->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (!button->property(opensDialog).toBool())
                continue;
            const QString name = u"%1 - %2.png"_s.arg(title, fileNamePart(button->text()));
            // A marked button that opens no dialog in time also ends the run here.
            if (!shootDialog(&window, button, out.filePath(name)))
                return 1;
        }
    }
    return 0;
}

} // namespace Gallery
