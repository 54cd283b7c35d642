/*
 * Shows one item of a list, opens that list as a popup and, when editable, lets the user type into
 * a line edit. The items live in the list box, while the private record keeps the current index,
 * the limits and the open state. popup() puts this widget as event filter on the list and its
 * viewport, and eventFilter() then decides which presses, releases and keys close the list or
 * choose from it. A choice ends in internalActivate(), which stores the index, closes the list and
 * then emits activated(). Keys typed into the line edit pass through the same filter, first as
 * combo box keys and then as text that may be completed, and Return hands the text to
 * returnPressed().
 */
#include "vxcombobox.h"

#include "stdwidgets_p.h"
#include "stdwidgetslogging_p.h"
#include "vxlistbox.h"

#include <vxmstyle/vxdesktop.h>

#include <QtCore/qpointer.h>
#include <QtGui/qevent.h>
#include <QtGui/qpainter.h>
#include <QtGui/qvalidator.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>

#include <limits>

namespace {

// The number of rows an open list shows before it has to scroll.
constexpr int DefaultSizeLimit = 7;
constexpr int DefaultMaxCount = std::numeric_limits<int>::max();
// The popup list starts at this size until it is first opened.
constexpr QSize InitialListSize(100, 10);

} // namespace

// Holds the state and the helpers that both the widget's own events and the filtered ones use.
class VxComboBoxPrivate
{
public:
    explicit VxComboBoxPrivate(VxComboBox *q) : q(q) { }

    void setUpLineEdit();
    void updateLineEditGeometry();
    void initStyleOption(QStyleOptionComboBox *option) const;
    void setArrowPressed(bool pressed);
    void popDownListBox();
    void currentChanged();
    void itemChanged(int index);
    void warnOutOfRange(const char *method, int index) const;
    bool checkIndex(const char *method, int index) const;
    bool checkInsertIndex(const char *method, int *index) const;
    void removeExcess();
    void completeNow();

    // The event filter's cases: the open list's and the line edit's events.
    bool inList(QWidget *receiver, const QMouseEvent *event) const;
    bool listMousePress(QWidget *receiver, QMouseEvent *event);
    bool listMouseRelease(QWidget *receiver, QMouseEvent *event);
    bool listKeyPress(QKeyEvent *key);
    void listHidden();
    bool lineEditKeyPress(QKeyEvent *key);

    VxComboBox *const q;
    // Stays 0 when the box is empty, so an index of 0 does not prove that there is an item; check
    // count() first.
    int current = 0;
    int maxCount = DefaultMaxCount;
    int sizeLimit = DefaultSizeLimit;
    VxComboBox::Policy policy = VxComboBox::AtBottom;
    bool autoResize = false;
    // True from the end of popup() until the list closes. The filter handles the list's events
    // only in that time.
    bool open = false;
    bool arrowPressed = false;
    bool useCompletion = false;
    // Set for the length of one key press in the line edit, so that text set by the program or by
    // a choice is not completed.
    bool completionArmed = false;
    // The cursor position before the key was handled; completion requires the cursor to have moved
    // past it.
    int completeAt = 0;
    bool duplicatesEnabled = true;
    QLineEdit *lineEdit = nullptr;
    // Cached by sizeHint(), which is const, hence mutable. A negative size means it must be worked
    // out again; clear() and font or style changes put it back to that.
    mutable QSize sizeHint = QSize(-1, -1);
    // Set in the constructor through setListBox(). count() and text() use it without a null check.
    VxListBox *list = nullptr;
};

void VxComboBoxPrivate::setUpLineEdit()
{
    lineEdit = new QLineEdit(q);
    lineEdit->setObjectName(QStringLiteral("combo edit"));
    lineEdit->setFrame(false);
    // The filter lets the combo box see keys before the line edit does, which is how Up and Down
    // walk through the items of an editable box.
    lineEdit->installEventFilter(q);
    q->setFocusProxy(lineEdit);
    QObject::connect(lineEdit, &QLineEdit::returnPressed, q, [this] { q->returnPressed(); });
    QObject::connect(lineEdit, &QLineEdit::textChanged, q, &VxComboBox::textChanged);
    updateLineEditGeometry();
}

