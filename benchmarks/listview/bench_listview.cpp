// Walks and paints of VxListView against QTreeWidget in the same run, and
// the standard folders editor removing its first row:
//
//   rename walk     rename every row of a sorted list while walking down it
//                   with itemBelow, then settle the order (QTreeWidget sorts
//                   as it goes, with sorting enabled); "again" after one
//                   walk through the rows
//   sibling walk    nextSibling from the first row to the last (QTreeWidget:
//                   QTreeWidgetItemIterator; its itemBelow turns quadratic
//                   somewhere past 10k rows)
//   paint bottom    one paint of a 240 x 320 view holding one open row with
//                   n children, scrolled to the bottom
//   remove first    StandartDirectoryDialog::doRemove() on the first of n
//                   rows (every row below takes a new key); its own reference
//
// Each figure is the median of interleaved rounds; the summary gives the
// growth per tenfold step of n and the ratio to Qt.
//
//   bench_listview                                     up to 10k rows
//   bench_listview --benchmark_filter=.                up to 100k rows too
//   bench_listview --benchmark_filter='/(10|100|1000)(/|$)'   what old code survives

#include <vxm/standartdirectorydialog.h>
#include <vxm/vxlistview.h>

#include <benchsupport.h>

#include <benchmark/benchmark.h>

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qtemporarydir.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qtreewidget.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr QSize screenSize(240, 320);

QString rowName(int i)
{
    return QStringLiteral("row %1").arg(i, 6, 10, QLatin1Char('0'));
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void showAndSettle(QWidget &widget)
{
    widget.resize(screenSize);
    widget.show();
    QApplication::processEvents();
}

std::unique_ptr<VxListView> flatListView(int rows)
{
    auto view = std::make_unique<VxListView>();
    view->addColumn(QStringLiteral("Name"));
    view->setSorting(0, true);
    for (int i = 0; i < rows; ++i)
        new VxListViewItem(view.get(), rowName(i));
    showAndSettle(*view);
    return view;
}

std::unique_ptr<QTreeWidget> flatTreeWidget(int rows)
{
    auto tree = std::make_unique<QTreeWidget>();
    tree->setColumnCount(1);
    tree->setRootIsDecorated(false);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows);
    for (int i = 0; i < rows; ++i)
        items.append(new QTreeWidgetItem(QStringList(rowName(i))));
    tree->addTopLevelItems(items);
    tree->setSortingEnabled(true);
    tree->sortByColumn(0, Qt::AscendingOrder);
    showAndSettle(*tree);
    return tree;
}

// The first walk after rows were sorted or added on top pays for Qt's row
// lookup (QTreeWidget finds a moved item's row by a search from the end,
// once); \a warm walks once before the clock starts.
void renameWalkOurs(benchmark::State &state, int rows, bool warm)
{
    for (auto _ : state) {
        auto view = flatListView(rows);
        for (VxListViewItem *item = view->firstChild(); warm && item; item = item->itemBelow())
            benchmark::DoNotOptimize(item->isSelected());
        const auto start = std::chrono::steady_clock::now();
        for (VxListViewItem *item = view->firstChild(); item; item = item->itemBelow())
            item->setText(0, item->text(0) + QLatin1String(" renamed"));
        view->ensureSorted();
        state.SetIterationTime(seconds(start));
    }
}

void renameWalkQt(benchmark::State &state, int rows, bool warm)
{
    for (auto _ : state) {
        auto tree = flatTreeWidget(rows);
        for (QTreeWidgetItem *item = tree->topLevelItem(0); warm && item;
             item = tree->itemBelow(item))
            benchmark::DoNotOptimize(item->isSelected());
        const auto start = std::chrono::steady_clock::now();
        for (QTreeWidgetItem *item = tree->topLevelItem(0); item; item = tree->itemBelow(item))
            item->setText(0, item->text(0) + QLatin1String(" renamed"));
        state.SetIterationTime(seconds(start));
    }
}

void renameWalkOursCold(benchmark::State &state, int rows)
{
    renameWalkOurs(state, rows, false);
}
void renameWalkOursWarm(benchmark::State &state, int rows)
{
    renameWalkOurs(state, rows, true);
}
void renameWalkQtCold(benchmark::State &state, int rows)
{
    renameWalkQt(state, rows, false);
}
void renameWalkQtWarm(benchmark::State &state, int rows)
{
    renameWalkQt(state, rows, true);
}

void siblingWalkOurs(benchmark::State &state, int rows)
{
    auto view = flatListView(rows);
    for (auto _ : state) {
        int count = 0;
        for (VxListViewItem *item = view->firstChild(); item; item = item->nextSibling())
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

void siblingWalkQt(benchmark::State &state, int rows)
{
    auto tree = flatTreeWidget(rows);
    for (auto _ : state) {
        int count = 0;
        for (QTreeWidgetItemIterator it(tree.get()); *it; ++it)
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

template<class View, class Item> void paintBottom(benchmark::State &state, int rows)
{
    View view;
    view.setColumnCount(1);
    view.setRootIsDecorated(false);
    auto *root = new Item(&view);
    root->setText(0, QStringLiteral("root"));
    for (int i = 0; i < rows; ++i)
        (new Item(root))->setText(0, rowName(i));
    root->setExpanded(true);
    showAndSettle(view);
    view.scrollToBottom();
    QApplication::processEvents();
    for (auto _ : state)
        view.viewport()->repaint();
}

// The editor with its slot reachable.
class Editor : public StandartDirectoryDialog
{
public:
    using StandartDirectoryDialog::doRemove;
};

void writeFolders(int rows)
{
    const QString dir = QDir::homePath() + QLatin1String("/Settings");
    QDir().mkpath(dir);
    QFile file(dir + QLatin1String("/vxmExplorer.conf"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray text = "[StandartFolders]\n";
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += n + "_icon = folder2\n" + n + "_path = /mnt/card/" + n + "\n" + n
                + "_text = Folder " + n + "\n";
    }
    file.write(text);
}

void removeFirst(benchmark::State &state, int rows)
{
    writeFolders(rows);
    for (auto _ : state) {
        Editor dialog;
        const auto start = std::chrono::steady_clock::now();
        dialog.doRemove();
        state.SetIterationTime(seconds(start));
    }
}

const std::vector<VxmBench::GrowthCase> cases = {
    { "rename walk", "QTreeWidget sorting", { 100, 1000, 10000, 100000 }, renameWalkOursCold, renameWalkQtCold, true },
    { "rename walk again", "QTreeWidget sorting", { 100, 1000, 10000, 100000 }, renameWalkOursWarm, renameWalkQtWarm, true },
    { "sibling walk", "QTreeWidgetItemIterator", { 1000, 10000, 100000 }, siblingWalkOurs, siblingWalkQt, false },
    { "paint bottom", "QTreeWidget", { 1000, 10000, 100000 }, paintBottom<VxListView, VxListViewItem>, paintBottom<QTreeWidget, QTreeWidgetItem>, false },
    { "remove first", nullptr, { 10, 100, 1000 }, removeFirst, nullptr, true },
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QPEDIR"))
        qputenv("QPEDIR", VXM_DATA_DIR);
    QApplication app(argc, argv);

    bool filterGiven = false;
    for (int i = 1; i < argc; ++i)
        filterGiven |= std::string(argv[i]).rfind("--benchmark_filter", 0) == 0;
    static std::string defaultFilter = "--benchmark_filter=-/100000(/|$)";
    std::vector<char *> args(argv, argv + argc);
    if (!filterGiven)
        args.push_back(defaultFilter.data());
    return VxmBench::runGrowthCases(int(args.size()), args.data(), 5, cases);
}
