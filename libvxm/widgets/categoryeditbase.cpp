/*
 * Builds the form from its generated Ui class, hands out its widgets through the base class's
 * pointers and routes their signals to virtual slots. The connections come last, so setting up the
 * columns and the placeholder row reaches no slot. Later signals go to the overrides of a subclass
 * such as CategoryEdit.
 */
#include "categoryeditbase.h"

#include "widgetslogging_p.h"
#include "ui_categoryeditbase.h"

#include <vxm/vxlistview.h>

class CategoryEditBasePrivate
{
public:
    Ui::CategoryEditBase ui;
};

CategoryEditBase::CategoryEditBase(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(std::make_unique<CategoryEditBasePrivate>())
{
    // Must precede setupUi(), which gives the form its default name only while the object name is
    // empty.
    if (name)
        setObjectName(QString::fromLatin1(name));
    d->ui.setupUi(this);
    lvView = d->ui.lvView;
    txtCat = d->ui.txtCat;
    cmdAdd = d->ui.cmdAdd;
    cmdDel = d->ui.cmdDel;
    chkGlobal = d->ui.chkGlobal;
    vboxLayout = d->ui.vboxLayout;
    hboxLayout = d->ui.hboxLayout;
    // The designer needs layout names; the form's layouts have none.
    vboxLayout->setObjectName(QString());
    hboxLayout->setObjectName(QString());

    lvView->addColumn(tr("Categories"));
    lvView->addColumn(tr("Application"));
    // Stays until CategoryEdit::setCategories() clears the list; until then that class's slots
    // return early.
    auto *placeholder = new VxListViewItem(lvView);
    placeholder->setText(0, tr("Categories Go Here"));

    connect(lvView, qOverload<VxListViewItem *>(&VxListView::selectionChanged), this,
            &CategoryEditBase::slotSetText);
    connect(cmdAdd, &QToolButton::clicked, this, &CategoryEditBase::slotAdd);
    connect(cmdDel, &QToolButton::clicked, this, &CategoryEditBase::slotRemove);
    // textChanged also fires for setText(), so choosing a row in CategoryEdit comes back through
    // slotTextChanged(); toggled likewise follows setChecked(), but only when the state changes.
    connect(txtCat, &QLineEdit::textChanged, this, &CategoryEditBase::slotTextChanged);
    connect(chkGlobal, &QCheckBox::toggled, this, &CategoryEditBase::slotSetGlobal);
}

CategoryEditBase::~CategoryEditBase() = default;

void CategoryEditBase::slotSetGlobal(bool)
{
    qCWarning(lcVxmWidgets, "CategoryEditBase::slotSetGlobal( bool ): Not implemented yet!");
}

void CategoryEditBase::slotAdd()
{
    qCWarning(lcVxmWidgets, "CategoryEditBase::slotAdd(): Not implemented yet!");
}

void CategoryEditBase::slotRemove()
{
    qCWarning(lcVxmWidgets, "CategoryEditBase::slotRemove(): Not implemented yet!");
}

void CategoryEditBase::slotSetText(VxListViewItem *)
{
    qCWarning(lcVxmWidgets, "CategoryEditBase::slotSetText( QListViewItem* ): Not implemented yet!");
}

void CategoryEditBase::slotTextChanged(const QString &)
{
    qCWarning(lcVxmWidgets, "CategoryEditBase::slotTextChanged(const QString &): Not implemented yet!");
}
