/*
 * Checks the bookmark manager, rename and new-directory dialogs from three sides: how the forms
 * are built, what their slots do to the rows, and what exec() hands back. Most tests are table
 * driven: a _data function fills named columns and its partner fetches them, with small text codes
 * such as "row:1" or "btnGo" standing for user actions that a loop turns into calls. Modal runs go
 * through execWith(), which queues the actions before exec() blocks, and the outcome is compared
 * after exec() has returned. The anonymous helpers read the list and the button states back as
 * plain values for comparison.
 */
#include <vxm/bookmarkmanager.h>
#include <vxm/bookmarkmanagerbase.h>
#include <vxm/newdirectorydialog.h>
#include <vxm/renamedialog.h>
#include <vxm/renamedialogbase.h>
#include <vxm/sorteditem.h>
#include <vxm/vxicon.h>
#include <vxm/vxlistview.h>
#include <vxm/vxpushbutton.h>
#include <vxmstyle/vxdesktop.h>
#include <contexttranslator.h>
#include <vxmtest.h>

#include <QtCore/qtimer.h>
#include <QtCore/qtranslator.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qheaderview.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qscrollbar.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using VxmTest::TranslatedScope;

using FormFactory = std::function<QDialog *()>;

} // namespace

// Lets a factory travel through QVariant as a test data column. The macro specialises a template
// at global scope, so it has to stand outside the anonymous namespace, which is closed above and
// reopened below.
Q_DECLARE_METATYPE(FormFactory)

namespace {

// Runs \a action on \a dialog from inside its own exec(); a dialog the
// action leaves open is rejected so the test goes on.
int execWith(QDialog *dialog, const std::function<int()> &exec,
             const std::function<void()> &action)
{
    // The zero timer can only fire once an event loop runs, here the one inside exec(), so the
    // action meets a dialog that is already open. With the dialog as context object, the call is
    // dropped if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [dialog, action] {
        action();
        // An action that ended the dialog has hidden it already, and a second reject() would
        // overwrite its result. One that is still visible would keep exec() blocked for good.
        if (dialog->isVisible())
            dialog->reject();
    });
    return exec();
}

// Display order of a list's rows.
QList<VxListViewItem *> rows(const VxListView *list)
{
    QList<VxListViewItem *> result;
    for (VxListViewItem *item = list->firstChild(); item; item = item->nextSibling())
        result.append(item);
    return result;
}

// "U", "D", "R", "G" for enabled up, down, remove and go buttons, lower case
// for disabled ones.
QString buttonStates(const BookmarkManager &manager)
{
    QString states;
    // The order of this table fixes the order of the letters, so expected strings have to follow
    // it. With the first of three rows current, Up is disabled and the rest enabled, which gives
    // "uDRG".
    const std::pair<const VxPushButton *, char> buttons[] = {
        { manager.btnUp, 'U' }, { manager.btnDown, 'D' },
        { manager.btnRemove, 'R' }, { manager.btnGo, 'G' } };
    for (const auto &[button, letter] : buttons)
        states += button->isEnabled() ? QChar(letter) : QChar(letter).toLower();
    return states;
}

// Paths carry their original index: numbered(3) gives "/p0", "/p1", "/p2". After a move or removal
// the text therefore still tells where a row started.
QStringList numbered(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(u"/p%1"_s.arg(i));
    return paths;
}

} // namespace

// Qt Test finds the tests through the private slots, runs initTestCase() first and pairs a slot
// with the one of the same name plus "_data". Renaming one of a pair without the other leaves the
// test without its rows.
class TestFileDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void forms_data();
    void forms();
    void namedForm_data();
    void namedForm();
    void baseSlots_data();
    void baseSlots();

    void bookmarkManagerLook();
    void bookmarkOperations_data();
    void bookmarkOperations();
    void movedRowStaysVisible();
    void bookmarkResults_data();
    void bookmarkResults();

    void dialogSizes();
    void renameExec_data();
    void renameExec();
    void newDirectoryExec_data();
    void newDirectoryExec();
};

void TestFileDialogs::initTestCase()
{
    // A failure here stops the whole run. Later tests compare widget pictures with VxIcon pixmaps,
    // and two null images would compare equal, so those checks mean something only if icons load.
    QVERIFY(!VxIcon::pixmap(u"bookmark"_s).isNull());
}

