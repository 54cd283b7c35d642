#ifndef GALLERYHELPERS_H
#define GALLERYHELPERS_H

#include <QtCore/qfiledevice.h>
#include <QtCore/qlist.h>
#include <QtCore/qstring.h>

#include <functional>
#include <utility>

class QDir;
class QGridLayout;
class QLabel;
class QWidget;

// Helpers several gallery pages share.
namespace Gallery {

// Writes \a size dots to \a name under \a root, then sets \a permissions when
// any are given; a file that cannot be made is skipped.
void writeSampleFile(const QDir &root, const QString &name, int size,
                     QFileDevice::Permissions permissions = {});

// One button on \a page per call, two to a row of \a grid; a click shows
// the call's answer in \a answer.
using AnswerCall = std::pair<QString, std::function<QString()>>;
void addAnswerButtons(QWidget *page, QGridLayout *grid, QLabel *answer,
                      const QList<AnswerCall> &calls);

} // namespace Gallery

#endif
