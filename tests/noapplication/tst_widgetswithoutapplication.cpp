/*
 * Runs the toolkit's widgets without its own application object, from a table of factories. Each
 * table entry becomes one test row, which makes the widget, shows it, paints it, uses it if the
 * entry says how, and paints it again. Making and clicking go through pressAndClose, whose timer
 * closes popups and modal dialogs that would otherwise block the test. A separate test fixes the
 * date and time formats that apply when there are no settings to read.
 */
#include <vxm/bookmarkmanager.h>
#include <vxm/categorycombo.h>
#include <vxm/categoryedit.h>
#include <vxm/categoryselect.h>
#include <vxm/categorywidget.h>
#include <vxm/directoryview.h>
#include <vxm/iconselector.h>
#include <vxm/newdirectorydialog.h>
#include <vxm/q3spinbox.h>
#include <vxm/qspinwidget.h>
#include <vxm/renamedialog.h>
#include <vxm/sfilelistbox.h>
#include <vxm/sfilelistview.h>
#include <vxm/standartdirectorydialog.h>
#include <vxm/vxabout.h>
#include <vxm/vxcalendar.h>
#include <vxm/vxcalendarview.h>
#include <vxm/vxcolorpanel.h>
#include <vxm/vxcombobox.h>
#include <vxm/vxdatebutton.h>
#include <vxm/vxdatetimeedit.h>
#include <vxm/vxdatetimeeditor.h>
#include <vxm/vxdircombo.h>
#include <vxm/vxfiledialog.h>
#include <vxm/vxfileview.h>
#include <vxm/vxlistbox.h>
#include <vxm/vxlistview.h>
#include <vxm/vxmapplication.h>
#include <vxm/vxmdialog.h>
#include <vxm/vxmmainwindow.h>
#include <vxm/vxpushbutton.h>
#include <vxm/vxselectcoloraction.h>
#include <vxm/vxtabbar.h>
#include <vxm/vxtabwidget.h>
#include <vxm/vxtimebutton.h>
#include <vxm/vxtimeedit.h>

#include <vxmtest.h>

#include <QtCore/qtimer.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>

#include <functional>
#include <memory>
#include <vector>

// Every public widget of the toolkit under a plain QApplication: it is built,
// shown, painted and used a little with the defaults that stand in for the
// application object's settings. None may crash.

