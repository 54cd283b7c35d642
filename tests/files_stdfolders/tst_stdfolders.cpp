/*
 * Drives the standard folder editor, its base form, the icon picker and the folder picker, and
 * checks them through their widgets and the settings file. A test writes start contents to that
 * shared file, builds a dialog that loads them, acts on it by clicks, typed text or slot calls,
 * and then compares rows, button states and, after save(), the file itself. Rows and states are
 * flattened to strings, so the data tables can hold expectations as plain text. Pickers and
 * message boxes block the call that opens them, so their answers are put on a timer before that
 * call.
 */
#include <vxm/iconselector.h>
#include <vxm/standartdirectorydialog.h>
#include <vxm/standartdirectorydialogbase.h>
#include <vxm/vxfiledialog.h>
#include <vxm/vxicon.h>
#include <vxm/vxlistbox.h>
#include <vxm/vxlistview.h>
#include <vxm/vxmiconlistitem.h>
#include <vxm/vxpushbutton.h>
#include <qpe/qpeapplication.h>
#include <vxmstyle/vxdesktop.h>
#include <contexttranslator.h>
#include <vxmtest.h>

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qitemselectionmodel.h>
#include <QtCore/qtemporarydir.h>
#include <QtCore/qtimer.h>
#include <QtCore/qtranslator.h>
#include <QtGui/qpainter.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qgroupbox.h>
#include <QtWidgets/qheaderview.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmessagebox.h>

#include <functional>
#include <numeric>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using VxmTest::TranslatedScope;

using FormFactory = std::function<QDialog *()>;

// The editor with its protected slots reachable.
class Editor : public StandartDirectoryDialog
{
public:
    using StandartDirectoryDialog::doDown;
    using StandartDirectoryDialog::doNew;
    using StandartDirectoryDialog::doRemove;
    using StandartDirectoryDialog::doUp;
    using StandartDirectoryDialog::findIcon;
    using StandartDirectoryDialog::findPath;
};

QString settingsFile()
{
    return VxmTest::settingsDir() + u"/vxmExplorer.conf"_s;
}

// Gives the next dialog its start contents. A null string stands for "no file at all", which is
// how init() and the "no file" row of loading() use it.
void writeSettings(const QString &text)
{
    // Removing first is what makes the null case work: the function then returns with no file left
    // from an earlier test.
    QFile::remove(settingsFile());
    if (text.isNull())
        return;
    QFile file(settingsFile());
    // A failed QVERIFY leaves this helper but not its caller; the test is marked as failed and
    // still runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Returns a null string if the file cannot be opened. QString treats null and empty as equal, so a
// comparison with an empty string would not tell a missing file from an empty one.
QString readSettings()
{
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// "title|path|icon|key" for each row, in display order.
QStringList rows(const VxListView *list)
{
    // Column 3 is the sort key, so a loaded first entry reads "M|/m|music|000".
    QStringList result;
    for (VxListViewItem *item = list->firstChild(); item; item = item->nextSibling())
        result.append(QStringList { item->text(0), item->text(1), item->text(2), item->text(3) }
                              .join(u'|'));
    return result;
}

// Steps forward index times from the first row: 2 takes two steps. The result is null on an empty
// list or past the end, and an index below zero gives the first row.
VxListViewItem *row(const VxListView *list, int index)
{
    VxListViewItem *item = list->firstChild();
    while (item && index-- > 0)
        item = item->nextSibling();
    return item;
}

// Upper case for enabled, lower case for disabled: up, down, new, remove,
// then the editing group's title, icon, path and find.
QString states(const StandartDirectoryDialog &dialog)
{
    // The order here fixes the letter positions in the expected strings. "udNRTIPF", for instance,
    // is a list with a single row: it can be neither moved up nor down, but removed and edited.
    const std::pair<const QWidget *, char> widgets[] = {
        { dialog.btnUp, 'U' }, { dialog.btnDown, 'D' }, { dialog.btnNew, 'N' },
        { dialog.btnRemove, 'R' }, { dialog.title, 'T' }, { dialog.icon, 'I' },
        { dialog.path, 'P' }, { dialog.find, 'F' } };
    QString result;
    // isEnabled() is also false when a parent is disabled, so a disabled group box shows up as
    // "tipf" just as four disabled widgets would.
    for (const auto &[widget, letter] : widgets)
        result += widget->isEnabled() ? QChar(letter) : QChar(letter).toLower();
    return result;
}

// Entries 0 to count - 1 of the settings file, icon "home", path "/p" + number.
QString numberedEntries(int count)
{
    // No "_text" line is written, so the loaded rows have an empty title. One arg() call replaces
    // the three %1 of an entry: for 7 it gives "7_icon = home" and "7_path = /p7".
    QString text = u"[StandartFolders]\n"_s;
    for (int i = 0; i < count; ++i)
        text += u"%1_icon = home\n%1_path = /p%1\n"_s.arg(i);
    return text;
}

// The rows of numberedEntries(count), in display order.
QStringList numberedRows(int count)
{
    QStringList list;
    // The key is padded to at least three digits and not cut: 7 gives "|/p7|home|007" and 1000
    // gives "|/p1000|home|1000".
    for (int i = 0; i < count; ++i)
        list.append(u"|/p%1|home|%2"_s.arg(i).arg(i, 3, 10, QChar(u'0')));
    return list;
}

// QImage compares unequal when the formats differ, even with the same picture, so both sides of a
// comparison are brought to one format here.
QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Runs \a action on the modal dialog that the next call opens.
void onModal(const std::function<void(QDialog *)> &action)
{
    // The timer fires once an event loop runs, which is the one of the modal dialog, so this must
    // be called right before the call that opens it. The action is copied into the lambda because
    // this function has returned by then.
    QTimer::singleShot(0, qApp, [action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // On failure this leaves just the lambda, so callers check for themselves that their
        // action ran, with a flag or a value it sets.
        QVERIFY(dialog);
        action(dialog);
        // A failed check inside the action returns early and leaves the dialog open. Rejecting it
        // here lets the blocked call return, so the test fails instead of hanging.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Answers every message box while it lives, keeping "caption|text" of each.
class MessageBoxes
{
public:
    // Polls every 10 ms. The event loop of an open message box keeps the timer running, so a box
    // raised deep inside save() is answered while save() waits for it.
    MessageBoxes()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Other modal dialogs fail the cast and are left alone, which lets a file dialog be
            // open at the same time. A box that is already hidden is skipped, so it is not noted
            // twice.
            if (!box || !box->isVisible())
                return;
            // The text is noted before the click, because the click ends the box and lets its
            // opener go on.
            shown.append(box->windowTitle() + u'|' + box->text());
            box->buttons().value(0)->click();
        });
        m_poll.start(10);
    }

    // Entries in the order the boxes appeared; tests check both their number and how the text
    // starts.
    QStringList shown;

private:
    // As a member it stops with the object, so the lambda that captured this cannot run
    // afterwards.
    QTimer m_poll;
};

// The lines stand in the order in which save() writes an entry: icon, path, text. An unchanged
// list must therefore save to exactly this text, which the "untouched" row of operations() relies
// on.
const QString threeEntries = u"[StandartFolders]\n"
                             "0_icon = documents\n0_path = /home/user/Documents\n0_text = Docs\n"
                             "1_icon = music\n1_path = /mnt/card/Music\n1_text = Music\n"
                             "2_icon = pictures\n2_path = /mnt/card/Pictures\n"
                             "2_text = Pictures\n"_s;

} // namespace

// QtTest keeps table values by meta type, so the std::function alias has to be declared before
// addColumn() and QFETCH can use it. The macro specialises a Qt template and so stands outside the
// unnamed namespace.
Q_DECLARE_METATYPE(FormFactory)

class TestStdFolders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest finds these slots by name: initTestCase() runs once at the start, init() before each
    // test function and each of its data rows, and a slot ending in _data fills the table for the
    // one named without it.
    void initTestCase();
    void init();

    void forms_data();
    void forms();
    void namedForms();
    void baseSlots_data();
    void baseSlots();

    void editorLook();
    void loading_data();
    void loading();
    void operations_data();
    void operations();
    void operationsPastThreeDigits_data();
    void operationsPastThreeDigits();
    void newRowStartsSelected();
    void closingWritesNothing();
    void saveLeavesOutUnstorableRows_data();
    void saveLeavesOutUnstorableRows();

    void iconPicker_data();
    void iconPicker();
    void iconTile();
    void pathPicker_data();
    void pathPicker();
    void pathPickerRefusesUnstorableFolder();
};

