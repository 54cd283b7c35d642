#include "vxdircombo.h"

#include "filelisting_p.h"
#include "mime.h"

#include <QtCore/qdir.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qpixmap.h>

VxDirCombo::VxDirCombo(QWidget *parent, const char *name) : VxComboBox(false, parent, name)
{
    Mime::get()->init(QFontMetrics(font()));
    connect(this, qOverload<const QString &>(&VxComboBox::activated), this,
            &VxDirCombo::folderSelected);
}

VxDirCombo::~VxDirCombo() = default;

QString VxDirCombo::currentDir() const
{
    return currentText();
}

void VxDirCombo::setDir(const QString &path)
{
    clear();

    QDir dir(VxFileListing::fromFirstSlash(path));
    QStringList chain;
    QString last = dir.absolutePath();
    if (dir.exists())
        chain.append(last);
    // cdUp() moves only to a parent that exists, so a missing path stops at once.
    while (dir.cdUp()) {
        const QString up = dir.absolutePath();
        if (up == last)
            break;
        last = up;
        if (dir.exists())
            chain.append(up);
    }
    if (chain.isEmpty())
        chain.append(QStringLiteral("/"));

    const QPixmap *picture = Mime::get()->dir();
    for (qsizetype i = chain.size() - 1; i >= 0; --i)
        insertItem(picture ? *picture : QPixmap(), chain.at(i));
    setCurrentItem(count() - 1);
}

void VxDirCombo::reload()
{
    setDir(currentDir());
}
