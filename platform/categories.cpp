#include "categories.h"

#include "settingsfile.h"

#include <QtCore/qfile.h>
#include <QtCore/qhash.h>
#include <QtCore/qmutex.h>
#include <QtCore/qsavefile.h>
#include <QtCore/qvarlengtharray.h>
#include <QtCore/qset.h>
#include <QtCore/qxmlstream.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto rootElement = "Categories"_L1;
constexpr auto categoryElement = "Category"_L1;
constexpr auto idAttribute = "id"_L1;
constexpr auto appAttribute = "app"_L1;
constexpr auto nameAttribute = "name"_L1;
constexpr auto escapedNameAttribute = "nameEscaped"_L1;
constexpr auto lastIdAttribute = "lastId"_L1;

// XML 1.0 holds no C0 controls but tab, newline and return, no U+FFFE and
// U+FFFF, and no half of a surrogate pair. Labels may contain them all.
bool xmlCanHold(const QString &text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    if (c < 0x20)
        return c == 0x09 || c == 0x0a || c == 0x0d;
    if (c == 0xfffe || c == 0xffff)
        return false;
    if (QChar::isHighSurrogate(c))
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && text.at(i - 1).isHighSurrogate();
    return true;
}

bool xmlCanHoldAll(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!xmlCanHold(text, i))
            return false;
    }
    return true;
}

// What a reader that knows no escapes finds in "name": the label with each
// character XML cannot hold replaced.
QString xmlSafe(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!xmlCanHold(text, i))
            result[i] = QChar::ReplacementCharacter;
    }
    return result;
}

// The full label for "nameEscaped": "\uXXXX" for a code unit XML cannot
// hold, "\\" for a backslash, everything else as it is.
QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\')
            result += "\\\\"_L1;
        else if (!xmlCanHold(text, i))
            result += "\\u"_L1 + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        else
            result += c;
    }
    return result;
}

bool unescape(QStringView text, QString *result)
{
    result->clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\\') {
            result->append(text.at(i));
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == u'\\') {
            result->append(u'\\');
            ++i;
            continue;
        }
        if (i + 5 >= text.size() || text.at(i + 1) != u'u')
            return false;
        bool ok = false;
        const uint unit = text.mid(i + 2, 4).toUInt(&ok, 16);
        if (!ok)
            return false;
        result->append(QChar(char16_t(unit)));
        i += 5;
    }
    return true;
}

// QString::compare(a, b, Qt::CaseInsensitive), with the common start of
// plain ASCII compared here: the sort of long lists spends its time there.
int compareIgnoringCase(const QString &a, const QString &b)
{
    const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i < common; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x >= 0x80 || y >= 0x80)
            return QStringView(a).mid(i).compare(QStringView(b).mid(i), Qt::CaseInsensitive);
        if (fold(x) != fold(y))
            return fold(x) < fold(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// One category that has a label: its application (empty for a global one)
// and id. Most labels have one; a few are used by several applications.
struct LabelUse
{
    QString app;
    int id = 0;
};
using LabelUses = QVarLengthArray<LabelUse, 1>;

} // namespace

class CategoriesPrivate
{
public:
    using Category = Categories::Category;

    // The categories in file order. A removed one leaves a gap (id 0) until
    // the gaps are as many as the categories, so that a removal does not
    // move the rest; the indexes below point into this list.
    QList<Category> categories;
    qsizetype gaps = 0;
    QHash<int, qsizetype> indexOfId;
    QHash<QString, LabelUses> usesOfLabel;
    // save() takes the merged file in, so all of this changes in a const call.
    // The largest id ever handed out, also of categories removed since:
    // records may still carry those, so a new category must not take them.
    int lastId = 0;
    // The categories as last loaded or saved: what this store changed since
    // is what a save applies to the file.
    QList<Category> base;
    // The positions of the categories in the order labels() lists them,
    // made on first use: the same file is listed again and again. Copies
    // share it until they change; a change drops it.
    struct LabelOrder
    {
        QMutex mutex;
        bool made = false;
        QList<qsizetype> positions;
    };
    mutable std::shared_ptr<LabelOrder> labelOrder;

