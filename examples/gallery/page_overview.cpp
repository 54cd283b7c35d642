/*
 * Shows a short wrapped text with the toolkit's version string in it, held at the top of the page
 * by a stretch.
 */
#include "gallerypage.h"

#include <vxm/vxmglobal.h>

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>

static QWidget *createOverview(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    // The version is filled in after tr(), so the text to translate stays constant.
    auto *label = new QLabel(QObject::tr("Toolkit version %1\n\n"
                                         "Choose a page above to see its widgets.")
                                     .arg(QLatin1String(vxmVersion())),
                             page);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch();
    return page;
}

VXM_GALLERY_PAGE(0, "Overview", createOverview)
