#ifndef VXM_VXFILEDIALOG_H
#define VXM_VXFILEDIALOG_H

#include <vxm/vxm_export.h>

#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>
#include <QtWidgets/qdialog.h>

#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;
class DirectoryView;
class VxComboBox;
class VxDirCombo;
class VxFileView;
class VxFileDialogPrivate;

/*!
    The toolkit's modal, maximized chooser for a file to open, several files,
    a file name to save under, or a folder.

    The constructor shows the dialog at once, listing the start folder; the
    static functions are the usual way to use it. Every move between folders
    is kept in a back/forward history. The view options are stored in group
    "Options" of the application's own settings file and the bookmarks, which
    all applications share, in the settings file "vxmFileDialog"; both are
    written whenever the dialog is hidden, and only when a value changed.
*/
class VXM_EXPORT VxFileDialog : public QDialog
{
    Q_OBJECT
public:
    /*!
        Builds and shows the dialog in \a dir ("/" when empty). \a dirOnly
        chooses a folder (\a multi and \a filter are then ignored); otherwise
        \a multi lets several files be selected. \a filter holds name filters
        separated by ";;", each a text with an optional trailing mask in
        parentheses, such as "Images (*.png *.jpg)".
    */
    VxFileDialog(const QString &dir, const QString &filter, bool dirOnly, bool multi,
                 QWidget *parent = nullptr, const char *name = nullptr);
    ~VxFileDialog() override;

    /*! The folder the dialog shows, without a trailing "/" (also in folder mode). */
    QString selectedDir() const;
    /*! The absolute path of the file view's current entry when it is selected, else null. */
    QString selectedFileName() const;
    /*! The paths of the file view's selected entries, folders included, in the view's order. */
    QStringList selectedFileNames() const;
    /*!
        The shown folder, "/" and the text of the name field, unchecked;
        null when the field is empty or absent.
    */
    QString enteredFileName() const;

    /*!
        Asks for an existing entry of \a dir; the path of the selected
        current entry when accepted, else null. \a caption defaults to "Open".
    */
    static QString getOpenFileName(const QString &dir, const QString &filter = QString(),
                                   QWidget *parent = nullptr, const char *name = nullptr,
                                   const QString &caption = QString());
    /*!
        Asks for a file name, proposing \a fileName; the folder joined to the
        typed name when accepted with a name, else null. \a caption defaults
        to "Save As".
    */
    static QString getSaveFileName(const QString &dir, const QString &filter = QString(),
                                   QWidget *parent = nullptr, const char *name = nullptr,
                                   const QString &caption = QString(),
                                   const QString &fileName = QString());
    /*!
        Asks for a folder in a folder tree; the chosen folder without a
        trailing "/" when accepted, else null. \a caption defaults to
        "Select Directory".
    */
    static QString getExistingDirectory(const QString &dir, QWidget *parent = nullptr,
                                        const char *name = nullptr,
                                        const QString &caption = QString());
    /*!
        Asks for several entries of \a dir; their paths when accepted, else
        an empty list. \a caption defaults to "Select Files".
    */
    static QStringList getOpenFileNames(const QString &dir, const QString &filter = QString(),
                                        QWidget *parent = nullptr, const char *name = nullptr,
                                        const QString &caption = QString());

    /*!
        Showing applies the chosen filter again and selects the name field's
        text; hiding (also by accepting, rejecting or closing) stores the
        settings.
    */
    void setVisible(bool visible) override;

public Q_SLOTS:
    /*! Puts \a name into the name field; ignored without one (folder and multi-file modes). */
    virtual void setFilename(const QString &name);

protected Q_SLOTS:
    /*! Reads the shown folder again, climbing over folders that vanished. */
    void reload();
    /*! A folder chosen in the folder combo, the file view or the folder tree. */
    void changedFolder(const QString &path);
    void menuActivated(int id);
    /*! Enables the tool buttons and takes a selected file's name into the name field. */
    void updateActions();
    void showDetail();
    void showList();
    void doUp();
    void historyPrev();
    void historyNext();
    void doPopup();
    void showBokmarkMenu();
    void bookmarkMenuActivated(int id);
    void newBookmark();
    void createDir();
    /*! Gives the file view the mask of \a filterText: its trailing parenthesised part, or all of it. */
    void setMask(const QString &filterText);

protected:
    /*! Shows \a path on the folder combo, the file view and the folder tree, as chosen. */
    void setPath(const QString &path, bool combo, bool files, bool dirs);
    /*! Records the current folder in the history, dropping the entries ahead of it. */
    void storePath();
    /*! The dialog's action named \a name, or null. */
    QAction *action(const char *name) const;
    void readSettings();
    void saveSettings();

private:
    QAction *createAction(const char *name, const char *iconName, QObject *receiver,
                          const char *member, bool toggle);
    void createActions();
    void createToolBar();
    void addToBar(QAction *action);
    QToolButton *addButton(const char *iconName);

    std::unique_ptr<VxFileDialogPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxFileDialog)
};

#endif
