#ifndef GALLERYHELPERS_H
#define GALLERYHELPERS_H

#include <QtCore/qfiledevice.h>
#include <QtCore/qlist.h>
#include <QtCore/qstring.h>

#include <functional>
#include <utility>

class GalleryWindow;
class QAbstractButton;
class QDir;
class QGridLayout;
class QLabel;
class QWidget;

// Helpers several gallery pages share.
namespace Gallery {

// The run's scratch area (its home and the sample folders of the pages).
void setScratchPath(const QString &path);
// The folder \a name in the scratch area, made on demand.
QString scratchPath(const QString &name);

// The gallery's sample files, made in the scratch area on first use: the
// same folders, files and times on every run, so that the pictures of the
// pages that show them do not change. The folder the file browser shows,
// "Pictures", has enough sub-folders to fill the folder tree below it.
QString sampleFiles();

// Gives \a path and everything below it one fixed time.
void settleTimes(const QString &path);

// Writes \a size dots to \a name under \a root, then sets \a permissions when
// any are given; a file that cannot be made is skipped.
void writeSampleFile(const QDir &root, const QString &name, int size,
                     QFileDevice::Permissions permissions = {});

// Marks a button whose click opens a modal dialog, for the screenshots.
void markOpensDialog(QAbstractButton *button, bool opens = true);

// One button on \a page per call, two to a row of \a grid; a click shows
// the call's answer in \a answer. Each call opens a dialog; the buttons
// are returned in the order of the calls.
using AnswerCall = std::pair<QString, std::function<QString()>>;
QList<QAbstractButton *> addAnswerButtons(QWidget *page, QGridLayout *grid, QLabel *answer,
                                          const QList<AnswerCall> &calls);

// For the screenshots: the pages show fixed dates instead of today and their
// animations hold still, so that the pictures are the same on every run.
// Called before the window is made.
void holdStill();
bool stillPictures();

// Renders every page of \a window to \a dir as "<page>.png", the rest of a
// page that scrolls as "<page> (2).png" and on, and every dialog that a
// button of a page opens, over the window, as "<page> - <button>.png".
// Prints each file written; returns the exit code.
int takeScreenshots(GalleryWindow &window, const QString &dir);

} // namespace Gallery

#endif
