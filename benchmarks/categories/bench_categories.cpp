// The category store and its widgets at 500, 5,000 and 50,000 categories,
// each against the nearest Qt work in the same run: adding categories
// against QHash inserts; labels() with ids() against sorting the labels and
// looking each up in a QHash; id(), isGlobal() and a removal with the
// category added again against QHash look-ups and a QHash remove and insert;
// filling a CategorySelect against filling a QComboBox with the same rows
// (once as they are, once sorted as the store sorts them); opening the
// editor (CategoryWidget) and taking its choice (newCategories(), which
// saves the file) against a QTreeWidget filled with the same check rows,
// its columns sized to the contents as the editor's, and walked, the second
// also writing and syncing the same file. Rounds are interleaved; growth
// is the ratio of the medians for each tenfold step of n.

#include <qpe/categories.h>
#include <vxm/categoryselect.h>
#include <vxm/categorywidget.h>

#include <benchsupport.h>

#include <benchmark/benchmark.h>

#include <QtCore/qfile.h>
#include <QtCore/qhash.h>
#include <QtCore/qsavefile.h>
#include <QtCore/qtemporarydir.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qcombobox.h>
#include <QtWidgets/qheaderview.h>
#include <QtWidgets/qtreewidget.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const std::vector<int> sizes = { 500, 5000, 50000 };
const QString app = u"Bench"_s;

// Labels in no particular order, of mixed case; every tenth is global.
QString labelOf(int i)
{
    const int scrambled = int((quint64(i) * 7919) % 100003);
    return (i % 3 ? u"Category %1"_s : u"category %1"_s).arg(scrambled);
}

bool isGlobalRow(int i)
{
    return i % 10 == 0;
}

void fill(Categories &store, int count)
{
    for (int i = 0; i < count; ++i) {
        if (isGlobalRow(i))
            store.addGlobalCategory(labelOf(i));
        else
            store.addCategory(app, labelOf(i));
    }
}

// The category file of `count` categories in HOME, written once per count.
void writeCategoryFile(int count)
{
    static int written = -1;
    if (written == count)
        return;
    Categories store;
    fill(store, count);
    QFile::remove(categoryFileName());
    store.save(categoryFileName());
    written = count;
}

QHash<QString, int> hashOfLabels(int count)
{
    QHash<QString, int> hash;
    for (int i = 0; i < count; ++i)
        hash.insert(labelOf(i), i + 1);
    return hash;
}

// The same rows as the store lists them, for the Qt side.
QStringList sortedLabels(int count)
{
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels.append(labelOf(i));
    std::stable_sort(labels.begin(), labels.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return labels;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void addCategories(benchmark::State &state, int count)
{
    for (auto _ : state) {
        Categories store;
        const auto start = Clock::now();
        fill(store, count);
        state.SetIterationTime(seconds(start));
    }
}

void hashInserts(benchmark::State &state, int count)
{
    for (auto _ : state) {
        QHash<QString, int> hash;
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i)
            hash.insert(labelOf(i), i + 1);
        state.SetIterationTime(seconds(start));
        benchmark::DoNotOptimize(hash.size());
    }
}

void labelsAndIds(benchmark::State &state, int count)
{
    Categories store;
    fill(store, count);
    for (auto _ : state) {
        const QStringList labels = store.labels(app);
        benchmark::DoNotOptimize(store.ids(app, labels).size());
    }
}

void sortAndLookUp(benchmark::State &state, int count)
{
    const QHash<QString, int> hash = hashOfLabels(count);
    for (auto _ : state) {
        const QStringList labels = sortedLabels(count);
        QList<int> ids;
        for (const QString &label : labels)
            ids.append(hash.value(label));
        benchmark::DoNotOptimize(ids.size());
    }
}

// One call per iteration, each for another category.
template<typename LookUp> void eachLabel(benchmark::State &state, int count, LookUp lookUp)
{
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookUp(labelOf(i)));
        i = (i + 7) % count;
    }
}

void idOf(benchmark::State &state, int count)
{
    Categories store;
    fill(store, count);
    eachLabel(state, count, [&](const QString &label) { return store.id(app, label); });
}

void isGlobal(benchmark::State &state, int count)
{
    Categories store;
    fill(store, count);
    eachLabel(state, count, [&](const QString &label) { return store.isGlobal(label); });
}

void hashLookUp(benchmark::State &state, int count)
{
    const QHash<QString, int> hash = hashOfLabels(count);
    eachLabel(state, count, [&](const QString &label) { return hash.value(label); });
}

// A category from the middle of the list removed and added again.
void removeCategory(benchmark::State &state, int count)
{
    Categories store;
    fill(store, count);
    int i = 1;
    for (auto _ : state) {
        const QString label = labelOf(i);
        benchmark::DoNotOptimize(store.removeCategory(app, label, false));
        benchmark::DoNotOptimize(store.addCategory(app, label));
        i = i % 10 == 9 ? i + 2 : i + 1;
        if (i >= count)
            i = 1;
    }
}

