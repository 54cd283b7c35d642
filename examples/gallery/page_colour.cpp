/*
 * Puts three colour actions on a tool bar, one of them also on a push button, and a separate
 * colour panel below. The actions' activated signals lead to showChoices, which reads the colours
 * back from the actions and rewrites one label. The panel has its own label and its own handler,
 * so a colour picked there does not touch the actions. Starting colours are taken from ColorTable
 * by index.
 */
#include "gallerypage.h"

#include <vxm/colortable.h>
#include <vxm/vxcolorpanel.h>
#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>
#include <vxm/vxselectcoloraction.h>

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qtoolbar.h>

namespace {

// The three colour actions on a tool bar, the fill action also on a push
// button, and the panel on its own; the labels show what was picked.
class ColoursPage : public QWidget
{
    Q_OBJECT

public:
    explicit ColoursPage(QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(4);

        auto *toolBar = new QToolBar(this);
        // The pictures' own size (32 pixels on a high-density screen), as on
        // the Fill button beside the bar.
        toolBar->setIconSize(VxIcon::pixmap(QStringLiteral("color_fill")).size());
        m_text = new VxSelectColorAction(VxSelectColorAction::TextColor, this);
        m_line = new VxSelectColorAction(VxSelectColorAction::LineColor, this);
        m_fill = new VxSelectColorAction(VxSelectColorAction::FillColor, this);
        for (VxSelectColorAction *action : { m_text, m_line, m_fill }) {
            action->addTo(toolBar);
            connect(action, &VxSelectColorAction::activated, this, &ColoursPage::showChoices);
        }
        m_text->setCurrentColor(ColorTable::color(6));
        m_fill->setCurrentColor(ColorTable::color(22));

        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(toolBar);
        auto *fillButton = new VxPushButton(tr("Fill"), this);
        // This is the same action object as on the tool bar, not a copy, so there is one fill
        // colour and one activated connection for both places.
        m_fill->addTo(fillButton);
        row->addWidget(fillButton);
        row->addStretch(1);
        layout->addLayout(row);

        m_choices = new QLabel(this);
        m_choices->setWordWrap(true);
        layout->addWidget(m_choices);

        auto *panel = new VxColorPanel(this);
        panel->setActiveColor(ColorTable::color(40));
        // With an alignment given, the layout leaves the panel at its preferred width and centres
        // it instead of stretching it across the page.
        layout->addWidget(panel, 0, Qt::AlignHCenter);
        // The index must match the one given to setActiveColor above, as the starting text is
        // written by hand and not read from the panel.
        m_picked = new QLabel(tr("Panel: %1").arg(ColorTable::colorName(40)), this);
        layout->addWidget(m_picked);
        // The handler sets the active colour itself and then names it in the label. Capturing the
        // panel is fine for lifetime, because the connection ends when its sender is destroyed.
        connect(panel, &VxColorPanel::selected, this, [this, panel](const QColor &color) {
            panel->setActiveColor(color);
            m_picked->setText(tr("Panel: %1").arg(ColorTable::colorName(color)));
        });
        layout->addStretch(1);

        // Runs last because it needs the three actions and m_choices. No colour was set for
        // m_line, so its part of the text names whatever colour that action starts with.
        showChoices();
    }

private:
    void showChoices()
    {
        // The three names go into one arg() call, which replaces the markers in a single pass.
        // With chained calls, a name containing something like "%2" would be taken for a marker.
        m_choices->setText(tr("Text: %1, line: %2, fill: %3")
                                   .arg(ColorTable::colorName(m_text->color()),
                                        ColorTable::colorName(m_line->color()),
                                        ColorTable::colorName(m_fill->color())));
    }

    VxSelectColorAction *m_text = nullptr;
    VxSelectColorAction *m_line = nullptr;
    VxSelectColorAction *m_fill = nullptr;
    QLabel *m_choices = nullptr;
    QLabel *m_picked = nullptr;
};

QWidget *createColours(QWidget *parent)
{
    return new ColoursPage(parent);
}

} // namespace

VXM_GALLERY_PAGE(70, "Colours", createColours)

#include "page_colour.moc"
