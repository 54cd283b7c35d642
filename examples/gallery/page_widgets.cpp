/*
 * Shows the toolkit's own combo boxes, list view, list box, push buttons and spin boxes in one
 * column, filled with fixed sample data. createWidgets() builds them from top to bottom, with a
 * horizontal layout for each kind that has several widgets side by side. Pictures come from
 * swatch(), which paints them at run time.
 */
#include "gallerypage.h"

#include <vxm/q3spinbox.h>
#include <vxm/vxcombobox.h>
#include <vxm/vxlistbox.h>
#include <vxm/vxlistview.h>
#include <vxm/vxpushbutton.h>

#include <QtGui/qpainter.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qmenu.h>

using namespace Qt::StringLiterals;

namespace {

// A small coloured square, so the page needs no picture files.
QPixmap swatch(const QColor &colour)
{
    QPixmap pixmap(14, 14);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    // The one pixel outline lies outside the given size on the right and bottom: 13 by 13 covers
    // pixels 0 to 13, exactly the 14 by 14 pixmap.
    painter.drawRect(0, 0, 13, 13);
    return pixmap;
}

QWidget *createWidgets(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    // Combo boxes: a read-only one and an editable one with completion.
    auto *combos = new QHBoxLayout;
    auto *months = new VxComboBox(page, "months");
    months->insertStringList({ QObject::tr("January"), QObject::tr("February"),
                               QObject::tr("March"), QObject::tr("April"), QObject::tr("May"),
                               QObject::tr("June"), QObject::tr("July"), QObject::tr("August"),
                               QObject::tr("September") });
    months->setCurrentItem(4);
    auto *hours = new VxComboBox(true, page, "hours");
    // Pads the hour with zeros to two digits: 7 gives "07:00" and 23 gives "23:00".
    for (int hour = 0; hour < 24; ++hour)
        hours->insertItem(u"%1:00"_s.arg(hour, 2, 10, QLatin1Char('0')));
    hours->setAutoCompletion(true);
    hours->setCurrentItem(9);
    combos->addWidget(months);
    combos->addWidget(hours);
    layout->addLayout(combos);

    // A list view with a small tree, one branch open.
    auto *tree = new VxListView(page, "tree");
    tree->addColumn(QObject::tr("Folder"));
    tree->setRootIsDecorated(true);
    tree->setSorting(-1);
    // The first argument sets the level: the tree itself for Card and Documents, an item for the
    // rest. Holiday ends up three levels deep, below Documents and Pictures.
    auto *card = new VxListViewItem(tree, QObject::tr("Card"));
    auto *documents = new VxListViewItem(tree, QObject::tr("Documents"));
    new VxListViewItem(documents, QObject::tr("Text"));
    auto *pictures = new VxListViewItem(documents, QObject::tr("Pictures"));
    new VxListViewItem(pictures, QObject::tr("Holiday"));
    new VxListViewItem(documents, QObject::tr("Letters"));
    // Card has no children here, but is marked as expandable all the same.
    card->setExpandable(true);
    documents->setOpen(true);
    tree->setCurrentItem(documents);
    tree->setMinimumHeight(110);
    layout->addWidget(tree);

    // A list box with text and pixmap items.
    auto *list = new VxListBox(page, "list");
    list->insertItem(QObject::tr("Plain text"));
    list->insertItem(swatch(Qt::red), QObject::tr("Red"));
    list->insertItem(swatch(Qt::darkGreen), QObject::tr("Green"));
    // The only row with a picture and no text.
    list->insertItem(swatch(Qt::blue));
    list->setCurrentItem(1);
    // Asked for after the last insertItem(), so that the hint can take the rows into account.
    list->setMinimumHeight(list->sizeHint().height());
    layout->addWidget(list);

    // Push buttons: text, icon and a popup.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new VxPushButton(QObject::tr("&Ok"), page));
    buttons->addWidget(new VxPushButton(QIcon(swatch(QColor(230, 160, 0))), QObject::tr("Icon"),
                                        page));
    auto *withMenu = new VxPushButton(QObject::tr("Menu"), page);
    // A child of its button, so it is deleted with it.
    auto *menu = new QMenu(withMenu);
    menu->addAction(QObject::tr("First"));
    menu->addAction(QObject::tr("Second"));
    withMenu->setPopup(menu);
    buttons->addWidget(withMenu);
    buttons->addStretch();
    layout->addLayout(buttons);

    // Spin boxes: a plain one and one with a suffix and a special text.
    auto *spins = new QHBoxLayout;
    auto *year = new Q3SpinBox(1752, 8000, 1, page, "year");
    year->setValue(2004);
    // Runs from 0 to 100 in steps of 5. The special text replaces the minimum, so 0 reads "Auto",
    // while 5 reads "5 %".
    auto *percent = new Q3SpinBox(0, 100, 5, page, "percent");
    percent->setSuffix(u" %"_s);
    percent->setSpecialValueText(QObject::tr("Auto"));
    spins->addWidget(year);
    spins->addWidget(percent);
    spins->addStretch();
    layout->addLayout(spins);
    // Spare height goes below the last row instead of between the widgets.
    layout->addStretch();
    return page;
}

} // namespace

VXM_GALLERY_PAGE(30, "Widgets", createWidgets)