void TestFileDialogs::forms_data()
{
    // Column names and types have to match the QFETCH lines in forms() exactly, and each row has
    // to stream its values in this order.
    QTest::addColumn<FormFactory>("factory");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("designSize");
    QTest::addColumn<QString>("caption");
    // "member:Class" for each widget, in creation order.
    QTest::addColumn<QStringList>("members");
    // "member:row,column,rows,columns" in the top-level grid.
    QTest::addColumn<QStringList>("cells");
    // "member:text" after translation.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QStringList>("tabOrder");

    // Expected texts have the form "context|source", so a caption also proves which class name was
    // used as translation context. The three picture buttons expect empty text. The spacer is
    // listed among the cells but not among the members, because it is not a widget.
    QTest::newRow("bookmark manager")
            << FormFactory([] { return new BookmarkManagerBase; }) << u"BookmarkManagerBase"_s
            << QSize(403, 523) << u"BookmarkManagerBase|Bookmarks"_s
            << QStringList { u"list:VxListView"_s, u"btnUp:VxPushButton"_s,
                             u"btnDown:VxPushButton"_s, u"btnRemove:VxPushButton"_s,
                             u"btnGo:VxPushButton"_s }
            << QStringList { u"list:0,0,1,5"_s, u"btnUp:1,0,1,1"_s, u"btnDown:1,1,1,1"_s,
                             u"btnRemove:1,2,1,1"_s, u"btnGo:1,4,1,1"_s, u"spacer:1,3,1,1"_s }
            << QStringList { u"btnUp:"_s, u"btnDown:"_s, u"btnRemove:"_s,
                             u"btnGo:BookmarkManagerBase|Go"_s }
            << u"btnGo"_s
            << QStringList { u"btnGo"_s, u"btnUp"_s, u"btnDown"_s, u"btnRemove"_s };
    // The buttons sit in a nested layout, so the grid cell names buttonLayout instead of the two
    // buttons. An empty tab order makes forms() skip the focus chain check.
    QTest::newRow("rename")
            << FormFactory([] { return new RenameDialogBase; }) << u"RenameDialogBase"_s
            << QSize(400, 110) << u"RenameDialogBase|Rename"_s
            << QStringList { u"icon:QLabel"_s, u"fname:QLineEdit"_s, u"fname1:QLineEdit"_s,
                             u"Line9:QFrame"_s, u"btnCancel:VxPushButton"_s,
                             u"btnOk:VxPushButton"_s }
            << QStringList { u"icon:0,0,2,1"_s, u"fname:1,1,1,1"_s, u"fname1:0,1,1,1"_s,
                             u"Line9:2,0,1,2"_s, u"buttonLayout:3,0,1,2"_s }
            << QStringList { u"btnCancel:RenameDialogBase|Cancel"_s,
                             u"btnOk:RenameDialogBase|OK"_s }
            << u"btnOk"_s << QStringList();
    // Here the buttons are created before the line edit although they lie below it in the grid, so
    // members and cells are listed in different orders.
    QTest::newRow("new folder")
            << FormFactory([] { return new NewDirectoryDialog; }) << u"NewDirectoryDialog"_s
            << QSize(400, 79) << u"NewDirectoryDialog|Directory Name"_s
            << QStringList { u"btnCancel:VxPushButton"_s, u"btnOk:VxPushButton"_s,
                             u"fname:QLineEdit"_s, u"Line9:QFrame"_s, u"icon:QLabel"_s }
            << QStringList { u"buttonLayout:2,1,1,1"_s, u"fname:0,1,1,1"_s,
                             u"Line9:1,1,1,1"_s, u"icon:0,0,3,1"_s }
            << QStringList { u"btnCancel:NewDirectoryDialog|Cancel"_s,
                             u"btnOk:NewDirectoryDialog|OK"_s }
            << u"btnOk"_s << QStringList();
}