void VxComboBoxPrivate::initStyleOption(QStyleOptionComboBox *option) const
{
    option->initFrom(q);
    option->editable = lineEdit != nullptr;
    option->frame = true;
    option->subControls = QStyle::SC_All;
    if (arrowPressed) {
        option->activeSubControls = QStyle::SC_ComboBoxArrow;
        option->state |= QStyle::State_Sunken;
    } else {
        option->activeSubControls = QStyle::SC_None;
    }
    // For an editable box this is the typed text, which may match no item.
    option->currentText = q->currentText();
}

void VxComboBoxPrivate::updateLineEditGeometry()
{
    // Does nothing for a box that is not editable, so callers need not ask first.
    if (!lineEdit)
        return;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = q->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, q);
    lineEdit->setGeometry(field);
}

void VxComboBoxPrivate::setArrowPressed(bool pressed)
{
    if (arrowPressed == pressed)
        return;
    arrowPressed = pressed;
    // Painted at once rather than scheduled, and only on a real change.
    q->repaint();
}

void VxComboBoxPrivate::popDownListBox()
{
    list->removeEventFilter(q);
    list->viewport()->removeEventFilter(q);
    open = false; // before hiding: the filter watches for hides
    list->hide();
    {
        // The user may have moved the list's highlight without choosing, so it goes back to the
        // combo box's own item. The signals are blocked so that this does not come out as
        // highlighted().
        const QSignalBlocker blocker(list);
        list->setCurrentItem(current);
    }
    setArrowPressed(false);
}

void VxComboBoxPrivate::currentChanged()
{
    if (autoResize)
        q->adjustSize();
    q->update();
}

void VxComboBoxPrivate::warnOutOfRange(const char *method, int index) const
{
    // Kept in a local because constData() points into it while the message is written.
    const QByteArray name = q->objectName().toLatin1();
    qCWarning(lcVxmStdWidgets, "QComboBox::%s: (%s) Index %i out of range", method,
             name.isEmpty() ? "<no name>" : name.constData(), index);
}

// An item was inserted or replaced at index: the current one shows it.
void VxComboBoxPrivate::itemChanged(int index)
{
    // Inserting does not move the current index, so an item inserted exactly there becomes the
    // current one. The first item of an empty box is such a case: index 0 equals current 0, and
    // its text is shown.
    if (index != current)
        return;
    if (lineEdit)
        lineEdit->setText(q->text(current));
    currentChanged();
}

bool VxComboBoxPrivate::checkIndex(const char *method, int index) const
{
    if (index >= 0 && index < q->count())
        return true;
    warnOutOfRange(method, index);
    return false;
}

bool VxComboBoxPrivate::checkInsertIndex(const char *method, int *index) const
{
    const int count = q->count();
    // An index past the end is refused with a warning, while a full box refuses silently. A
    // negative index means append and is written back to the caller: with 3 items, -1 becomes 3.
    if (*index > count) {
        warnOutOfRange(method, *index);
        return false;
    }
    if (count >= maxCount)
        return false;
    if (*index < 0)
        *index = count;
    return true;
}

void VxComboBoxPrivate::removeExcess()
{
    // Items go from the end, and removeItem() corrects the current index and the shown text on the
    // way.
    while (q->count() > maxCount)
        q->removeItem(q->count() - 1);
}

