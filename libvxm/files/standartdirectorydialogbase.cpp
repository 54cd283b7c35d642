#include "standartdirectorydialogbase.h"

#include "fileslogging_p.h"
#include "ui_standartdirectorydialogbase.h"

#include <vxm/vxlistview.h>
#include <vxm/vxpushbutton.h>

#include <QtWidgets/qlineedit.h>

StandartDirectoryDialogBase::StandartDirectoryDialogBase(QWidget *parent, const char *name,
                                                         bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::StandartDirectoryDialogBase>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    m_ui->setupUi(this);
    list = m_ui->list;
    GroupBox1 = m_ui->GroupBox1;
    ltitle = m_ui->ltitle;
    title = m_ui->title;
    icon = m_ui->icon;
    lpath = m_ui->lpath;
    path = m_ui->path;
    find = m_ui->find;
    btnUp = m_ui->btnUp;
    btnDown = m_ui->btnDown;
    btnRemove = m_ui->btnRemove;
    btnNew = m_ui->btnNew;
    gridLayout = m_ui->gridLayout;
    groupLayout = m_ui->groupLayout;
    titleLayout = m_ui->titleLayout;
    pathLayout = m_ui->pathLayout;

    list->addColumn(tr("Column 1"), -1);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Designer cannot align a nested layout.
    groupLayout->setAlignment(Qt::AlignTop);

    connect(btnNew, &QPushButton::clicked, this, &StandartDirectoryDialogBase::doNew);
    connect(btnRemove, &QPushButton::clicked, this, &StandartDirectoryDialogBase::doRemove);
    connect(list, &VxListView::currentChanged, this, &StandartDirectoryDialogBase::currentChanged);
    connect(icon, &QPushButton::clicked, this, &StandartDirectoryDialogBase::findIcon);
    connect(btnUp, &QPushButton::clicked, this, &StandartDirectoryDialogBase::doUp);
    connect(btnDown, &QPushButton::clicked, this, &StandartDirectoryDialogBase::doDown);
    connect(find, &QPushButton::clicked, this, &StandartDirectoryDialogBase::findPath);
    connect(path, &QLineEdit::textChanged, this, &StandartDirectoryDialogBase::doUpdate);
    connect(title, &QLineEdit::textChanged, this, &StandartDirectoryDialogBase::doUpdate);
}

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
