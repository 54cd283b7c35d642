#include "categories.h"

#include <QtCore/qfile.h>
#include <QtCore/qsavefile.h>
#include <QtCore/qset.h>
#include <QtCore/qxmlstream.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr auto rootElement = "Categories"_L1;
constexpr auto categoryElement = "Category"_L1;
constexpr auto idAttribute = "id"_L1;
constexpr auto appAttribute = "app"_L1;
constexpr auto nameAttribute = "name"_L1;
constexpr auto lastIdAttribute = "lastId"_L1;

} // namespace

Categories::Categories(QObject *parent, const char *name) : QObject(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

Categories::~Categories() = default;

bool Categories::load(const QString &fileName)
{
    m_categories.clear();
    m_lastId = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    QList<Category> read;
    QSet<int> seenIds;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != rootElement)
        return false;
    int lastId = std::max(0, xml.attributes().value(lastIdAttribute).toInt());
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
        xml.skipCurrentElement();
        if (!ok || category.id <= 0 || category.label.isEmpty() || seenIds.contains(category.id))
            continue;
        // A label twice for one application would make labels and ids disagree.
        const bool clash = std::any_of(read.cbegin(), read.cend(), [&](const Category &other) {
            return other.label == category.label
                    && (other.app == category.app || other.app.isEmpty() || category.app.isEmpty());
        });
        if (clash)
            continue;
        seenIds.insert(category.id);
        lastId = std::max(lastId, category.id);
        read.append(category);
    }
    if (xml.hasError())
        return false;
    m_categories = read;
    m_lastId = lastId;
    return true;
}

bool Categories::save(const QString &fileName) const
{
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(rootElement);
    xml.writeAttribute("version"_L1, "1"_L1);
    // Only needed while the largest id handed out belongs to a removed category.
    if (m_lastId > largestId())
        xml.writeAttribute(lastIdAttribute, QString::number(m_lastId));
    for (const Category &category : m_categories) {
        xml.writeEmptyElement(categoryElement);
        xml.writeAttribute(idAttribute, QString::number(category.id));
        if (!category.app.isEmpty())
            xml.writeAttribute(appAttribute, category.app);
        xml.writeAttribute(nameAttribute, category.label);
    }
    xml.writeEndDocument();

    // Unbuffered, so that a short write (a full disk) shows here: a buffered
    // QSaveFile reports a short flush as success and commits a cut-off file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QStringList Categories::labels(const QString &appName, bool includeGlobal,
                               ExtraLabels extra) const
{
    QStringList result;
    for (const Category &category : m_categories) {
        if (category.app == appName || (includeGlobal && category.app.isEmpty()))
            result.append(category.label);
    }
    // Ignoring case keeps the order the same on every machine, whatever its locale.
    std::stable_sort(result.begin(), result.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    if (extra == UnfiledLabel)
        result.append(tr("Unfiled"));
    return result;
}

QList<int> Categories::ids(const QString &appName, const QStringList &labels) const
{
    QList<int> result;
    for (const QString &label : labels) {
        if (const int found = id(appName, label))
            result.append(found);
    }
    return result;
}

int Categories::id(const QString &appName, const QString &label) const
{
    int index = indexOf(appName, label);
    if (index < 0)
        index = indexOf(QString(), label);
    return index < 0 ? 0 : m_categories.at(index).id;
}

bool Categories::isGlobal(const QString &label) const
{
    return indexOf(QString(), label) >= 0;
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
    const int own = indexOf(appName, label);
    if (own >= 0) {
        m_categories.removeAt(own);
        removed = true;
    }
    if (checkGlobal) {
        const int global = indexOf(QString(), label);
        if (global >= 0) {
            m_categories.removeAt(global);
            removed = true;
        }
    }
    return removed;
}

bool Categories::renameCategory(const QString &appName, const QString &oldLabel,
                                const QString &newLabel)
{
    const int index = indexOf(appName, oldLabel);
    if (index < 0 || newLabel.isEmpty())
        return false;
    if (newLabel == oldLabel)
        return true;
    if (labelTaken(appName, newLabel))
        return false;
    m_categories[index].label = newLabel;
    return true;
}

bool Categories::renameGlobalCategory(const QString &oldLabel, const QString &newLabel)
{
    const int index = indexOf(QString(), oldLabel);
    if (index < 0 || newLabel.isEmpty())
        return false;
    if (newLabel == oldLabel)
        return true;
    if (labelUsedAnywhere(newLabel))
        return false;
    m_categories[index].label = newLabel;
    return true;
}

bool Categories::setGlobal(const QString &appName, const QString &label, bool global)
{
    if (global) {
        if (isGlobal(label))
            return true;
        const int index = indexOf(appName, label);
        if (index < 0)
            return false;
        // Global labels are unique among all categories.
        const auto others = std::count_if(m_categories.cbegin(), m_categories.cend(),
                                          [&](const Category &c) { return c.label == label; });
        if (others > 1)
            return false;
        m_categories[index].app.clear();
        return true;
    }
    if (indexOf(appName, label) >= 0)
        return true;
    const int index = indexOf(QString(), label);
    if (index < 0)
        return false;
    m_categories[index].app = appName;
    return true;
}

int Categories::indexOf(const QString &app, const QString &label) const
{
    for (int i = 0; i < m_categories.size(); ++i) {
        const Category &category = m_categories.at(i);
        if (category.label == label && category.app == app)
            return i;
    }
    return -1;
}

bool Categories::labelTaken(const QString &appName, const QString &label) const
{
    return indexOf(appName, label) >= 0 || indexOf(QString(), label) >= 0;
}

bool Categories::labelUsedAnywhere(const QString &label) const
{
    return std::any_of(m_categories.cbegin(), m_categories.cend(),
                       [&](const Category &category) { return category.label == label; });
}

int Categories::largestId() const
{
    int largest = 0;
    for (const Category &category : m_categories)
        largest = std::max(largest, category.id);
    return largest;
}

int Categories::append(const QString &app, const QString &label)
{
    m_categories.append({ ++m_lastId, app, label });
    return m_lastId;
}
