/*
 * Sets up the form that asks for a folder name: the generated layout is built first, then its
 * widgets are copied to the dialog's members and wired to accept or reject.
 */
#include "newdirectorydialog.h"
#include "ui_newdirectorydialog.h"

#include <vxm/vxpushbutton.h>

class NewDirectoryDialogPrivate
{
public:
    Ui::NewDirectoryDialog ui;
};

NewDirectoryDialog::NewDirectoryDialog(QWidget *parent, const char *name, bool modal,
                                       Qt::WindowFlags flags)
    : QDialog(parent, flags), d(std::make_unique<NewDirectoryDialogPrivate>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    d->ui.setupUi(this);
    // These pointers exist only once setupUi() has run; the widgets stay owned by the dialog as
    // its children.
    btnCancel = d->ui.btnCancel;
    btnOk = d->ui.btnOk;
    fname = d->ui.fname;
    Line9 = d->ui.Line9;
    icon = d->ui.icon;
    gridLayout = d->ui.gridLayout;
    buttonLayout = d->ui.buttonLayout;

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(fname, &QLineEdit::returnPressed, this, &QDialog::accept);
}

NewDirectoryDialog::~NewDirectoryDialog() = default;
