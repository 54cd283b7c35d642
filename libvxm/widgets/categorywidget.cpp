#include "categorywidget.h"

#include <vxm/categoryedit.h>

#include <QtWidgets/qboxlayout.h>

CategoryWidget::CategoryWidget(QWidget *parent, const char *name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_editor = new CategoryEdit(this, name);
    layout->addWidget(m_editor);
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
    m_editor->setCategories(categoryIds, appName, visibleName);
}

CategoryWidget::~CategoryWidget() = default;

void CategoryWidget::setCategories(const QList<int> &categoryIds, const QString &appName)
{
    m_editor->setCategories(categoryIds, appName, appName);
}

void CategoryWidget::setCategories(const QList<int> &categoryIds, const QString &appName,
                                   const QString &visibleName)
{
    m_editor->setCategories(categoryIds, appName, visibleName);
}

QList<int> CategoryWidget::newCategories()
{
    return m_editor->newCategories();
}

void CategoryWidget::kludge()
{
    m_editor->kludge();
}
