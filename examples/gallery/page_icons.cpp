/*
 * Lays out a fixed list of icon names as a table of three columns: the normal picture, the
 * disabled one and the name. createIcons() looks each name up once and passes the same QIcon to
 * pictureLabel() for both modes, so a row compares two looks of one icon.
 */
#include "gallerypage.h"

#include <vxm/vxicon.h>

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qlabel.h>

// The icons the toolkit looks up by name, beside their generated disabled look.
static const char *const toolkitIcons[] = {
    "button_ok", "button_cancel", "remove2", "dialog_critical", "dialog_warning",
    "dialog_info", "rename2", "Selvamo", "viewmag+", "viewmag-", "up", "down",
    "remove", "forward", "back", "bookmark", "newdir", "folder2", "filenew",
    "fileopen", "sort-name", "sort-size", "sort-date", "reload", "view_detailed",
    "view_multicolumn", "bookmark_add", "mouse", "package_utilities", "document",
    "play", "edit", "color_text", "color_line", "color_fill", "dateselector",
    "timeselector", "clock",
};

// Shows the icon at the first size it reports for the mode. An icon without any size there gets
// the text "(none)", so a gap stands out in the table instead of leaving an empty cell.
static QLabel *pictureLabel(const QIcon &icon, QIcon::Mode mode, QWidget *parent)
{
    auto *label = new QLabel(parent);
    const QList<QSize> sizes = icon.availableSizes(mode);
    if (!sizes.isEmpty())
        label->setPixmap(icon.pixmap(sizes.first(), mode));
    else
        label->setText(QObject::tr("(none)"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

static QWidget *createIcons(QWidget *parent)
{
    auto *grid = new QWidget(parent);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);
    layout->addWidget(new QLabel(QObject::tr("Normal"), grid), 0, 0);
    layout->addWidget(new QLabel(QObject::tr("Disabled"), grid), 0, 1);
    layout->addWidget(new QLabel(QObject::tr("Name"), grid), 0, 2);

    int row = 1;
    for (const char *name : toolkitIcons) {
        const QIcon icon = VxIcon::icon(QLatin1String(name), false);
        layout->addWidget(pictureLabel(icon, QIcon::Normal, grid), row, 0);
        layout->addWidget(pictureLabel(icon, QIcon::Disabled, grid), row, 1);
        layout->addWidget(new QLabel(QLatin1String(name), grid), row, 2);
        ++row;
    }
    // The names take the spare width, and the row after the last icon takes the spare height: with
    // 38 names the icons fill rows 1 to 38 and row 39 stretches.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(row, 1);
    return grid;
}

VXM_GALLERY_PAGE(20, "Icons", createIcons)
