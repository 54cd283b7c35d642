#include "bookmarkmanagerbase.h"

#include "fileslogging_p.h"
#include "ui_bookmarkmanagerbase.h"

#include <vxm/vxlistview.h>
#include <vxm/vxpushbutton.h>

class BookmarkManagerBasePrivate
{
public:
    Ui::BookmarkManagerBase ui;
};

BookmarkManagerBase::BookmarkManagerBase(QWidget *parent, const char *name, bool modal,
                                         Qt::WindowFlags flags)
    : QDialog(parent, flags), d(std::make_unique<BookmarkManagerBasePrivate>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    d->ui.setupUi(this);
    list = d->ui.list;
    btnUp = d->ui.btnUp;
    btnDown = d->ui.btnDown;
    btnRemove = d->ui.btnRemove;
    btnGo = d->ui.btnGo;
    gridLayout = d->ui.gridLayout;

    list->addColumn(tr("Column 1"), -1);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(btnUp, &QPushButton::clicked, this, &BookmarkManagerBase::doUp);
    connect(btnDown, &QPushButton::clicked, this, &BookmarkManagerBase::doDown);
    connect(btnGo, &QPushButton::clicked, this, &BookmarkManagerBase::doGo);
    connect(btnRemove, &QPushButton::clicked, this, &BookmarkManagerBase::doRemove);
    connect(list, &VxListView::currentChanged, this, &BookmarkManagerBase::currentChanged);
}

BookmarkManagerBase::~BookmarkManagerBase() = default;

void BookmarkManagerBase::doDown()
{
    qCWarning(lcVxmFiles, "BookmarkManagerBase::doDown(): Not implemented yet!");
}

void BookmarkManagerBase::doGo()
{
    qCWarning(lcVxmFiles, "BookmarkManagerBase::doGo(): Not implemented yet!");
}

void BookmarkManagerBase::doRemove()
{
    qCWarning(lcVxmFiles, "BookmarkManagerBase::doRemove(): Not implemented yet!");
}

void BookmarkManagerBase::doUp()
{
    qCWarning(lcVxmFiles, "BookmarkManagerBase::doUp(): Not implemented yet!");
}

void BookmarkManagerBase::currentChanged(VxListViewItem *)
{
    qCWarning(lcVxmFiles, "BookmarkManagerBase::currentChanged(QListViewItem *): Not implemented yet!");
}