    void reset(const QList<Category> &list)
    {
        labelOrder.reset();
        categories.clear();
        gaps = 0;
        indexOfId.clear();
        usesOfLabel.clear();
        categories.reserve(list.size());
        indexOfId.reserve(list.size());
        usesOfLabel.reserve(list.size());
        for (const Category &category : list)
            append(category);
    }

    void append(const Category &category)
    {
        labelOrder.reset();
        indexOfId.insert(category.id, categories.size());
        usesOfLabel[category.label].append({ category.app, category.id });
        categories.append(category);
    }

    // The categories without the gaps.
    QList<Category> all() const
    {
        if (gaps == 0)
            return categories;
        QList<Category> result;
        result.reserve(categories.size() - gaps);
        for (const Category &category : categories) {
            if (category.id != 0)
                result.append(category);
        }
        return result;
    }

    // The id of \a app's category \a label, or with \a orGlobal of the
    // global one when the application has none; 0 when there is none.
    int idOf(const QString &app, const QString &label, bool orGlobal = false) const
    {
        const auto found = usesOfLabel.constFind(label);
        if (found == usesOfLabel.cend())
            return 0;
        int global = 0;
        for (const LabelUse &use : *found) {
            if (use.app == app)
                return use.id;
            if (use.app.isEmpty())
                global = use.id;
        }
        return orGlobal ? global : 0;
    }

    // The categories' positions, sorted by label ignoring case; a stable
    // sort, so labels() of any application comes out as a sort of its own.
    QList<qsizetype> sortedPositions() const
    {
        if (!labelOrder)
            labelOrder = std::make_shared<LabelOrder>();
        const QMutexLocker locker(&labelOrder->mutex);
        if (!labelOrder->made) {
            QList<qsizetype> &positions = labelOrder->positions;
            positions.reserve(categories.size() - gaps);
            for (qsizetype i = 0; i < categories.size(); ++i) {
                if (categories.at(i).id != 0)
                    positions.append(i);
            }
            // Ignoring case keeps the order the same on every machine, whatever its locale.
            std::stable_sort(positions.begin(), positions.end(), [this](qsizetype a, qsizetype b) {
                return compareIgnoringCase(categories.at(a).label, categories.at(b).label) < 0;
            });
            labelOrder->made = true;
        }
        return labelOrder->positions;
    }

    bool isUsed(const QString &label) const { return usesOfLabel.contains(label); }
    qsizetype uses(const QString &label) const { return usesOfLabel.value(label).size(); }

    // Whether a category of \a app (global when empty) could not have
    // \a label beside the others: a label is unique among one
    // application's categories and the global ones.
    bool clashes(const QString &app, const QString &label) const
    {
        return app.isEmpty() ? isUsed(label) : idOf(app, label, true) != 0;
    }

    qsizetype indexOf(const QString &app, const QString &label) const
    {
        const int id = idOf(app, label);
        return id == 0 ? -1 : indexOfId.value(id);
    }

    void removeAt(qsizetype index)
    {
        labelOrder.reset();
        Category &category = categories[index];
        forgetLabel(category);
        indexOfId.remove(category.id);
        category = Category();
        if (++gaps > 16 && gaps * 2 > categories.size())
            reset(all());
    }

    void relabel(qsizetype index, const QString &app, const QString &label)
    {
        labelOrder.reset();
        Category &category = categories[index];
        forgetLabel(category);
        category.app = app;
        category.label = label;
        usesOfLabel[label].append({ app, category.id });
    }

private:
    void forgetLabel(const Category &category)
    {
        const auto found = usesOfLabel.find(category.label);
        LabelUses &uses = *found;
        for (qsizetype i = 0; i < uses.size(); ++i) {
            if (uses.at(i).id == category.id) {
                uses.remove(i);
                break;
            }
        }
        if (uses.isEmpty())
            usesOfLabel.erase(found);
    }
};