void TestStdFolders::initTestCase()
{
    // The tests compare shown pictures with what VxIcon::pixmap() returns. If the pictures were
    // not found, two null pixmaps would compare equal and those checks would prove nothing, so the
    // run stops here.
    QVERIFY(!VxIcon::pixmap(u"std/folder2"_s).isNull());
    QVERIFY(!VxIcon::pixmap(u"std/documents"_s).isNull());
}

void TestStdFolders::init()
{
    // The null string deletes the settings file, so no data row sees what an earlier one saved.
    writeSettings(QString());
}

void TestStdFolders::forms_data()
{
    // A factory and not a finished form, because forms() has to install its translator before the
    // form is built.
    QTest::addColumn<FormFactory>("factory");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("designSize");
    QTest::addColumn<QString>("caption");
    // "member:Class:parent" for each widget.
    QTest::addColumn<QStringList>("members");
    // "member:row,column,rows,columns" in the top-level grid.
    QTest::addColumn<QStringList>("cells");
    // "layout:margin,spacing[:members]".
    QTest::addColumn<QStringList>("layouts");
    // "member:text", where the text is whatever follows the first colon. It is given as
    // "context|source", the form that TranslatedScope produces; nothing after the colon means the
    // widget must show no text.
    QTest::addColumn<QStringList>("texts");
    // Object name of the default button; empty if the form must have none.
    QTest::addColumn<QString>("defaultButton");
    // Object names in the order in which Tab must visit them.
    QTest::addColumn<QStringList>("tabOrder");

    const QString base = u"StandartDirectoryDialogBase"_s;
    // The button row sets the five grid columns: up, down, a stretching spacer, new, remove. The
    // list and the group box each span them, hence "0,0,1,5". The nested layouts are listed from
    // the outside in, with the members they must hold in order.
    QTest::newRow("editor")
            << FormFactory([] { return new StandartDirectoryDialogBase; }) << base
            << QSize(414, 401) << base + u"|Standard Directories"_s
            << QStringList { u"list:VxListView:"_s + base, u"GroupBox1:QGroupBox:"_s + base,
                             u"ltitle:QLabel:GroupBox1"_s, u"title:QLineEdit:GroupBox1"_s,
                             u"icon:VxPushButton:GroupBox1"_s, u"lpath:QLabel:GroupBox1"_s,
                             u"path:QLineEdit:GroupBox1"_s, u"find:VxPushButton:GroupBox1"_s,
                             u"btnUp:VxPushButton:"_s + base, u"btnDown:VxPushButton:"_s + base,
                             u"btnRemove:VxPushButton:"_s + base,
                             u"btnNew:VxPushButton:"_s + base }
            << QStringList { u"list:0,0,1,5"_s, u"GroupBox1:1,0,1,5"_s, u"btnUp:2,0,1,1"_s,
                             u"btnDown:2,1,1,1"_s, u"spacer:2,2,1,1"_s, u"btnNew:2,3,1,1"_s,
                             u"btnRemove:2,4,1,1"_s }
            << QStringList { u"gridLayout:3,3"_s, u"GroupBox1Layout:0,0:groupLayout"_s,
                             u"groupLayout:6,6:titleLayout,pathLayout"_s,
                             u"titleLayout:0,3:ltitle,title,icon"_s,
                             u"pathLayout:0,3:lpath,path,find"_s }
            << QStringList { u"ltitle:"_s + base + u"|Title:"_s,
                             u"lpath:"_s + base + u"|Path:"_s, u"icon:"_s, u"find:"_s,
                             u"btnUp:"_s, u"btnDown:"_s, u"btnNew:"_s, u"btnRemove:"_s,
                             u"GroupBox1:"_s }
            << QString()
            << QStringList { u"list"_s, u"title"_s, u"icon"_s, u"path"_s, u"find"_s,
                             u"btnUp"_s, u"btnDown"_s, u"btnNew"_s, u"btnRemove"_s };
    // Three columns here: spacer, Cancel, OK. Tab goes from the list to OK before Cancel, although
    // Cancel stands to the left of OK.
    QTest::newRow("icon picker")
            << FormFactory([] { return new IconSelector; }) << u"IconSelector"_s
            << QSize(225, 412) << u"IconSelector|Select Icon"_s
            << QStringList { u"btnCancel:VxPushButton:IconSelector"_s,
                             u"list:VxListBox:IconSelector"_s,
                             u"btnOk:VxPushButton:IconSelector"_s }
            << QStringList { u"spacer:1,0,1,1"_s, u"btnCancel:1,1,1,1"_s, u"list:0,0,1,3"_s,
                             u"btnOk:1,2,1,1"_s }
            << QStringList { u"gridLayout:3,3"_s }
            << QStringList { u"btnCancel:IconSelector|Cancel"_s, u"btnOk:IconSelector|OK"_s }
            << u"btnOk"_s << QStringList { u"list"_s, u"btnOk"_s, u"btnCancel"_s };
}