void VxComboBoxPrivate::completeNow()
{
    if (!useCompletion || !completionArmed || !lineEdit)
        return;
    const QString typed = lineEdit->text();
    const int cursor = lineEdit->cursorPosition();
    // Completes only when the key moved the cursor forward and left it at the end of the text.
    // Backspace moves it back and so does not bring the completion up again.
    if (typed.isNull() || cursor <= completeAt || cursor != typed.length())
        return;
    completionArmed = false;
    for (int i = 0; i < q->count(); ++i) {
        const QString candidate = q->text(i);
        // The first item that starts with the typed text wins, whatever the case of its letters.
        if (candidate.length() >= typed.length()
            && candidate.left(typed.length()).compare(typed, Qt::CaseInsensitive) == 0) {
            // A completion the validator refuses is not offered.
            if (const QValidator *validator = lineEdit->validator()) {
                // validate() may change its arguments, so it works on a copy and the item's own
                // text is offered. If the answer is Invalid the search ends; later items are not
                // tried.
                QString text = candidate;
                int position = int(typed.length());
                if (validator->validate(text, position) == QValidator::Invalid)
                    return;
            }
            // The rest of the item's text stays selected, so typing on replaces it.
            lineEdit->setText(candidate);
            // The negative length selects backwards and leaves the cursor behind the typed part.
            // Typing "mo" with an item "Monday" gives setSelection(6, -4): "nday" is selected and
            // the cursor stands at 2. A following "n" replaces the selection and gives "Mon" with
            // the cursor at 3, past completeAt, so completion runs again.
            lineEdit->setSelection(candidate.length(), typed.length() - candidate.length());
            return;
        }
    }
}

// VxComboBox

VxComboBox::VxComboBox(QWidget *parent, const char *name)
    : VxComboBox(false, parent, name)
{
}

VxComboBox::VxComboBox(bool editable, QWidget *parent, const char *name)
    : QWidget(parent), d(std::make_unique<VxComboBoxPrivate>(this))
{
    if (name)
        setObjectName(QLatin1String(name));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Comes before the rest of the setup because painting, sizing and item access all read the
    // list.
    setListBox(new VxListBox(this, nullptr, Qt::Popup));
    if (editable) {
        setFocusPolicy(Qt::StrongFocus);
        d->setUpLineEdit();
    } else {
        // Without a line edit the box takes focus by Tab, but not by a click.
        setFocusPolicy(Qt::TabFocus);
    }
}

VxComboBox::~VxComboBox()
{
    // The children outlive the private record: a focused line edit still
    // reports its focus loss, and an open list its hiding.
    if (d->lineEdit)
        d->lineEdit->removeEventFilter(this);
    d->list->removeEventFilter(this);
    d->list->viewport()->removeEventFilter(this);
    // Deleted while the private record is still there; the list then leaves the children, so
    // QWidget's destructor does not delete it again.
    delete d->list;
}

int VxComboBox::count() const
{
    return d->list->count();
}

void VxComboBox::insertStringList(const QStringList &list, int index)
{
    // Turns a negative index into a real one once, before the loop counts it up.
    if (!d->checkInsertIndex("insertStringList", &index))
        return;
    for (const QString &text : list) {
        if (count() >= d->maxCount)
            break;
        // Counting up keeps the order of the strings: two strings inserted at 1 end up at 1 and 2.
        // The loop stops without a warning when the box is full.
        insertItem(text, index++);
    }
}

void VxComboBox::insertItem(const QString &text, int index)
{
    if (!d->checkInsertIndex("insertItem", &index))
        return;
    d->list->insertItem(text, index);
    d->itemChanged(index);
}

void VxComboBox::insertItem(const QPixmap &pixmap, int index)
{
    insertItem(pixmap, QString(), index);
}

void VxComboBox::insertItem(const QPixmap &pixmap, const QString &text, int index)
{
    if (!d->checkInsertIndex("insertItem", &index))
        return;
    d->list->insertItem(pixmap, text, index);
    d->itemChanged(index);
}

void VxComboBox::removeItem(int index)
{
    if (!d->checkIndex("removeItem", index))
        return;
    d->list->removeItem(index);
    // The current index stays where it is, unless it fell off the end.
    const int old = d->current;
    // With 3 items and current 2, removing item 2 leaves 2 items and current becomes 1. Removing
    // the last remaining item gives 0.
    if (d->current >= count())
        d->current = qMax(0, count() - 1);
    // Removing an item behind the current one changes nothing that is shown. Otherwise another
    // item may now stand at the current index, and the line edit must take its text, or become
    // empty with the last item.
    if (index <= old) {
        if (d->lineEdit)
            d->lineEdit->setText(count() > 0 ? text(d->current) : QString());
        d->currentChanged();
    }
}

