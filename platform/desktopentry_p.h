#ifndef QPE_DESKTOPENTRY_P_H
#define QPE_DESKTOPENTRY_P_H

#include <QtCore/qhash.h>
#include <QtCore/qlist.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>

/*
    Reader and writer of desktop entry files (".desktop", "mimeapps.list"):
    groups of "key=value" lines, localised keys "key[ll_CC]", the escapes
    \s \n \t \r \\ and ";"-separated lists. Kept apart from QSettings, whose
    INI escaping and list syntax differ.
*/
class DesktopEntry
{
public:
    /*! Reads \a path; false when it cannot be read. Malformed lines are skipped. */
    bool read(const QString &path);
    /*! Reads desktop entry text. */
    void parse(const QByteArray &text);

    bool hasGroup(const QString &group) const;
    /*! The raw (still escaped) value of \a key, null when absent. */
    QString rawValue(const QString &group, const QString &key) const;
    /*! The value of \a key with its escapes resolved; null when absent. */
    QString value(const QString &group, const QString &key) const;
    /*!
        The value of \a key for the locale of LANG: key[ll_CC], then key[ll],
        then key.
    */
    QString localizedValue(const QString &group, const QString &key) const;
    /*! A ";"-separated list; "\;" stands for a ";" inside an element. */
    QStringList listValue(const QString &group, const QString &key) const;
    bool boolValue(const QString &group, const QString &key) const;

    /*! \a value with \s \n \t \r \\ resolved, and "\;" too with \a semicolon. */
    static QString unescape(const QString &value, bool semicolon = false);
    /*!
        Escapes \a value for one line: backslash, newline, tab, return, and a
        blank at either end. Other white space is kept as it stands, which
        parse() reads back: it trims only blanks, tabs and returns.
    */
    static QString escape(const QString &value);
    /*! One "key=value" line with the value escaped. */
    static QByteArray line(const QString &key, const QString &value);

    /*!
        Splits an Exec value (escapes already resolved) into arguments by the
        desktop entry quoting rules: blanks separate, double quotes group,
        and inside quotes a backslash takes the next ", `, $ or \ literally.
        Each argument comes with whether any of it was quoted. Returns false
        for an unterminated quote.
    */
    struct ExecArgument
    {
        QString text;
        bool quoted = false;
    };
    static bool splitExec(const QString &exec, QList<ExecArgument> *arguments);

    /*! The language of LANG as "ll_CC" and "ll" (either may be empty). */
    static void localeNames(QString *languageCountry, QString *language);

private:
    QHash<QString, QHash<QString, QString>> m_groups;
};

#endif