void TestFileDialogs::forms()
{
    QFETCH(FormFactory, factory);
    QFETCH(QString, className);
    QFETCH(QSize, designSize);
    QFETCH(QString, caption);
    QFETCH(QStringList, members);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, texts);
    QFETCH(QString, defaultButton);
    QFETCH(QStringList, tabOrder);

    // Has to exist before factory() runs, so that texts set during construction pass through the
    // translator. Being declared first, it is also destroyed after the form.
    const TranslatedScope translated;
    const std::unique_ptr<QDialog> form(factory());
    QCOMPARE(form->metaObject()->className(), className);
    QCOMPARE(form->metaObject()->superClass()->className(), "QDialog");
    // Built without arguments, a form takes its class name as object name; namedForm() covers the
    // explicit name.
    QCOMPARE(form->objectName(), className);
    QCOMPARE(form->size(), designSize);
    QCOMPARE(form->windowTitle(), caption);
    QVERIFY(!form->isModal());

    // Widgets are direct children, created in the member order.
    QStringList created;
    // children() also returns layouts and other plain objects, so they are filtered out. The
    // remaining order is the order of insertion, which makes the list comparison check creation
    // order, names and classes at once.
    for (QObject *child : form->children()) {
        if (child->isWidgetType())
            created.append(child->objectName() + u':' + child->metaObject()->className());
    }
    QCOMPARE(created, members);

    auto *grid = form->findChild<QGridLayout *>(u"gridLayout"_s, Qt::FindDirectChildrenOnly);
    QVERIFY(grid);
    QCOMPARE(form->layout(), grid);
    QCOMPARE(grid->contentsMargins(), QMargins(3, 3, 3, 3));
    QCOMPARE(grid->spacing(), 3);
    for (const QString &cell : cells) {
        // "btnGo:1,4,1,1" splits into the name btnGo and the four strings 1, 4, 1, 1, meaning row
        // 1, column 4, spanning one row and one column.
        const QString name = cell.section(u':', 0, 0);
        const QStringList expected = cell.section(u':', 1).split(u',');
        int index = -1;
        for (int i = 0; i < grid->count() && index < 0; ++i) {
            QLayoutItem *item = grid->itemAt(i);
            // A layout item holds a widget, a layout or a spacer, so the other getters return null
            // and need the guards. A spacer has no object name and is found by the literal word
            // "spacer" instead.
            if ((item->widget() && item->widget()->objectName() == name)
                || (item->layout() && item->layout()->objectName() == name)
                || (name == u"spacer" && item->spacerItem()))
                index = i;
        }
        // Has to come before getItemPosition(): the four integers below are uninitialised and are
        // filled only for a valid index.
        QVERIFY2(index >= 0, qPrintable(name));
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Compared as strings because the expected half came from split(); a mismatch then shows
        // all four numbers together.
        QCOMPARE(QStringList({ QString::number(row), QString::number(column),
                               QString::number(rowSpan), QString::number(columnSpan) }),
                 expected);
    }

    // Inner button rows: spacing 3, no margin, a 20 x 20 spacer pushing the
    // buttons to the right.
    QList<QSpacerItem *> spacers;
    // The bookmark manager has no such inner row and skips this block; its spacer lies directly in
    // the grid and is picked up by the loop that follows.
    if (auto *buttons = form->findChild<QHBoxLayout *>(u"buttonLayout"_s)) {
        QCOMPARE(buttons->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(buttons->spacing(), 3);
        QVERIFY(buttons->itemAt(0)->spacerItem());
        spacers.append(buttons->itemAt(0)->spacerItem());
        QCOMPARE(buttons->itemAt(1)->widget()->objectName(), u"btnCancel"_s);
        QCOMPARE(buttons->itemAt(2)->widget()->objectName(), u"btnOk"_s);
    }
    for (int i = 0; i < grid->count(); ++i) {
        if (QSpacerItem *spacer = grid->itemAt(i)->spacerItem())
            spacers.append(spacer);
    }
    // Exactly one spacer is expected, whichever layout held it. The check also protects the
    // first() calls below from an empty list.
    QCOMPARE(spacers.size(), 1);
    QCOMPARE(spacers.first()->sizeHint(), QSize(20, 20));
    QCOMPARE(spacers.first()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacers.first()->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

    for (const QString &entry : texts) {
        // Searching for QPushButton also finds the derived VxPushButton. Since section(':', 1)
        // takes all that follows the first colon, "btnUp:" expects an empty text.
        auto *button = form->findChild<QPushButton *>(entry.section(u':', 0, 0));
        QVERIFY(button);
        QCOMPARE(button->text(), entry.section(u':', 1));
    }
    // Checks both directions: the named button is the default, and the other push buttons are not.
    for (QPushButton *button : form->findChildren<QPushButton *>())
        QCOMPARE(button->isDefault(), button->objectName() == defaultButton);

    // Walks neighbouring pairs, so a list of four names gives three checks and an empty list gives
    // none. The step from the last name back to the first is not tested.
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i) {
        QWidget *from = form->findChild<QWidget *>(tabOrder.at(i));
        QWidget *to = form->findChild<QWidget *>(tabOrder.at(i + 1));
        QVERIFY(from && to);
        // The focus chain is a ring that also contains widgets which cannot take focus, and those
        // are skipped. Stopping at the starting widget keeps the loop finite; stopping at another
        // focusable widget leaves next different from the target, so the comparison fails.
        QWidget *next = from->nextInFocusChain();
        while (next != to && next != from && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, to);
    }
}

void TestFileDialogs::namedForm_data()
{
    QTest::addColumn<FormFactory>("factory");
    QTest::addColumn<bool>("modal");
    // The arguments are parent, name and modal flag. The rows mix true and false, so a constructor
    // that ignored the flag would be noticed; RenameDialog in the last row takes no flag and is
    // expected to be modal anyway.
    QTest::newRow("bookmark manager")
            << FormFactory([] { return new BookmarkManagerBase(nullptr, "given", true); }) << true;
    QTest::newRow("rename")
            << FormFactory([] { return new RenameDialogBase(nullptr, "given", false); }) << false;
    QTest::newRow("new folder")
            << FormFactory([] { return new NewDirectoryDialog(nullptr, "given", true); }) << true;
    QTest::newRow("rename dialog")
            << FormFactory([] { return new RenameDialog(nullptr, "given"); }) << true;
}

void TestFileDialogs::namedForm()
{
    QFETCH(FormFactory, factory);
    QFETCH(bool, modal);
    const std::unique_ptr<QDialog> form(factory());
    QCOMPARE(form->objectName(), u"given"_s);
    QCOMPARE(form->isModal(), modal);
}

