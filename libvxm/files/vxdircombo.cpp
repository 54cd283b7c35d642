#include "vxdircombo.h"

#include "filelisting_p.h"
#include "mime.h"

#include <vxm/vxlistbox.h>

#include <QtCore/qdir.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpixmap.h>

namespace {

// A folder entry that keeps the end of its path in sight: when the path is
// wider than the room it is shown in, its leading folders give way to "…",
// so that the folder itself shows whole. The text stays the full path.
class FolderItem : public VxListBoxPixmap
{
public:
    using VxListBoxPixmap::VxListBoxPixmap;

    void paint(QPainter *painter) override
    {
        const VxListBox *box = listBox();
        const QString path = text();
        const int textX = pixmap().width() + 5;
        // In the open list the room is the list's width; in the combo box
        // itself, the edit field that the combo box clips the painter to.
        int room = -1;
        if (box && painter->device() == box->viewport())
            room = box->viewport()->width() - textX - freeRight;
        else if (painter->hasClipping())
            room = painter->clipBoundingRect().toAlignedRect().right() + 1 - textX - freeRight;
        const QString shown = room >= 0 ? fitted(path, painter->fontMetrics(), room) : path;
        if (shown == path) {
            VxListBoxPixmap::paint(painter);
            return;
        }
        setText(shown);
        VxListBoxPixmap::paint(painter);
        setText(path);
    }

private:
    static constexpr int freeRight = 2;

    static QString fitted(const QString &path, const QFontMetrics &metrics, int room)
    {
        if (metrics.horizontalAdvance(path) <= room)
            return path;
        const QString ellipsis(QChar(0x2026));
        for (qsizetype slash = path.indexOf(u'/', 1); slash > 0;
             slash = path.indexOf(u'/', slash + 1)) {
            const QString tail = ellipsis + path.mid(slash);
            if (metrics.horizontalAdvance(tail) <= room)
                return tail;
        }
        return metrics.elidedText(path, Qt::ElideLeft, room);
    }
};

} // namespace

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
        listBox()->insertItem(new FolderItem(picture ? *picture : QPixmap(), chain.at(i)));
    setCurrentItem(count() - 1);
    update();
}

void VxDirCombo::reload()
{
    setDir(currentDir());
}