Categories::Categories(QObject *parent, const char *name)
    : QObject(parent), d(std::make_unique<CategoriesPrivate>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

Categories::~Categories() = default;

namespace {

// The last category file read in this process and what it gave: combos and
// editors read the same file again and again, and the same bytes always
// give the same categories.
struct LastRead
{
    QMutex mutex;
    QByteArray content;
    CategoriesPrivate categories;
};
Q_GLOBAL_STATIC(LastRead, lastRead)

} // namespace

Categories::FileRead Categories::readFile(const QString &fileName, CategoriesPrivate *into)
{
    into->reset({});
    into->lastId = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? FileRead::Damaged : FileRead::Missing;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileRead::Damaged;

    LastRead *const last = lastRead();
    {
        const QMutexLocker locker(&last->mutex);
        if (!last->content.isNull() && last->content == content) {
            *into = last->categories;
            return FileRead::Read;
        }
    }
    const FileRead result = parse(content, into);
    if (result == FileRead::Read) {
        // The stores that read this file again share the order of its labels.
        into->labelOrder = std::make_shared<CategoriesPrivate::LabelOrder>();
        const QMutexLocker locker(&last->mutex);
        last->content = content;
        last->categories = *into;
    }
    return result;
}

Categories::FileRead Categories::parse(const QByteArray &content, CategoriesPrivate *into)
{
    QXmlStreamReader xml(content);
    if (!xml.readNextStartElement() || xml.name() != rootElement)
        return FileRead::Damaged;
    int largest = std::max(0, xml.attributes().value(lastIdAttribute).toInt());
    while (xml.readNextStartElement()) {
        if (xml.name() != categoryElement) {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        bool ok = false;
        Category category;
        category.id = attributes.value(idAttribute).toInt(&ok);
        category.app = attributes.value(appAttribute).toString();
        category.label = attributes.value(nameAttribute).toString();
        if (attributes.hasAttribute(escapedNameAttribute)) {
            // Only as long as it still agrees with the name: a program that
            // knows no escapes may have renamed the category since.
            QString full;
            if (unescape(attributes.value(escapedNameAttribute), &full)
                && xmlSafe(full) == category.label)
                category.label = full;
        }
        xml.skipCurrentElement();
        if (!ok || category.id <= 0)
            continue;
        // Records may carry a dropped entry's id too: it is never handed out again.
        largest = std::max(largest, category.id);
        if (category.label.isEmpty() || into->indexOfId.contains(category.id))
            continue;
        // A label twice for one application would make labels and ids disagree.
        if (into->clashes(category.app, category.label))
            continue;
        into->append(category);
    }
    if (xml.hasError()) {
        into->reset({});
        return FileRead::Damaged;
    }
    into->lastId = largest;
    return FileRead::Read;
}

bool Categories::load(const QString &fileName)
{
    CategoriesPrivate read;
    const bool ok = readFile(fileName, &read) == FileRead::Read;
    *d = std::move(read);
    d->base = d->categories;
    return ok;
}

bool Categories::mergeInto(QList<Category> *categories, int *lastId) const
{
    QList<Category> &disk = *categories;
    QHash<int, const Category *> base;
    for (const Category &category : std::as_const(d->base))
        base.insert(category.id, &category);
    const QList<Category> ours = d->all();

    // Removals, by id: another process may have renamed the category meanwhile.
    disk.erase(std::remove_if(disk.begin(), disk.end(),
                              [&](const Category &c) {
                                  return base.contains(c.id) && !d->indexOfId.contains(c.id);
                              }),
               disk.end());

    QHash<int, qsizetype> indexOfId;
    for (qsizetype i = 0; i < disk.size(); ++i)
        indexOfId.insert(disk.at(i).id, i);

    // Renames and moves all at once: one may free the label that another
    // takes. Only what this store changed is applied, so that a rename
    // elsewhere and a move here of one category both stay.
    struct Change
    {
        qsizetype index;
        Category was;
    };
    QList<Change> changes;
    for (const Category &category : ours) {
        const Category *const before = base.value(category.id);
        if (!before || (before->app == category.app && before->label == category.label))
            continue;
        const qsizetype index = indexOfId.value(category.id, -1);
        if (index < 0)
            continue; // removed elsewhere
        Category &stored = disk[index];
        changes.append({ index, stored });
        if (before->app != category.app)
            stored.app = category.app;
        if (before->label != category.label)
            stored.label = category.label;
    }
    // A change whose label another category has for the application is
    // undone; the file's own entries never clash, so this ends.
    for (bool undone = true; undone && !changes.isEmpty();) {
        undone = false;
        QMultiHash<QString, qsizetype> indexesOfLabel;
        for (qsizetype i = 0; i < disk.size(); ++i)
            indexesOfLabel.insert(disk.at(i).label, i);
        QSet<qsizetype> clashing;
        for (const Change &change : std::as_const(changes)) {
            const Category &changed = disk.at(change.index);
            for (auto it = indexesOfLabel.constFind(changed.label);
                 it != indexesOfLabel.cend() && it.key() == changed.label; ++it) {
                const Category &other = disk.at(it.value());
                if (it.value() != change.index
                    && (other.app == changed.app || other.app.isEmpty() || changed.app.isEmpty()))
                    clashing.insert(change.index);
            }
        }
        for (qsizetype i = changes.size() - 1; i >= 0; --i) {
            if (!clashing.contains(changes.at(i).index))
                continue;
            disk[changes.at(i).index] = changes.at(i).was;
            changes.removeAt(i);
            undone = true;
        }
    }

    QMultiHash<QString, qsizetype> indexesOfLabel;
    for (qsizetype i = 0; i < disk.size(); ++i)
        indexesOfLabel.insert(disk.at(i).label, i);

    // Ids up to the file's last one may be anyone's; ours start above it.
    const int fileLast = *lastId;
    int top = std::max(fileLast, d->lastId);
    for (const Category &category : ours) {
        if (base.contains(category.id))
            continue;
        // Added here. The same label added elsewhere meanwhile is that
        // category; when this one is global and that one another
        // application's, it becomes global, so that both sides still see it.
        // When several applications added the label, no one category can
        // stand for a global one: the save fails rather than lose it.
        QList<qsizetype> clashing;
        for (auto it = indexesOfLabel.constFind(category.label);
             it != indexesOfLabel.cend() && it.key() == category.label; ++it) {
            const Category &other = disk.at(it.value());
            if (other.app == category.app || other.app.isEmpty() || category.app.isEmpty())
                clashing.append(it.value());
        }
        if (!clashing.isEmpty()) {
            if (category.app.isEmpty() && clashing.size() > 1)
                return false;
            if (category.app.isEmpty())
                disk[clashing.constFirst()].app.clear();
            continue;
        }
        Category added = category;
        if (added.id <= fileLast) {
            if (top == INT_MAX)
                return false;
            added.id = ++top;
        }
        indexesOfLabel.insert(added.label, disk.size());
        disk.append(added);
    }
    *lastId = top;
    return true;
}

bool Categories::save(const QString &fileName) const
{
    // The settings files' lock and rules: where locks do not work at all the
    // merge alone keeps what others wrote; any other failure was logged.
    const Qtopia::SettingsFile::SaveLock lock(fileName);
    if (!lock.isLocked() && !lock.locksUnsupported())
        return false;

    CategoriesPrivate stored;
    if (readFile(fileName, &stored) == FileRead::Damaged) {
        // An empty file holds nothing to keep; anything else that cannot be
        // read is never written over.
        QFile existing(fileName);
        if (!existing.exists() || existing.size() != 0)
            return false;
    }
    QList<Category> merged = std::move(stored.categories);
    int lastId = stored.lastId;
    if (!mergeInto(&merged, &lastId))
        return false;

    int largest = 0;
    for (const Category &category : std::as_const(merged))
        largest = std::max(largest, category.id);

    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(rootElement);
    xml.writeAttribute("version"_L1, "1"_L1);
    // Only needed while the largest id handed out belongs to a removed category.
    if (lastId > largest)
        xml.writeAttribute(lastIdAttribute, QString::number(lastId));
    for (const Category &category : std::as_const(merged)) {
        xml.writeEmptyElement(categoryElement);
        xml.writeAttribute(idAttribute, QString::number(category.id));
        if (!category.app.isEmpty())
            xml.writeAttribute(appAttribute, xmlSafe(category.app));
        xml.writeAttribute(nameAttribute, xmlSafe(category.label));
        if (!xmlCanHoldAll(category.label))
            xml.writeAttribute(escapedNameAttribute, escaped(category.label));
    }
    xml.writeEndDocument();
    if (xml.hasError())
        return false;

    // Unbuffered, so that a short write (a full disk) shows here: a buffered
    // QSaveFile reports a short flush as success and commits a cut-off file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    // commit() does not look at what fsync() says; a file the disk did not
    // take must not replace the old one.
    if (!file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;

    d->reset(merged);
    d->base = merged;
    d->lastId = lastId;
    return true;
}

QStringList Categories::labels(const QString &appName, bool includeGlobal,
                               ExtraLabels extra) const
{
    QStringList result;
    const QList<qsizetype> positions = d->sortedPositions();
    for (const qsizetype position : positions) {
        const Category &category = d->categories.at(position);
        if (category.app == appName || (includeGlobal && category.app.isEmpty()))
            result.append(category.label);
    }
    if (extra == UnfiledLabel)
        result.append(tr("Unfiled"));
    return result;
}

QList<int> Categories::ids(const QString &appName, const QStringList &labels) const
{
    // labels() lists each category once: a label seen again can only be the
    // extra label that happens to read like a category's, and names none.
    // One label names one category and another label another one, so the
    // ids tell a label seen again.
    QList<int> result;
    result.reserve(labels.size());
    QSet<int> seen;
    seen.reserve(labels.size());
    for (const QString &label : labels) {
        const int found = id(appName, label);
        if (found != 0 && !seen.contains(found)) {
            seen.insert(found);
            result.append(found);
        }
    }
    return result;
}
int Categories::id(const QString &appName, const QString &label) const
{
    return d->idOf(appName, label, true);
}

bool Categories::isGlobal(const QString &label) const
{
    return d->idOf(QString(), label) != 0;
}

int Categories::addCategory(const QString &appName, const QString &label)
{
    if (label.isEmpty() || labelTaken(appName, label))
        return 0;
    return append(appName, label);
}

int Categories::addGlobalCategory(const QString &label)
{
    if (label.isEmpty() || labelUsedAnywhere(label))
        return 0;
    return append(QString(), label);
}

bool Categories::removeCategory(const QString &appName, const QString &label, bool checkGlobal)
{
    bool removed = false;
    const qsizetype own = indexOf(appName, label);
    if (own >= 0) {
        d->removeAt(own);
        removed = true;
    }
    if (checkGlobal) {
        const qsizetype global = indexOf(QString(), label);
        if (global >= 0) {
            d->removeAt(global);
            removed = true;
        }
    }
    return removed;
}

bool Categories::renameCategory(const QString &appName, const QString &oldLabel,
                                const QString &newLabel)
{
    const qsizetype index = indexOf(appName, oldLabel);
    if (index < 0 || newLabel.isEmpty())
        return false;
    if (newLabel == oldLabel)
        return true;
    if (labelTaken(appName, newLabel))
        return false;
    d->relabel(index, appName, newLabel);
    return true;
}

bool Categories::renameGlobalCategory(const QString &oldLabel, const QString &newLabel)
{
    const qsizetype index = indexOf(QString(), oldLabel);
    if (index < 0 || newLabel.isEmpty())
        return false;
    if (newLabel == oldLabel)
        return true;
    if (labelUsedAnywhere(newLabel))
        return false;
    d->relabel(index, QString(), newLabel);
    return true;
}

bool Categories::setGlobal(const QString &appName, const QString &label, bool global)
{
    if (global) {
        if (isGlobal(label))
            return true;
        const qsizetype index = indexOf(appName, label);
        if (index < 0)
            return false;
        // Global labels are unique among all categories.
        if (d->uses(label) > 1)
            return false;
        d->relabel(index, QString(), label);
        return true;
    }
    if (indexOf(appName, label) >= 0)
        return true;
    const qsizetype index = indexOf(QString(), label);
    if (index < 0)
        return false;
    d->relabel(index, appName, label);
    return true;
}

qsizetype Categories::indexOf(const QString &app, const QString &label) const
{
    return d->indexOf(app, label);
}

bool Categories::labelTaken(const QString &appName, const QString &label) const
{
    return d->idOf(appName, label, true) != 0;
}

bool Categories::labelUsedAnywhere(const QString &label) const
{
    return d->isUsed(label);
}

bool Categories::canAddCategory() const
{
    return d->lastId < INT_MAX;
}

int Categories::append(const QString &app, const QString &label)
{
    if (!canAddCategory())
        return 0;
    d->append({ ++d->lastId, app, label });
    return d->lastId;
}