void VxComboBox::changeItem(const QString &text, int index)
{
    if (!d->checkIndex("changeItem", index))
        return;
    d->list->changeItem(new VxListBoxText(text), index);
    d->itemChanged(index);
}

void VxComboBox::changeItem(const QPixmap &pixmap, int index)
{
    changeItem(pixmap, QString(), index);
}

void VxComboBox::changeItem(const QPixmap &pixmap, const QString &text, int index)
{
    if (!d->checkIndex("changeItem", index))
        return;
    d->list->changeItem(new VxListBoxPixmap(pixmap, text), index);
    d->itemChanged(index);
}

int VxComboBox::currentItem() const
{
    return d->current;
}

void VxComboBox::setCurrentItem(int index)
{
    // An editable box goes on even for the same index, because the user may have typed over the
    // item's text and it has to be put back.
    if (index == d->current && !d->lineEdit)
        return;
    if (!d->checkIndex("setCurrentItem", index))
        return;
    // An item that cannot be selected is passed over silently, and the old one stays current.
    if (const VxListBoxItem *item = d->list->item(index); item && !item->isSelectable())
        return;
    d->current = index;
    if (d->lineEdit) {
        d->lineEdit->setText(text(index));
        d->updateLineEditGeometry();
    }
    // While the list is open its highlight is moved, and highlighted() is left to the list's
    // signal, which internalHighlight() passes on. A closed list is not touched, so the signals
    // are sent from here. activated() is the caller's task in both cases.
    if (d->open) {
        d->list->setCurrentItem(index);
    } else {
        Q_EMIT highlighted(index);
        const QString t = text(index);
        if (!t.isEmpty())
            Q_EMIT highlighted(t);
    }
    d->currentChanged();
}

QString VxComboBox::currentText() const
{
    if (d->lineEdit)
        return d->lineEdit->text();
    return text(d->current);
}

QString VxComboBox::text(int index) const
{
    return d->list->text(index);
}

QPixmap VxComboBox::pixmap(int index) const
{
    return d->list->pixmap(index);
}

bool VxComboBox::autoResize() const
{
    return d->autoResize;
}

void VxComboBox::setAutoResize(bool enable)
{
    d->autoResize = enable;
    if (enable)
        adjustSize();
}

int VxComboBox::sizeLimit() const
{
    return d->sizeLimit;
}

void VxComboBox::setSizeLimit(int limit)
{
    // Read by the next popup(); an open list keeps its height.
    d->sizeLimit = limit;
}

int VxComboBox::maxCount() const
{
    return d->maxCount;
}

void VxComboBox::setMaxCount(int count)
{
    // A negative count is taken as 0, which empties the box and refuses further items.
    d->maxCount = qMax(0, count);
    d->removeExcess();
}

VxComboBox::Policy VxComboBox::insertionPolicy() const
{
    return d->policy;
}

void VxComboBox::setInsertionPolicy(Policy policy)
{
    d->policy = policy;
}

const QValidator *VxComboBox::validator() const
{
    return d->lineEdit ? d->lineEdit->validator() : nullptr;
}

void VxComboBox::setValidator(const QValidator *validator)
{
    if (d->lineEdit)
        d->lineEdit->setValidator(validator);
}

void VxComboBox::clearValidator()
{
    setValidator(nullptr);
}

VxListBox *VxComboBox::listBox() const
{
    return d->list;
}

void VxComboBox::setListBox(VxListBox *newList)
{
    // Null is ignored, which keeps the rule that there is a list at any time after construction.
    if (!newList || newList == d->list)
        return;
    if (d->list) {
        // The old list must still be in place for this: clear() and popDownListBox() both work on
        // d->list, so it is deleted after them. The old items are not carried over.
        clear();
        if (d->open)
            d->popDownListBox();
        delete d->list;
    } else {
        d->sizeHint = QSize(-1, -1);
    }
    newList->setParent(this, Qt::Popup);
    newList->move(0, 0);
    newList->setAttribute(Qt::WA_NoMouseReplay); // a press that closes the list is spent
    // The list is a window of its own, and windows do not take over their parent's font, so it is
    // copied here and again on a font change.
    newList->setFont(font());
    d->list = newList;
    // Both scroll bars stay off until popup() has given the list its real size and allows the
    // vertical one.
    newList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    newList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!VxStdWidgets::isToolkitStyle(style())) {
        newList->setFrameStyle(QFrame::Box | QFrame::Plain);
        newList->setLineWidth(1);
    }
    newList->resize(InitialListSize);
    // The popup and the arrow keys inside it report through these two signals; connections to the
    // old list went away with it.
    connect(newList, &VxListBox::selected, this, &VxComboBox::internalActivate);
    connect(newList, &VxListBox::highlighted, this, &VxComboBox::internalHighlight);
}

