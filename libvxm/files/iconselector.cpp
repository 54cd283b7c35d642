/*
 * Builds the icon picker from its generated form, publishes the form's widgets through the
 * dialog's own members, and routes OK, a click in the list and Return to the same accept.
 */
#include "iconselector.h"
#include "ui_iconselector.h"

class IconSelectorPrivate
{
public:
    Ui::IconSelector ui;
};

IconSelector::IconSelector(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), d(std::make_unique<IconSelectorPrivate>())
{
    // Set before setupUi(), which names the dialog only while its object name is still empty.
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    d->ui.setupUi(this);
    btnCancel = d->ui.btnCancel;
    list = d->ui.list;
    btnOk = d->ui.btnOk;
    gridLayout = d->ui.gridLayout;

    list->setColumnMode(VxListBox::FitToWidth);

    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(list, &VxListBox::clicked, this, &QDialog::accept);
    connect(list, &VxListBox::returnPressed, this, &QDialog::accept);
}

IconSelector::~IconSelector() = default;
