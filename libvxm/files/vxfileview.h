#ifndef VXM_VXFILEVIEW_H
#define VXM_VXFILEVIEW_H

#include <vxm/vxm_export.h>

#include <QtCore/qstring.h>
#include <QtWidgets/qstackedwidget.h>

/*!
    The toolkit's file browser widget. It owns the options that decide what
    its views list; the views read them back through the accessors below
    each time they list a folder, so a changed option takes effect at the
    next listing.
*/
class VXM_EXPORT VxFileView : public QStackedWidget
{
    Q_OBJECT
public:
    /*! With \a onlyDirs the views list folders only, for the view's whole life. */
    explicit VxFileView(bool onlyDirs, QWidget *parent = nullptr, const char *name = nullptr);
    ~VxFileView() override;

    /*! Whether only folders are listed; fixed at construction. */
    bool onlyDirs() const { return m_onlyDirs; }
    /*!
        The name filter for files, as a QDir name filter (wildcards, several
        patterns separated by blanks or semicolons); "*" lists every file.
    */
    QString mask() const { return m_mask; }
    /*!
        The QDir sort-spec bits: the low two bits give the order (0 name,
        1 time, 2 size, 3 unsorted), the bit of value 8 reverses it.
    */
    int sortMode() const { return m_sortMode; }
    /*! Whether sub-folders are listed. */
    bool showDirs() const { return m_showDirs; }
    /*! Whether hidden entries are listed. */
    bool showHidden() const { return m_showHidden; }

    void setMask(const QString &mask);
    void setSortMode(int mode);
    void setShowDirs(bool show);
    void setShowHidded(bool show);

private:
    bool m_onlyDirs;
    QString m_mask = QStringLiteral("*");
    int m_sortMode = 0;
    bool m_showDirs = true;
    bool m_showHidden = true;
};

#endif