QLineEdit *VxComboBox::lineEdit() const
{
    return d->lineEdit;
}

bool VxComboBox::editable() const
{
    return d->lineEdit != nullptr;
}

bool VxComboBox::autoCompletion() const
{
    return d->useCompletion;
}

void VxComboBox::setAutoCompletion(bool enable)
{
    d->useCompletion = enable;
    d->completionArmed = false;
}

bool VxComboBox::duplicatesEnabled() const
{
    return d->duplicatesEnabled;
}

void VxComboBox::setDuplicatesEnabled(bool enable)
{
    d->duplicatesEnabled = enable;
}

void VxComboBox::clear()
{
    // The size is of no use without items; popup() works out a new one.
    d->list->resize(0, 0);
    d->list->clear();
    d->current = 0;
    d->sizeHint = QSize(-1, -1);
    if (d->lineEdit) {
        d->lineEdit->setText(QString());
        d->updateLineEditGeometry();
    }
    d->currentChanged();
}

void VxComboBox::clearEdit()
{
    if (d->lineEdit)
        d->lineEdit->clear();
}

void VxComboBox::setEditText(const QString &text)
{
    if (!d->lineEdit)
        return;
    // Changes the text alone: the items and the current index stay as they are.
    d->lineEdit->setText(text);
    d->updateLineEditGeometry();
}

QSize VxComboBox::sizeHint() const
{
    if (d->sizeHint.width() >= 0 && d->sizeHint.height() >= 0)
        return d->sizeHint;
    // The style may still change the font, so it must be applied before the font is measured.
    ensurePolished();
    const QFontMetrics fm = fontMetrics();
    const bool small = vxIs240x320Mode();
    // An empty box is as wide as seven "x"; otherwise the widest item decides.
    int maxW = count() ? 0 : 7 * fm.horizontalAdvance(QLatin1Char('x'));
    int maxH;
    if (small)
        maxH = fm.lineSpacing() + 2;
    else
        maxH = fm.lineSpacing() >= 32 ? fm.lineSpacing() + 2 : 34;
    for (int i = 0; i < count(); ++i) {
        if (const VxListBoxItem *item = d->list->item(i)) {
            maxW = qMax(maxW, item->width(d->list));
            maxH = qMax(maxH, item->height(d->list));
        }
    }
    const int w = maxW + (small ? 8 : 16);
    const int h = maxH + (small ? 6 : 8);
    QStyleOptionComboBox option;
    d->initStyleOption(&option);
    option.rect = QRect(0, 0, w, h);
    const QRect r = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                            QStyle::SC_ComboBoxEditField, this);
    // The style is asked for the edit field at a trial size, and what it takes away for frame and
    // arrow is added to the width. With maxW 100 the trial width is 116; if the field is 90 wide
    // and starts at 3, the hint is 100 + 32 + 26 + 3 = 161.
    const int hintWidth = maxW + (small ? 16 : 32) + (w - r.width()) + r.left();
    d->sizeHint = QSize(hintWidth, h);
    return d->sizeHint;
}

