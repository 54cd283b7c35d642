#include "applnk.h"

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
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? program : QString();
    }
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
    bool hadCode = false;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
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

AppLnk::AppLnk() = default;

AppLnk::AppLnk(const QString &desktopFile)
{
    readDesktopFile(desktopFile);
}

AppLnk::~AppLnk() = default;

bool AppLnk::isValid() const
{
    return !m_name.isEmpty() && !m_exec.isEmpty();
}

bool AppLnk::readDesktopFile(const QString &path, QString *url)
{
    DesktopEntry entry;
    if (!entry.read(path) || !entry.hasGroup(entryGroup))
        return false;
    m_linkFile = path;
    m_name = entry.localizedValue(entryGroup, QStringLiteral("Name"));
    m_icon = entry.localizedValue(entryGroup, QStringLiteral("Icon"));
    m_exec = entry.value(entryGroup, QStringLiteral("Exec"));
    m_type = entry.value(entryGroup, QStringLiteral("Type"));
    m_tryExec = entry.value(entryGroup, QStringLiteral("TryExec"));
    m_hidden = entry.boolValue(entryGroup, QStringLiteral("Hidden"));
    m_mimeTypes = entry.listValue(entryGroup, QStringLiteral("MimeType"));
    if (url)
        *url = entry.value(entryGroup, QStringLiteral("URL"));
    return true;
}

QPixmap AppLnk::pixmap() const
{
    if (m_icon.isEmpty())
        return QPixmap();
    if (QDir::isAbsolutePath(m_icon))
        return QPixmap(m_icon);
    return QIcon::fromTheme(m_icon).pixmap(QSize(16, 16), 1.0);
}

bool AppLnk::execute() const
{
    return execute(QString());
}

bool AppLnk::execute(const QString &document) const
{
    QList<DesktopEntry::ExecArgument> parts;
    if (!DesktopEntry::splitExec(m_exec, &parts))
        return false;
    QStringList arguments;
    bool usedFile = false;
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
    if (arguments.isEmpty())
        return false;
    const QString program = findProgram(arguments.takeFirst());
    if (program.isEmpty())
        return false;
    if (!usedFile && !document.isNull())
        arguments.append(document);
    return Launcher::instance()->startDetached(program, arguments, QDir::homePath());
}

DocLnk::DocLnk() = default;

DocLnk::DocLnk(const QString &file, bool mayBeDesktopFile)
{
    QString url;
    if (mayBeDesktopFile && file.endsWith(QLatin1String(".desktop"))
        && readDesktopFile(file, &url) && m_type == QLatin1String("Link")) {
        const QUrl target(url);
        m_file = target.isLocalFile() ? target.toLocalFile() : url;
        m_docType = m_mimeTypes.value(0);
        return;
    }
    *this = DocLnk();
    m_file = file;
    m_name = QFileInfo(file).baseName();
}

DocLnk::~DocLnk() = default;

bool DocLnk::isValid() const
{
    return !m_file.isEmpty();
}

QString DocLnk::type() const
{
    if (!m_docType.isEmpty())
        return m_docType;
    return m_file.isEmpty() ? QString() : MimeType(m_file).id();
}

bool DocLnk::writeLink()
{
    if (m_file.isEmpty())
        return false;
    QString base = m_name.isEmpty() ? QFileInfo(QDir::cleanPath(m_file)).fileName() : m_name;
    base.replace(u'/', u'_');
    if (base.isEmpty())
        return false;

    const QString folder = qEnvironmentVariable("HOME") + QLatin1String("/Documents");
    if (!QFileInfo(folder).isDir()
        && !QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                         | QFileDevice::ExeOwner)) {
        return false;
    }
    QString path = folder + u'/' + base + QLatin1String(".desktop");
    for (int n = 2; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++n)
        path = folder + u'/' + base + u'_' + QString::number(n) + QLatin1String(".desktop");

    QSaveFile link(path);
    if (!link.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "[Desktop Entry]\n";
    text += DesktopEntry::line(QStringLiteral("Type"), QStringLiteral("Link"));
    text += DesktopEntry::line(QStringLiteral("Name"), m_name.isEmpty() ? base : m_name);
    text += DesktopEntry::line(
            QStringLiteral("URL"),
            QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(m_file).absoluteFilePath())
                                        .toEncoded()));
    text += DesktopEntry::line(QStringLiteral("MimeType"), type());
    if (link.write(text) != text.size() || !link.commit())
        return false;
    m_linkFile = path;
    return true;
}

bool DocLnk::execute() const
{
    if (m_file.isEmpty())
        return false;
    const AppLnk *application = MimeType(m_file).application();
    return application && application->execute(m_file);
}
