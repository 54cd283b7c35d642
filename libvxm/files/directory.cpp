#include "directory.h"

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
    const VxListView *view = listView();
    const int fontHeight = view ? QFontMetrics(view->font()).height() : 0;
    const int iconHeight = Mime::get()->iconSize() + 1;
    setHeight(iconHeight > fontHeight + 2 ? iconHeight : fontHeight + 2);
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
    const VxListView *view = listView();
    painter->fillRect(0, 0, width, h, palette.brush(QPalette::Base));
    if (isSelected() && (column == 0 || (view && view->allColumnsShowFocus()))) {
        painter->fillRect(0, 0, width, h, palette.brush(QPalette::Highlight));
        painter->setPen(palette.color(QPalette::HighlightedText));
    } else {
        painter->setPen(palette.color(QPalette::Text));
    }
    const QPixmap icon = m_icon ? *m_icon : QPixmap();
    const int y = (h - icon.height()) / 2;
    painter->drawPixmap(1, y, icon);
    if (m_symLink) {
        if (const QPixmap *mark = Mime::get()->link())
            painter->drawPixmap(1, y + icon.height() - mark->height(), *mark);
    }
    if (m_unreadable) {
        if (const QPixmap *mark = Mime::get()->lock())
            painter->drawPixmap(icon.width() - mark->width() + 1,
                                y + icon.height() - mark->height(), *mark);
    }
    painter->drawText(icon.width() + 4, 0, width - icon.width() - 5, h,
                      Qt::AlignLeft | Qt::AlignVCenter, text(column));
}
