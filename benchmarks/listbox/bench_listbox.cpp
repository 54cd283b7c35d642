// Key Down, per press, in a list box and in a combo box's open list, at 1k,
// 10k and 100k items, against QListWidget (and, for the combo box, QComboBox's
// open view too) with the same items in the same run. Each press is timed
// twice over: "press" from the key press to the end of its handling, "paint"
// on to the end of the event processing it causes (the repaint and any posted
// layout). At the end of the list the current item goes back to the first
// one, untimed. Rounds of all cases are interleaved; the figures are medians.
//
//   bench_listbox                                  everything
//   bench_listbox --benchmark_filter=/press/1000/  one phase at one size

#include <vxm/vxcombobox.h>
#include <vxm/vxlistbox.h>

#include <benchsupport.h>

#include <benchmark/benchmark.h>

#include <QtCore/qtemporarydir.h>
#include <QtGui/qevent.h>
#include <QtGui/qfont.h>
#include <QtWidgets/qabstractitemview.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qcombobox.h>
#include <QtWidgets/qlistwidget.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

const int counts[] = { 1000, 10000, 100000 };
constexpr QSize screenSize(240, 320);

QStringList texts(int count)
{
    QStringList result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.append(QStringLiteral("Item number %1").arg(i));
    return result;
}

// One widget under test: what receives the keys, and how to read and reset
// the current row.
class Subject
{
public:
    virtual ~Subject() = default;
    virtual QWidget *receiver() = 0;
    virtual int currentRow() = 0;
    virtual void restart() = 0;
    // Brings the widget into the state the presses need (a popup open).
    virtual void prepare() { }
    virtual void conclude() { }
};

// The list box takes its own text items; the reference takes plain ones.
void fill(VxListBox &box, const QStringList &items)
{
    box.insertStringList(items);
}
void fill(QListWidget &list, const QStringList &items)
{
    list.addItems(items);
}

template<class List> class ListSubject : public Subject
{
public:
    explicit ListSubject(int count)
    {
        fill(list, texts(count));
        list.resize(screenSize);
        list.show();
        list.setCurrentRow(0);
        QCoreApplication::processEvents();
    }
    QWidget *receiver() override { return &list; }
    int currentRow() override { return list.currentRow(); }
    void restart() override { list.setCurrentRow(0); }

    List list;
};

class ComboSubject : public Subject
{
public:
    explicit ComboSubject(int count)
    {
        window.resize(screenSize);
        combo = new VxComboBox(&window);
        combo->insertStringList(texts(count));
        combo->setGeometry(10, 10, 200, combo->sizeHint().height());
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget *receiver() override { return combo->listBox(); }
    int currentRow() override { return combo->listBox()->currentItem(); }
    void restart() override { combo->listBox()->setCurrentItem(0); }
    void prepare() override
    {
        if (!combo->listBox()->isVisible())
            combo->popup();
        QCoreApplication::processEvents();
    }
    void conclude() override { combo->listBox()->hide(); }

    QWidget window;
    VxComboBox *combo;
};

class QComboSubject : public Subject
{
public:
    explicit QComboSubject(int count)
    {
        window.resize(screenSize);
        combo = new QComboBox(&window);
        combo->addItems(texts(count));
        combo->setMaxVisibleItems(7);
        combo->setGeometry(10, 10, 200, combo->sizeHint().height());
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget *receiver() override { return combo->view(); }
    int currentRow() override { return combo->view()->currentIndex().row(); }
    void restart() override { combo->view()->setCurrentIndex(combo->model()->index(0, 0)); }
    void prepare() override
    {
        if (!combo->view()->isVisible())
            combo->showPopup();
        QCoreApplication::processEvents();
    }
    void conclude() override { combo->hidePopup(); }

    QWidget window;
    QComboBox *combo;
};

const char *const kinds[] = { "VxListBox", "QListWidget", "VxComboBox", "QComboBox" };

std::unique_ptr<Subject> make(const std::string &kind, int count)
{
    if (kind == "VxListBox")
        return std::make_unique<ListSubject<VxListBox>>(count);
    if (kind == "QListWidget")
        return std::make_unique<ListSubject<QListWidget>>(count);
    if (kind == "VxComboBox")
        return std::make_unique<ComboSubject>(count);
    return std::make_unique<QComboSubject>(count);
}

// The widgets outlive a round, since filling 100k items takes longer than the
// presses measured; they go before the application object.
std::map<std::pair<std::string, int>, std::unique_ptr<Subject>> subjects;

Subject &subject(const std::string &kind, int count)
{
    std::unique_ptr<Subject> &slot = subjects[{ kind, count }];
    if (!slot)
        slot = make(kind, count);
    return *slot;
}

void pressDown(QWidget *receiver)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(receiver, &release);
}

// "press" times the key events alone and lets the repaint they ask for
// happen untimed; "paint" also times the event processing that follows.
const char *const phases[] = { "press", "paint" };

void keyDown(benchmark::State &state, const std::string &kind, bool paint, int count)
{
    Subject &s = subject(kind, count);
    s.prepare();
    for (auto _ : state) {
        if (s.currentRow() >= count - 1)
            s.restart();
        QCoreApplication::processEvents();
        QWidget *receiver = s.receiver();
        const auto start = std::chrono::steady_clock::now();
        pressDown(receiver);
        if (paint)
            QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    s.conclude();
}

class RatioReporter : public VxmBench::MedianReporter
{
public:
    void printSummary() const
    {
        std::printf("\nKey Down, medians per press: ours, Qt's, ratio, growth per tenfold"
                    " step (Qt's)\n");
        for (const char *phase : phases) {
            summarise(phase, "VxListBox", "QListWidget");
            summarise(phase, "VxComboBox", "QListWidget");
            summarise(phase, "VxComboBox", "QComboBox");
        }
        std::fflush(stdout);
    }

private:
    double time(const char *phase, const char *kind, int count) const
    {
        return median(std::string(kind) + '/' + phase + '/' + std::to_string(count));
    }

    void summarise(const char *phase, const char *ours, const char *reference) const
    {
        std::printf(" %s, %s against %s\n", phase, ours, reference);
        double previousOurs = 0;
        double previousReference = 0;
        for (int count : counts) {
            const double a = time(phase, ours, count);
            const double b = time(phase, reference, count);
            if (a <= 0 || b <= 0)
                continue;
            std::printf("  %6d items: %10.2f us, %8.2f us, ratio %8.2f", count, a, b, a / b);
            if (previousOurs > 0)
                std::printf(", growth %.2f (%.2f)", a / previousOurs, b / previousReference);
            std::printf("\n");
            previousOurs = a;
            previousReference = b;
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    int benchmarkArgc = argc;
    char **benchmarkArgv = argv;
    VxmBench::initializeWithRounds(benchmarkArgc, benchmarkArgv, 5);

    for (const char *kind : kinds) {
        for (const char *phase : phases) {
            for (int count : counts) {
                const std::string name = std::string(kind) + '/' + phase + '/'
                        + std::to_string(count);
                const bool paint = phase != phases[0];
                benchmark::RegisterBenchmark(name.c_str(), keyDown, std::string(kind), paint, count)
                        ->UseManualTime()
                        // The untimed repaints would otherwise take most of the run.
                        ->MinTime(paint ? 0.5 : 0.1)
                        ->Unit(benchmark::kMicrosecond);
            }
        }
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    subjects.clear();
    return 0;
}
