// The controls the style draws, each in the states it has a look for.

#include "galleryhelpers.h"
#include "gallerypage.h"

#include <QtCore/qtimer.h>
#include <QtGui/qpainter.h>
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
#include <QtWidgets/qtabbar.h>
#include <QtWidgets/qtoolbutton.h>

namespace {

// A popup menu shown in place, with one item active, so that its looks can
// be seen without opening it.
class MenuPreview : public QWidget
{
public:
    // The menu is never popped up; it only supplies a size and a picture. As a child of the
    // preview it is deleted together with it.
    explicit MenuPreview(QWidget *parent) : QWidget(parent), m_menu(new QMenu(this))
    {
        // Two shortcuts, so that their column shows.
        m_menu->addAction(QObject::tr("Open\tCtrl+O"));
        QAction *active = m_menu->addAction(QObject::tr("Active"));
        QAction *checked = m_menu->addAction(QObject::tr("Checked"));
        checked->setCheckable(true);
        checked->setChecked(true);
        m_menu->addSeparator();
        m_menu->addMenu(QObject::tr("More"))->addAction(QObject::tr("Inner"));
        // QMenu puts the text after the tab in the shortcut column. It is only text: no key is
        // bound to the action.
        QAction *disabled = m_menu->addAction(QObject::tr("Disabled\tCtrl+D"));
        disabled->setEnabled(false);
        m_menu->setActiveAction(active);
    }

    // paintEvent() gives the menu this same size, so the picture fits a widget that has its hinted
    // size.
    QSize sizeHint() const override { return m_menu->sizeHint(); }
    // The page scrolls rather than squeezing the menu.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Renders the menu into a pixmap and draws that at the top left corner. Nothing is cached, so
    // each repaint shows the menu as the style draws it at that moment.
    void paintEvent(QPaintEvent *) override
    {
        // A menu normally gets its size when it pops up, which never happens here. Without this,
        // grab() would render it at whatever size it was created with.
        m_menu->resize(m_menu->sizeHint());
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_menu->grab());
    }

private:
    QMenu *m_menu;
};

// Makes a button whose width is up to the layout. The Ignored policy drops the width hint, so a
// long translated text cannot widen the page; it may be cut off instead. The height stays fixed at
// the hint.
QPushButton *pushButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setMinimumWidth(0);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

QWidget *buttonsBox(QWidget *parent)
{
    auto *box = new QGroupBox(QObject::tr("Buttons"), parent);
    auto *grid = new QGridLayout(box);
    grid->setSpacing(3);

    grid->addWidget(pushButton(QObject::tr("Normal"), box), 0, 0);
    QPushButton *isDefault = pushButton(QObject::tr("Default"), box);
    isDefault->setDefault(true);
    grid->addWidget(isDefault, 0, 1);
    QPushButton *pressed = pushButton(QObject::tr("Pressed"), box);
    // setDown() changes only the look: no pressed() or clicked() is emitted, and the button stays
    // sunken until the user operates it.
    pressed->setDown(true);
    grid->addWidget(pressed, 0, 2);
    QPushButton *on = pushButton(QObject::tr("On"), box);
    // Has to precede setChecked(), which does nothing on a button that is not checkable.
    on->setCheckable(true);
    on->setChecked(true);
    grid->addWidget(on, 1, 0);
    QPushButton *disabled = pushButton(QObject::tr("Disabled"), box);
    disabled->setEnabled(false);
    grid->addWidget(disabled, 1, 1);
    QPushButton *flat = pushButton(QObject::tr("Flat"), box);
    flat->setFlat(true);
    grid->addWidget(flat, 1, 2);

    auto *tools = new QHBoxLayout;
    const QString toolTexts[] = { QObject::tr("Tool"), QObject::tr("Down"), QObject::tr("Auto") };
    // One tool button for each look: index 0 is plain, 1 is held down, and 2 is auto-raised, so
    // its frame shows only under the mouse.
    for (int i = 0; i < 3; ++i) {
        auto *tool = new QToolButton(box);
        tool->setText(toolTexts[i]);
        tool->setDown(i == 1);
        tool->setAutoRaise(i == 2);
        tools->addWidget(tool);
    }
    tools->addStretch();
    // The row of tool buttons spans all three columns, so their widths do not affect the push
    // buttons above.
    grid->addLayout(tools, 2, 0, 1, 3);
    return box;
}

