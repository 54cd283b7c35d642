/*
 * Builds the form and hands out its widgets through the members, so a subclass can use them
 * without the generated header.
 */
#include "renamedialogbase.h"
#include "ui_renamedialogbase.h"

#include <vxm/vxpushbutton.h>

class RenameDialogBasePrivate
{
public:
    Ui::RenameDialogBase ui;
};

RenameDialogBase::RenameDialogBase(QWidget *parent, const char *name, bool modal,
                                   Qt::WindowFlags flags)
    : QDialog(parent, flags), d(std::make_unique<RenameDialogBasePrivate>())
{
    // Comes before setupUi(), which names the dialog only when it has no name yet.
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    d->ui.setupUi(this);
    // The widgets exist only once setupUi() has run.
    icon = d->ui.icon;
    fname = d->ui.fname;
    fname1 = d->ui.fname1;
    Line9 = d->ui.Line9;
    btnCancel = d->ui.btnCancel;
    btnOk = d->ui.btnOk;
    gridLayout = d->ui.gridLayout;
    buttonLayout = d->ui.buttonLayout;

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(fname, &QLineEdit::returnPressed, this, &QDialog::accept);
}

RenameDialogBase::~RenameDialogBase() = default;
