#ifndef VXM_CATEGORYSELECT_H
#define VXM_CATEGORYSELECT_H

#include <vxm/vxm_export.h>

#include <QtCore/qlist.h>
#include <QtWidgets/qwidget.h>

#include <memory>

class CategoryCombo;
class CategorySelectPrivate;
class VxPushButton;

/*!
    The category file, $HOME/Settings/Categories.xml. Creates $HOME/Settings
    (owner access only) when it does not exist.
*/
VXM_EXPORT QString categoryFileName();

/*!
    The lock file, $HOME/.cateditting, that exists while an application
    edits the categories.
*/
VXM_EXPORT QString categoryLockFileName();

/*!
    A category combo box with a button that opens the category editor in a
    modal dialog. The widget keeps the record's categories: choosing a
    category in the combo or editing them changes them.

    Only one application edits the categories at a time: while the lock
    file exists, the button only shows a message. An editor of this toolkit
    holds an flock() on its lock file while it is open. A lock file of ours
    that nobody holds and that names an editor on this machine that no
    longer runs (it ended during an edit) is taken over in one step; any
    other file counts as a running edit. Anything at the path that is not a
    regular file (a FIFO, a folder, a symbolic link) blocks editing, with a
    message that says so, until it is removed.
*/
class VXM_EXPORT CategorySelect : public QWidget
{
    Q_OBJECT
public:
    explicit CategorySelect(QWidget *parent = nullptr, const char *name = nullptr);
    CategorySelect(const QList<int> &categoryIds, const QString &appName,
                   QWidget *parent = nullptr, const char *name = nullptr);
    CategorySelect(const QList<int> &categoryIds, const QString &appName,
                   const QString &visibleName, QWidget *parent = nullptr,
                   const char *name = nullptr);
    ~CategorySelect() override;

    /*! The same as setCategories(categoryIds, appName, appName). */
    QString setCategories(const QList<int> &categoryIds, const QString &appName);

    /*!
        Fills the combo for a record with \a categoryIds, keeps those of them
        that still exist as the record's categories and returns them in text
        form (Qtopia::Record::idsToString).
    */
    QString setCategories(const QList<int> &categoryIds, const QString &appName,
                          const QString &visibleName);

    /*! The combo's current category: an id, -1 for none, -2 for all. */
    int currentCategory() const;
    void setCurrentCategory(int id);

    /*! The record's categories as this widget keeps them. */
    const QList<int> &currentCategories() const;

    /*! Hides and disables the edit button, or shows and enables it again. */
    void setRemoveCategoryEdit(bool remove);

    /*!
        Adds the entry "All" at the end of the combo and makes it current, or
        removes it again. Adding it twice or removing it when it is not there
        does nothing.
    */
    void setAllCategories(bool add);

public Q_SLOTS:
    /*!
        Takes a choice of the combo: -1 empties the record's categories, one
        of them keeps them, any other id makes it the only one. Then emits
        signalSelected().
    */
    void slotNewCat(int id);

Q_SIGNALS:
    /*! The user chose an entry; \a id as currentCategory(). */
    void signalSelected(int id);

private Q_SLOTS:
    void slotDialog();

private:
    void init();

    std::unique_ptr<CategorySelectPrivate> const d;
    Q_DISABLE_COPY_MOVE(CategorySelect)
};

#endif
