#ifndef QPE_CATEGORIES_H
#define QPE_CATEGORIES_H

#include <qpe/qpe_export.h>

#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtCore/qstringlist.h>

#include <memory>

class CategoriesPrivate;

/*!
    The category store that applications share: categories with a positive
    id and a label, each belonging to one application or, as a global
    category, to all of them. A label is unique among one application's
    categories and the global ones. The store lives in memory; load() and
    save() read and write the category file. Records keep the ids of removed
    categories, so a new category never gets an id that was handed out
    before. Looking a category up by id or label, and removing one, take
    the same time however many categories there are.
*/
class QPE_EXPORT Categories : public QObject
{
    Q_OBJECT
public:
    /*! Which extra label labels() appends after the categories. */
    enum ExtraLabels {
        NoExtra = 0,
        UnfiledLabel = 3 ///< one label for records without a category
    };
    Q_ENUM(ExtraLabels)

    explicit Categories(QObject *parent = nullptr, const char *name = nullptr);
    ~Categories() override;

    /*!
        Replaces the store's contents with the file's. Unknown elements and
        attributes are ignored, and so are entries without a positive id or
        a label, and entries whose id or label an earlier one already took;
        the ids of dropped entries are never handed out again. A missing,
        unreadable or malformed file leaves the store empty and returns
        false.
    */
    bool load(const QString &fileName);

    /*!
        Writes the store to \a fileName, merged with what other processes
        saved there since this store was loaded or last saved: under a lock
        (on the file \a fileName + ".lock", with the settings files' rules:
        Qtopia::SettingsFile::SaveLock), the file is read
        again, this store's additions, removals, renames and moves since
        then are applied to it, and the result replaces the file in one step
        once it was written and synced. The store then holds the merged
        categories.

        A category added here whose id another process handed out meanwhile
        gets a new id, and one whose label another process added meanwhile
        becomes that category (a global one added here makes it global);
        id() gives the stored id after the save. After a save that returns
        true, every category added here is in the file, under its own id or
        as the category of that label that its application sees; a global
        one whose label several applications added meanwhile makes the save
        fail. A
        rename or move whose label another category took meanwhile, and one
        of a category that another process removed, is dropped.

        On any failure, also when the existing file cannot be read (it is
        never written over then) or the lock stays held for a minute, the
        file and the store stay as they were and false is returned.
    */
    bool save(const QString &fileName) const;

    /*!
        The labels of \a appName's categories and, with \a includeGlobal, the
        global ones, sorted ignoring case; then the label asked for by \a extra.
    */
    QStringList labels(const QString &appName, bool includeGlobal = true,
                       ExtraLabels extra = NoExtra) const;

    /*!
        The id of each label that names a category of \a appName or a global
        one, in the order of \a labels; other labels are skipped.
    */
    QList<int> ids(const QString &appName, const QStringList &labels) const;

    /*! The id of \a appName's or the global category \a label; 0 when there is none. */
    int id(const QString &appName, const QString &label) const;

    /*! Whether a global category is labelled \a label. */
    bool isGlobal(const QString &label) const;

    /*!
        Adds a category of \a appName and returns its id, or 0 when \a label
        is empty or already names one of the application's or a global
        category, or when no id is left (see canAddCategory()).
    */
    int addCategory(const QString &appName, const QString &label);

    /*!
        Adds a global category and returns its id, or 0 when \a label is
        empty or any category has it, or when no id is left.
    */
    int addGlobalCategory(const QString &label);

    /*!
        Whether an id is left for a new category. Ids only grow, up to the
        largest int, so that records never meet an id of a removed category
        again; a file that reached the top takes no more categories.
    */
    bool canAddCategory() const;

    /*!
        Removes \a appName's category \a label and, with \a checkGlobal, a
        global one of that label. Returns whether anything was removed.
    */
    bool removeCategory(const QString &appName, const QString &label, bool checkGlobal = true);

    /*!
        Renames \a appName's category \a oldLabel. False, with nothing
        changed, when there is no such category or \a newLabel is empty or
        taken by another of the application's or a global category.
    */
    bool renameCategory(const QString &appName, const QString &oldLabel, const QString &newLabel);

    /*! Renames a global category; false, with nothing changed, when \a newLabel is empty or any other category has it. */
    bool renameGlobalCategory(const QString &oldLabel, const QString &newLabel);

    /*!
        Moves category \a label, keeping its id, between \a appName and the
        global categories. False when there is no such category or, when
        making it global, another application has a category of that label.
    */
    bool setGlobal(const QString &appName, const QString &label, bool global);

private:
    struct Category
    {
        int id = 0;
        QString app; // empty for a global category
        QString label;
    };

    enum class FileRead { Read, Missing, Damaged };
    static FileRead readFile(const QString &fileName, CategoriesPrivate *into);
    static FileRead parse(const QByteArray &content, CategoriesPrivate *into);
    bool mergeInto(QList<Category> *categories, int *lastId) const;

    qsizetype indexOf(const QString &app, const QString &label) const;
    bool labelTaken(const QString &appName, const QString &label) const;
    bool labelUsedAnywhere(const QString &label) const;
    int append(const QString &app, const QString &label);

    friend class CategoriesPrivate;
    std::unique_ptr<CategoriesPrivate> const d;
    Q_DISABLE_COPY_MOVE(Categories)
};

#endif