void hashRemove(benchmark::State &state, int count)
{
    QHash<QString, int> hash = hashOfLabels(count);
    int i = 1;
    for (auto _ : state) {
        const QString label = labelOf(i);
        benchmark::DoNotOptimize(hash.remove(label));
        hash.insert(label, i);
        i = i + 1 < count ? i + 1 : 1;
    }
}

// A record with one category, as an application fills the selector.
void selectFill(benchmark::State &state, int count)
{
    writeCategoryFile(count);
    CategorySelect select;
    for (auto _ : state)
        benchmark::DoNotOptimize(select.setCategories({ 2 }, app).size());
}

void comboFill(benchmark::State &state, int count)
{
    const QStringList labels = sortedLabels(count) << u"Unfiled"_s;
    QComboBox combo;
    for (auto _ : state) {
        combo.clear();
        combo.addItems(labels);
        combo.setCurrentIndex(1);
    }
}

// The same, with the labels in the store's order, sorted ignoring case as
// the store sorts them.
void comboFillSorted(benchmark::State &state, int count)
{
    QStringList unsorted;
    for (int i = 0; i < count; ++i)
        unsorted.append(labelOf(i));
    QComboBox combo;
    for (auto _ : state) {
        QStringList labels = unsorted;
        std::stable_sort(labels.begin(), labels.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        labels.append(u"Unfiled"_s);
        combo.clear();
        combo.addItems(labels);
        combo.setCurrentIndex(1);
    }
}

void editorOpen(benchmark::State &state, int count)
{
    writeCategoryFile(count);
    for (auto _ : state) {
        CategoryWidget editor({ 2, 3 }, app);
        benchmark::DoNotOptimize(&editor);
    }
}

std::unique_ptr<QTreeWidget> filledTree(const QStringList &labels)
{
    auto tree = std::make_unique<QTreeWidget>();
    tree->setColumnCount(2);
    tree->setHeaderLabels({ u"Categories"_s, u"Application"_s });
    // Sized to the contents, as the editor's columns are.
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QList<QTreeWidgetItem *> items;
    items.reserve(labels.size());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto *item = new QTreeWidgetItem({ labels.at(i), i % 10 ? app : u"All"_s });
        item->setCheckState(0, i < 2 ? Qt::Checked : Qt::Unchecked);
        items.append(item);
    }
    tree->addTopLevelItems(items);
    tree->sortItems(0, Qt::AscendingOrder);
    tree->setCurrentItem(tree->topLevelItem(0));
    return tree;
}

void treeFill(benchmark::State &state, int count)
{
    const QStringList labels = sortedLabels(count);
    for (auto _ : state)
        benchmark::DoNotOptimize(filledTree(labels).get());
}

void editorChoice(benchmark::State &state, int count)
{
    writeCategoryFile(count);
    CategoryWidget editor({ 2, 3 }, app);
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.newCategories().size());
}

void treeWalkAndSave(benchmark::State &state, int count)
{
    writeCategoryFile(count);
    QFile file(categoryFileName());
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QString copy = categoryFileName() + u".copy"_s;
    const std::unique_ptr<QTreeWidget> tree = filledTree(sortedLabels(count));
    for (auto _ : state) {
        QSaveFile saved(copy);
        if (saved.open(QIODevice::WriteOnly)) {
            saved.write(content);
            saved.flush();
            ::fsync(saved.handle());
            saved.commit();
        }
        QList<int> checked;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->checkState(0) == Qt::Checked)
                checked.append(i);
        }
        benchmark::DoNotOptimize(checked.size());
    }
}

const std::vector<VxmBench::GrowthCase> rows = {
    { "addCategory x n", "QHash::insert x n", sizes, addCategories, hashInserts, true },
    { "labels() + ids()", "sort + QHash::value x n", sizes, labelsAndIds, sortAndLookUp, false },
    { "id()", "QHash::value", sizes, idOf, hashLookUp, false },
    { "isGlobal()", "QHash::value", sizes, isGlobal, hashLookUp, false },
    { "removeCategory() + addCategory()", "QHash::remove + insert", sizes, removeCategory, hashRemove, false },
    { "CategorySelect::setCategories", "QComboBox fill", sizes, selectFill, comboFill, false },
    { "CategorySelect::setCategories, sort included", "QComboBox fill of the labels sorted ignoring case", sizes, selectFill, comboFillSorted, false },
    { "CategoryWidget opening", "QTreeWidget fill", sizes, editorOpen, treeFill, false },
    { "CategoryWidget::newCategories", "QTreeWidget walk + file save", sizes, editorChoice, treeWalkAndSave, false },
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication application(argc, argv);

    return VxmBench::runGrowthCases(argc, argv, 5, rows);
}