void VxComboBox::popup()
{
    if (!count())
        return;
    VxListBox *list = d->list;
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);

    const VxListBoxItem *first = list->item(0);
    const int itemHeight = first ? first->height(list) : 0;
    // The first item's height stands for every row. Twelve items of 20 pixels with a limit of 7
    // and a frame of 1 give 7 * 20 + 2 = 142.
    const int listHeight = qMin(count(), d->sizeLimit) * itemHeight + 2 * list->frameWidth();
    list->resize(width(), listHeight);

    QPoint pos = mapToGlobal(QPoint(0, height()));
    pos.ry() += 1; // one pixel free between the combo box and its list
    const QSize desktop = vxDesktopSize();
    const int listWidth = list->width();
    if (pos.x() + listWidth > desktop.width())
        pos.setX(desktop.width() - listWidth);
    else if (pos.x() < 0)
        pos.setX(0);
    // The list opens upwards if it would pass the bottom of the desktop and fits above. With a box
    // at y 280 and 20 high, pos.y() is 301; a list of 142 on a desktop of 320 moves to 301 - 142 -
    // 20 - 2 = 137 and ends at row 278, one pixel above the box. If it fits in neither place it
    // stays below.
    if (pos.y() + listHeight > desktop.height()
        && pos.y() - listHeight - height() - 2 >= 0) {
        pos.setY(pos.y() - listHeight - height() - 2);
    }
    list->move(pos);
    list->raise();
    {
        // Moving the list to the current item is no highlight by the user, so its signal is held
        // back.
        const QSignalBlocker blocker(list);
        list->setCurrentItem(d->current);
    }
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->show();
    list->ensureCurrentVisible();
    // Set last, so that events the list gets while it is being sized and shown pass through the
    // filter untouched.
    d->open = true;
}