namespace {

// Closes any popup or modal dialog that press() opens, also from inside the
// event loop of one that blocks.
void pressAndClose(const std::function<void()> &press)
{
    // The timer has to run before press() is called: if press() enters a nested event loop, as a
    // modal dialog does, only a timer firing inside that loop can end it.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
        // One window is closed per tick, popups first because they lie over dialogs. A dialog with
        // an open menu takes two ticks: the menu goes in the first, the dialog in the second.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        else if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start();
    press();
    // Lets a popup that was only queued by the press appear, so that the loop below sees it.
    QCoreApplication::processEvents();
    // Waits while the timer does the closing, so no popup or modal dialog is left to take the
    // input of the next step.
    while (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        QTest::qWait(20);
}

void click(QWidget *widget)
{
    pressAndClose([widget] { QTest::mouseClick(widget, Qt::LeftButton); });
}

// For composite widgets whose own centre does nothing useful: clicks the first descendant of type
// T. A missing child fails the test, but QVERIFY only returns from this helper, not from its
// caller.
template<typename T> void clickFirst(QWidget *widget)
{
    T *child = widget->findChild<T *>();
    QVERIFY(child);
    click(child);
}

void keys(QWidget *widget)
{
    widget->setFocus();
    // Goes round in a circle, so a list, a calendar or a spin box is moved both ways.
    for (const Qt::Key key : { Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left })
        QTest::keyClick(widget, key);
}

// One row of the table: how to make a widget and, optionally, how to use it. An empty "use" means
// that the widget is only shown and painted.
struct Case
{
    const char *name;
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> use;
};

const std::vector<Case> &cases()
{
    // Built at the first call and kept, so references to its entries stay valid. It holds only
    // factories; no widget exists until a test calls "make", by which time there is a
    // QApplication.
    static const std::vector<Case> all = {
        { "VxAbout", [] { return new VxAbout; }, {} },
        { "VxmDialog", [] { return new VxmDialog; }, {} },
        { "VxmMainWindow", [] { return new VxmMainWindow; }, {} },
        { "BookmarkManager",
          [] {
              return new BookmarkManager({ QDir::homePath(), QDir::tempPath() });
          },
          keys },
        { "BookmarkManagerBase", [] { return new BookmarkManagerBase; }, {} },
        { "DirectoryView", [] { return new DirectoryView; }, keys },
        { "IconSelector", [] { return new IconSelector; }, {} },
        { "NewDirectoryDialog", [] { return new NewDirectoryDialog; }, {} },
        { "RenameDialog", [] { return new RenameDialog; }, {} },
        { "RenameDialogBase", [] { return new RenameDialogBase; }, {} },
        { "SFileListBox",
          [] {
              // The file view is the widget returned, because the test deletes what "make"
              // returns; "use" then looks up the list inside it.
              auto *view = new VxFileView(false);
              new SFileListBox(view, view);
              return view;
          },
          [](QWidget *view) { keys(view->findChild<SFileListBox *>()); } },
        { "SFileListView",
          [] {
              auto *view = new VxFileView(false);
              new SFileListView(view, view);
              return view;
          },
          [](QWidget *view) { keys(view->findChild<SFileListView *>()); } },
        { "StandartDirectoryDialog", [] { return new StandartDirectoryDialog; }, {} },
        { "StandartDirectoryDialogBase", [] { return new StandartDirectoryDialogBase; }, {} },
        { "VxDirCombo", [] { return new VxDirCombo; }, click },
        { "VxFileDialog",
          [] { return new VxFileDialog(QDir::homePath(), QString(), false, false); },
          {} },
        { "VxFileDialog for folders",
          [] { return new VxFileDialog(QDir::homePath(), QString(), true, false); },
          {} },
        { "VxFileView", [] { return new VxFileView(false); }, keys },
        { "Q3SpinBox", [] { return new Q3SpinBox(0, 10); }, keys },
        { "QSpinWidget", [] { return new QSpinWidget; }, click },
        { "VxComboBox",
          [] {
              auto *combo = new VxComboBox;
              // Two entries give the popup list something to show when the box is clicked.
              combo->insertStringList({ QStringLiteral("one"), QStringLiteral("two") });
              return combo;
          },
          click },
        { "VxComboBox editable", [] { return new VxComboBox(true); }, keys },
        { "VxListBox",
          [] {
              auto *list = new VxListBox;
              // Without an item the arrow keys would have nothing to move to.
              new VxListBoxText(list, QStringLiteral("one"));
              return list;
          },
          keys },
        { "VxListView",
          [] {
              auto *list = new VxListView;
              list->addColumn(QStringLiteral("Name"));
              new VxListViewItem(list, QStringLiteral("one"));
              return list;
          },
          keys },
        { "VxPushButton", [] { return new VxPushButton(QStringLiteral("Push")); }, click },
        { "CategoryCombo", [] { return new CategoryCombo; }, click },
        { "CategoryEdit", [] { return new CategoryEdit; }, {} },
        { "CategoryEditBase", [] { return new CategoryEditBase; }, {} },
        { "CategorySelect", [] { return new CategorySelect; }, clickFirst<VxComboBox> },
        { "CategoryWidget", [] { return new CategoryWidget; }, {} },
        { "VxCalendar", [] { return new VxCalendar; }, keys },
        { "VxCalendarView", [] { return new VxCalendarView; }, keys },
        { "VxColorPanel", [] { return new VxColorPanel; }, click },
        { "VxDateButton", [] { return new VxDateButton; }, click },
        { "VxDateTimeEdit date", [] { return new VxDateTimeEdit(VxDateTimeEdit::Date); }, keys },
        { "VxDateTimeEdit time", [] { return new VxDateTimeEdit(VxDateTimeEdit::Time); }, keys },
        { "VxDateTimeEdit duration", [] { return new VxDateTimeEdit(VxDateTimeEdit::Duration); },
          keys },
        { "VxDateTimeEditor", [] { return new VxDateTimeEditor; }, clickFirst<VxPushButton> },
        { "VxDateTimeEditor two rows",
          [] { return new VxDateTimeEditor(nullptr, nullptr, true); },
          {} },
        { "VxTabBar",
          [] {
              auto *bar = new VxTabBar;
              bar->addTab(QStringLiteral("One"));
              // Two tabs are the least with which an arrow key can change the current one.
              bar->addTab(QStringLiteral("Two"));
              return bar;
          },
          keys },
        { "VxTabWidget",
          [] {
              auto *tabs = new VxTabWidget;
              tabs->addPage(new QWidget, QStringLiteral("One"));
              tabs->addPage(new QWidget, QStringLiteral("Two"));
              return tabs;
          },
          keys },
        { "VxTimeButton", [] { return new VxTimeButton; }, click },
        { "VxTimeEdit", [] { return new VxTimeEdit; }, clickFirst<VxComboBox> },
        { "VxSelectColorAction",
          [] {
              auto *menu = new QMenu;
              // The action cannot be shown by itself, so a menu carries it and is the widget under
              // test; as the action's parent, the menu also deletes it.
              menu->addAction(new VxSelectColorAction(VxSelectColorAction::FillColor, menu));
              return menu;
          },
          [](QWidget *menu) {
              // Unlike exec(), popup() returns at once, so the closing happens in the wait that
              // follows the press.
              pressAndClose([menu] { static_cast<QMenu *>(menu)->popup(QPoint(0, 0)); });
          } },
    };
    return all;
}

} // namespace

class TestWidgetsWithoutApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Guards the premise of all the tests here: if an application object existed, this would fail
    // and Qt Test would run none of the other slots.
    void initTestCase() { QVERIFY(!vxmApp); }

