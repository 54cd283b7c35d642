#include "newdirectorydialog.h"
#include "ui_newdirectorydialog.h"

#include <vxm/vxpushbutton.h>

NewDirectoryDialog::NewDirectoryDialog(QWidget *parent, const char *name, bool modal,
                                       Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::NewDirectoryDialog>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    m_ui->setupUi(this);
    btnCancel = m_ui->btnCancel;
    btnOk = m_ui->btnOk;
    fname = m_ui->fname;
    Line9 = m_ui->Line9;
    icon = m_ui->icon;
    gridLayout = m_ui->gridLayout;
    buttonLayout = m_ui->buttonLayout;

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(fname, &QLineEdit::returnPressed, this, &QDialog::accept);
}

NewDirectoryDialog::~NewDirectoryDialog() = default;
