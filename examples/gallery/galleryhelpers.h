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

// Writes \a size dots to \a name under \a root, then sets \a permissions when
// any are given; a file that cannot be made is skipped.
void writeSampleFile(const QDir &root, const QString &name, int size,
                     QFileDevice::Permissions permissions = {});

// One button on \a page per call, two to a row of \a grid; a click shows
// the call's answer in \a answer.
using AnswerCall = std::pair<QString, std::function<QString()>>;
// Marks a button whose click opens a modal dialog, for the screenshots.
void markOpensDialog(QAbstractButton *button);

void addAnswerButtons(QWidget *page, QGridLayout *grid, QLabel *answer,
                      const QList<AnswerCall> &calls);

// Renders every page of \a window to \a dir as "<page>.png", the rest of a
// page that scrolls as "<page> (2).png" and on, and every dialog that a
// button of a page opens, over the window, as "<page> - <button>.png".
// Prints each file written; returns the exit code.
int takeScreenshots(GalleryWindow &window, const QString &dir);

} // namespace Gallery

#endif