void TestStdFolders::forms()
{
    QFETCH(FormFactory, factory);
    QFETCH(QString, className);
    QFETCH(QSize, designSize);
    QFETCH(QString, caption);
    QFETCH(QStringList, members);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, layouts);
    QFETCH(QStringList, texts);
    QFETCH(QString, defaultButton);
    QFETCH(QStringList, tabOrder);

    // Must exist before the form is made, so that texts set during construction pass through it
    // and show their context and source.
    const TranslatedScope translated;
    // The factories give the form no parent, so the test owns it.
    const std::unique_ptr<QDialog> form(factory());
    QCOMPARE(form->metaObject()->className(), className);
    // The form must derive straight from QDialog, with no further class that has a meta object in
    // between.
    QCOMPARE(form->metaObject()->superClass()->className(), "QDialog");
    QCOMPARE(form->objectName(), className);
    QCOMPARE(form->size(), designSize);
    QCOMPARE(form->windowTitle(), caption);
    QVERIFY(!form->isModal());

    // The form's own widgets and those of its group box are the members.
    QStringList created;
    // findChildren() searches the whole tree and so also meets the inner widgets of the lists,
    // such as viewports and scroll bars. The check on the parent drops those.
    for (QWidget *child : form->findChildren<QWidget *>()) {
        if (child->parent() == form.get() || qobject_cast<QGroupBox *>(child->parent()))
            created.append(child->objectName() + u':' + child->metaObject()->className() + u':'
                           + child->parent()->objectName());
    }
    // Sorted copies, because the order of creation is of no interest here; a missing, extra,
    // misnamed or wrongly parented widget still shows as a difference.
    QStringList sortedCreated = created, sortedMembers = members;
    sortedCreated.sort();
    sortedMembers.sort();
    QCOMPARE(sortedCreated, sortedMembers);

    auto *grid = form->findChild<QGridLayout *>(u"gridLayout"_s, Qt::FindDirectChildrenOnly);
    QVERIFY(grid);
    QCOMPARE(form->layout(), grid);
    for (const QString &cell : cells) {
        const QString name = cell.section(u':', 0, 0);
        // The loop ends at the first match, as index is then no longer negative. A spacer item has
        // no object name, so the name "spacer" is matched by the kind of item.
        int index = -1;
        for (int i = 0; i < grid->count() && index < 0; ++i) {
            QLayoutItem *item = grid->itemAt(i);
            if ((item->widget() && item->widget()->objectName() == name)
                || (name == u"spacer" && item->spacerItem()))
                index = i;
        }
        QVERIFY2(index >= 0, qPrintable(name));
        // getItemPosition() fills in row, column, row span and column span, so the New button of
        // the editor must give "2,3,1,1".
        int r, c, rs, cs;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        QCOMPARE(u"%1,%2,%3,%4"_s.arg(r).arg(c).arg(rs).arg(cs), cell.section(u':', 1, 1));
        if (QSpacerItem *spacer = grid->itemAt(index)->spacerItem()) {
            QCOMPARE(spacer->sizeHint(), QSize(20, 20));
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        }
    }

    for (const QString &entry : layouts) {
        auto *layout = form->findChild<QLayout *>(entry.section(u':', 0, 0));
        QVERIFY2(layout, qPrintable(entry));
        // "titleLayout:0,3:ltitle,title,icon" splits into margin 0 on four sides, spacing 3 and
        // the three members in order.
        const QStringList numbers = entry.section(u':', 1, 1).split(u',');
        const int margin = numbers.at(0).toInt();
        QCOMPARE(layout->contentsMargins(), QMargins(margin, margin, margin, margin));
        QCOMPARE(layout->spacing(), numbers.at(1).toInt());
        const QString inside = entry.section(u':', 2, 2);
        // The top grid has no third part, since its contents were checked through the cells above.
        if (inside.isEmpty())
            continue;
        QStringList names;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            // An item must be a widget or a layout here. A spacer is neither, and layout() would
            // be null for it, so a layout with a spacer must be listed without members.
            names.append(item->widget() ? item->widget()->objectName()
                                        : item->layout()->objectName());
        }
        QCOMPARE(names.join(u','), inside);
    }
    // The editor has this layout and the icon picker does not, so the check is passed over for the
    // picker.
    if (auto *group = form->findChild<QVBoxLayout *>(u"groupLayout"_s))
        QCOMPARE(group->alignment(), Qt::AlignTop);

    for (const QString &entry : texts) {
        QWidget *widget = form->findChild<QWidget *>(entry.section(u':', 0, 0));
        QVERIFY2(widget, qPrintable(entry));
        QString text;
        if (auto *button = qobject_cast<QPushButton *>(widget))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            text = group->title();
        // Taking everything from the first colon on keeps the colon at the end of labels like
        // "Title:".
        QCOMPARE(text, entry.section(u':', 1));
    }
    // An empty name matches none of the editor's buttons, so there no button may be the default.
    for (QPushButton *button : form->findChildren<QPushButton *>())
        QCOMPARE(button->isDefault(), button->objectName() == defaultButton);

    // Checks neighbouring pairs; i + 1 keeps the second index inside the list.
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i) {
        QWidget *from = form->findChild<QWidget *>(tabOrder.at(i));
        QWidget *to = form->findChild<QWidget *>(tabOrder.at(i + 1));
        QVERIFY(from && to);
        QWidget *next = from->nextInFocusChain();
        // Labels and other widgets that take no focus may stand between two stops and are skipped.
        // Coming back to the start also ends the loop, so a wrong chain fails the comparison
        // instead of running forever.
        while (next != to && next != from && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, to);
    }

    if (auto *editor = qobject_cast<StandartDirectoryDialogBase *>(form.get())) {
        QCOMPARE(editor->list->columns(), 1);
        // The header text is never seen in the finished editor, which hides the header, but the
        // base form still has to set and translate it.
        QCOMPARE(editor->list->headerItem()->text(0), u"StandartDirectoryDialogBase|Column 1"_s);
        QCOMPARE(editor->list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    if (auto *picker = qobject_cast<IconSelector *>(form.get()))
        QCOMPARE(picker->list->columnMode(), VxListBox::FitToWidth);
}

// Covers the constructor arguments, where forms() covers the defaults: a given name replaces the
// class name, and the flag makes the form modal.
void TestStdFolders::namedForms()
{
    const StandartDirectoryDialogBase base(nullptr, "given", true);
    QCOMPARE(base.objectName(), u"given"_s);
    QVERIFY(base.isModal());
    const IconSelector picker(nullptr, "picker", true);
    QCOMPARE(picker.objectName(), u"picker"_s);
    QVERIFY(picker.isModal());
    // The derived editor takes no modal flag and is modal by itself. Building it must not show it.
    const StandartDirectoryDialog editor(nullptr, "editor");
    QCOMPARE(editor.objectName(), u"editor"_s);
    QVERIFY(editor.isModal());
    QVERIFY(!editor.isVisible());
}

void TestStdFolders::baseSlots_data()
{
    // Object name of the widget whose signal is tried. Empty means the slot has no such widget and
    // is called directly.
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("slot");
    QTest::newRow("new") << u"btnNew"_s << u"doNew()"_s;
    QTest::newRow("remove") << u"btnRemove"_s << u"doRemove()"_s;
    // The name is part of the expected warning, which must match to the letter, so it says
    // QListViewItem although the list holds VxListViewItem objects.
    QTest::newRow("current row") << u"list"_s << u"currentChanged(QListViewItem *)"_s;
    QTest::newRow("icon") << u"icon"_s << u"findIcon()"_s;
    QTest::newRow("up") << u"btnUp"_s << u"doUp()"_s;
    QTest::newRow("down") << u"btnDown"_s << u"doDown()"_s;
    QTest::newRow("find") << u"find"_s << u"findPath()"_s;
    QTest::newRow("path typed") << u"path"_s << u"doUpdate()"_s;
    QTest::newRow("title typed") << u"title"_s << u"doUpdate()"_s;
    QTest::newRow("buttons") << QString() << u"updateButtons()"_s;
}

// Each form signal reaches its slot, and the form's slot only warns.
void TestStdFolders::baseSlots()
{
    QFETCH(QString, trigger);
    QFETCH(QString, slot);
    StandartDirectoryDialogBase form;
    // Gives, for example, "StandartDirectoryDialogBase::doNew(): Not implemented yet!".
    const QByteArray warning =
            ("StandartDirectoryDialogBase::" + slot + u": Not implemented yet!"_s).toLatin1();
    if (trigger.isEmpty()) {
        // ignoreMessage() also fails the test if the message does not come. That is what proves
        // the connection in the cases below, so it has to be set before the signal is sent.
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QVERIFY(QMetaObject::invokeMethod(&form, "updateButtons"));
    } else if (trigger == u"list") {
        // The item is inserted before the warning is expected, so a warning caused by the
        // insertion could not pass for the one from setCurrentItem().
        auto *item = new VxListViewItem(form.list, u"a"_s);
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        form.list->setCurrentItem(item);
    } else if (auto *edit = form.findChild<QLineEdit *>(trigger)) {
        // setText() emits textChanged() but not textEdited(), so the slot has to be reached by a
        // change made from code too.
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        edit->setText(u"x"_s);
    } else {
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        form.findChild<QPushButton *>(trigger)->click();
    }
    QVERIFY(form.isHidden());
}

void TestStdFolders::editorLook()
{
    // The base slots warn with this text, so a slot that the editor failed to override would fail
    // the test as soon as it is called.
    QTest::failOnWarning(QRegularExpression(u"Not implemented yet"_s));
    writeSettings(threeEntries);
    const StandartDirectoryDialog dialog;
    QCOMPARE(dialog.objectName(), u"StandartDirectoryDialogBase"_s);
    QVERIFY(dialog.isModal());
    QVERIFY(!dialog.isVisible());

    // Both labels are fixed to the wider of their two size hints, so the line edits beside them
    // start at the same place.
    QCOMPARE(dialog.ltitle->width(), dialog.lpath->width());
    QCOMPARE(dialog.ltitle->minimumWidth(), dialog.ltitle->maximumWidth());
    QCOMPARE(dialog.ltitle->width(),
             qMax(dialog.ltitle->sizeHint().width(), dialog.lpath->sizeHint().width()));

    QVERIFY(dialog.list->isHeaderHidden());
    // The column is as wide as the longer side of the desktop, so it fills the list whichever way
    // the screen is turned: 320 for both 240x320 and 320x240.
    const QSize desktop = vxDesktopSize();
    QCOMPARE(dialog.list->columnWidth(0), qMax(desktop.width(), desktop.height()));
    // Column 3 holds the key that rows() prints last, so the display order is the order of the
    // keys.
    QCOMPARE(dialog.list->sortColumn(), 3);
    QVERIFY(dialog.list->ascending());

    const std::pair<const VxPushButton *, QString> icons[] = {
        { dialog.btnUp, u"up"_s }, { dialog.btnDown, u"down"_s },
        { dialog.btnRemove, u"remove"_s }, { dialog.btnNew, u"filenew"_s },
        { dialog.find, u"fileopen"_s } };
    for (const auto &[button, name] : icons) {
        // The icon is asked for at the picture's own size, so no scaling gets into the pixel
        // comparison.
        const QPixmap expected = VxIcon::pixmap(name);
        // Without this a missing icon and a missing picture would compare equal.
        QVERIFY2(!button->icon().isNull(), qPrintable(name));
        QCOMPARE(argb(button->icon().pixmap(expected.size())), argb(expected));
    }

    // Each row shows its std picture; the first is current and loaded.
    const QStringList names { u"documents"_s, u"music"_s, u"pictures"_s };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(argb(row(dialog.list, i)->pixmap(0)), argb(VxIcon::pixmap(u"std/"_s + names[i])));
    // Current and selected are separate states of a row, and the editor must set both.
    QCOMPARE(dialog.list->currentItem(), row(dialog.list, 0));
    QVERIFY(dialog.list->isSelected(row(dialog.list, 0)));
    QCOMPARE(dialog.title->text(), u"Docs"_s);
    QCOMPARE(dialog.path->text(), u"/home/user/Documents"_s);
    QCOMPARE(argb(dialog.icon->pixmap()), argb(VxIcon::pixmap(u"std/documents"_s)));
}

void TestStdFolders::loading_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("buttons");
    // The file after loading and after save().
    QTest::addColumn<QString>("afterLoad");
    // A null string in either of the two columns means that the file is not compared at that
    // point. An empty but non-null string would be compared.
    QTest::addColumn<QString>("afterSave");

    // Loading alone already leaves the bare group header in the file, and New is the one enabled
    // widget.
    QTest::newRow("no file") << QString() << QStringList() << u"udNrtipf"_s
                             << u"[StandartFolders]\n"_s << u"[StandartFolders]\n"_s;
    // The header is added behind the existing groups, whose lines stay as they are.
    QTest::newRow("other groups kept")
            << u"[Other]\nx = 1\n"_s << QStringList() << u"udNrtipf"_s
            << u"[Other]\nx = 1\n[StandartFolders]\n"_s
            << u"[Other]\nx = 1\n[StandartFolders]\n"_s;
    QTest::newRow("one entry")
            << u"[StandartFolders]\n0_icon = music\n0_path = /m\n0_text = M\n"_s
            << QStringList { u"M|/m|music|000"_s } << u"udNRTIPF"_s
            << QString() << u"[StandartFolders]\n0_icon = music\n0_path = /m\n0_text = M\n"_s;
    // Entries are read from 0 up to the first missing number. With 2 absent, entry 3 is not
    // loaded, and save() then removes its lines from the file.
    QTest::newRow("gap ends the list")
            << u"[StandartFolders]\n0_icon = music\n0_path = /a\n0_text = A\n"
               "1_icon = video\n1_path = /b\n1_text = B\n"
               "3_icon = home\n3_path = /d\n3_text = D\n"_s
            << QStringList { u"A|/a|music|000"_s, u"B|/b|video|001"_s } << u"uDNRTIPF"_s
            << QString()
            << u"[StandartFolders]\n0_icon = music\n0_path = /a\n0_text = A\n"
               "1_icon = video\n1_path = /b\n1_text = B\n"_s;
    // An empty path ends the list just like a missing entry: 1 stops the reading, so 2 is not
    // seen. Entry 0 names no icon and gets folder2, which save() writes out.
    QTest::newRow("empty path ends the list")
            << u"[StandartFolders]\n0_path = /a\n0_text = A\n1_path = \n1_text = B\n"
               "2_path = /c\n"_s
            << QStringList { u"A|/a|folder2|000"_s } << u"udNRTIPF"_s << QString()
            << u"[StandartFolders]\n0_icon = folder2\n0_path = /a\n0_text = A\n"_s;
    // The replacement happens while loading, so save() stores folder2 and the unknown name is gone
    // from the file.
    QTest::newRow("unknown icon becomes folder2")
            << u"[StandartFolders]\n0_icon = nosuchicon\n0_path = /a\n0_text = A\n"_s
            << QStringList { u"A|/a|folder2|000"_s } << u"udNRTIPF"_s << QString()
            << u"[StandartFolders]\n0_icon = folder2\n0_path = /a\n0_text = A\n"_s;
    // An entry loaded without a "_text" line is saved without one. A title cleared by hand is
    // different: operations() expects an empty "0_text = " line there.
    QTest::newRow("no title")
            << u"[StandartFolders]\n0_icon = home\n0_path = /a\n"_s
            << QStringList { u"|/a|home|000"_s } << u"udNRTIPF"_s << QString()
            << u"[StandartFolders]\n0_icon = home\n0_path = /a\n"_s;
    // Compared as unpadded text, "10" would come before "2"; the padded keys "010" and "002" keep
    // the numeric order.
    QTest::newRow("numbers past two digits")
            << numberedEntries(12) << numberedRows(12) << u"uDNRTIPF"_s << QString() << QString();
    // "1000" follows "999", not "100".
    QTest::newRow("numbers past three digits") << numberedEntries(1200) << numberedRows(1200)
                                               << u"uDNRTIPF"_s << QString() << QString();
}

