/*
 * Builds the form from the Designer class, publishes its widgets through plain member pointers and
 * wires them to virtual slots. The order in the constructor matters: setupUi() creates the
 * widgets, then the pointers are copied, and only then can they be configured and connected. The
 * slot bodies here log a warning, so an action that a subclass leaves without an override shows up
 * in the log.
 */
#include "standartdirectorydialogbase.h"

#include "fileslogging_p.h"
#include "ui_standartdirectorydialogbase.h"

#include <vxm/vxlistview.h>
#include <vxm/vxpushbutton.h>

#include <QtWidgets/qlineedit.h>

class StandartDirectoryDialogBasePrivate
{
public:
    // Holds the pointers to the created widgets; the widgets themselves belong to the dialog
    // through Qt's parent ownership.
    Ui::StandartDirectoryDialogBase ui;
};

StandartDirectoryDialogBase::StandartDirectoryDialogBase(QWidget *parent, const char *name,
                                                         bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), d(std::make_unique<StandartDirectoryDialogBasePrivate>())
{
    // Set before setupUi(), which gives the dialog its default object name only if it has none
    // yet.
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    d->ui.setupUi(this);
    list = d->ui.list;
    GroupBox1 = d->ui.GroupBox1;
    ltitle = d->ui.ltitle;
    title = d->ui.title;
    icon = d->ui.icon;
    lpath = d->ui.lpath;
    path = d->ui.path;
    find = d->ui.find;
    btnUp = d->ui.btnUp;
    btnDown = d->ui.btnDown;
    btnRemove = d->ui.btnRemove;
    btnNew = d->ui.btnNew;
    gridLayout = d->ui.gridLayout;
    groupLayout = d->ui.groupLayout;
    titleLayout = d->ui.titleLayout;
    pathLayout = d->ui.pathLayout;

    list->addColumn(tr("Column 1"), -1);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Designer cannot align a nested layout.
    groupLayout->setAlignment(Qt::AlignTop);

    // The connections name the slots of this class, but a call through a pointer to a virtual
    // member reaches the override, so subclasses need no connections of their own.
    connect(btnNew, &QPushButton::clicked, this, &StandartDirectoryDialogBase::doNew);
    connect(btnRemove, &QPushButton::clicked, this, &StandartDirectoryDialogBase::doRemove);
    connect(list, &VxListView::currentChanged, this, &StandartDirectoryDialogBase::currentChanged);
    connect(icon, &QPushButton::clicked, this, &StandartDirectoryDialogBase::findIcon);
    connect(btnUp, &QPushButton::clicked, this, &StandartDirectoryDialogBase::doUp);
    connect(btnDown, &QPushButton::clicked, this, &StandartDirectoryDialogBase::doDown);
    connect(find, &QPushButton::clicked, this, &StandartDirectoryDialogBase::findPath);
    // textChanged is also emitted when code calls setText(). A subclass that loads a row into the
    // fields has to block their signals, or doUpdate() runs halfway through.
    connect(path, &QLineEdit::textChanged, this, &StandartDirectoryDialogBase::doUpdate);
    connect(title, &QLineEdit::textChanged, this, &StandartDirectoryDialogBase::doUpdate);
}

// Defined here, where the private class is complete, as the unique_ptr needs that to delete it.
StandartDirectoryDialogBase::~StandartDirectoryDialogBase() = default;

void StandartDirectoryDialogBase::currentChanged(VxListViewItem *)
{
    qCWarning(lcVxmFiles, "StandartDirectoryDialogBase::currentChanged(QListViewItem *): Not implemented yet!");
}

void StandartDirectoryDialogBase::doDown()
{
    qCWarning(lcVxmFiles, "StandartDirectoryDialogBase::doDown(): Not implemented yet!");
}

void StandartDirectoryDialogBase::doNew()
{
    qCWarning(lcVxmFiles, "StandartDirectoryDialogBase::doNew(): Not implemented yet!");
}

void StandartDirectoryDialogBase::doRemove()
{
    qCWarning(lcVxmFiles, "StandartDirectoryDialogBase::doRemove(): Not implemented yet!");
}

void StandartDirectoryDialogBase::doUp()
{
    qCWarning(lcVxmFiles, "StandartDirectoryDialogBase::doUp(): Not implemented yet!");
}

void StandartDirectoryDialogBase::doUpdate()
{
    qCWarning(lcVxmFiles, "StandartDirectoryDialogBase::doUpdate(): Not implemented yet!");
}

void StandartDirectoryDialogBase::findIcon()
{
    qCWarning(lcVxmFiles, "StandartDirectoryDialogBase::findIcon(): Not implemented yet!");
}

void StandartDirectoryDialogBase::findPath()
{
    qCWarning(lcVxmFiles, "StandartDirectoryDialogBase::findPath(): Not implemented yet!");
}

void StandartDirectoryDialogBase::updateButtons()
{
    qCWarning(lcVxmFiles, "StandartDirectoryDialogBase::updateButtons(): Not implemented yet!");
}
