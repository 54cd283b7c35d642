#ifndef VXM_VXFILEVIEW_H
#define VXM_VXFILEVIEW_H

#include <vxm/vxm_export.h>

#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qtimer.h>
#include <QtWidgets/qstackedwidget.h>

#include <memory>

class QMenu;
class SFileListBox;
class SFileListView;
class VxFileViewPrivate;

/*!
    The toolkit's file browser widget: one folder shown either as a detail
    list (mode 1) or as columns of pictures and names (mode 0).

    The view owns the options that decide what its two views list; they
    read them back through the accessors below each time they list a
    folder. The views' selection changes reach the user as one
    selectionChanged() each, and holding the pen on an entry for half a
    second opens a file menu, which fillPopupMenu() lets the application
    extend.
*/
class VXM_EXPORT VxFileView : public QStackedWidget
{
    Q_OBJECT
public:
    /*! With \a onlyDirs the views list folders only, for the view's whole life. */
    explicit VxFileView(bool onlyDirs, QWidget *parent = nullptr, const char *name = nullptr);
    ~VxFileView() override;

    /*! Lists \a dir in the visible view. */
    void setDir(const QString &dir);
    /*! The folder being listed, as last set or entered; null before the first setDir(). */
    QString dir() const;
    /*!
        Lists the folder again in the visible view and makes its first entry
        current. False when no folder is set or it is missing; an empty
        folder lists nothing and gives true.
    */
    bool reload();

    /*! 0 when the list of pictures is visible, 1 for the detail list. */
    int mode() const;
    /*! Shows the detail list for a non-zero \a mode, else the list of pictures, and relists. */
    void setMode(int mode);
    /*! Non-zero lets the user select several entries, zero one. */
    void setSelectionMode(int mode);

    /*! The path of the current entry when it is selected, else null. */
    QString currentPath() const;
    /*!
        Replaces \a list with the paths of the selected entries of the
        visible view; stores currentPath() in \a current when given.
    */
    void whatSelected(QStringList &list, QString *current = nullptr) const;
    void selectAll();
    void deselectAll();
    /*! Empties both views. */
    void clear();

    /*! Whether only folders are listed; fixed at construction. */
    bool onlyDirs() const;
    /*!
        The name filter for files, as a QDir name filter (wildcards, several
        patterns separated by blanks or semicolons); "*" lists every file.
    */
    QString mask() const;
    /*!
        The QDir sort-spec bits: the low two bits give the order (0 name,
        1 time, 2 size, 3 unsorted), the bit of value 8 reverses it.
    */
    int sortMode() const;
    /*! Whether sub-folders are listed. */
    bool showDirs() const;
    /*! Whether hidden entries are listed. */
    bool showHidden() const;

    /*! Each option setter relists the folder at once. */
    void setMask(const QString &mask);
    void setSortMode(int mode);
    void setShowDirs(bool show);
    void setShowHidded(bool show);

    /*! The press-and-hold timer, running while the pen is held on an entry. */
    const QTimer *menuTimer() const;
    /*! The file menu; top-level, owned by the view. */
    QMenu *fileMenu() const;

Q_SIGNALS:
    /*! The visible view entered \a dir by itself; emitted before dir() changes. */
    void dirChanged(const QString &dir);
    /*! The selection changed; emitted once per change, after it settled. */
    void selectionChanged();
    /*! The file menu is about to open; receivers may add entries to \a menu. */
    void fillPopupMenu(QMenu *menu);

protected Q_SLOTS:
    void setDirInternal(const QString &dir);
    void selectionChanging();
    void cancelMenuTimer();
    void addToDocuments();
    void run();
    void runDocument();
    void viewAsText();
    void showFileMenu();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<VxFileViewPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxFileView)
};

#endif