void TestFileDialogs::baseSlots_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("warning");
    QTest::newRow("up") << u"btnUp"_s << u"BookmarkManagerBase::doUp(): Not implemented yet!"_s;
    QTest::newRow("down") << u"btnDown"_s
                          << u"BookmarkManagerBase::doDown(): Not implemented yet!"_s;
    QTest::newRow("remove") << u"btnRemove"_s
                            << u"BookmarkManagerBase::doRemove(): Not implemented yet!"_s;
    QTest::newRow("go") << u"btnGo"_s << u"BookmarkManagerBase::doGo(): Not implemented yet!"_s;
    // The expected text says QListViewItem although the list holds VxListViewItem. ignoreMessage()
    // compares the whole string, so the two have to stay identical.
    QTest::newRow("current row") << u"list"_s
                                 << u"BookmarkManagerBase::currentChanged(QListViewItem *): "
                                    "Not implemented yet!"_s;
}

// Each form signal reaches its slot, and the slot only warns.
void TestFileDialogs::baseSlots()
{
    QFETCH(QString, trigger);
    QFETCH(QString, warning);
    BookmarkManagerBase form;
    if (trigger == u"list") {
        auto *item = new VxListViewItem(form.list, u"/a"_s);
        // Despite its name this is an assertion: Qt Test fails the function if the announced
        // message never arrives. It has to be registered before the action that causes the
        // warning.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        form.list->setCurrentItem(item);
    } else {
        auto *button = form.findChild<QPushButton *>(trigger);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        button->click();
    }
    // The form was never shown and its result still has the initial value 0, so the slot neither
    // opened nor finished the dialog.
    QVERIFY(form.isHidden());
    QCOMPARE(form.result(), 0);
}