void TestStdFolders::loading()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    QFETCH(QString, buttons);
    QFETCH(QString, afterLoad);
    QFETCH(QString, afterSave);

    writeSettings(file);
    StandartDirectoryDialog dialog;
    // The rows include their keys, so this checks the numbering as well as the contents.
    QCOMPARE(rows(dialog.list), expected);
    QCOMPARE(states(dialog), buttons);
    // With no rows there is no current one, and the editing group must be blank instead of showing
    // stale values.
    if (expected.isEmpty()) {
        QVERIFY(!dialog.list->currentItem());
        QVERIFY(dialog.title->text().isEmpty());
        QVERIFY(dialog.path->text().isEmpty());
        QVERIFY(dialog.icon->pixmap().isNull());
    }
    // Read before save(), so this shows what building the dialog did to the file.
    if (!afterLoad.isNull())
        QCOMPARE(readSettings(), afterLoad);
    dialog.save();
    if (!afterSave.isNull())
        QCOMPARE(readSettings(), afterSave);

    // What was saved reads back as the same rows.
    const StandartDirectoryDialog again;
    // The keys are compared too, so the saved numbers must again run from 0 without a gap.
    QCOMPARE(rows(again.list), rows(dialog.list));
}

void TestStdFolders::operations_data()
{
    // Steps for operations(): "row:1" makes row 1 current, "title:" and "path:" set the text that
    // follows them, and the rest are slot names.
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("expected");
    // Index of the current row afterwards; -1 for none.
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("buttons");
    // Exact file text after save(); null if that row of the table does not compare it.
    QTest::addColumn<QString>("saved");

    const QString home = QDir::homePath();
    // These end in the separator before the key, so a row in its place is written as d + "000",
    // and a moved one as d + "001".
    const QString d = u"Docs|/home/user/Documents|documents|"_s;
    const QString m = u"Music|/mnt/card/Music|music|"_s;
    const QString p = u"Pictures|/mnt/card/Pictures|pictures|"_s;
    const QString n = u"Directory|"_s + home + u"|folder2|"_s;
    const QString header = u"[StandartFolders]\n"_s;
    // arg(i) fills the three %1, then the three-argument arg() fills the rest in one pass, so a
    // value containing "%2" would not be replaced again.
    auto entry = [](int i, const QString &icon, const QString &path, const QString &text) {
        return u"%1_icon = %2\n%1_path = %3\n%1_text = %4\n"_s.arg(i).arg(icon, path, text);
    };

    QTest::newRow("untouched")
            << QStringList() << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s } << 0
            << u"uDNRTIPF"_s
            << header + entry(0, u"documents"_s, u"/home/user/Documents"_s, u"Docs"_s)
                   + entry(1, u"music"_s, u"/mnt/card/Music"_s, u"Music"_s)
                   + entry(2, u"pictures"_s, u"/mnt/card/Pictures"_s, u"Pictures"_s);
    QTest::newRow("middle row current") << QStringList { u"row:1"_s }
                                        << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s }
                                        << 1 << u"UDNRTIPF"_s << QString();
    // The two rows trade keys and the moved row stays current, so repeated clicks carry the same
    // row on.
    QTest::newRow("down from the top") << QStringList { u"doDown"_s }
                                       << QStringList { m + u"000"_s, d + u"001"_s, p + u"002"_s }
                                       << 1 << u"UDNRTIPF"_s << QString();
    // The Up button is disabled at this place, so operations() calls the slot directly to see that
    // it holds the limit itself.
    QTest::newRow("up at the top does nothing")
            << QStringList { u"doUp"_s } << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s }
            << 0 << u"uDNRTIPF"_s << QString();
    QTest::newRow("down at the bottom does nothing")
            << QStringList { u"row:2"_s, u"doDown"_s }
            << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s } << 2 << u"UdNRTIPF"_s
            << QString();
    // Starting from d, m, p the first step gives d, p, m and the second p, d, m.
    QTest::newRow("bottom row to the top")
            << QStringList { u"row:2"_s, u"doUp"_s, u"doUp"_s }
            << QStringList { p + u"000"_s, d + u"001"_s, m + u"002"_s } << 0 << u"uDNRTIPF"_s
            << header + entry(0, u"pictures"_s, u"/mnt/card/Pictures"_s, u"Pictures"_s)
                   + entry(1, u"documents"_s, u"/home/user/Documents"_s, u"Docs"_s)
                   + entry(2, u"music"_s, u"/mnt/card/Music"_s, u"Music"_s);
    // The row after the removed one becomes current, and the keys close up: 001 and 002 become 000
    // and 001.
    QTest::newRow("remove the first")
            << QStringList { u"doRemove"_s } << QStringList { m + u"000"_s, p + u"001"_s } << 0
            << u"uDNRTIPF"_s << QString();
    QTest::newRow("remove the middle")
            << QStringList { u"row:1"_s, u"doRemove"_s }
            << QStringList { d + u"000"_s, p + u"001"_s }
            << 1 << u"UdNRTIPF"_s
            << header + entry(0, u"documents"_s, u"/home/user/Documents"_s, u"Docs"_s)
                   + entry(1, u"pictures"_s, u"/mnt/card/Pictures"_s, u"Pictures"_s);
    // There is no row after the last one, so the one before it becomes current.
    QTest::newRow("remove the last")
            << QStringList { u"row:2"_s, u"doRemove"_s }
            << QStringList { d + u"000"_s, m + u"001"_s }
            << 1 << u"UdNRTIPF"_s << QString();
    // Removing the last remaining row disables the editing group and Remove, and save() keeps just
    // the group header.
    QTest::newRow("remove every row")
            << QStringList { u"doRemove"_s, u"doRemove"_s, u"doRemove"_s } << QStringList()
            << -1 << u"udNrtipf"_s << header;
    // A new row goes to the end, with the proposed title, the home folder and the folder2 picture,
    // and becomes current at once.
    QTest::newRow("new row")
            << QStringList { u"doNew"_s }
            << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s, n + u"003"_s } << 3
            << u"UdNRTIPF"_s << QString();
    QTest::newRow("new row on an empty list")
            << QStringList { u"doRemove"_s, u"doRemove"_s, u"doRemove"_s, u"doNew"_s }
            << QStringList { n + u"000"_s } << 0 << u"udNRTIPF"_s
            << header + entry(0, u"folder2"_s, home, u"Directory"_s);
    QTest::newRow("new row twice")
            << QStringList { u"doNew"_s, u"doNew"_s }
            << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s, n + u"003"_s,
                             n + u"004"_s }
            << 4
            << u"UdNRTIPF"_s << QString();
    // A row just added is dropped if its title is empty when another row becomes current.
    QTest::newRow("untitled new row goes when another is current")
            << QStringList { u"doNew"_s, u"title:"_s, u"row:0"_s }
            << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s } << 0 << u"uDNRTIPF"_s
            << QString();
    // The second doNew() leaves the untitled row first, which removes it, so the next row gets key
    // 003 and not 004.
    QTest::newRow("untitled new row goes on the next new row")
            << QStringList { u"doNew"_s, u"title:"_s, u"doNew"_s }
            << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s, n + u"003"_s } << 3
            << u"UdNRTIPF"_s << QString();
    // After doUp() the order is d, m, new, p. Dropping the new row must close the gap in the
    // middle, so p goes from 003 back to 002.
    QTest::newRow("untitled new row moved up, then left")
            << QStringList { u"doNew"_s, u"doUp"_s, u"title:"_s, u"row:0"_s }
            << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s } << 0 << u"uDNRTIPF"_s
            << header + entry(0, u"documents"_s, u"/home/user/Documents"_s, u"Docs"_s)
                   + entry(1, u"music"_s, u"/mnt/card/Music"_s, u"Music"_s)
                   + entry(2, u"pictures"_s, u"/mnt/card/Pictures"_s, u"Pictures"_s);
    // The second doNew() ends the special state of the first new row, which has its title and
    // stays.
    QTest::newRow("only the last new row is discarded")
            << QStringList { u"doNew"_s, u"doNew"_s, u"title:"_s, u"row:0"_s }
            << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s, n + u"003"_s } << 0
            << u"uDNRTIPF"_s << QString();
    // Removing d leaves m, p and the new row at 002. Clearing its title afterwards no longer drops
    // it, so it stays as a row with an empty title.
    QTest::newRow("a removal makes the new row an ordinary one")
            << QStringList { u"doNew"_s, u"row:0"_s, u"doRemove"_s, u"row:2"_s, u"title:"_s,
                             u"row:0"_s }
            << QStringList { m + u"000"_s, p + u"001"_s, u"|"_s + home + u"|folder2|002"_s }
            << 0 << u"uDNRTIPF"_s << QString();
    QTest::newRow("titled new row stays")
            << QStringList { u"doNew"_s, u"title:Card"_s, u"path:/mnt/card"_s, u"row:0"_s }
            << QStringList { d + u"000"_s, m + u"001"_s, p + u"002"_s,
                             u"Card|/mnt/card|folder2|003"_s }
            << 0 << u"uDNRTIPF"_s << QString();
    // Dropping applies to freshly added rows, not to loaded ones. The cleared title is saved as an
    // empty "0_text = " line.
    QTest::newRow("an old row with its title cleared stays")
            << QStringList { u"title:"_s, u"row:1"_s }
            << QStringList { u"|/home/user/Documents|documents|000"_s, m + u"001"_s, p + u"002"_s }
            << 1 << u"UDNRTIPF"_s
            << header + u"0_icon = documents\n0_path = /home/user/Documents\n0_text = \n"_s
                   + entry(1, u"music"_s, u"/mnt/card/Music"_s, u"Music"_s)
                   + entry(2, u"pictures"_s, u"/mnt/card/Pictures"_s, u"Pictures"_s);
    // The text goes into the row as it is typed, without the row being left first.
    QTest::newRow("typing a path")
            << QStringList { u"row:1"_s, u"path:/mnt/sd/Music"_s }
            << QStringList { d + u"000"_s, u"Music|/mnt/sd/Music|music|001"_s, p + u"002"_s } << 1
            << u"UDNRTIPF"_s << QString();
    // Reading stops at an entry without a path: such a row is not saved,
    // and the rows after it keep their place in the numbering.
    QTest::newRow("row without a path is left out")
            << QStringList { u"path:"_s }
            << QStringList { u"Docs||documents|000"_s, m + u"001"_s, p + u"002"_s } << 0
            << u"uDNRTIPF"_s
            << header + entry(0, u"music"_s, u"/mnt/card/Music"_s, u"Music"_s)
                   + entry(1, u"pictures"_s, u"/mnt/card/Pictures"_s, u"Pictures"_s);
}

