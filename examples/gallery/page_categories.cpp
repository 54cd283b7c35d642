/*
 * Shows two category selectors and a category editor that work on one application name.
 * sampleCategories runs first, making sure a category file exists and picking up to two ids from
 * it to stand for a record's categories. Those ids go to the first selector and to the editor,
 * while the filter selector starts with an empty list. Choices in the first selector are reported
 * in a label through showChoice.
 */
#include "gallerypage.h"

#include <qpe/categories.h>
#include <qpe/record.h>
#include <vxm/categoryselect.h>
#include <vxm/categorywidget.h>

#include <QtCore/qfileinfo.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>

namespace {

// The store lookups and the widgets must use the same name, or the ids picked here would not
// belong to the application the widgets are asked about.
const QString appName = QStringLiteral("Gallery");

// The selector and the editor work on the user's category file. When there
// is none yet, the page starts one with a few categories of its own, so that
// there is something to show; an existing file is only read.
QList<int> sampleCategories()
{
    const QString file = categoryFileName();
    Categories store;
    if (!QFileInfo::exists(file)) {
        store.addGlobalCategory(QStringLiteral("Business"));
        store.addGlobalCategory(QStringLiteral("Personal"));
        store.addCategory(appName, QStringLiteral("Screenshots"));
        store.addCategory(appName, QStringLiteral("Widgets"));
        // The new categories have to be written out, as the widgets are handed just ids and a
        // name, not this store.
        store.save(file);
    } else {
        store.load(file);
    }
    // Labels are turned into ids and the first two are kept. With fewer than two, mid() returns
    // what there is, so the record may have one category or none.
    const QList<int> ids = store.ids(appName, store.labels(appName, true));
    return ids.mid(0, 2);
}

class CategoriesPage : public QWidget
{
    Q_OBJECT

public:
    explicit CategoriesPage(QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(4);

        const QList<int> record = sampleCategories();
        layout->addWidget(new QLabel(tr("Filed under:"), this));
        m_select = new CategorySelect(record, appName, this);
        layout->addWidget(m_select);
        m_choice = new QLabel(this);
        layout->addWidget(m_choice);
        connect(m_select, &CategorySelect::signalSelected, this, &CategoriesPage::showChoice);
        // Fills the label before the first signal. It has to come after m_select and m_choice are
        // created, since showChoice uses both.
        showChoice(m_select->currentCategory());

        layout->addWidget(new QLabel(tr("Filter:"), this));
        auto *filter = new CategorySelect(QList<int>(), appName, this);
        filter->setAllCategories(true);
        filter->setRemoveCategoryEdit(true);
        layout->addWidget(filter);

        auto *editor = new CategoryWidget(record, appName, this);
        layout->addWidget(editor, 1);
    }

private:
    void showChoice(int id)
    {
        // The current id comes from the caller, but the record's list is read back from the
        // selector, so it reflects the selector's state at that moment.
        m_choice->setText(tr("Current %1, record %2")
                                  .arg(id)
                                  .arg(Qtopia::Record::idsToString(m_select->currentCategories())));
    }

    CategorySelect *m_select = nullptr;
    QLabel *m_choice = nullptr;
};

} // namespace

VXM_GALLERY_PAGE(110, "Categories", [](QWidget *parent) -> QWidget * {
    return new CategoriesPage(parent);
})

#include "page_categories.moc"