    // The settings' own defaults: day, month, year with "/", and AM/PM in a menu.
    void dateTimeDefaults()
    {
        VxDateTimeEdit date(VxDateTimeEdit::Date);
        // Day 10 and month 5 differ, so a swapped order would show, and both the 5 and the hour
        // 21, shown as 09 PM, check the leading zero.
        date.setDateTime(QDateTime(QDate(2004, 5, 10), QTime(21, 5)));
        QCOMPARE(date.text(), QStringLiteral("10/05/2004"));
        // Declared before the time editor that is given it, so it is destroyed after it.
        QMenu menu;
        VxDateTimeEdit time(VxDateTimeEdit::Time, &menu);
        time.setDateTime(QDateTime(QDate(2004, 5, 10), QTime(21, 5)));
        QCOMPARE(time.text(), QStringLiteral("09:05 PM"));
    }

    void builtShownAndUsed_data()
    {
        // The row carries an index into cases(), since a Case with its functions is not a type
        // that a test table can hold without registration.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(cases().size()); ++i)
            QTest::newRow(cases()[i].name) << i;
    }

    void builtShownAndUsed()
    {
        QFETCH(int, index);
        const Case &c = cases()[index];
        // Some open as they are made (the about box runs itself).
        QWidget *made = nullptr;
        // The pointer is handed out through a captured reference because press() returns nothing.
        // A constructor that runs its own dialog gets here only after the timer has closed it, so
        // the widget may already be hidden and is shown again below.
        pressAndClose([&made, &c] { made = c.make(); });
        // Takes ownership at once, so the widget is deleted even when one of the checks below
        // leaves the function early.
        const std::unique_ptr<QWidget> widget(made);
        QVERIFY(widget);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        // grab() makes the widget paint itself into a pixmap, which runs its paint code whatever
        // the screen shows.
        QVERIFY(!widget->grab().isNull());
        if (c.use)
            c.use(widget.get());
        // The second grab paints the state that the clicks and keys left behind, after any popup
        // has been closed.
        QVERIFY(!widget->grab().isNull());
    }
};

VXM_TEST_MAIN(TestWidgetsWithoutApplication)

#include "tst_widgetswithoutapplication.moc"