void TestFileDialogs::bookmarkManagerLook()
{
    // The base class slots only warn, so such a warning means that a signal ended in the base
    // version. It is set before construction so that slots triggered by the constructor are
    // covered too.
    QTest::failOnWarning(QRegularExpression(u"Not implemented yet"_s));
    const TranslatedScope translated;
    const BookmarkManager manager({ u"/home/user/Documents"_s, u"/mnt/card"_s });
    // The derived class keeps the object name of its base form. No show() or exec() precedes these
    // lines, so modal, visible and maximized are all states the constructor leaves behind.
    QCOMPARE(manager.objectName(), u"BookmarkManagerBase"_s);
    QVERIFY(manager.isModal());
    QVERIFY(manager.isVisible());
    QVERIFY(manager.isMaximized());

    QVERIFY(manager.list->isHeaderHidden());
    QCOMPARE(manager.list->columns(), 1);
    const QSize desktop = vxDesktopSize();
    // The column takes the longer side of the desktop: 240 x 320 has to give 320. It can therefore
    // be wider than the view, which is why the horizontal scroll bar has to stay off.
    QCOMPARE(manager.list->columnWidth(0), qMax(desktop.width(), desktop.height()));
    QCOMPARE(manager.list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(manager.list->sortColumn(), 0);
    QVERIFY(manager.list->ascending());

    const QPixmap bookmark = VxIcon::pixmap(u"bookmark"_s);
    for (VxListViewItem *item : rows(manager.list)) {
        // Rows have to be SortedItem objects, since the list sorts on column 0 and
        // bookmarkOperations() checks the position keys behind that order.
        QVERIFY(dynamic_cast<SortedItem *>(item));
        QCOMPARE(item->pixmap(0).toImage(), bookmark.toImage());
    }
    const std::pair<const VxPushButton *, QString> icons[] = {
        { manager.btnGo, u"forward"_s }, { manager.btnUp, u"up"_s },
        { manager.btnDown, u"down"_s }, { manager.btnRemove, u"remove"_s } };
    for (const auto &[button, name] : icons) {
        const QPixmap expected = VxIcon::pixmap(name);
        const QIcon icon = button->icon();
        QVERIFY2(!icon.isNull(), qPrintable(name));
        // The icon is asked for the size of its source picture to avoid scaling. Both images are
        // converted to one format because QImage treats different pixel formats as unequal even
        // when the picture is the same.
        QCOMPARE(icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.toImage().convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(manager.btnGo->text(), u"BookmarkManagerBase|Go"_s);

    // Plain rows: room for the picture and the text, an even height.
    const int textHeight = QFontMetrics(manager.list->font()).height();
    for (VxListViewItem *item : rows(manager.list)) {
        const int height = manager.list->visualItemRect(item).height();
        QCOMPARE(height % 2, 0);
        // With a text height of 17 and a picture height of 16 the row needs at least 19 pixels,
        // and being even it has to be 20 or more.
        QVERIFY(height >= qMax(textHeight, bookmark.height()) + 2);
    }
}

void TestFileDialogs::bookmarkOperations_data()
{
    QTest::addColumn<QStringList>("input");
    // "row:N" makes display row N current; a slot name runs the slot; a
    // button name clicks the button.
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("current");
    // Uses the letter code of buttonStates(). The current column holds the text of the current
    // row, and a null string stands for no current row.
    QTest::addColumn<QString>("buttons");

    const QStringList abc { u"a"_s, u"b"_s, u"c"_s };
    QTest::newRow("empty") << QStringList() << QStringList() << QStringList() << QString()
                           << u"udrg"_s;
    // The buttons are disabled here, but slots can still be called directly, so each of the four
    // has to cope with having no current row.
    QTest::newRow("empty, every slot")
            << QStringList() << QStringList { u"doUp"_s, u"doDown"_s, u"doRemove"_s, u"doGo"_s }
            << QStringList() << QString() << u"udrg"_s;
    // A single row is both first and last, so Up and Down are disabled while Remove and Go stay
    // enabled.
    QTest::newRow("one row") << QStringList { u"a"_s } << QStringList()
                             << QStringList { u"a"_s } << u"a"_s << u"udRG"_s;
    QTest::newRow("first current") << abc << QStringList() << abc << u"a"_s << u"uDRG"_s;
    QTest::newRow("middle current") << abc << QStringList { u"row:1"_s } << abc << u"b"_s
                                    << u"UDRG"_s;
    QTest::newRow("down") << abc << QStringList { u"doDown"_s }
                          << QStringList { u"b"_s, u"a"_s, u"c"_s } << u"a"_s << u"UDRG"_s;
    QTest::newRow("down, up") << abc << QStringList { u"doDown"_s, u"doUp"_s } << abc << u"a"_s
                              << u"uDRG"_s;
    // Uses the buttons, so the second click also proves that Down stayed enabled on the middle
    // row. The list goes a b c, b a c, b c a, and at the end Down is disabled.
    QTest::newRow("down twice to the end")
            << abc << QStringList { u"btnDown"_s, u"btnDown"_s }
            << QStringList { u"b"_s, u"c"_s, u"a"_s } << u"a"_s << u"UdRG"_s;
    QTest::newRow("up at the top") << abc << QStringList { u"doUp"_s } << abc << u"a"_s
                                   << u"uDRG"_s;
    QTest::newRow("down at the bottom") << abc << QStringList { u"row:2"_s, u"doDown"_s } << abc
                                        << u"c"_s << u"UdRG"_s;
    QTest::newRow("up by button") << abc << QStringList { u"row:2"_s, u"btnUp"_s }
                                  << QStringList { u"a"_s, u"c"_s, u"b"_s } << u"c"_s
                                  << u"UDRG"_s;
    // Removing b makes the following row c current. It is now the last of two, hence Up enabled
    // and Down disabled.
    QTest::newRow("remove middle") << abc << QStringList { u"row:1"_s, u"doRemove"_s }
                                   << QStringList { u"a"_s, u"c"_s } << u"c"_s << u"UdRG"_s;
    QTest::newRow("remove first") << abc << QStringList { u"btnRemove"_s }
                                  << QStringList { u"b"_s, u"c"_s } << u"b"_s << u"uDRG"_s;
    // With no row after the removed one, the current row falls back to the one before it, b.
    QTest::newRow("remove last") << abc << QStringList { u"row:2"_s, u"doRemove"_s }
                                 << QStringList { u"a"_s, u"b"_s } << u"b"_s << u"UdRG"_s;
    QTest::newRow("remove the only row") << QStringList { u"a"_s } << QStringList { u"doRemove"_s }
                                         << QStringList() << QString() << u"udrg"_s;
    QTest::newRow("remove all") << abc
                                << QStringList { u"doRemove"_s, u"doRemove"_s, u"doRemove"_s }
                                << QStringList() << QString() << u"udrg"_s;
    // Two moves give b c a with a still current. Selecting row 0 then picks b, and its removal
    // leaves c a with c current, which shows that rows are addressed by display order after moves.
    QTest::newRow("moved row removed")
            << abc << QStringList { u"doDown"_s, u"doDown"_s, u"row:0"_s, u"doRemove"_s }
            << QStringList { u"c"_s, u"a"_s } << u"c"_s << u"uDRG"_s;
    // Equal paths are separate rows; removing the first leaves the second in place and makes it
    // current.
    QTest::newRow("same path twice")
            << QStringList { u"a"_s, u"a"_s, u"b"_s } << QStringList { u"doRemove"_s }
            << QStringList { u"a"_s, u"b"_s } << u"a"_s << u"uDRG"_s;
    QStringList eleven = numbered(11);
    QStringList elevenMoved = eleven;
    elevenMoved.move(9, 10);
    // The swap crosses from key 009 to 010, where the zero padding keeps text order and number
    // order the same. Row 9 becomes the last one, so Down ends up disabled.
    QTest::newRow("eleven rows, down from 009")
            << eleven << QStringList { u"row:9"_s, u"doDown"_s } << elevenMoved << u"/p9"_s
            << u"UdRG"_s;
    // Keys past "999" keep all their digits; the rows still follow their numbers.
    const QStringList many = numbered(1200);
    // Compared as plain text, "1000" would come before "999". Moving row 999 to 1000 swaps rows
    // exactly across that boundary.
    QStringList manyMoved = many;
    manyMoved.move(999, 1000);
    QStringList manyRemoved = many;
    manyRemoved.removeAt(100);
    QTest::newRow("1200 rows") << many << QStringList() << many << u"/p0"_s << u"uDRG"_s;
    QTest::newRow("1200 rows, down from 999") << many << QStringList{ u"row:999"_s, u"doDown"_s }
                                              << manyMoved << u"/p999"_s << u"UDRG"_s;
    // The row after the gap, "/p101", becomes current. The key checks in bookmarkOperations() also
    // require the later rows to be renumbered down by one.
    QTest::newRow("1200 rows, remove row 100") << many << QStringList{ u"row:100"_s, u"doRemove"_s }
                                               << manyRemoved << u"/p101"_s << u"UDRG"_s;
}

void TestFileDialogs::bookmarkOperations()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, operations);
    QFETCH(QStringList, order);
    QFETCH(QString, current);
    QFETCH(QString, buttons);
    QTest::failOnWarning(QRegularExpression(u"Not implemented yet"_s));

    BookmarkManager manager(input);
    for (const QString &operation : operations) {
        if (operation.startsWith(u"row:")) {
            // rows() is read anew for each operation because earlier ones may have moved or
            // removed items. For "row:9", mid(4) leaves the index 9.
            manager.list->setCurrentItem(rows(manager.list).at(operation.mid(4).toInt()));
        } else if (operation.startsWith(u"btn")) {
            auto *button = manager.findChild<QPushButton *>(operation);
            // click() on a disabled button does nothing, so a wrong table row would otherwise pass
            // by this step silently.
            QVERIFY2(button->isEnabled(), qPrintable(operation));
            button->click();
        } else {
            // Calls the slot by name through the meta-object and returns false if there is no such
            // slot. Manager and caller share a thread, so the slot has finished before the next
            // operation starts.
            QVERIFY(QMetaObject::invokeMethod(&manager, operation.toLatin1().constData()));
        }
    }

    QCOMPARE(manager.bookmarks(), order);
    const QList<VxListViewItem *> shown = rows(manager.list);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown.at(i)->text(0), order.at(i));
        // Keys are the positions 0, 1, 2 and so on without gaps, whatever operations came before:
        // row 7 has "007", and row 1000 has "1000" because padding never shortens.
        const QString key = QString::number(i).rightJustified(3, u'0');
        // The key does not depend on the column or the direction.
        QCOMPARE(shown.at(i)->key(0, true), key);
        QCOMPARE(shown.at(i)->key(4, false), key);
    }
    VxListViewItem *currentItem = manager.list->currentItem();
    QCOMPARE(currentItem ? currentItem->text(0) : QString(), current);
    // Selection has to follow the current row; on an empty list both are null.
    QCOMPARE(manager.list->selectedItem(), currentItem);
    QCOMPARE(buttonStates(manager), buttons);
    // No operation in this table chooses a bookmark, and doGo on an empty list must not either.
    // Result 0 confirms that the dialog was not finished.
    QVERIFY(manager.goBookmark().isNull());
    QCOMPARE(manager.result(), 0);
}

