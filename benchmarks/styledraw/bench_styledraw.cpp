// Painting one 240x320 form of every control the style draws, under VxStyle
// and, as the reference, under Fusion, in the same process and palette.

#include <vxmstyle/styleimages.h>
#include <vxmstyle/vxstyle.h>

#include <QtGui/qimage.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qcheckbox.h>
#include <QtWidgets/qcombobox.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qgroupbox.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qprogressbar.h>
#include <QtWidgets/qpushbutton.h>
#include <QtWidgets/qradiobutton.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qslider.h>
#include <QtWidgets/qstylefactory.h>
#include <QtWidgets/qtabbar.h>
#include <QtWidgets/qtoolbutton.h>

#include <benchsupport.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// Used both for the form's size and for the image it is rendered into, so the picture holds the
// whole form and nothing is cut off.
constexpr QSize formSize(240, 320);

// One form: every control in its usual states.
std::unique_ptr<QWidget> createForm()
{
    // The controls are created without a parent. Adding them to a layout installed on the form, or
    // on the group box inside it, reparents them, so deleting the returned form deletes them all.
    auto form = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(form.get());
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    auto *tabs = new QTabBar;
    tabs->addTab(QStringLiteral("First"));
    tabs->addTab(QStringLiteral("Second"));
    layout->addWidget(tabs);

    auto *buttons = new QGroupBox(QStringLiteral("Buttons"));
    auto *buttonGrid = new QGridLayout(buttons);
    buttonGrid->setSpacing(2);
    const char *texts[] = { "OK", "Cancel", "Down", "Off" };
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(texts[i]));
        button->setMinimumWidth(0);
        // The Ignored policy drops the width hint, which lets four buttons share one row of a form
        // 240 pixels wide.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Index 0 is the default button, 1 stays plain, 2 is held down and 3 is disabled, so one
        // row covers four button states.
        button->setDefault(i == 0);
        button->setDown(i == 2);
        button->setEnabled(i != 3);
        buttonGrid->addWidget(button, 0, i);
    }
    for (int i = 0; i < 2; ++i) {
        auto *tool = new QToolButton;
        tool->setText(QStringLiteral("Tool"));
        tool->setDown(i == 1);
        buttonGrid->addWidget(tool, 1, i);
    }
    auto *check = new QCheckBox(QStringLiteral("Check"));
    check->setChecked(true);
    buttonGrid->addWidget(check, 1, 2);
    buttonGrid->addWidget(new QRadioButton(QStringLiteral("Radio")), 1, 3);
    layout->addWidget(buttons);

    auto *combo = new QComboBox;
    combo->addItem(QStringLiteral("Combo box"));
    layout->addWidget(combo);
    layout->addWidget(new QLineEdit(QStringLiteral("Line edit")));
    auto *label = new QLabel(QStringLiteral("Framed label"));
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    layout->addWidget(label);

    auto *scroll = new QScrollBar(Qt::Horizontal);
    scroll->setRange(0, 100);
    scroll->setPageStep(20);
    scroll->setValue(30);
    layout->addWidget(scroll);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setValue(40);
    layout->addWidget(slider);
    auto *progress = new QProgressBar;
    progress->setValue(60);
    layout->addWidget(progress);
    auto *busy = new QProgressBar;
    // Equal limits of 0 make this a busy bar. QProgressBar still accepts the value 25 here,
    // because it skips its range check when both limits are 0.
    busy->setRange(0, 0);
    busy->setValue(25);
    layout->addWidget(busy);
    layout->addStretch();
    return form;
}

void setStyleEverywhere(QWidget *widget, QStyle *style)
{
    // QWidget::setStyle does not reach child widgets, so the style is set on every descendant as
    // well; findChildren recurses, which includes the buttons inside the group box. No ownership
    // passes, so the style must outlive the widgets.
    widget->setStyle(style);
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->setStyle(style);
}

// A null style leaves the form on the application style, which main sets to VxStyle. Building,
// resizing and polishing happen before the loop, so their cost stays out of the timing.
void paintForm(benchmark::State &state, QStyle *style)
{
    const std::unique_ptr<QWidget> form = createForm();
    if (style)
        setStyleEverywhere(form.get(), style);
    form->resize(formSize);
    form->ensurePolished();
    QImage image(formSize, QImage::Format_RGB32);
    for (auto _ : state) {
        form->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

QStyle *fusion()
{
    // Created on the first call and reused for the rest of the process, since no widget takes
    // ownership of it.
    static QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    return style;
}

void VxStyle_Form(benchmark::State &state)
{
    paintForm(state, nullptr);
}

void Fusion_Form(benchmark::State &state)
{
    paintForm(state, fusion());
}

BENCHMARK(VxStyle_Form)->Unit(benchmark::kMicrosecond);
BENCHMARK(Fusion_Form)->Unit(benchmark::kMicrosecond);

// Prints the VxStyle form's time as a ratio of the Fusion form's.
class RatioReporter : public VxmBench::MedianReporter
{
public:
    void Finalize() override
    {
        MedianReporter::Finalize();
        // A benchmark filter can leave out either case, and then there is no ratio to print. With
        // medians of 300 and 200 the line shows 1.500.
        if (has("VxStyle_Form") && has("Fusion_Form")) {
            std::printf("240x320 form: VxStyle / Fusion = %.3f (goal: at most 1.5)\n",
                        median("VxStyle_Form") / median("Fusion_Form"));
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen while QApplication is constructed, so the variable has to be set
    // before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto *style = new VxStyle;
    // The application takes ownership of the style; the pointer stays usable for the picture check
    // below.
    QApplication::setStyle(style);
    if (style->images()->image(StyleImages::Button).isNull()) {
        std::fprintf(stderr,
                     "bench_styledraw: no theme pictures under $QPEDIR; "
                     "VxStyle would draw almost nothing\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
