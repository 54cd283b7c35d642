/*
 * Drives the category editor through its own widgets and compares what the user would see with
 * what ends up in the category file. The scripted tests build a CategoryEdit, replay
 * "verb:argument" strings through step() and read the list back with rows(). Calling
 * newCategories() or accept() is what saves, so checks of the unsaved state have to come before
 * either call. A separate Categories object then loads the file, which shows what was stored
 * rather than what the editor holds in memory.
 */
#include "categoryfixture.h"

#include <vxm/categoryedit.h>
#include <vxm/categoryeditbase.h>
#include <vxm/categorywidget.h>
#include <vxm/vxlistview.h>

#include <vxmtest.h>

#include <algorithm>

#include <QtCore/qfileinfo.h>
#include <QtCore/qtimer.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qcheckbox.h>
#include <QtWidgets/qheaderview.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmessagebox.h>
#include <QtWidgets/qtoolbutton.h>

using namespace Qt::StringLiterals;

namespace {

// The application name as the category file spells it. Ids and labels are looked up by this, not
// by the visible name.
const QString todo = u"Todo"_s;
const QString visible = u"To-do list"_s;

// Compares the first column and returns the first match from the top, or null. Two rows can read
// the same for a moment, as after typing a name that is taken, so a step should name a row by a
// label that is unique by then.
VxListViewItem *findRow(VxListView *view, const QString &label)
{
    for (VxListViewItem *item = view->firstChild(); item; item = item->nextSibling()) {
        if (item->text(0) == label)
            return item;
    }
    return nullptr;
}

// Each row as "label|application column|ticked", in list order.
QStringList rows(VxListView *view)
{
    QStringList result;
    for (VxListViewItem *item = view->firstChild(); item; item = item->nextSibling()) {
        // The cast is unchecked, so this may be used only on a filled list, where the rows are
        // VxCheckListItem objects. A ticked global Beta reads "Beta|All|1".
        result.append(item->text(0) + u'|' + item->text(1) + u'|'
                      + QString::number(static_cast<VxCheckListItem *>(item)->isOn()));
    }
    return result;
}

// Removes the text one Backspace at a time, so the editor sees each shorter name on the way to the
// empty one, as it would from a user. The field has to accept keys, because the loop ends only
// when the text is empty.
void eraseField(QLineEdit *field)
{
    // Backspace deletes to the left of the cursor, so the cursor must stand behind the last
    // character first.
    QTest::keyClick(field, Qt::Key_End);
    while (!field->text().isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
}

// Runs one step written as "verb:argument" on the editor the way a user would.
void step(CategoryEdit &edit, const QString &operation)
{
    const QString verb = operation.section(u':', 0, 0);
    // Takes everything after the first colon, spaces and further colons included. "type:New
    // Category" gives "New Category", and a bare "add" gives an empty argument.
    const QString argument = operation.section(u':', 1);
    if (verb == "add"_L1) {
        QTest::mouseClick(edit.cmdAdd, Qt::LeftButton);
    } else if (verb == "remove"_L1) {
        QTest::mouseClick(edit.cmdDel, Qt::LeftButton);
    } else if (verb == "select"_L1) {
        VxListViewItem *item = findRow(edit.lvView, argument);
        // A failed check returns from step() alone, not from the test that called it. The caller
        // has to ask QTest::currentTestFailed() if it wants to stop there.
        QVERIFY2(item, qPrintable(operation));
        edit.lvView->setCurrentItem(item); // a tap on the row
    } else if (verb == "type"_L1) { // replaces the name, a keystroke at a time
        // With the old name selected, the first key replaces it and the others append. "type:Bee"
        // therefore renames the category to "B", "Be" and "Bee" in turn.
        edit.txtCat->selectAll();
        QTest::keyClicks(edit.txtCat, argument);
    } else if (verb == "keys"_L1) {
        // Leaves cursor and selection as the previous step left them. After "add" the new name is
        // selected and gets replaced, while after "type:Alpha" the key "2" is appended to give
        // "Alpha2".
        QTest::keyClicks(edit.txtCat, argument);
    } else if (verb == "erase"_L1) {
        eraseField(edit.txtCat);
    } else if (verb == "global"_L1) {
        // A checkbox signals only a change of state, so "global:on" does nothing for a category
        // that is global already.
        edit.chkGlobal->setChecked(argument == "on"_L1);
    } else if (verb == "tick"_L1 || verb == "untick"_L1) {
        VxListViewItem *item = findRow(edit.lvView, argument);
        QVERIFY2(item, qPrintable(operation));
        // Sets the tick on the item itself, which leaves the selected row alone. That is why a
        // scenario can tick Gamma and still expect Alpha to be selected.
        static_cast<VxCheckListItem *>(item)->setOn(verb == "tick"_L1);
    } else {
        // Makes a misspelt verb fail the test instead of passing as a step without effect.
        QFAIL(qPrintable(u"unknown step "_s + operation));
    }
}

// Answers every message box that opens while the returned object lives and
// keeps its text.
std::unique_ptr<QTimer> answerMessages(QStringList *texts)
{
    // A message box opened by the editor blocks the test inside its own event loop. The timer
    // fires within that loop, so the box can be read and closed from there.
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [texts] {
        // The cast gives null both when no modal window is open and when it is something other
        // than a message box; such ticks do nothing.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Written through the caller's pointer, so the list has to be declared before the
            // timer and outlive it.
            texts->append(box->text());
            box->accept();
        }
    });
    timer->start();
    return timer;
}

} // namespace

