#ifndef QPE_GLOBAL_H
#define QPE_GLOBAL_H

#include <qpe/qpe_export.h>

#include <QtCore/qstring.h>

/*!
    Platform services without an object of their own: where applications
    keep their files, and starting programs.
*/
class QPE_EXPORT Global
{
public:
    /*!
        The file \a fileName in the folder of application \a appName:
        $HOME/Applications/<appName>/<fileName>. A null \a fileName gives the
        folder itself, ending in "/". Nothing is created.
    */
    static QString applicationFileName(const QString &appName, const QString &fileName);

    /*!
        Starts the program that \a command names. The command is split into
        the program and its arguments as a shell would split words (blanks
        separate, double quotes group) but never runs through a shell; a
        non-null \a document is added as one more argument, unchanged.

        A program given without a folder is looked for in <qpeDir>/bin, then
        along PATH. Returns false and starts nothing when the command is
        empty or the program is not found; true when the launcher started it.
        A file name used as the command is split too: quote it to keep it one
        program name.
    */
    static bool execute(const QString &command, const QString &document = QString());

private:
    Global() = delete;
};

#endif
