#include "directory.h"

#include "filelisting_p.h"
#include "mime.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtGui/qpainter.h>

Directory::Directory(VxListView *parent)
    : VxListViewItem(parent),
      m_name(QStringLiteral("/")),
      m_parent(nullptr),
      m_icon(Mime::get()->root())
{
    setText(0, QCoreApplication::translate("QListView", "My PDA"));
    setOpen(true);
}

Directory::Directory(Directory *parent, const QString &name)
    : VxListViewItem(parent), m_name(name), m_parent(parent), m_icon(nullptr)
{
    QString path = fullName();
    path.chop(1);
    const QFileInfo info(path);
    m_unreadable = !info.isReadable();
    m_symLink = info.isSymLink();
    setText(0, name);
    updateIcon(false);
    setExpandable(true);
}

Directory::~Directory() = default;

QString Directory::fullName() const
{
    if (!m_parent)
        return m_name;
    return m_parent->fullName() + m_name + u'/';
}

void Directory::updateIcon(bool open)
{
    if (!m_parent)
        return;
    m_icon = open ? Mime::get()->dirOpen() : Mime::get()->dir();
}

void Directory::setOpen(bool open)
{
    VxListView *view = listView();
    if (!open && !m_parent) {
        // The root never closes; the view may have closed it already.
        if (!isOpen())
            VxListViewItem::setOpen(true);
        return;
    }
    if (open && childCount() == 0) {
        const QDir dir(fullName());
        if (!dir.isReadable()) {
            setExpandable(false);
            updateIcon(false);
            if (isOpen()) {
                const QSignalBlocker blocker(view);
                VxListViewItem::setOpen(false);
            }
            return;
        }
        const bool updates = view && view->updatesEnabled();
        if (view)
            view->setUpdatesEnabled(false);
        const QFileInfoList entries =
                dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries)
            new Directory(this, entry.fileName());
        if (view)
            view->setUpdatesEnabled(updates);
    }
    VxListViewItem::setOpen(open);
    updateIcon(isOpen());
}

void Directory::setup()
{
    setHeight(VxFileListing::rowHeight(listView()));
}

int Directory::width(const QFontMetrics &fm, const VxListView *, int column) const
{
    int w = fm.horizontalAdvance(text(column)) - fm.minLeftBearing() - fm.minRightBearing() + 2;
    if (column == 0)
        w += Mime::get()->iconSize() + 3;
    return w;
}

void Directory::paintCell(QPainter *painter, const QPalette &palette, int column, int width,
                          int)
{
    if (!painter)
        return;
    const int h = height();
    VxFileListing::paintRowBackground(painter, palette, this, column, width);
    const int iconHeight = m_icon ? m_icon->height() : 0;
    const int iconWidth =
            VxFileListing::drawPicture(painter, 1, (h - iconHeight) / 2, m_icon, m_symLink, m_unreadable);
    painter->drawText(iconWidth + 4, 0, width - iconWidth - 5, h, Qt::AlignLeft | Qt::AlignVCenter,
                      text(column));
}
