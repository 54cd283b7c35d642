#include "gallerywindow.h"

#include "gallerypage.h"

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qcombobox.h>
#include <QtWidgets/qstackedwidget.h>

GalleryWindow::GalleryWindow(QWidget *parent)
    : QMainWindow(parent),
      m_chooser(new QComboBox),
      m_pages(new QStackedWidget)
{
    setWindowTitle(tr("Gallery"));
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_chooser);
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);

    const QList<GalleryPage> pages = GalleryPage::all();
    for (const GalleryPage &page : pages) {
        m_chooser->addItem(page.title);
        m_pages->addWidget(page.create(m_pages));
    }
    connect(m_chooser, &QComboBox::currentIndexChanged, m_pages, &QStackedWidget::setCurrentIndex);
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
