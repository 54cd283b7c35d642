#ifndef VXM_CATEGORYEDIT_H
#define VXM_CATEGORYEDIT_H

#include <vxm/vxm_export.h>
#include <vxm/categoryeditbase.h>

#include <QtCore/qlist.h>

#include <memory>

class CategoryEditPrivate;

/*!
    The category editor: adds, deletes and renames an application's
    categories, makes them global or local again, and ticks those a record
    belongs to. It edits a copy of the categories read when it is first
    filled; the category file is written only by newCategories() and
    accept(), merged with what others saved meanwhile. A category file that
    exists but cannot be read is never written over; the user is told.
    Until setCategories() has run, it shows the form as it is and
    does nothing.
*/
class VXM_EXPORT CategoryEdit : public CategoryEditBase
{
    Q_OBJECT
public:
    explicit CategoryEdit(QWidget *parent = nullptr, const char *name = nullptr);
    CategoryEdit(const QList<int> &categoryIds, const QString &appName,
                 const QString &visibleName, QWidget *parent = nullptr,
                 const char *name = nullptr);
    ~CategoryEdit() override;

    /*!
        Lists the categories of \a appName and the global ones, ticking those
        in \a categoryIds, sorted by label. The first call reads the category
        file; later calls go on with the changes made so far.
    */
    void setCategories(const QList<int> &categoryIds, const QString &appName,
                       const QString &visibleName);

    /*!
        Saves the category file and returns the ids of the ticked categories
        in list order. When the save fails, the user is told and the record
        keeps the categories it was filled with.
    */
    QList<int> newCategories();

    /*! Saves the category file; tells the user when that fails. */
    void accept();

    /*! Limits the list's height to 130 pixels. */
    void kludge();

protected Q_SLOTS:
    void slotSetGlobal(bool on) override;
    void slotAdd() override;
    void slotRemove() override;
    void slotSetText(VxListViewItem *item) override;
    void slotTextChanged(const QString &text) override;

private:
    QString applicationColumnText(bool global) const;
    bool save();

    std::unique_ptr<CategoryEditPrivate> d;
    Q_DISABLE_COPY_MOVE(CategoryEdit)
};

#endif