// Moving a row does not change the current row, so the view would not
// scroll by itself.
void TestFileDialogs::movedRowStaysVisible()
{
    BookmarkManager manager(numbered(100));
    QVERIFY(QTest::qWaitForWindowExposed(&manager));
    // The item pointer is kept across the moves, so a move has to reposition the same object and
    // not replace it by a new one.
    VxListViewItem *moving = manager.list->currentItem();
    for (int i = 0; i < 60; ++i)
        QVERIFY(QMetaObject::invokeMethod(&manager, "doDown"));
    QCOMPARE(moving->text(0), u"/p0"_s);
    QCOMPARE(rows(manager.list).indexOf(moving), 60);
    // Handles pending events before the geometry is read, so work posted during the moves is not
    // missed.
    QCoreApplication::processEvents();
    const QRect shown = manager.list->visualItemRect(moving);
    // A scroll value above zero shows that the view really had to scroll; without it, the row
    // could be visible merely because the window is tall.
    QVERIFY(manager.list->verticalScrollBar()->value() > 0);
    // The column is wider than the view on purpose; only rows matter here.
    QVERIFY(shown.top() >= 0);
    QVERIFY(shown.bottom() <= manager.list->viewport()->rect().bottom());
}

void TestFileDialogs::bookmarkResults_data()
{
    QTest::addColumn<QStringList>("input");
    // Runs inside exec().
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("bookmarks");

    const QStringList abc { u"a"_s, u"b"_s, u"c"_s };
    QTest::newRow("go") << abc << QStringList { u"row:1"_s, u"btnGo"_s } << int(QDialog::Accepted)
                        << u"b"_s << abc;
    // Removing a leaves b c with b current, moving down gives c b, and going then chooses b while
    // the edited order is kept.
    QTest::newRow("edit, go") << abc << QStringList { u"doRemove"_s, u"doDown"_s, u"doGo"_s }
                              << int(QDialog::Accepted) << u"b"_s
                              << QStringList { u"c"_s, u"b"_s };
    // Accepting without Go yields the accepted code but a null choice, so a caller has to test
    // goBookmark() as well as the result.
    QTest::newRow("accepted otherwise") << abc << QStringList { u"accept"_s }
                                        << int(QDialog::Accepted) << QString() << abc;
    // Rejecting does not undo edits: bookmarks() still returns the shortened list, and only the
    // result code tells a caller to discard it.
    QTest::newRow("edit, reject") << abc << QStringList { u"doRemove"_s, u"reject"_s }
                                  << int(QDialog::Rejected) << QString()
                                  << QStringList { u"b"_s, u"c"_s };
    // doGo leaves the dialog open when there is no row, and execWith() then rejects it, which is
    // where the Rejected code comes from.
    QTest::newRow("go on an empty list") << QStringList() << QStringList { u"doGo"_s }
                                         << int(QDialog::Rejected) << QString() << QStringList();
}

