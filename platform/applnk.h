#ifndef QPE_APPLNK_H
#define QPE_APPLNK_H

#include <qpe/qpe_export.h>

#include <QtCore/qshareddata.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qpixmap.h>

class AppLnkPrivate;
class DocLnkPrivate;

/*!
    An application as a desktop entry describes it: its name, icon, command
    line and the file types it opens. Applications are started through the
    platform's Launcher, never through a shell.
*/
class QPE_EXPORT AppLnk
{
public:
    AppLnk();
    /*! Reads the desktop entry file \a desktopFile; isValid() tells whether it could. */
    explicit AppLnk(const QString &desktopFile);
    virtual ~AppLnk();

    AppLnk(const AppLnk &other);
    AppLnk &operator=(const AppLnk &other);

    /*! Whether the link names an application to start. */
    virtual bool isValid() const;

    /*! The name for the locale of LANG: Name[ll_CC], Name[ll], then Name. */
    QString name() const;
    /*! The Icon entry: an absolute picture path or a theme icon name. */
    QString icon() const;
    /*! The Exec entry, escapes resolved, field codes kept. */
    QString exec() const;
    /*! The desktop entry file the link was read from or written to. */
    QString linkFile() const;
    /*! The file types the application opens (its MimeType entry). */
    QStringList mimeTypes() const;

    void setName(const QString &name);
    void setIcon(const QString &icon);
    void setExec(const QString &exec);
    void setLinkFile(const QString &file);

    /*!
        The icon as a picture: an absolute Icon path is loaded, any other
        name comes from the icon theme at 16 x 16. Null when neither has it.
    */
    QPixmap pixmap() const;

    /*! Starts the application without a document. */
    virtual bool execute() const;
    /*!
        Starts the application on \a document: %f and %F in the command line
        become the path, %u and %U its file URL, %i %c %k are dropped and
        %% is a "%"; without a file code the path is appended. A null
        \a document starts it without one. False when the command line is
        empty or malformed or its program is not found.
    */
    bool execute(const QString &document) const;

protected:
    // Reads the entry's keys; \a url receives a link's URL entry.
    bool readDesktopFile(const QString &path, QString *url = nullptr);

private:
    QSharedDataPointer<AppLnkPrivate> d;

    friend class DocLnk;
    friend class MimeType;
};

/*!
    A document: a file with a name, its type and, once written, a link in
    $HOME/Documents.
*/
class QPE_EXPORT DocLnk : public AppLnk
{
public:
    DocLnk();
    /*!
        The document \a file. When \a mayBeDesktopFile is true and \a file is
        a ".desktop" link, the link is read and stands for the document it
        points to; otherwise \a file is the document itself.
    */
    explicit DocLnk(const QString &file, bool mayBeDesktopFile = true);
    ~DocLnk() override;

    DocLnk(const DocLnk &other);
    /*! Whether the link names a document. */
    bool isValid() const override;
    DocLnk &operator=(const DocLnk &other);

    /*! The document's path. */
    QString file() const;
    void setFile(const QString &file);
    /*! The document's MIME type: as set, else the one its contents and name give. */
    QString type() const;
    void setType(const QString &type);

    /*!
        Writes the link $HOME/Documents/<name>.desktop (the folder is made
        private when it is created; "_2", "_3" ... are added when a link of
        that name exists). Returns whether the link was written completely.
    */
    bool writeLink();

    /*! Opens the document with the application registered for its type. */
    bool execute() const override;
    using AppLnk::execute;

private:
    QSharedDataPointer<DocLnkPrivate> d;
};

#endif
