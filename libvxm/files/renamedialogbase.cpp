#include "renamedialogbase.h"
#include "ui_renamedialogbase.h"

#include <vxm/vxpushbutton.h>

RenameDialogBase::RenameDialogBase(QWidget *parent, const char *name, bool modal,
                                   Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::RenameDialogBase>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    m_ui->setupUi(this);
    icon = m_ui->icon;
    fname = m_ui->fname;
    fname1 = m_ui->fname1;
    Line9 = m_ui->Line9;
    btnCancel = m_ui->btnCancel;
    btnOk = m_ui->btnOk;
    gridLayout = m_ui->gridLayout;
    buttonLayout = m_ui->buttonLayout;

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(fname, &QLineEdit::returnPressed, this, &QDialog::accept);
}

RenameDialogBase::~RenameDialogBase() = default;
