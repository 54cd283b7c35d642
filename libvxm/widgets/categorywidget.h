#ifndef VXM_CATEGORYWIDGET_H
#define VXM_CATEGORYWIDGET_H

#include <vxm/vxm_export.h>

#include <QtCore/qlist.h>
#include <QtWidgets/qwidget.h>

#include <memory>

class CategoryEdit;
class CategoryWidgetPrivate;

/*! A box holding one category editor, to which it forwards. */
class VXM_EXPORT CategoryWidget : public QWidget
{
    Q_OBJECT
public:
    /*! An empty editor, named after this widget. */
    explicit CategoryWidget(QWidget *parent = nullptr, const char *name = nullptr);
    /*! An editor filled for \a categoryIds, with \a appName also as visible name. */
    CategoryWidget(const QList<int> &categoryIds, const QString &appName,
                   QWidget *parent = nullptr, const char *name = nullptr);
    CategoryWidget(const QList<int> &categoryIds, const QString &appName,
                   const QString &visibleName, QWidget *parent = nullptr,
                   const char *name = nullptr);
    ~CategoryWidget() override;

    void setCategories(const QList<int> &categoryIds, const QString &appName);
    void setCategories(const QList<int> &categoryIds, const QString &appName,
                       const QString &visibleName);
    /*! Saves the category file and returns the ticked categories (CategoryEdit::newCategories()). */
    QList<int> newCategories();
    /*! Limits the editor's list to 130 pixels. */
    void kludge();

private:
    std::unique_ptr<CategoryWidgetPrivate> const d;
    Q_DISABLE_COPY_MOVE(CategoryWidget)
};

#endif
