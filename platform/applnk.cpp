/*
 * Reads desktop entries, starts the programs they name and writes links for documents.
 * readDesktopFile() fills the shared data; execute() then splits the Exec line, expands its field
 * codes, looks up the program and hands both to the Launcher. A DocLnk keeps its file and type in
 * data of its own beside the inherited fields, and opens its file through the application that
 * MimeType names for it. Setters change only the object in memory; writeLink() is what puts a link
 * on disk.
 */
#include "applnk.h"

#include "applnk_p.h"
#include "desktopentry_p.h"
#include "launcher.h"
#include "mimetype.h"
#include "qpeapplication.h"

#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qsavefile.h>
#include <QtCore/qstandardpaths.h>
#include <QtCore/qurl.h>
#include <QtGui/qicon.h>

namespace {

const QString entryGroup = QStringLiteral("Desktop Entry");

QString findProgram(const QString &program)
{
    // A name with a slash is taken as a path and not searched for.
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? program : QString();
    }
    // The platform's own bin directory wins over PATH, which is searched only when nothing is
    // found there.
    const QString found = QStandardPaths::findExecutable(
            program, { QPEApplication::qpeDir() + QLatin1String("/bin") });
    return found.isEmpty() ? QStandardPaths::findExecutable(program) : found;
}

// Expands the field codes of one unquoted Exec argument. Returns false when
// the argument consisted of codes only and expanded to nothing.
bool expandFieldCodes(const QString &argument, const QString &document, QString *expanded,
                      bool *usedFile)
{
    expanded->clear();
    // Tells an argument that vanished from one that was empty to begin with. Without a document
    // "%f" is dropped, while "-o%f" stays as "-o".
    bool hadCode = false;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
        // A "%" at the very end has no code after it and is kept as it is.
        if (c != u'%' || i + 1 == argument.size()) {
            *expanded += c;
            continue;
        }
        const QChar code = argument.at(++i);
        switch (code.unicode()) {
        case 'f':
        case 'F':
            *usedFile = true;
            hadCode = true;
            // Null means no document. The code still counts as used, so execute() appends nothing
            // either way.
            if (!document.isNull())
                *expanded += document;
            break;
        case 'u':
        case 'U':
            *usedFile = true;
            hadCode = true;
            if (!document.isNull())
                *expanded += QUrl::fromLocalFile(document).toString();
            break;
        // Not counted as a code, since it always leaves a character.
        case '%':
            *expanded += u'%';
            break;
        default:
            // %i %c %k and the deprecated codes carry nothing here.
            hadCode = true;
            break;
        }
    }
    return !(hadCode && expanded->isEmpty());
}

} // namespace

AppLnk::AppLnk() : d(new AppLnkPrivate) { }

AppLnk::AppLnk(const QString &desktopFile) : d(new AppLnkPrivate)
{
    // The result can be ignored: after a failed read name and exec are still empty, so isValid()
    // is false.
    readDesktopFile(desktopFile);
}

// Defined here, where AppLnkPrivate is complete, as QSharedDataPointer needs the full type to copy
// and delete it.
AppLnk::~AppLnk() = default;

AppLnk::AppLnk(const AppLnk &other) = default;

AppLnk &AppLnk::operator=(const AppLnk &other) = default;

QString AppLnk::name() const
{
    return d->name;
}

QString AppLnk::icon() const
{
    return d->icon;
}

QString AppLnk::exec() const
{
    return d->exec;
}

QString AppLnk::linkFile() const
{
    return d->linkFile;
}

QStringList AppLnk::mimeTypes() const
{
    return d->mimeTypes;
}

void AppLnk::setName(const QString &name)
{
    // Writing through d detaches it first, so copies made earlier keep their old name. The other
    // setters work the same way.
    d->name = name;
}

void AppLnk::setIcon(const QString &icon)
{
    d->icon = icon;
}

void AppLnk::setExec(const QString &exec)
{
    d->exec = exec;
}

void AppLnk::setLinkFile(const QString &file)
{
    d->linkFile = file;
}

bool AppLnk::isValid() const
{
    return !d->name.isEmpty() && !d->exec.isEmpty();
}

bool AppLnk::readDesktopFile(const QString &path, QString *url)
{
    DesktopEntry entry;
    // Checked before the first assignment, so a failed read leaves the fields as they were.
    if (!entry.read(path) || !entry.hasGroup(entryGroup))
        return false;
    d->linkFile = path;
    d->name = entry.localizedValue(entryGroup, QStringLiteral("Name"));
    d->icon = entry.localizedValue(entryGroup, QStringLiteral("Icon"));
    d->exec = entry.value(entryGroup, QStringLiteral("Exec"));
    d->type = entry.value(entryGroup, QStringLiteral("Type"));
    d->tryExec = entry.value(entryGroup, QStringLiteral("TryExec"));
    d->hidden = entry.boolValue(entryGroup, QStringLiteral("Hidden"));
    d->mimeTypes = entry.listValue(entryGroup, QStringLiteral("MimeType"));
    if (url)
        *url = entry.value(entryGroup, QStringLiteral("URL"));
    return true;
}

QPixmap AppLnk::pixmap() const
{
    if (d->icon.isEmpty())
        return QPixmap();
    if (QDir::isAbsolutePath(d->icon))
        return QPixmap(d->icon);
    // The ratio of 1.0 asks for 16 real pixels, whatever the screen's scaling.
    return QIcon::fromTheme(d->icon).pixmap(QSize(16, 16), 1.0);
}