QWidget *indicatorsBox(QWidget *parent)
{
    auto *box = new QGroupBox(QObject::tr("Indicators"), parent);
    // The group boxes differ in title alignment as well: Buttons keeps the default, this one is
    // centred and Input is aligned right.
    box->setAlignment(Qt::AlignHCenter);
    auto *grid = new QGridLayout(box);
    grid->setSpacing(2);

    auto *off = new QCheckBox(QObject::tr("Off"), box);
    auto *on = new QCheckBox(QObject::tr("On"), box);
    on->setChecked(true);
    auto *noChange = new QCheckBox(QObject::tr("Some"), box);
    noChange->setTristate(true);
    // The third state, neither on nor off; on a tristate box the user can also reach it by
    // clicking.
    noChange->setCheckState(Qt::PartiallyChecked);
    auto *pressed = new QCheckBox(QObject::tr("Down"), box);
    pressed->setDown(true);
    auto *disabled = new QCheckBox(QObject::tr("Dis."), box);
    disabled->setChecked(true);
    disabled->setEnabled(false);
    grid->addWidget(off, 0, 0);
    grid->addWidget(on, 0, 1);
    grid->addWidget(noChange, 0, 2);
    grid->addWidget(pressed, 1, 0);
    grid->addWidget(disabled, 1, 1);

    auto *radioOff = new QRadioButton(QObject::tr("Off"), box);
    // Radio buttons with the same parent are exclusive by default, so only one of them could be
    // checked. With this off for all three, "On" and the disabled one can both show their checked
    // look.
    radioOff->setAutoExclusive(false);
    auto *radioOn = new QRadioButton(QObject::tr("On"), box);
    radioOn->setChecked(true);
    radioOn->setAutoExclusive(false);
    auto *radioDisabled = new QRadioButton(QObject::tr("Dis."), box);
    radioDisabled->setAutoExclusive(false);
    radioDisabled->setChecked(true);
    radioDisabled->setEnabled(false);
    grid->addWidget(radioOff, 2, 0);
    grid->addWidget(radioOn, 2, 1);
    grid->addWidget(radioDisabled, 2, 2);
    return box;
}

QWidget *inputsBox(QWidget *parent)
{
    auto *box = new QGroupBox(QObject::tr("Input"), parent);
    box->setAlignment(Qt::AlignRight);
    auto *grid = new QGridLayout(box);
    grid->setSpacing(3);

    auto *combo = new QComboBox(box);
    combo->addItems({ QObject::tr("Combo"), QObject::tr("Second") });
    auto *disabledCombo = new QComboBox(box);
    disabledCombo->addItem(QObject::tr("Disabled"));
    disabledCombo->setEnabled(false);
    grid->addWidget(combo, 0, 0);
    grid->addWidget(disabledCombo, 0, 1);

    auto *edit = new QLineEdit(QObject::tr("Line edit"), box);
    auto *disabledEdit = new QLineEdit(QObject::tr("Disabled"), box);
    disabledEdit->setEnabled(false);
    grid->addWidget(edit, 1, 0);
    grid->addWidget(disabledEdit, 1, 1);

    auto *label = new QLabel(QObject::tr("Framed label"), box);
    // A frame style combines a shape with a shadow. WinPanel brings its own line width of 2, while
    // the Panel below needs setLineWidth() for the same width.
    label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto *panel = new QLabel(QObject::tr("Panel, 2"), box);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    grid->addWidget(label, 2, 0);
    grid->addWidget(panel, 2, 1);
    return box;
}