void TestStdFolders::operations()
{
    QFETCH(QStringList, operations);
    QFETCH(QStringList, expected);
    QFETCH(int, current);
    QFETCH(QString, buttons);
    QFETCH(QString, saved);

    // Makes the test fail if one of the steps ends up in a slot of the base form.
    QTest::failOnWarning(QRegularExpression(u"Not implemented yet"_s));
    writeSettings(threeEntries);
    Editor dialog;
    for (const QString &operation : operations) {
        // Empty for steps without a colon, and also for "title:" and "path:", which clear the
        // field in this way.
        const QString argument = operation.section(u':', 1);
        // click() does nothing on a disabled button. For Up and Down the slot is then called
        // directly, so the limits in the slots are tested and not just the button states.
        if (operation.startsWith(u"row:"))
            dialog.list->setCurrentItem(row(dialog.list, argument.toInt()));
        else if (operation.startsWith(u"title:"))
            dialog.title->setText(argument);
        else if (operation.startsWith(u"path:"))
            dialog.path->setText(argument);
        else if (operation == u"doUp")
            dialog.btnUp->isEnabled() ? dialog.btnUp->click() : dialog.doUp();
        else if (operation == u"doDown")
            dialog.btnDown->isEnabled() ? dialog.btnDown->click() : dialog.doDown();
        else if (operation == u"doNew")
            dialog.btnNew->click();
        else if (operation == u"doRemove")
            dialog.btnRemove->click();
    }
    QCOMPARE(rows(dialog.list), expected);
    QCOMPARE(dialog.list->currentItem(), current < 0 ? nullptr : row(dialog.list, current));
    QCOMPARE(states(dialog), buttons);
    // The fields, the selected row and both pictures must agree after each sequence, whichever row
    // the last step left current.
    if (VxListViewItem *item = dialog.list->currentItem()) {
        // The editing group shows the current row.
        QVERIFY(dialog.list->isSelected(item));
        QCOMPARE(dialog.title->text(), item->text(0));
        QCOMPARE(dialog.path->text(), item->text(1));
        QCOMPARE(argb(dialog.icon->pixmap()), argb(item->pixmap(0)));
        QCOMPARE(argb(item->pixmap(0)), argb(VxIcon::pixmap(u"std/"_s + item->text(2))));
    } else {
        QVERIFY(dialog.title->text().isEmpty());
        QVERIFY(dialog.path->text().isEmpty());
        QVERIFY(dialog.icon->pixmap().isNull());
    }

    // Nothing is written until save().
    QCOMPARE(readSettings(), threeEntries);
    dialog.save();
    if (!saved.isNull())
        QCOMPARE(readSettings(), saved);

    // Saved entries are numbered without a gap, so all of them read back.
    QStringList kept;
    // Rows without a path are not saved, so they are not expected back. The key is cut off because
    // those behind such a row are renumbered: 001 and 002 read back as 000 and 001.
    for (const QString &r : expected) {
        if (!r.section(u'|', 1, 1).isEmpty())
            kept.append(r.section(u'|', 0, 2));
    }
    const StandartDirectoryDialog again;
    QStringList reread;
    for (const QString &r : rows(again.list))
        reread.append(r.section(u'|', 0, 2));
    QCOMPARE(reread, kept);
}