// QTest runs the private slots as tests, apart from init() and those ending in _data. The latter
// supply the rows for the slot of the same name, so a rename has to change both.
class TestCategoryEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and again before each data row, so a row may save, damage or
    // delete the file without affecting the next. If the fixture cannot be written, QTest skips
    // the test body.
    void init() { writeCategoryFixture(); }

    // Checks the plain form without the editor's logic: names, texts, icon, layout and tab order.
    // CategoryEdit and the tests reach the widgets through these members.
    void form()
    {
        CategoryEditBase form;
        QCOMPARE(form.objectName(), u"CategoryEditBase"_s);
        QCOMPARE(form.size(), QSize(201, 287));
        QCOMPARE(form.windowTitle(), u"Category Edit"_s);
        // The class name is just the default object name; a name given by the caller wins.
        QCOMPARE(CategoryEditBase(nullptr, "named").objectName(), u"named"_s);

        // Used twice: first to check the object names, later to pick these five widgets out of the
        // focus chain.
        const QList<QPair<QWidget *, QString>> members{
            { form.lvView, u"lvView"_s }, { form.txtCat, u"txtCat"_s },
            { form.cmdAdd, u"cmdAdd"_s }, { form.cmdDel, u"cmdDel"_s },
            { form.chkGlobal, u"chkGlobal"_s }
        };
        for (const auto &[widget, name] : members) {
            QVERIFY2(widget, qPrintable(name));
            QCOMPARE(widget->objectName(), name);
            // The form has no parent and is its own window, so this holds only for widgets that
            // sit somewhere inside it.
            QCOMPARE(widget->window(), &form);
        }
        QCOMPARE(form.lvView->columns(), 2);
        QCOMPARE(form.lvView->headerItem()->text(0), u"Categories"_s);
        QCOMPARE(form.lvView->headerItem()->text(1), u"Application"_s);
        // The form brings one placeholder row along, which an editor that was never filled still
        // shows.
        QCOMPARE(form.lvView->topLevelItemCount(), 1);
        QCOMPARE(form.lvView->firstChild()->text(0), u"Categories Go Here"_s);
        QCOMPARE(form.cmdAdd->text(), u"Add"_s);
        QCOMPARE(form.cmdAdd->focusPolicy(), Qt::TabFocus);
        QVERIFY(form.cmdDel->text().isEmpty());
        QCOMPARE(form.cmdDel->focusPolicy(), Qt::TabFocus);
        const QPixmap bin = form.cmdDel->icon().pixmap(QSize(16, 16));
        QCOMPARE(bin.size(), QSize(16, 16));
        const QImage picture = bin.toImage();
        // A transparent corner together with an opaque black pixel inside shows that the icon has
        // both a drawing and a mask. A blank pixmap of the right size would fail one of the two.
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(picture.pixelColor(7, 3), QColor(Qt::black));
        QCOMPARE(form.chkGlobal->text(), u"Global"_s);

        auto *outer = qobject_cast<QVBoxLayout *>(form.layout());
        QVERIFY(outer);
        QCOMPARE(outer->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(outer->spacing(), 3);
        QCOMPARE(outer->itemAt(0)->widget(), form.lvView);
        // layout() gives null if the second item is a widget, and the cast passes that on, so the
        // next check catches it.
        auto *row = qobject_cast<QHBoxLayout *>(outer->itemAt(1)->layout());
        QVERIFY(row);
        QCOMPARE(row->contentsMargins(), QMargins());
        QCOMPARE(row->spacing(), 6);
        const QList<QWidget *> order{ form.txtCat, form.cmdAdd, form.cmdDel, form.chkGlobal };
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(row->itemAt(i)->widget(), order.at(i));
        QList<QWidget *> tabOrder;
        QWidget *w = form.lvView;
        // The focus chain is a ring that also runs through inner widgets such as viewports. The
        // loop keeps the five known members in the order met, starting from the list, and gives up
        // after 50 steps if one is missing.
        for (int i = 0; i < 50 && tabOrder.size() < 5; ++i, w = w->nextInFocusChain()) {
            if (std::any_of(members.cbegin(), members.cend(),
                            [w](const auto &member) { return member.first == w; }))
                tabOrder.append(w);
        }
        QCOMPARE(tabOrder, (QList<QWidget *>{ form.lvView, form.txtCat, form.cmdAdd, form.cmdDel,
                                              form.chkGlobal }));
        QVERIFY(outer->objectName().isEmpty());
        QVERIFY(row->objectName().isEmpty());
    }

    void formSlotsOnlyWarn_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("message");
        QTest::newRow("slotSetGlobal")
                << u"slotSetGlobal"_s << u"CategoryEditBase::slotSetGlobal( bool ): Not implemented yet!"_s;
        QTest::newRow("slotAdd") << u"slotAdd"_s
                                 << u"CategoryEditBase::slotAdd(): Not implemented yet!"_s;
        QTest::newRow("slotRemove")
                << u"slotRemove"_s << u"CategoryEditBase::slotRemove(): Not implemented yet!"_s;
        QTest::newRow("slotSetText")
                << u"slotSetText"_s
                << u"CategoryEditBase::slotSetText( QListViewItem* ): Not implemented yet!"_s;
        QTest::newRow("slotTextChanged")
                << u"slotTextChanged"_s
                << u"CategoryEditBase::slotTextChanged(const QString &): Not implemented yet!"_s;
    }

    // Reached through the form's own connections, as a user would.
    void formSlotsOnlyWarn()
    {
        QFETCH(QString, slot);
        QFETCH(QString, message);
        CategoryEditBase form;
        // Has to stand before the action. QTest swallows this exact warning and fails the row if
        // it has not arrived when the function returns, so this line is the actual check.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        // Each slot is reached through the widget connected to it. The final else stands for
        // slotTextChanged, which a changed text in the name field sets off.
        if (slot == "slotSetGlobal"_L1)
            form.chkGlobal->setChecked(true);
        else if (slot == "slotAdd"_L1)
            form.cmdAdd->click();
        else if (slot == "slotRemove"_L1)
            form.cmdDel->click();
        else if (slot == "slotSetText"_L1)
            form.lvView->setSelected(form.lvView->firstChild(), true);
        else
            form.txtCat->setText(u"x"_s);
    }

    void unfilledEditorDoesNothing()
    {
        // With the file gone, any save by the editor would bring it back, which the last check of
        // this test would notice.
        QFile::remove(categoryFileName());
        CategoryEdit edit;
        QCOMPARE(edit.lvView->minimumHeight(), 1);
        edit.cmdAdd->click();
        edit.cmdDel->click();
        edit.chkGlobal->setChecked(true);
        edit.txtCat->setText(u"typed"_s);
        // The row still there is the form's placeholder: Add created nothing and Remove did not
        // take it away.
        QCOMPARE(edit.lvView->topLevelItemCount(), 1);
        QCOMPARE(edit.lvView->firstChild()->text(0), u"Categories Go Here"_s);
        QCOMPARE(edit.newCategories(), QList<int>());
        edit.accept();
        QVERIFY(!QFileInfo::exists(categoryFileName()));
    }

    void fill()
    {
        // Id 99 belongs to no category and is passed over, so only Beta (5) is ticked. Delta does
        // not appear because it belongs to another application.
        CategoryEdit edit({ 5, 99 }, todo, visible);
        QCOMPARE(rows(edit.lvView), (QStringList{ u"Alpha|To-do list|0"_s, u"Beta|All|1"_s,
                                                  u"Gamma|To-do list|0"_s }));
        // Filling selects the first row, and the name field and the Global box follow the
        // selection. Beta, selected below, turns the box on.
        QCOMPARE(edit.lvView->selectedItem(), edit.lvView->firstChild());
        QCOMPARE(edit.txtCat->text(), u"Alpha"_s);
        QVERIFY(edit.txtCat->isEnabled());
        QVERIFY(!edit.chkGlobal->isChecked());

        edit.lvView->setCurrentItem(findRow(edit.lvView, u"Beta"_s));
        QCOMPARE(edit.txtCat->text(), u"Beta"_s);
        QVERIFY(edit.chkGlobal->isChecked());

        // An application without categories of its own still sees the global ones.
        CategoryEdit empty({}, u"Nothing of its own"_s, u"Empty"_s);
        QCOMPARE(rows(empty.lvView), QStringList{ u"Beta|All|0"_s });
        CategoryWidget nothing({}, u"x"_s);
        // A missing file counts as no categories, not as an unreadable file: nothing here would
        // close a message box, so none may open. With no row to rename, the name field is
        // disabled.
        QFile::remove(categoryFileName());
        CategoryEdit none({ 5 }, todo, visible);
        QCOMPARE(rows(none.lvView), QStringList());
        QVERIFY(!none.txtCat->isEnabled());
    }

    // A second fill goes on with the same, edited store.
    void refillKeepsChanges()
    {
        CategoryWidget widget({ 3 }, todo, visible);
        auto *edit = widget.findChild<CategoryEdit *>();
        QVERIFY(edit);
        edit->cmdAdd->click();
        widget.setCategories({ 7 }, todo);
        QCOMPARE(rows(edit->lvView),
                 (QStringList{ u"Alpha|Todo|0"_s, u"Beta|All|0"_s, u"Gamma|Todo|1"_s,
                               u"New Category|Todo|0"_s }));
        QCOMPARE(widget.newCategories(), QList<int>{ 7 });
    }

    void scenarios_data()
    {
        QTest::addColumn<QStringList>("steps");
        // The list after the last step, written as rows() gives it.
        QTest::addColumn<QStringList>("rows");
        // Label of the selected row, empty when none is selected. It is kept apart from the field
        // text because the two can differ after a delete.
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("fieldEnabled");
        // Ids as newCategories() returns them, in the order of the list and not by number.
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("ownLabels");
        QTest::addColumn<QStringList>("globalLabels");

        // The three fixture rows as they look at the start, with Beta ticked because scenarios()
        // opens the editor with the record {5}.
        const QString a = u"Alpha|To-do list|0"_s, b = u"Beta|All|1"_s,
                      g = u"Gamma|To-do list|0"_s;
        QTest::newRow("nothing changed")
                << QStringList() << QStringList{ a, b, g } << u"Alpha"_s << u"Alpha"_s << true
                << QList<int>{ 5 } << QStringList{ u"Alpha"_s, u"Gamma"_s }
                << QStringList{ u"Beta"_s };
        QTest::newRow("three adds in a row")
                << QStringList{ u"add"_s, u"add"_s, u"add"_s }
                << QStringList{ a, b, g, u"New Category|To-do list|0"_s,
                                u"New Category 2|To-do list|0"_s,
                                u"New Category 3|To-do list|0"_s }
                << u"New Category 3"_s << u"New Category 3"_s << true << QList<int>{ 5 }
                << QStringList{ u"Alpha"_s, u"Gamma"_s, u"New Category"_s, u"New Category 2"_s,
                                u"New Category 3"_s }
                << QStringList{ u"Beta"_s };
        // Gamma takes the name "New Category" first, so Add has to move on to the next free one,
        // "New Category 2".
        QTest::newRow("an existing New Category makes the first add number 2")
                << QStringList{ u"select:Gamma"_s, u"type:New Category"_s, u"add"_s }
                << QStringList{ a, b, u"New Category|To-do list|0"_s,
                                u"New Category 2|To-do list|0"_s }
                << u"New Category 2"_s << u"New Category 2"_s << true << QList<int>{ 5 }
                << QStringList{ u"Alpha"_s, u"New Category"_s, u"New Category 2"_s }
                << QStringList{ u"Beta"_s };
        // The highest id in the fixture is 9, so the added category gets 10.
        QTest::newRow("typing right after an add renames the new category")
                << QStringList{ u"add"_s, u"keys:Work"_s, u"tick:Work"_s }
                << QStringList{ a, b, g, u"Work|To-do list|1"_s } << u"Work"_s << u"Work"_s
                << true << QList<int>{ 5, 10 }
                << QStringList{ u"Alpha"_s, u"Gamma"_s, u"Work"_s } << QStringList{ u"Beta"_s };
        // Selecting Beta turns the Global box on, and Add takes the state of the box over for the
        // new category.
        QTest::newRow("adding with the Global box on makes a global category")
                << QStringList{ u"select:Beta"_s, u"add"_s }
                << QStringList{ a, b, g, u"New Category|All|0"_s } << u"New Category"_s
                << u"New Category"_s << true << QList<int>{ 5 }
                << QStringList{ u"Alpha"_s, u"Gamma"_s }
                << QStringList{ u"Beta"_s, u"New Category"_s };
        QTest::newRow("Global on")
                << QStringList{ u"select:Gamma"_s, u"global:on"_s }
                << QStringList{ a, b, u"Gamma|All|0"_s } << u"Gamma"_s << u"Gamma"_s << true
                << QList<int>{ 5 } << QStringList{ u"Alpha"_s }
                << QStringList{ u"Beta"_s, u"Gamma"_s };
        QTest::newRow("Global off")
                << QStringList{ u"select:Beta"_s, u"global:off"_s }
                << QStringList{ a, u"Beta|To-do list|1"_s, g } << u"Beta"_s << u"Beta"_s << true
                << QList<int>{ 5 } << QStringList{ u"Alpha"_s, u"Beta"_s, u"Gamma"_s }
                << QStringList();
        // Aardvark is Gamma renamed, still id 7, and now sorts first. The result is {7, 5}, which
        // shows that ids follow the list order.
        QTest::newRow("typing renames with every keystroke and sorts again")
                << QStringList{ u"select:Gamma"_s, u"type:Aardvark"_s, u"tick:Aardvark"_s }
                << QStringList{ u"Aardvark|To-do list|1"_s, a, b } << u"Aardvark"_s
                << u"Aardvark"_s << true << QList<int>{ 7, 5 }
                << QStringList{ u"Aardvark"_s, u"Alpha"_s } << QStringList{ u"Beta"_s };
        QTest::newRow("renaming a global category")
                << QStringList{ u"select:Beta"_s, u"type:Both"_s }
                << QStringList{ a, u"Both|All|1"_s, g } << u"Both"_s << u"Both"_s << true
                << QList<int>{ 5 } << QStringList{ u"Alpha"_s, u"Gamma"_s }
                << QStringList{ u"Both"_s };
        // The store refuses "Alpha" (taken): the row shows it, and the next
        // keystroke renames Gamma, not the other Alpha.
        QTest::newRow("a refused name does not lose the category")
                << QStringList{ u"select:Gamma"_s, u"type:Alpha"_s, u"keys:2"_s,
                                u"tick:Alpha2"_s }
                << QStringList{ a, u"Alpha2|To-do list|1"_s, b } << u"Alpha2"_s << u"Alpha2"_s
                << true << QList<int>{ 7, 5 } << QStringList{ u"Alpha"_s, u"Alpha2"_s }
                << QStringList{ u"Beta"_s };
        // The category outlives the moment without a name: Omega still carries Gamma's id 7.
        QTest::newRow("an emptied name then typed again")
                << QStringList{ u"select:Gamma"_s, u"erase"_s, u"keys:Omega"_s,
                                u"tick:Omega"_s }
                << QStringList{ a, b, u"Omega|To-do list|1"_s } << u"Omega"_s << u"Omega"_s
                << true << QList<int>{ 5, 7 } << QStringList{ u"Alpha"_s, u"Omega"_s }
                << QStringList{ u"Beta"_s };
        QTest::newRow("deleting selects the row below")
                << QStringList{ u"select:Beta"_s, u"remove"_s } << QStringList{ a, g }
                << u"Gamma"_s << u"Gamma"_s << true << QList<int>()
                << QStringList{ u"Alpha"_s, u"Gamma"_s } << QStringList();
        // Deleting Alpha selects Beta and puts its name into the field, so the typing renames
        // Beta, which stays global, ticked and id 5.
        QTest::newRow("typing after a delete renames the row now selected")
                << QStringList{ u"select:Alpha"_s, u"remove"_s, u"type:Bee"_s }
                << QStringList{ u"Bee|All|1"_s, g } << u"Bee"_s << u"Bee"_s << true
                << QList<int>{ 5 } << QStringList{ u"Gamma"_s } << QStringList{ u"Bee"_s };
        // No row is below Gamma, so nothing is selected. The field keeps the deleted name and
        // stays enabled as long as the list has rows.
        QTest::newRow("deleting the last row selects nothing")
                << QStringList{ u"select:Gamma"_s, u"remove"_s } << QStringList{ a, b }
                << QString() << u"Gamma"_s << true << QList<int>{ 5 }
                << QStringList{ u"Alpha"_s } << QStringList{ u"Beta"_s };
        // The selection starts on Alpha and moves down after each delete, so three clicks empty
        // the list.
        QTest::newRow("deleting every row clears and disables the name")
                << QStringList{ u"remove"_s, u"remove"_s, u"remove"_s } << QStringList()
                << QString() << QString() << false << QList<int>() << QStringList()
                << QStringList();
        // Gamma is ticked before Alpha, but the ids come back as {3, 7}, top row first.
        QTest::newRow("ticks come back in list order")
                << QStringList{ u"tick:Gamma"_s, u"tick:Alpha"_s, u"untick:Beta"_s }
                << QStringList{ u"Alpha|To-do list|1"_s, u"Beta|All|0"_s,
                                u"Gamma|To-do list|1"_s }
                << u"Alpha"_s << u"Alpha"_s << true << QList<int>{ 3, 7 }
                << QStringList{ u"Alpha"_s, u"Gamma"_s } << QStringList{ u"Beta"_s };
        QTest::newRow("nothing ticked")
                << QStringList{ u"untick:Beta"_s }
                << QStringList{ a, u"Beta|All|0"_s, g } << u"Alpha"_s << u"Alpha"_s << true
                << QList<int>() << QStringList{ u"Alpha"_s, u"Gamma"_s }
                << QStringList{ u"Beta"_s };
    }

    void scenarios()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, rows);
        QFETCH(QString, selected);
        QFETCH(QString, field);
        QFETCH(bool, fieldEnabled);
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, ownLabels);
        QFETCH(QStringList, globalLabels);

        const QByteArray before = categoryFileContent();
        CategoryEdit edit({ 5 }, todo, visible);
        for (const QString &operation : std::as_const(steps)) {
            step(edit, operation);
            // Stops here because a failed step has returned only from step() itself, and the later
            // comparisons would report misleading differences.
            if (QTest::currentTestFailed())
                return;
        }
        // The scope operator picks the helper function, since the fetched column hides it under
        // the same name.
        QCOMPARE(::rows(edit.lvView), rows);
        VxListViewItem *const current = edit.lvView->selectedItem();
        QCOMPARE(current ? current->text(0) : QString(), selected);
        QCOMPARE(edit.txtCat->text(), field);
        QCOMPARE(edit.txtCat->isEnabled(), fieldEnabled);
        // value() gives an empty string for index -1, so a scenario without steps is no problem.
        // After Add the whole name must be selected, so that typing replaces it.
        if (steps.value(steps.size() - 1) == "add"_L1)
            QCOMPARE(edit.txtCat->selectedText(), field);

        QCOMPARE(categoryFileContent(), before); // nothing is written before the result
        // This call saves. It has to follow the comparison with the untouched file and precede the
        // load.
        QCOMPARE(edit.newCategories(), ticked);
        Categories saved;
        QVERIFY(saved.load(categoryFileName()));
        QCOMPARE(saved.labels(todo, false), ownLabels);
        // "Nobody" owns no categories, so asking for its labels with the global ones included
        // gives the global ones alone.
        QCOMPARE(saved.labels(u"Nobody"_s, true), globalLabels);
        QCOMPARE(saved.labels(u"Other"_s, false), QStringList{ u"Delta"_s });
    }

    // The user ticks with a tap on the box or Space; a tap beside the box only selects.
    void tickingByPenAndKey()
    {
        CategoryEdit edit({ 5 }, todo, visible);
        edit.resize(240, 300);
        edit.show();
        // The row rectangles used below for the clicks are dependable only once the list has been
        // laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *gamma = static_cast<VxCheckListItem *>(findRow(edit.lvView, u"Gamma"_s));
        const QRect cell = edit.lvView->visualItemRect(gamma);
        // The box's vertical position counts from the top of its row, so the row's offset in the
        // viewport is added.
        const QPoint inBox = gamma->boxRect().center() + QPoint(0, cell.top());
        QTest::mouseClick(edit.lvView->viewport(), Qt::LeftButton, {}, inBox);
        QVERIFY(gamma->isOn());
        QCOMPARE(edit.txtCat->text(), u"Gamma"_s);

        auto *alpha = static_cast<VxCheckListItem *>(findRow(edit.lvView, u"Alpha"_s));
        const QRect alphaCell = edit.lvView->visualItemRect(alpha);
        // 40 pixels from the left edge lies beside the box, so the tap selects Alpha without
        // ticking it. Space then ticks the selected row.
        QTest::mouseClick(edit.lvView->viewport(), Qt::LeftButton, {},
                          QPoint(alphaCell.left() + 40, alphaCell.center().y()));
        QVERIFY(!alpha->isOn());
        QCOMPARE(edit.txtCat->text(), u"Alpha"_s);
        QTest::keyClick(edit.lvView, Qt::Key_Space);
        QVERIFY(alpha->isOn());

        QCOMPARE(edit.newCategories(), (QList<int>{ 3, 5, 7 }));
    }

    void discardedEditorWritesNothing()
    {
        const QByteArray before = categoryFileContent();
        {
            // The block destroys the editor without accept() or newCategories(), which has to
            // leave the file byte for byte as it was.
            CategoryEdit edit({ 5 }, todo, visible);
            edit.cmdAdd->click();
            edit.cmdDel->click();
            // The first delete took the added row, which was the last one, so this click comes
            // with no row selected.
            edit.cmdDel->click();
        }
        QCOMPARE(categoryFileContent(), before);

        CategoryEdit edit({ 5 }, todo, visible);
        edit.cmdAdd->click();
        edit.accept();
        Categories saved;
        QVERIFY(saved.load(categoryFileName()));
        QVERIFY(saved.id(todo, u"New Category"_s) > 0);
    }

    // What another application saves while this editor is open stays.
    void saveKeepsWhatOthersSavedMeanwhile()
    {
        CategoryEdit edit({ 5 }, todo, visible);
        step(edit, u"select:Alpha"_s);
        step(edit, u"type:Alef"_s);
        step(edit, u"add"_s);
        {
            // Plays the other application. The editor has read the file by now and knows nothing
            // of this save, which adds Theirs and removes Delta.
            Categories other;
            QVERIFY(other.load(categoryFileName()));
            QVERIFY(other.addCategory(todo, u"Theirs"_s));
            QVERIFY(other.removeCategory(u"Other"_s, u"Delta"_s, false));
            QVERIFY(other.save(categoryFileName()));
        }
        step(edit, u"tick:New Category"_s);
        const QList<int> ticked = edit.newCategories();

        Categories saved;
        QVERIFY(saved.load(categoryFileName()));
        QCOMPARE(saved.labels(todo),
                 (QStringList{ u"Alef"_s, u"Beta"_s, u"Gamma"_s, u"New Category"_s, u"Theirs"_s }));
        QVERIFY(saved.labels(u"Other"_s, false).isEmpty());
        // The ids have to be those of the saved file, here 5 and 11, not the ones the editor used
        // while it was open.
        QCOMPARE(ticked, saved.ids(todo, { u"Beta"_s, u"New Category"_s }));
        QCOMPARE(saved.id(todo, u"Theirs"_s), 10);
        // The other application saved first and took 10, the next number after the fixture's 9, so
        // the editor's own addition moves on to 11.
        QCOMPARE(saved.id(todo, u"New Category"_s), 11);
    }

    // The record gets the ids the file holds, whatever others changed.
    void tickedCategoriesAfterOthersSaved_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("others"); // "add:label" or "remove:label" of Todo
        QTest::addColumn<QStringList>("labels"); // of Todo in the file afterwards
        QTest::addColumn<QList<int>>("ticked");

        // Gamma's id 7 is left out of the result, and the save does not bring the category back.
        QTest::newRow("a ticked category removed elsewhere")
                << QStringList{ u"tick:Gamma"_s } << QStringList{ u"remove:Gamma"_s }
                << QStringList{ u"Alpha"_s, u"Beta"_s } << QList<int>{ 5 };
        // "Theirs" is taken by the time of the save, so category 3 stays Alpha in the file. Its id
        // is still returned, because the user ticked that category.
        QTest::newRow("a rename undone by the label added elsewhere")
                << QStringList{ u"select:Alpha"_s, u"type:Theirs"_s, u"tick:Theirs"_s }
                << QStringList{ u"add:Theirs"_s }
                << QStringList{ u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Theirs"_s }
                << QList<int>{ 5, 3 }; // the list keeps sorted by the typed name
        QTest::newRow("an addition whose id was taken elsewhere")
                << QStringList{ u"add"_s, u"tick:New Category"_s } << QStringList{ u"add:Theirs"_s }
                << QStringList{ u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"New Category"_s, u"Theirs"_s }
                << QList<int>{ 5, 11 };
        // Both sides added the same label, so the file ends up with one such category and the
        // ticked row yields the other application's id 10.
        QTest::newRow("an addition made elsewhere too")
                << QStringList{ u"add"_s, u"tick:New Category"_s }
                << QStringList{ u"add:New Category"_s }
                << QStringList{ u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"New Category"_s }
                << QList<int>{ 5, 10 };
    }

    void tickedCategoriesAfterOthersSaved()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, others);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, ticked);

        CategoryEdit edit({ 5 }, todo, visible);
        for (const QString &operation : std::as_const(steps))
            step(edit, operation);
        Categories other;
        QVERIFY(other.load(categoryFileName()));
        for (const QString &operation : std::as_const(others)) {
            const QString verb = operation.section(u':', 0, 0);
            const QString label = operation.section(u':', 1);
            if (verb == "add"_L1)
                QVERIFY(other.addCategory(todo, label));
            else
                QVERIFY(other.removeCategory(todo, label, true));
        }
        QVERIFY(other.save(categoryFileName()));

        QCOMPARE(edit.newCategories(), ticked);
        Categories saved;
        QVERIFY(saved.load(categoryFileName()));
        QCOMPARE(saved.labels(todo), labels);
        for (const int id : std::as_const(ticked))
            QVERIFY(saved.ids(todo, labels).contains(id));
    }

    void fileThatCannotBeWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("rows"); // after one Add

        const QString unreadable = u"The category file could not be read.\nIt is kept as it is; "
                                   "changes made\nhere cannot be saved."_s;
        const QString unsaved = u"The categories could not be saved.\n"
                                "The category file is kept as it was."_s;
        // The text ends inside a tag, so nothing can be read and the list starts empty. Add still
        // works in memory, which makes the one row; saving is what fails.
        QTest::newRow("cut short")
                << QByteArray("<Categories><Category id=\"3\" app=\"Todo\" name=\"Alpha\"/>"
                              "<Category id=\"5\" name=\"Beta\"/")
                << QStringList{ unreadable, unsaved } << 1;
        // lastId is already the largest 32-bit int. Add reports that and creates nothing, so the
        // one row is Alpha.
        QTest::newRow("no id left")
                << QByteArray("<Categories lastId=\"2147483647\">"
                              "<Category id=\"3\" app=\"Todo\" name=\"Alpha\"/></Categories>")
                << QStringList{ u"No more categories can be added."_s } << 1;
    }

    void fileThatCannotBeWritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, messages);
        QFETCH(int, rows);
        {
            QFile file(categoryFileName());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
        QStringList told;
        // Has to run before the editor is built, because the message about an unreadable file may
        // already open while the editor fills itself.
        const auto answer = answerMessages(&told);
        CategoryEdit edit({ 3 }, todo, visible);
        step(edit, u"add"_s);
        QCOMPARE(edit.lvView->topLevelItemCount(), rows);
        edit.accept();
        QCOMPARE(told, messages);
        // Only the unreadable file gives two messages and has to stay byte for byte the same. The
        // other one is valid, so saving it may write it anew.
        if (told.size() > 1)
            QCOMPARE(categoryFileContent(), content);
    }

    void kludgeLimitsTheList()
    {
        CategoryWidget widget({}, todo);
        auto *edit = widget.findChild<CategoryEdit *>();
        QVERIFY(edit);
        // Makes sure that the limit of 130 checked below comes from kludge() and was not there
        // before.
        QVERIFY(edit->lvView->maximumHeight() > 130);
        widget.kludge();
        QCOMPARE(edit->lvView->maximumHeight(), 130);
    }

    void storeGoesWithTheEditor()
    {
        QWidget parent;
        auto *edit = new CategoryEdit({}, todo, visible, &parent);
        // The store is a child of the editor's parent, not of the editor. Deleting the editor
        // therefore does not remove it by itself, and it would stay as long as the parent if
        // nobody took care of it.
        QCOMPARE(parent.findChildren<Categories *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        delete edit;
        QVERIFY(parent.findChildren<Categories *>().isEmpty());
    }
};

VXM_TEST_MAIN(TestCategoryEdit)

#include "tst_categoryedit.moc"
