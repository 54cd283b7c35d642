#include "iconselector.h"
#include "ui_iconselector.h"

IconSelector::IconSelector(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::IconSelector>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    m_ui->setupUi(this);
    btnCancel = m_ui->btnCancel;
    list = m_ui->list;
    btnOk = m_ui->btnOk;
    gridLayout = m_ui->gridLayout;

    list->setColumnMode(VxListBox::FitToWidth);

    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(list, &VxListBox::clicked, this, &QDialog::accept);
    connect(list, &VxListBox::returnPressed, this, &QDialog::accept);
}

IconSelector::~IconSelector() = default;