bool VxComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (!event)
        return true;
    VxListBox *list = d->list;
    // The viewport is watched too because a scroll area gets its mouse events there.
    if (d->open && (watched == list || watched == list->viewport())) {
        auto *receiver = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (d->listMousePress(receiver, static_cast<QMouseEvent *>(event)))
                return true;
            break;
        case QEvent::MouseButtonRelease:
            if (d->listMouseRelease(receiver, static_cast<QMouseEvent *>(event)))
                return true;
            break;
        case QEvent::KeyPress:
            return d->listKeyPress(static_cast<QKeyEvent *>(event));
        case QEvent::Hide:
            // The viewport is hidden along with the list; only the list's own event counts as
            // closing.
            if (watched == list)
                d->listHidden();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (d->lineEdit && watched == d->lineEdit) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return d->lineEditKeyPress(static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease:
            // The key is over, so a completion left armed by a key that did not complete must not
            // carry over to later text.
            d->completionArmed = false;
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            d->completionArmed = false;
            update();
            return false;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool VxComboBoxPrivate::inList(QWidget *receiver, const QMouseEvent *event) const
{
    // Mapped to the list's coordinates so that its frame and scroll bar count as inside. A popup
    // also receives presses made elsewhere, and those map outside the rectangle.
    const QPoint pos = receiver->mapTo(list, event->position().toPoint());
    return QRect(0, 0, list->width(), list->height()).contains(pos);
}

// A press outside the open list closes it and goes no further.
bool VxComboBoxPrivate::listMousePress(QWidget *receiver, QMouseEvent *event)
{
    if (inList(receiver, event))
        return false;
    popDownListBox();
    return true;
}

// A release inside the list chooses its current item.
bool VxComboBoxPrivate::listMouseRelease(QWidget *receiver, QMouseEvent *event)
{
    if (inList(receiver, event)) {
        q->internalActivate(list->currentItem());
        return true;
    }
    // A release outside raises the arrow but leaves the list open, so a list opened by a click
    // stays up when the button is let go on the box.
    setArrowPressed(false);
    return false;
}

bool VxComboBoxPrivate::listKeyPress(QKeyEvent *key)
{
    const bool alt = key->modifiers() & Qt::AltModifier;
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F4:
        popDownListBox();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Alt with Up or Down closes the list, as the same keys open it in keyPressEvent().
        // Without Alt they go on to the list and move its highlight.
        if (alt) {
            popDownListBox();
            return true;
        }
        break;
    default:
        break;
    }
    // Return and Enter reach the list, which emits selected().
    return false;
}

// Closed from outside, for instance by another window.
void VxComboBoxPrivate::listHidden()
{
    // The list is already hidden here, so this is the clean-up of popDownListBox() without hide().
    // It does not run for that method, which clears open first.
    open = false;
    list->removeEventFilter(q);
    list->viewport()->removeEventFilter(q);
    setArrowPressed(false);
}

bool VxComboBoxPrivate::lineEditKeyPress(QKeyEvent *key)
{
    // keyPressEvent() answers through the accepted flag, so the flag must be set before the call:
    // a key it does not want is ignored there and falls through to the line edit.
    key->setAccepted(true);
    q->keyPressEvent(key);
    if (key->isAccepted()) {
        completionArmed = false;
        return true;
    }
    key->setAccepted(true);
    // End goes to the line edit in the normal way and does not arm completion, although it can
    // move the cursor forward.
    if (key->key() == Qt::Key_End)
        return false;
    completionArmed = true;
    completeAt = lineEdit->cursorPosition();
    // Let the line edit take the key now, so that the completion follows the
    // text it made and every signal sees the final text.
    static_cast<QObject *>(lineEdit)->event(key);
    completeNow();
    // The key has already been delivered; returning false would make the line edit handle it
    // twice.
    return true;
}

void VxComboBox::internalActivate(int index)
{
    // Clicking an item that cannot be selected leaves the list open.
    if (const VxListBoxItem *item = d->list->item(index); item && !item->isSelectable())
        return;
    if (index != d->current) {
        d->current = index;
        d->currentChanged();
    }
    // Comes after current is set, because closing moves the list back to current, and before
    // activated(), so that slots find the list closed.
    d->popDownListBox();
    const QString t = text(index);
    if (d->lineEdit) {
        d->lineEdit->setText(t);
        d->updateLineEditGeometry();
    }
    Q_EMIT activated(index);
    Q_EMIT activated(t);
}

void VxComboBox::internalHighlight(int index)
{
    // Only reports the highlight; the current index changes when the item is chosen.
    Q_EMIT highlighted(index);
    const QString t = text(index);
    if (!t.isNull())
        Q_EMIT highlighted(t);
}

void VxComboBox::returnPressed()
{
    // A copy, because removeItem() and setCurrentItem() below can rewrite the line edit. The line
    // edit exists, as this is connected where it is created.
    const QString s = d->lineEdit->text();
    if (s.isEmpty())
        return;
    int index = 0;
    bool doInsert = true;
    if (!d->duplicatesEnabled) {
        for (int i = 0; i < count(); ++i) {
            // The comparison is exact, so with duplicates off "Red" and "red" are still two items.
            if (s == text(i)) {
                doInsert = false;
                index = i;
                break;
            }
        }
    }
    if (doInsert) {
        if (d->policy != NoInsertion) {
            // Make room: the last items go.
            int remaining = count();
            // Leaves one free place: with 5 items and a maximum of 5, item 4 goes and 4 remain.
            // With a maximum of 0 the box is emptied.
            while (remaining > 0 && remaining >= d->maxCount)
                removeItem(--remaining);
        }
        switch (d->policy) {
        case AtCurrent:
            // An empty box has nothing to replace, so the text is inserted at index 0 instead.
            if (count() == 0)
                break;
            if (s != text(d->current))
                changeItem(s, d->current);
            Q_EMIT activated(d->current);
            Q_EMIT activated(s);
            return;
        case NoInsertion:
            Q_EMIT activated(s);
            return;
        case AtTop:
            index = 0;
            break;
        case AtBottom:
            index = count();
            break;
        case BeforeCurrent:
            index = qMin(d->current, count());
            break;
        case AfterCurrent:
            // In an empty box current is 0, and 0 + 1 would lie past the end; the limit brings it
            // back to 0.
            index = qMin(d->current + 1, count());
            break;
        }
        // A box that may hold nothing reports the text alone, as there is no index to give.
        if (d->maxCount == 0) {
            Q_EMIT activated(s);
            return;
        }
        insertItem(s, index);
    }
    // Also reached when the text was found as a duplicate: the existing item becomes current and
    // nothing is inserted.
    setCurrentItem(index);
    Q_EMIT activated(index);
    Q_EMIT activated(s);
}

void VxComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    d->initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    // The line edit covers the field and draws its own text and focus.
    if (d->lineEdit)
        return;

    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                QStyle::SC_ComboBoxEditField, this);
    const QPalette &palette = option.palette;
    const bool focused = hasFocus();
    if (focused) {
        painter.fillRect(field, palette.brush(QPalette::Highlight));
        painter.setPen(palette.color(QPalette::HighlightedText));
    } else {
        painter.setPen(palette.color(QPalette::Text));
    }
    if (VxListBoxItem *item = d->list->item(d->current)) {
        painter.save();
        painter.setClipRect(field);
        // The item paints from the origin, so the painter is moved to the field and the item
        // centred: a 20 pixel item in a 34 pixel field starts 7 pixels down. The clip keeps a
        // larger item off the frame and arrow.
        painter.translate(field.x(), field.y() + (field.height() - item->height(d->list)) / 2);
        painter.setFont(font());
        item->paint(&painter);
        // Drops the clip and the offset, which would otherwise misplace the focus frame.
        painter.restore();
    }
    if (focused) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_ComboBoxFocusRect, &option, this);
        focus.backgroundColor = palette.color(QPalette::Highlight);
        focus.state |= QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void VxComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->updateLineEditGeometry();
}

