/*
 * Wraps one CategoryEdit, filling the widget edge to edge, and forwards to it without a null test,
 * since every constructor delegates to the first one, which creates the editor.
 */
#include "categorywidget.h"

#include <vxm/categoryedit.h>

#include <QtWidgets/qboxlayout.h>

class CategoryWidgetPrivate
{
public:
    // Owned by the CategoryWidget through Qt's parent link, so nothing here deletes it.
    CategoryEdit *editor = nullptr;
};

CategoryWidget::CategoryWidget(QWidget *parent, const char *name)
    : QWidget(parent), d(std::make_unique<CategoryWidgetPrivate>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d->editor = new CategoryEdit(this, name);
    layout->addWidget(d->editor);
}

CategoryWidget::CategoryWidget(const QList<int> &categoryIds, const QString &appName,
                               QWidget *parent, const char *name)
    : CategoryWidget(categoryIds, appName, appName, parent, name)
{
}

CategoryWidget::CategoryWidget(const QList<int> &categoryIds, const QString &appName,
                               const QString &visibleName, QWidget *parent, const char *name)
    : CategoryWidget(parent, name)
{
    // The delegated constructor has finished by now, so the editor exists.
    d->editor->setCategories(categoryIds, appName, visibleName);
}

// Defined here because unique_ptr needs the complete CategoryWidgetPrivate to delete it, and the
// header only declares that class.
CategoryWidget::~CategoryWidget() = default;

void CategoryWidget::setCategories(const QList<int> &categoryIds, const QString &appName)
{
    d->editor->setCategories(categoryIds, appName, appName);
}

void CategoryWidget::setCategories(const QList<int> &categoryIds, const QString &appName,
                                   const QString &visibleName)
{
    d->editor->setCategories(categoryIds, appName, visibleName);
}

QList<int> CategoryWidget::newCategories()
{
    return d->editor->newCategories();
}

void CategoryWidget::kludge()
{
    d->editor->kludge();
}