QWidget *rangesBox(QWidget *parent)
{
    auto *box = new QGroupBox(QObject::tr("Ranges"), parent);
    auto *grid = new QGridLayout(box);
    grid->setSpacing(3);

    auto *horizontal = new QScrollBar(Qt::Horizontal, box);
    horizontal->setRange(0, 100);
    // The page step sets the length of the handle, as its share of range plus page: 30 / (100 +
    // 30) is about 23 percent of the groove. The vertical bar has 10 / 110, about 9 percent, and
    // so a much shorter handle.
    horizontal->setPageStep(30);
    horizontal->setValue(40);
    auto *disabledBar = new QScrollBar(Qt::Horizontal, box);
    disabledBar->setRange(0, 100);
    disabledBar->setPageStep(30);
    disabledBar->setEnabled(false);
    auto *vertical = new QScrollBar(Qt::Vertical, box);
    vertical->setRange(0, 100);
    vertical->setPageStep(10);
    vertical->setValue(70);
    grid->addWidget(horizontal, 0, 0);
    grid->addWidget(disabledBar, 1, 0);
    // The upright controls stand beside the first four rows: this bar in column 2 and the vertical
    // slider in column 1. The progress bars below them span all three columns.
    grid->addWidget(vertical, 0, 2, 4, 1);

    auto *slider = new QSlider(Qt::Horizontal, box);
    // The sliders keep QSlider's default range of 0 to 99, so the values 30, 70 and 50 are close
    // to percentages.
    slider->setValue(30);
    auto *ticks = new QSlider(Qt::Horizontal, box);
    ticks->setTickPosition(QSlider::TicksAbove);
    ticks->setValue(70);
    auto *upright = new QSlider(Qt::Vertical, box);
    upright->setValue(50);
    grid->addWidget(slider, 2, 0);
    grid->addWidget(ticks, 3, 0);
    grid->addWidget(upright, 0, 1, 4, 1);

    auto *progress = new QProgressBar(box);
    progress->setValue(60);
    auto *busy = new QProgressBar(box);
    // Equal limits of 0 turn the bar into a busy indicator. With this range QProgressBar also
    // accepts any value, so the timer can go on counting without meeting a maximum.
    busy->setRange(0, 0);
    busy->setValue(20);
    // The application drives a busy bar's block through its value.
    auto *timer = new QTimer(busy);
    // Adds 4 every 80 ms, about 50 a second. Still pictures are asked for on every tick, so the
    // block halts or moves on without the timer being stopped. The timer is a child of the bar and
    // ends with it.
    QObject::connect(timer, &QTimer::timeout, busy, [busy] {
        if (!Gallery::stillPictures())
            busy->setValue(busy->value() + 4);
    });
    timer->start(80);
    grid->addWidget(progress, 4, 0, 1, 3);
    grid->addWidget(busy, 5, 0, 1, 3);
    return box;
}

QWidget *tabsAndMenu(QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *above = new QTabBar(holder);
    // The first tab added to an empty QTabBar becomes the current one, so this needs no
    // setCurrentIndex().
    above->addTab(QObject::tr("Current"));
    above->addTab(QObject::tr("Other"));
    above->addTab(QObject::tr("Third"));
    auto *below = new QTabBar(holder);
    below->setShape(QTabBar::RoundedSouth);
    below->addTab(QObject::tr("Below"));
    below->addTab(QObject::tr("Other"));
    layout->addWidget(above);
    layout->addWidget(below);
    // The alignment keeps the preview at its hinted width; without it the layout would stretch the
    // widget and leave an empty area beside the menu.
    layout->addWidget(new MenuPreview(holder), 0, Qt::AlignLeft);
    return holder;
}

QWidget *createStylePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    layout->addWidget(buttonsBox(page));
    layout->addWidget(indicatorsBox(page));
    layout->addWidget(inputsBox(page));
    layout->addWidget(rangesBox(page));
    layout->addWidget(tabsAndMenu(page));
    // Takes the spare height, so the boxes above are not pulled apart on a tall page.
    layout->addStretch();
    return page;
}

} // namespace

// MenuPreview has no Q_OBJECT macro, so no moc output has to be included after this.
VXM_GALLERY_PAGE(10, "Style", createStylePage)