void VxComboBox::mousePressEvent(QMouseEvent *)
{
    // An empty box has no list to open, and the arrow must not stay pressed without one to release
    // it.
    if (!count())
        return;
    popup();
    d->arrowPressed = true;
    repaint();
}

// Empty, so the event stays accepted; QWidget's handler would ignore it and pass it on to the
// parent.
void VxComboBox::mouseReleaseEvent(QMouseEvent *) { }

// QWidget's handler would treat the double click as another press and open the list again.
void VxComboBox::mouseDoubleClickEvent(QMouseEvent *) { }

void VxComboBox::mouseMoveEvent(QMouseEvent *) { }

void VxComboBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Keypad keys carry an extra modifier, which must not keep a keypad F4 from matching.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if ((key == Qt::Key_F4 && modifiers == Qt::NoModifier)
        || ((key == Qt::Key_Down || key == Qt::Key_Up) && alt)
        || (!d->lineEdit && key == Qt::Key_Space)) {
        if (count())
            popup();
        event->accept();
        return;
    }
    const int c = d->current;
    switch (key) {
    // Up and Down go round from one end to the other.
    case Qt::Key_Up:
        // With 3 items, Up from 0 goes to 2 and Down from 2 goes to 0.
        if (count())
            setCurrentItem(c > 0 ? c - 1 : count() - 1);
        break;
    case Qt::Key_Down:
        if (count())
            setCurrentItem(c + 1 < count() ? c + 1 : 0);
        break;
    case Qt::Key_Home:
        if (d->lineEdit) { // the line edit's own
            event->ignore();
            return;
        }
        if (count())
            setCurrentItem(0);
        break;
    case Qt::Key_End:
        if (d->lineEdit) {
            event->ignore();
            return;
        }
        if (count())
            setCurrentItem(count() - 1);
        break;
    default:
        // Also the answer lineEditKeyPress() waits for: an ignored key goes on to the line edit as
        // text or cursor movement.
        event->ignore();
        return;
    }
    event->accept();
    if (!count())
        return;
    // Sent after a move by key even if the index is unchanged, as with a single item.
    Q_EMIT activated(d->current);
    Q_EMIT activated(text(d->current));
}

void VxComboBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void VxComboBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void VxComboBox::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        // Must come before adjustSize(), which would otherwise use the size measured with the old
        // font.
        d->sizeHint = QSize(-1, -1);
        d->list->setFont(font());
        if (d->lineEdit)
            d->lineEdit->setFont(font());
        d->updateLineEditGeometry();
        if (d->autoResize)
            adjustSize();
        break;
    case QEvent::StyleChange:
        d->sizeHint = QSize(-1, -1);
        d->updateLineEditGeometry();
        break;
    case QEvent::PaletteChange:
        // Passed on by hand for the same reason as the font: the popup is a separate window and
        // does not inherit it.
        d->list->setPalette(palette());
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}