void TestStdFolders::operationsPastThreeDigits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("operation");
    // Paths of the rows in display order, from the numbers of numberedEntries(1200).
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("current");

    // 1200 entries reach beyond key "999", so three-digit and four-digit keys stand in one list.
    QList<int> numbers(1200);
    std::iota(numbers.begin(), numbers.end(), 0);
    QList<int> removed = numbers;
    // Row 101 moves up to place 100 and is then the current row.
    removed.removeAt(100);
    QList<int> moved = numbers;
    // Rows 999 and 1000 trade places, so their keys cross from three digits to four and back.
    moved.move(999, 1000);
    QList<int> added = numbers;
    // -1 stands for the new row, whose path is the home folder and not one of the numbered ones.
    added.append(-1);

    QTest::newRow("remove row 100") << 100 << u"doRemove"_s << removed << 100;
    QTest::newRow("down from 999") << 999 << u"doDown"_s << moved << 1000;
    QTest::newRow("new row after 1199") << 0 << u"doNew"_s << added << 1200;
}

// Past "999" the keys keep all their digits and the rows follow their numbers.
void TestStdFolders::operationsPastThreeDigits()
{
    QFETCH(int, row);
    QFETCH(QString, operation);
    QFETCH(QList<int>, order);
    QFETCH(int, current);

    writeSettings(numberedEntries(1200));
    Editor dialog;
    // The fetched variable row hides the helper function of that name, hence the "::" in front.
    dialog.list->setCurrentItem(::row(dialog.list, row));
    // Called by name through the meta object, since the slot comes from the data table as text.
    QVERIFY(QMetaObject::invokeMethod(&dialog, operation.toLatin1().constData()));

    QStringList expected;
    // i is the place in the list and order.at(i) the number the entry had in the file. After the
    // removal of row 100, place 100 must read "/p101|100".
    for (int i = 0; i < order.size(); ++i) {
        const QString path = order.at(i) < 0 ? QDir::homePath() : u"/p%1"_s.arg(order.at(i));
        expected.append(path + u'|' + u"%1"_s.arg(i, 3, 10, QChar(u'0')));
    }
    QStringList shown;
    for (const QString &r : rows(dialog.list))
        shown.append(r.section(u'|', 1, 1) + u'|' + r.section(u'|', 3, 3));
    QCOMPARE(shown, expected);
    QCOMPARE(dialog.list->currentItem(), ::row(dialog.list, current));
}

