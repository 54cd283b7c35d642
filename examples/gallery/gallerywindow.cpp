#include "gallerywindow.h"

#include "gallerypage.h"

#include <vxm/vxicon.h>

#include <QtGui/qaction.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qcombobox.h>
#include <QtWidgets/qscrollarea.h>
#include <QtWidgets/qstackedwidget.h>
#include <QtWidgets/qtoolbar.h>

GalleryWindow::GalleryWindow(QWidget *parent)
    : VxmMainWindow(parent), m_chooser(new QComboBox), m_pages(new QStackedWidget)
{
    setWindowTitle(tr("Gallery"));

    QToolBar *tools = addToolBar(tr("Tools"));
    // The icons' own size: 16 pixels, or 32 on a high-density screen.
    tools->setIconSize(VxIcon::pixmap(QStringLiteral("Selvamo")).size());
    for (const char *name : { "Selvamo", "zoomin", "zoomout" })
        tools->addAction(action(name));

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_chooser);
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);

    // The chooser is as wide as the window lets it be, not as its longest title.
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_chooser->setMinimumContentsLength(8);

    const QList<GalleryPage> pages = GalleryPage::all();
    for (const GalleryPage &page : pages) {
        m_chooser->addItem(page.title);
        auto *scroll = new QScrollArea(m_pages);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page.create(scroll));
        m_pages->addWidget(scroll);
    }
    connect(m_chooser, &QComboBox::currentIndexChanged, m_pages, &QStackedWidget::setCurrentIndex);

    // Only the enabling of the zoom actions: the font stays as the user set it.
    fontSize(currentFontSize(), false);
}

int GalleryWindow::pageCount() const
{
    return m_pages->count();
}

QString GalleryWindow::pageTitle(int index) const
{
    return m_chooser->itemText(index);
}

void GalleryWindow::showPage(int index)
{
    m_chooser->setCurrentIndex(index);
}

QScrollArea *GalleryWindow::pageScrollArea(int index) const
{
    return static_cast<QScrollArea *>(m_pages->widget(index));
}

void GalleryWindow::zoomin()
{
    setFontSize(fontSize(currentFontSize() + 1, false));
}

void GalleryWindow::zoomout()
{
    setFontSize(fontSize(currentFontSize() - 1, true));
}

// Fonts given in pixels (as on the device) are zoomed in pixels, others in points.
int GalleryWindow::currentFontSize() const
{
    return font().pointSize() > 0 ? font().pointSize() : font().pixelSize();
}

void GalleryWindow::setFontSize(int size)
{
    QFont zoomed = font();
    if (zoomed.pointSize() > 0)
        zoomed.setPointSize(size);
    else
        zoomed.setPixelSize(size);
    setFont(zoomed);
}