bool AppLnk::execute() const
{
    return execute(QString());
}

bool AppLnk::execute(const QString &document) const
{
    QList<DesktopEntry::ExecArgument> parts;
    if (!DesktopEntry::splitExec(d->exec, &parts))
        return false;
    QStringList arguments;
    bool usedFile = false;
    // With the document /tmp/a.txt, the line viewer "x %f" %f gives the arguments viewer, x %f and
    // /tmp/a.txt.
    for (const DesktopEntry::ExecArgument &part : std::as_const(parts)) {
        // Field codes have no meaning inside quotes.
        if (part.quoted) {
            arguments.append(part.text);
            continue;
        }
        QString expanded;
        if (expandFieldCodes(part.text, document, &expanded, &usedFile))
            arguments.append(expanded);
    }
    // Reached when the line is empty or held nothing but codes that expanded to nothing.
    if (arguments.isEmpty())
        return false;
    // Taken out of the list, so that what remains is the program's arguments alone.
    const QString program = findProgram(arguments.takeFirst());
    if (program.isEmpty())
        return false;
    if (!usedFile && !document.isNull())
        arguments.append(document);
    return Launcher::instance()->startDetached(program, arguments, QDir::homePath());
}

class DocLnkPrivate : public QSharedData
{
public:
    QString file;
    QString docType;
};

DocLnk::DocLnk() : d(new DocLnkPrivate) { }

DocLnk::DocLnk(const QString &file, bool mayBeDesktopFile) : d(new DocLnkPrivate)
{
    QString url;
    // The read comes before the type check, so the inherited fields may already be filled from an
    // entry that is no link.
    if (mayBeDesktopFile && file.endsWith(QLatin1String(".desktop"))
        && readDesktopFile(file, &url) && AppLnk::d->type == QLatin1String("Link")) {
        const QUrl target(url);
        // A URL that is not a local file is kept as text.
        d->file = target.isLocalFile() ? target.toLocalFile() : url;
        // Empty when the link names no type; type() then works it out from the file.
        d->docType = mimeTypes().value(0);
        return;
    }
    *this = DocLnk();
    // The fresh DocLnk assigned above drops whatever a desktop file of another type left in the
    // name, command and other fields.
    d->file = file;
    // baseName() ends at the first dot: notes.tar.gz is named notes.
    setName(QFileInfo(file).baseName());
}

DocLnk::~DocLnk() = default;

DocLnk::DocLnk(const DocLnk &other) = default;

DocLnk &DocLnk::operator=(const DocLnk &other) = default;

QString DocLnk::file() const
{
    return d->file;
}

void DocLnk::setFile(const QString &file)
{
    d->file = file;
}

void DocLnk::setType(const QString &type)
{
    d->docType = type;
}

bool DocLnk::isValid() const
{
    return !d->file.isEmpty();
}

QString DocLnk::type() const
{
    if (!d->docType.isEmpty())
        return d->docType;
    return d->file.isEmpty() ? QString() : MimeType(d->file).id();
}

bool DocLnk::writeLink()
{
    if (d->file.isEmpty())
        return false;
    // cleanPath() drops a trailing slash, after which fileName() would be empty.
    QString base = name().isEmpty() ? QFileInfo(QDir::cleanPath(d->file)).fileName() : name();
    base.replace(u'/', u'_');
    if (base.isEmpty())
        return false;

    const QString folder = qEnvironmentVariable("HOME") + QLatin1String("/Documents");
    // A folder that already exists keeps its permissions. mkdir() makes one level only, so the
    // home directory must exist.
    if (!QFileInfo(folder).isDir()
        && !QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                         | QFileDevice::ExeOwner)) {
        return false;
    }
    QString path = folder + u'/' + base + QLatin1String(".desktop");
    // exists() follows links and is false for a dangling one, hence the second test. A taken
    // "notes" leads to "notes_2", then "notes_3".
    for (int n = 2; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++n)
        path = folder + u'/' + base + u'_' + QString::number(n) + QLatin1String(".desktop");

    // The data goes to a temporary file that takes the final name only on commit(), so a failure
    // leaves no half-written link.
    QSaveFile link(path);
    if (!link.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "[Desktop Entry]\n";
    text += DesktopEntry::line(QStringLiteral("Type"), QStringLiteral("Link"));
    // The entry keeps the name as set, slashes included; only the file name has them replaced.
    text += DesktopEntry::line(QStringLiteral("Name"), name().isEmpty() ? base : name());
    // Made absolute, because a relative path would lose its meaning inside the link. The encoded
    // form is plain ASCII, so Latin-1 loses nothing.
    text += DesktopEntry::line(
            QStringLiteral("URL"),
            QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(d->file).absoluteFilePath())
                                        .toEncoded()));
    text += DesktopEntry::line(QStringLiteral("MimeType"), type());
    if (link.write(text) != text.size() || !link.commit())
        return false;
    // Set only after the commit, so a failed write leaves the former link file in place.
    setLinkFile(path);
    return true;
}

bool DocLnk::execute() const
{
    if (d->file.isEmpty())
        return false;
    const AppLnk *application = MimeType(d->file).application();
    // No application for the type counts as a failure. The file is not empty here, so it is passed
    // on as a real document.
    return application && application->execute(d->file);
}
