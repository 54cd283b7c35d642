#ifndef VXM_CATEGORYCOMBO_H
#define VXM_CATEGORYCOMBO_H

#include <vxm/vxm_export.h>
#include <vxm/vxcombobox.h>

#include <QtCore/qlist.h>

#include <memory>

class CategoryComboPrivate;

/*!
    A combo box of an application's categories and the global ones, then the
    entry for records without a category (code -1) and, when the selection
    widget adds it, the entry for all categories (code -2). The categories
    are read from the category file at every fill.
*/
class VXM_EXPORT CategoryCombo : public VxComboBox
{
    Q_OBJECT
public:
    explicit CategoryCombo(QWidget *parent = nullptr, const char *name = nullptr);
    ~CategoryCombo() override;

    /*! The same as initCombo(categoryIds, appName, appName). */
    void initCombo(const QList<int> &categoryIds, const QString &appName);

    /*!
        Fills the combo for a record filed under \a categoryIds: when the
        record has several, each of them is marked " (Multi.)"; the entry of
        the record's first category is made current, or the no-category
        entry for a record without categories or when the category file
        could not be read.
    */
    void initCombo(const QList<int> &categoryIds, const QString &appName,
                   const QString &visibleName);

    /*!
        Fills the combo as initCombo() does after dropping the record's
        categories that no longer exist, and returns the ones kept. When the
        category file could not be read, all of them are kept.
    */
    QList<int> initComboWithRefind(const QList<int> &categoryIds, const QString &appName);

    /*! The current entry's category id, -1 for no category, -2 for all categories. */
    int currentCategory() const;
    /*! Makes the entry of \a id current (-1 and -2 as currentCategory()); an unknown id changes nothing. */
    void setCurrentCategory(int id);
    /*! Makes the first entry with \a text current; nothing changes when none has it. */
    void setCurrentText(const QString &text);

Q_SIGNALS:
    /*! The user chose an entry; \a id as currentCategory(). */
    void sigCatChanged(int id);

private Q_SLOTS:
    void slotValueChanged(int index);

private:
    friend class CategorySelect;

    int categoryCount() const;
    QList<int> fill(const QList<int> &categoryIds, const QString &appName,
                    const QString &visibleName, bool refind);

    std::unique_ptr<CategoryComboPrivate> const d;
    Q_DISABLE_COPY_MOVE(CategoryCombo)
};

#endif