void TestFileDialogs::bookmarkResults()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, operations);
    QFETCH(int, result);
    QFETCH(QString, chosen);
    QFETCH(QStringList, bookmarks);

    BookmarkManager manager(input);
    // Reference captures are fine here because exec() returns before the locals go out of scope.
    // The checks follow afterwards, since a failing QVERIFY inside the lambda would leave only the
    // lambda and not the test.
    const int code = execWith(&manager, [&] { return manager.exec(); }, [&] {
        for (const QString &operation : operations) {
            if (operation.startsWith(u"row:"))
                manager.list->setCurrentItem(rows(manager.list).at(operation.mid(4).toInt()));
            else if (operation.startsWith(u"btn"))
                manager.findChild<QPushButton *>(operation)->click();
            else
                QMetaObject::invokeMethod(&manager, operation.toLatin1().constData());
        }
    });
    QCOMPARE(code, result);
    QCOMPARE(manager.goBookmark(), chosen);
    // QString compares null and empty as equal, so whether something was chosen has to be checked
    // separately.
    QCOMPARE(manager.goBookmark().isNull(), chosen.isNull());
    QCOMPARE(manager.bookmarks(), bookmarks);
}

// Both dialogs are strips the desktop's width less 70 pixels wide; their
// content must fit that on the narrowest screen too.
void TestFileDialogs::dialogSizes()
{
    // On a screen 800 pixels wide the dialogs get 730.
    const int width = QGuiApplication::primaryScreen()->geometry().width() - 70;

    RenameDialog rename;
    QVERIFY(!rename.icon->pixmap().isNull());
    QCOMPARE(rename.icon->pixmap().toImage(), VxIcon::pixmap(u"rename2"_s).toImage());
    // Equal minimum and maximum sizes mean that the constructor fixed the size, so the window
    // cannot be resized.
    QCOMPARE(rename.minimumSize(), rename.maximumSize());
    QCOMPARE(rename.width(), width);
    QCOMPARE(rename.height(), rename.sizeHint().height());
    // The width is fixed from outside, so the layout's own minimum has to stay within it or
    // widgets would be squeezed or cut off.
    QVERIFY(rename.minimumSizeHint().width() <= width);
    QVERIFY(!rename.btnOk->icon().isNull());
    QVERIFY(!rename.btnCancel->icon().isNull());
    rename.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rename));
    // Repeated after showing, because style and layout are fully applied only then and could
    // change the height hint.
    QCOMPARE(rename.size(), QSize(width, rename.sizeHint().height()));
    // Every widget lies wholly inside the dialog.
    for (QWidget *child : rename.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(rename.rect().contains(child->geometry()), qPrintable(child->objectName()));

    // The file dialog sizes the new-folder dialog itself, the same way.
    NewDirectoryDialog newDirectory(nullptr, nullptr, true);
    QCOMPARE(newDirectory.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(newDirectory.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(newDirectory.minimumSizeHint().width() <= width);
    QCOMPARE(newDirectory.icon->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(rename.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(rename.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(rename.Line9->frameShape(), QFrame::HLine);
    QCOMPARE(rename.Line9->frameShadow(), QFrame::Sunken);
    QCOMPARE(newDirectory.Line9->frameShape(), QFrame::HLine);
    QCOMPARE(newDirectory.Line9->frameShadow(), QFrame::Sunken);
}

void TestFileDialogs::renameExec_data()
{
    QTest::addColumn<QString>("name");
    // "type:TEXT" types over the selection, "clear" empties the field,
    // "ok", "cancel" and "return" end the dialog.
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("expected");
    // Kept apart from the expected text because it separates an accepted empty name from a
    // cancelled dialog, which comparing strings alone cannot do.
    QTest::addColumn<bool>("isNull");

    QTest::newRow("ok unchanged") << u"old.txt"_s << QStringList { u"ok"_s } << u"old.txt"_s
                                  << false;
    // No clearing step is needed: the old name is selected when the dialog opens, so typing
    // replaces "old.txt" and does not add to it.
    QTest::newRow("typed, ok") << u"old.txt"_s << QStringList { u"type:new.txt"_s, u"ok"_s }
                               << u"new.txt"_s << false;
    QTest::newRow("typed, return") << u"old.txt"_s
                                   << QStringList { u"type:new.txt"_s, u"return"_s }
                                   << u"new.txt"_s << false;
    // Accepting an emptied field gives an empty but non-null answer; the dialog itself does not
    // refuse it.
    QTest::newRow("cleared, return") << u"old.txt"_s << QStringList { u"clear"_s, u"return"_s }
                                     << QString(u""_s) << false;
    QTest::newRow("cancel") << u"old.txt"_s << QStringList { u"cancel"_s } << QString() << true;
    QTest::newRow("typed, cancel") << u"old.txt"_s
                                   << QStringList { u"type:new.txt"_s, u"cancel"_s } << QString()
                                   << true;
    QTest::newRow("escape") << u"old.txt"_s << QStringList { u"escape"_s } << QString() << true;
    QTest::newRow("empty name, ok") << QString() << QStringList { u"ok"_s } << QString(u""_s)
                                    << false;
}

void TestFileDialogs::renameExec()
{
    QFETCH(QString, name);
    QFETCH(QStringList, operations);
    QFETCH(QString, expected);
    QFETCH(bool, isNull);

    RenameDialog dialog;
    QString shownOld, selected;
    // Starts as true, the opposite of what is expected, so the test fails if the action never
    // runs.
    bool oldEditable = true;
    QWidget *focus = nullptr;
    QString answer;
    // RenameDialog::exec() takes the name and returns the new one, while execWith() expects a
    // result code. The wrapper keeps the string in answer and passes on result().
    const int code = execWith(&dialog, [&] {
        answer = dialog.exec(name);
        return dialog.result();
    }, [&] {
        // The opening state is recorded before the operations, which change the text and the
        // selection and may close the dialog.
        shownOld = dialog.fname1->text();
        selected = dialog.fname->selectedText();
        oldEditable = dialog.fname1->isEnabled();
        focus = dialog.focusWidget();
        // Return and Escape are sent to the line edit as a user would send them. QDialog turns
        // Return into a click on the default button, btnOk, and Escape into reject().
        for (const QString &operation : operations) {
            if (operation.startsWith(u"type:"))
                QTest::keyClicks(dialog.fname, operation.mid(5));
            else if (operation == u"clear")
                dialog.fname->clear();
            else if (operation == u"ok")
                dialog.btnOk->click();
            else if (operation == u"cancel")
                dialog.btnCancel->click();
            else if (operation == u"return")
                QTest::keyClick(dialog.fname, Qt::Key_Return);
            else if (operation == u"escape")
                QTest::keyClick(dialog.fname, Qt::Key_Escape);
        }
    });
    QCOMPARE(shownOld, name);
    QCOMPARE(selected, name);
    QVERIFY(!oldEditable);
    // The new name field has to hold the focus on opening, so that typing works without a click
    // first.
    QCOMPARE(focus, dialog.fname);
    QCOMPARE(code, isNull ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(answer, expected);
    QCOMPARE(answer.isNull(), isNull);
}

void TestFileDialogs::newDirectoryExec_data()
{
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");

    QTest::newRow("typed, ok") << QStringList { u"type:Music"_s, u"ok"_s }
                               << int(QDialog::Accepted) << u"Music"_s;
    QTest::newRow("typed, return") << QStringList { u"type:Music"_s, u"return"_s }
                                   << int(QDialog::Accepted) << u"Music"_s;
    // An empty name is accepted, so checking the text is left to the caller.
    QTest::newRow("empty, ok") << QStringList { u"ok"_s } << int(QDialog::Accepted) << QString();
    // The typed text survives cancelling, unlike in RenameDialog, whose exec() returns a null
    // string. A caller therefore has to look at the result code before reading fname.
    QTest::newRow("typed, cancel") << QStringList { u"type:Music"_s, u"cancel"_s }
                                   << int(QDialog::Rejected) << u"Music"_s;
}

void TestFileDialogs::newDirectoryExec()
{
    QFETCH(QStringList, operations);
    QFETCH(int, result);
    QFETCH(QString, text);

    NewDirectoryDialog dialog(nullptr, nullptr, true);
    // Focus is set by the test itself before exec(), and typing goes straight to fname.
    dialog.fname->setFocus();
    const int code = execWith(&dialog, [&] { return dialog.exec(); }, [&] {
        for (const QString &operation : operations) {
            if (operation.startsWith(u"type:"))
                QTest::keyClicks(dialog.fname, operation.mid(5));
            else if (operation == u"ok")
                dialog.btnOk->click();
            else if (operation == u"cancel")
                dialog.btnCancel->click();
            else if (operation == u"return")
                QTest::keyClick(dialog.fname, Qt::Key_Return);
        }
    });
    QCOMPARE(code, result);
    QCOMPARE(dialog.fname->text(), text);
}

// The moc output is included after this line because the Q_OBJECT class is defined in this source
// file, and its meta-object code needs that definition in the same translation unit.
VXM_TEST_MAIN(TestFileDialogs)

#include "tst_filedialogs.moc"