void TestStdFolders::newRowStartsSelected()
{
    writeSettings(threeEntries);
    Editor dialog;
    dialog.show();
    // A widget has the keyboard focus only within the active window, so the focus check further
    // down has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.btnNew->click();
    QCOMPARE(dialog.title->text(), u"StandartDirectoryDialog|Directory"_s.section(u'|', 1));
    QVERIFY(dialog.title->hasFocus());
    // The proposed title must be fully selected, so that the first key typed replaces it.
    QCOMPARE(dialog.title->selectedText(), u"Directory"_s);
    // Typing replaces the proposed title, row and all.
    QTest::keyClicks(dialog.title, u"Card"_s);
    // The file gave rows 0 to 2, so the new row has index 3.
    QCOMPARE(row(dialog.list, 3)->text(0), u"Card"_s);
    dialog.hide();

    // Under the translator the proposed title shows its context, which proves that it goes through
    // translation and in the editor's own class.
    const TranslatedScope translated;
    Editor other;
    other.doNew();
    QCOMPARE(other.title->text(), u"StandartDirectoryDialog|Directory"_s);
}

void TestStdFolders::closingWritesNothing()
{
    writeSettings(threeEntries);
    {
        Editor dialog;
        // The new row is removed first, then the row that became current in its place, so the list
        // really differs from the file when the dialog closes.
        dialog.doNew();
        dialog.doRemove();
        dialog.doRemove();
        // exec() blocks, so the closing call is queued and runs inside its event loop.
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // Accepting does not save either; writing is left to an explicit save().
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }
    // Read after the block, so a write during destruction of the dialog would show up as well.
    QCOMPARE(readSettings(), threeEntries);
}

void TestStdFolders::saveLeavesOutUnstorableRows_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("stored");

    // The file holds one "key = value" per line, so a break inside a value would split the entry.
    QTest::newRow("line break in the path") << u"Music"_s << u"/mnt/card/Mu\nsic"_s << false;
    QTest::newRow("return in the path") << u"Music"_s << u"/mnt/card/Mu\rsic"_s << false;
    QTest::newRow("line break in the title") << u"Mu\nsic"_s << u"/mnt/card/Music"_s << false;
    // Blanks at either end of the path make the row unstorable too, while blanks and semicolons
    // inside it are stored as they are.
    QTest::newRow("blank at the path's end") << u"Music"_s << u"/mnt/card/Music "_s << false;
    QTest::newRow("blank at the path's start") << u"Music"_s << u" /mnt/card/Music"_s << false;
    QTest::newRow("blanks and semicolons inside")
            << u"Mu; sic"_s << u"/mnt/card/Mu; sic"_s << true;
}

// A row the settings file cannot hold is left out with a warning; the rows
// after it are kept and numbered on without a gap.
void TestStdFolders::saveLeavesOutUnstorableRows()
{
    QFETCH(QString, title);
    QFETCH(QString, path);
    QFETCH(bool, stored);

    writeSettings(threeEntries);
    Editor dialog;
    // The middle row is changed, so there is one before it that must keep its number and one after
    // it that must move up.
    dialog.list->setCurrentItem(row(dialog.list, 1));
    dialog.title->setText(title);
    dialog.path->setText(path);
    // The editor passes the text on unchanged, line break included; the check takes place in
    // save().
    QCOMPARE(row(dialog.list, 1)->text(0), title);
    QCOMPARE(row(dialog.list, 1)->text(1), path);
    // Has to be running before save(), which does not return until its warning is answered.
    MessageBoxes boxes;
    dialog.save();

    const QString first = u"[StandartFolders]\n"
                          "0_icon = documents\n0_path = /home/user/Documents\n0_text = Docs\n"_s;
    if (stored) {
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(readSettings(), first + u"1_icon = music\n1_path = "_s + path
                                         + u"\n1_text = "_s + title
                                         + u"\n2_icon = pictures\n2_path = /mnt/card/Pictures\n"
                                           "2_text = Pictures\n"_s);
    } else {
        // One unstorable row gives one warning, not one for each field or line.
        QCOMPARE(boxes.shown.size(), 1);
        // The title is named with its white space simplified, so "Mu" and "sic" on two lines
        // appear as "Mu sic".
        QVERIFY2(boxes.shown.at(0).startsWith(u"Standard Directories|Not saved: "_s
                                              + (title.simplified())),
                 qPrintable(boxes.shown.at(0)));
        // Entry 2 is saved as 1. A gap at 1 would end the list on the next load and lose it.
        QCOMPARE(readSettings(), first + u"1_icon = pictures\n1_path = /mnt/card/Pictures\n"
                                         "1_text = Pictures\n"_s);
    }
    // The rows stay in the editor, to be put right.
    QCOMPARE(rows(dialog.list).size(), 3);

    const StandartDirectoryDialog again;
    // A second editor confirms what can be read back: the three rows, or two if the changed one
    // was left out.
    QCOMPARE(rows(again.list).size(), stored ? 3 : 2);
}

void TestStdFolders::iconPicker_data()
{
    // "verb:name", where the name is the tile to act on. "ok" leaves the current tile alone, while
    // "ok:" with nothing behind it clears the current tile first.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("icon");

    QTest::newRow("cancel") << u"cancel"_s << u"documents"_s;
    QTest::newRow("ok unchanged") << u"ok"_s << u"documents"_s;
    QTest::newRow("ok on another tile") << u"ok:video"_s << u"video"_s;
    QTest::newRow("tap on a tile") << u"tap:home"_s << u"home"_s;
    QTest::newRow("return on a tile") << u"return:music"_s << u"music"_s;
    // With no tile to take, OK must leave the row's icon as it was.
    QTest::newRow("ok without a current tile") << u"ok:"_s << u"documents"_s;
}

void TestStdFolders::iconPicker()
{
    QFETCH(QString, action);
    QFETCH(QString, icon);

    writeSettings(threeEntries);
    Editor dialog;
    // The picture folder depends on the desktop width: 240 uses pics, any other width pics144.
    const QString folder = QPEApplication::qpeDir()
            + (vxDesktopSize().width() == 240 ? u"/pics/vxm/std/"_s : u"/pics144/vxm/std/"_s);
    QStringList files = QDir(folder).entryList({ u"*.png"_s }, QDir::Files);
    // Guards the list comparison below, which would hold for nothing if both sides were empty.
    QVERIFY(files.size() > 3);
    files.sort(Qt::CaseInsensitive);

    bool ran = false;
    // Capturing by reference is possible because the click below does not return before the modal
    // dialog has closed, so these locals are still alive.
    onModal([&](QDialog *modal) {
        ran = true;
        auto *picker = qobject_cast<IconSelector *>(modal);
        QVERIFY(picker);
        QCOMPARE(picker->parentWidget(), &dialog);
        QVERIFY(picker->isModal());
        QVERIFY(picker->isMaximized());
        QCOMPARE(argb(picker->btnOk->icon().pixmap(VxIcon::pixmap(u"button_ok"_s).size())),
                 argb(VxIcon::pixmap(u"button_ok"_s)));
        QCOMPARE(argb(picker->btnCancel->icon().pixmap(
                         VxIcon::pixmap(u"button_cancel"_s).size())),
                 argb(VxIcon::pixmap(u"button_cancel"_s)));

        // One tile per picture of this density's folder, by name ignoring
        // case, each with the picture of the file itself.
        QStringList names;
        for (int i = 0; i < picker->list->count(); ++i) {
            // The box hands out its items by their base type; a tile of another kind gives null
            // here and fails the test.
            auto *tile = dynamic_cast<VxmIconListItem *>(picker->list->item(i));
            QVERIFY(tile);
            names.append(tile->icon() + u".png"_s);
            QCOMPARE(argb(tile->pixmap()), argb(QPixmap(folder + tile->icon() + u".png"_s)));
            QVERIFY(tile->text().isEmpty());
        }
        QCOMPARE(names, files);
        // Tiles carry no text, so the text cannot tell which one is current; the icon name of the
        // tile does.
        QCOMPARE(picker->list->currentText(), QString());
        auto *current = dynamic_cast<VxmIconListItem *>(
                picker->list->item(picker->list->currentItem()));
        QVERIFY(current);
        // The picker opens on the icon of the row being edited.
        QCOMPARE(current->icon(), u"documents"_s);

        const QString verb = action.section(u':', 0, 0);
        const QString target = action.section(u':', 1);
        // Stays -1 if no tile has the name, as with the empty target of "cancel", "ok" and "ok:".
        int index = -1;
        for (int i = 0; i < picker->list->count(); ++i) {
            // The static cast relies on the loop above, which has checked the type of these same
            // items.
            if (static_cast<VxmIconListItem *>(picker->list->item(i))->icon() == target)
                index = i;
        }
        if (verb == u"cancel") {
            picker->btnCancel->click();
        } else if (verb == u"ok") {
            // The colon tells "ok:" from "ok"; the target is empty in both.
            if (action.contains(u':')) {
                picker->list->setCurrentItem(index);
                if (index < 0) {
                    // The current index is cleared through the selection model as well, and the
                    // next line makes sure that none is left before OK is pressed.
                    picker->list->selectionModel()->clearCurrentIndex();
                    QCOMPARE(picker->list->currentItem(), -1);
                }
            }
            picker->btnOk->click();
        } else if (verb == u"tap") {
            QVERIFY(index >= 0);
            // The click needs a place inside the visible area, so the tile is scrolled into view
            // first. Its rectangle is in viewport coordinates, so the click goes to the viewport
            // and not to the list.
            picker->list->scrollToItem(picker->list->item(index));
            const QPoint centre =
                    picker->list->visualItemRect(picker->list->item(index)).center();
            QTest::mouseClick(picker->list->viewport(), Qt::LeftButton, {}, centre);
        } else if (verb == u"return") {
            // The current tile has to be set before the key, since Return takes that tile.
            picker->list->setCurrentItem(index);
            picker->list->setFocus();
            QTest::keyClick(picker->list, Qt::Key_Return);
        }
        // The action itself must have closed the picker. onModal() would reject one left open,
        // which would hide the difference.
        QVERIFY(!picker->isVisible());
    });
    dialog.icon->click();
    QVERIFY(ran);
    // The picker was a child of the editor and must not be left behind after closing.
    QVERIFY(!dialog.findChild<IconSelector *>());

    const QPixmap expected = VxIcon::pixmap(u"std/"_s + icon);
    QCOMPARE(row(dialog.list, 0)->text(2), icon);
    QCOMPARE(argb(row(dialog.list, 0)->pixmap(0)), argb(expected));
    QCOMPARE(argb(dialog.icon->pixmap()), argb(expected));
    dialog.save();
    // The line end is included so that a longer name beginning with this one would not match.
    QVERIFY(readSettings().contains(u"0_icon = "_s + icon + u'\n'));
}

// A tile is its picture with 4 pixels all round, drawn in the middle.
void TestStdFolders::iconTile()
{
    VxListBox box;
    QPixmap picture(10, 6);
    picture.fill(Qt::red);
    // Passing the box as the parent puts the tile into it, with no separate insert call.
    auto *tile = new VxmIconListItem(u"name"_s, picture, &box);
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.item(0), tile);
    QCOMPARE(tile->icon(), u"name"_s);
    QVERIFY(tile->text().isEmpty());
    // 10 + 2 * 4 = 18 wide and 6 + 2 * 4 = 14 high.
    QCOMPARE(tile->width(&box), 18);
    QCOMPARE(tile->height(&box), 14);

    QImage image(18, 14, QImage::Format_ARGB32);
    // A known background, so that paint touching the margin would be noticed.
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        tile->paint(&painter);
    }
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 18; ++x) {
            // The picture covers x from 4 to 13 and y from 4 to 9, with 4 white pixels left on
            // each side.
            const bool inside = x >= 4 && x < 14 && y >= 4 && y < 10;
            QCOMPARE(image.pixel(x, y), inside ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
        }
    }
}

void TestStdFolders::pathPicker_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << false;
    QTest::newRow("accepted") << true;
}

void TestStdFolders::pathPicker()
{
    QFETCH(bool, accept);
    QTemporaryDir start;
    QVERIFY(QDir(start.path()).mkdir(u"sub"_s));
    // The entry points to a folder that exists, so the picker has a real place to start from.
    writeSettings(u"[StandartFolders]\n0_icon = home\n0_path = "_s + start.path()
                  + u"\n0_text = T\n"_s);
    Editor dialog;
    QString chosen;
    bool ran = false;
    onModal([&](QDialog *modal) {
        ran = true;
        auto *files = qobject_cast<VxFileDialog *>(modal);
        QVERIFY(files);
        QCOMPARE(files->parentWidget(), &dialog);
        // Read before accept() or reject(), as the dialog is open just for the length of the
        // blocked click.
        chosen = files->selectedDir();
        if (accept)
            files->accept();
        else
            files->reject();
    });
    dialog.find->click();
    QVERIFY(ran);
    // Cancelling must keep the old path, while accepting takes over what the picker had selected.
    const QString expected = accept ? chosen : start.path();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(dialog.path->text(), expected);
    // The row must follow the line edit, since save() works from the rows.
    QCOMPARE(row(dialog.list, 0)->text(1), expected);
}

// A folder the settings file cannot hold is not taken from the picker.
void TestStdFolders::pathPickerRefusesUnstorableFolder()
{
    QTemporaryDir start;
    const QString unstorable = start.path() + u"/two\nlines"_s;
    // The folder really exists, so it is turned down for its name and not because it is missing.
    QVERIFY(QDir().mkdir(unstorable));
    writeSettings(u"[StandartFolders]\n0_icon = home\n0_path = "_s + start.path()
                  + u"\n0_text = T\n"_s);
    Editor dialog;
    // Runs beside the file dialog without disturbing it, as it answers message boxes only.
    MessageBoxes boxes;
    QString chosen;
    onModal([&](QDialog *modal) {
        auto *files = qobject_cast<VxFileDialog *>(modal);
        QVERIFY(files);
        // Moves the picker to the folder by calling its slot by name, as if the user had gone
        // there.
        QVERIFY(QMetaObject::invokeMethod(files, "changedFolder", Q_ARG(QString, unstorable)));
        chosen = files->selectedDir();
        files->accept();
    });
    dialog.find->click();
    // Shows that the picker did offer the folder, so the unchanged path below comes from the
    // editor refusing it.
    QCOMPARE(chosen, unstorable);
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.at(0).startsWith(u"Standard Directories|"_s));
    QCOMPARE(dialog.path->text(), start.path());
    // Neither the field nor the row may have taken the refused folder.
    QCOMPARE(row(dialog.list, 0)->text(1), start.path());
}

// The test class is declared in a .cpp file, so its moc code is included right here, after the
// class is complete.
VXM_TEST_MAIN(TestStdFolders)
#include "tst_stdfolders.moc"
