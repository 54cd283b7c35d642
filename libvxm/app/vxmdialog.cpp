/*
 * Builds a modal message box from a grid of icon, text, line and button row, runs it and turns the
 * way it was closed into a button number. The set-up methods fill the widgets and record the
 * escape answer; exec() then sizes the dialog, runs the event loop and settles the answer from the
 * click, the focus or the escape button, in that order. The static functions each put a dialog on
 * the stack and go through these same steps. Buttons are numbered from 1 outside and indexed from
 * 0 in the private object, which all the steps share.
 */
#include "vxmdialog.h"

#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>
#include <vxmstyle/vxdesktop.h>

#include <QtGui/qfontmetrics.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The dialog may not touch the screen edges; the rename dialog is narrower still.
constexpr int dialogScreenMargin = 20;
// On a desktop 240 pixels wide the rename dialog is 170 wide, the others at most 220.
constexpr int renameScreenMargin = 70;
constexpr int layoutMargin = 3;
constexpr int layoutSpacing = 3;

// Must differ from 1 to 3, the buttons, and from 0, the answer of a rejected dialog without an
// escape button.
constexpr int noAnswer = -1;

QString withEllipsis(const QString &caption)
{
    return caption + " ..."_L1;
}

QIcon iconFor(const char *iconName)
{
    // The pointer is tested before it is read, so null and "" both give an icon without a picture.
    return iconName && *iconName ? VxIcon::icon(QLatin1String(iconName), false) : QIcon();
}

void setUpMessage(VxmDialog &dialog, const QString &caption, const QString &text,
                  const char *iconName)
{
    dialog.setWindowTitle(withEllipsis(caption));
    dialog.setIcon(iconName);
    dialog.setText(text);
}

} // namespace

// Holds the widgets and the answer. The widgets are children of the dialog, which deletes them;
// the pointers here do not own them.
class VxmDialogPrivate
{
public:
    explicit VxmDialogPrivate(VxmDialog *dialog) : q(dialog) { }

    void build();
    void setupButton(int number, const QString &text, const char *iconName, int flags);
    void moveButtonsRight();
    void sizeToContents();
    int focusedButton() const;

    VxmDialog *const q;
    std::array<QPushButton *, 3> buttons = {};
    QLabel *iconLabel = nullptr;
    // Null after rename() has removed the label, so code using it must test it first.
    QLabel *textLabel = nullptr;
    QSpacerItem *leftSpacer = nullptr;
    QSpacerItem *rightSpacer = nullptr;
    QGridLayout *grid = nullptr;
    // The number of the clicked button; exec() resets it to noAnswer before each run.
    int result = 1;
    // Stays 0 unless a button is set up with EscapeButton.
    int escapeResult = 0;
};

void VxmDialogPrivate::build()
{
    q->setModal(true);
    q->setMaximumWidth(vxDesktopSize().width() - dialogScreenMargin);

    grid = new QGridLayout(q);
    grid->setContentsMargins(layoutMargin, layoutMargin, layoutMargin, layoutMargin);
    grid->setSpacing(layoutSpacing);

    iconLabel = new QLabel(q);
    grid->addWidget(iconLabel, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    textLabel = new QLabel(q);
    textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Column 1 and rows 1 and 2 stay empty. rename() later puts its fields into this same cell (0,
    // 2), so the two places must change together.
    grid->addWidget(textLabel, 0, 2);

    auto *line = new QFrame(q);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    grid->addWidget(line, 3, 0, 1, 3);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(layoutSpacing);
    // Two expanding spacers keep a lone button in the middle.
    leftSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    rightSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    buttonRow->addItem(leftSpacer);
    for (QPushButton *&button : buttons) {
        button = new VxPushButton(q);
        buttonRow->addWidget(button);
    }
    buttonRow->addItem(rightSpacer);
    grid->addLayout(buttonRow, 4, 0, 1, 3);

    // Button 1 keeps this focus when no button is given DefaultButton, so exec() still finds a
    // focused button if the dialog is accepted without a click.
    buttons[0]->setFocus();
    buttons[1]->hide();
    buttons[2]->hide();
}

// The number runs from 1 to 3 and is not checked. Flags only add: leaving one out does not undo an
// earlier call. When several buttons carry the same flag, the last one set up is the escape answer
// or takes the focus.
void VxmDialogPrivate::setupButton(int number, const QString &text, const char *iconName, int flags)
{
    QPushButton *button = buttons[number - 1];
    button->setText(text);
    button->setIcon(iconFor(iconName));
    if (flags & VxmDialog::EscapeButton)
        escapeResult = number;
    if (flags & VxmDialog::DefaultButton) {
        button->setFocus();
        button->setDefault(true);
    }
}

// Takes the growth away from the right spacer, so the left one gets all the spare width and pushes
// the buttons to the right edge. A second call, for the third button, changes nothing more.
void VxmDialogPrivate::moveButtonsRight()
{
    rightSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Qt does not notice changeSize() on an item already in a layout; without this the old
    // positions could be kept.
    grid->invalidate();
}

// Sized for the caption when that is the wider line, so the title bar text is
// not cut off; the message itself is put back before the dialog is shown.
void VxmDialogPrivate::sizeToContents()
{
    const QFont font = q->font();
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    const QString caption = q->windowTitle();

    // Without a text label, as in rename(), there is no text to compare, and the plain size hint
    // is used.
    if (textLabel
        && QFontMetrics(bold).horizontalAdvance(caption)
                > QFontMetrics(font).horizontalAdvance(textLabel->text())) {
        const QString text = textLabel->text();
        const QFont labelFont = textLabel->font();
        // The label stands in for the title bar: with a caption 150 pixels wide in bold and a text
        // of 90, the size hint is taken with the 150-pixel line in the label.
        textLabel->setFont(bold);
        textLabel->setText(caption);
        q->resize(q->sizeHint());
        textLabel->setText(text);
        textLabel->setFont(labelFont);
    } else {
        q->resize(q->sizeHint());
    }
    // A line too long for the screen would otherwise widen the dialog past its
    // maximum when shown: the layout's minimum width wins over the maximum.
    if (grid->totalMinimumSize().width() > q->maximumWidth())
        q->setMinimumWidth(q->maximumWidth());
}

// The dialog's focus child is kept after it is hidden, so this still names the
// button that had the focus when the dialog was accepted.
int VxmDialogPrivate::focusedButton() const
{
    const QWidget *focused = q->focusWidget();
    for (int i = 0; i < int(buttons.size()); ++i) {
        if (buttons[i] == focused)
            return i + 1;
    }
    // The focus may be elsewhere, for example in the edit field of rename().
    return noAnswer;
}

VxmDialog::VxmDialog(QWidget *parent, const char *name)
    : QDialog(parent), d(std::make_unique<VxmDialogPrivate>(this))
{
    if (name)
        setObjectName(QLatin1String(name));
    // Creates the buttons, so it has to come before they are connected.
    d->build();
    for (QPushButton *button : d->buttons)
        connect(button, &QPushButton::clicked, this, &VxmDialog::buttonClicked);
}

// Defined here, where VxmDialogPrivate is a complete type, as the unique_ptr needs to delete it.
VxmDialog::~VxmDialog() = default;

void VxmDialog::setText(const QString &text)
{
    if (d->textLabel)
        d->textLabel->setText(text);
}

void VxmDialog::setIcon(const char *iconName)
{
    d->iconLabel->setPixmap(iconName && *iconName ? VxIcon::pixmap(QLatin1String(iconName), false)
                                                  : QPixmap());
}

void VxmDialog::setupButton1(const QString &text, const char *iconName, int flags)
{
    d->setupButton(1, text, iconName, flags);
}

void VxmDialog::setupButton2(const QString &text, const char *iconName, int flags)
{
    d->buttons[1]->show();
    // Stays in effect for good: there is no way back to the centred button.
    d->moveButtonsRight();
    d->setupButton(2, text, iconName, flags);
}

void VxmDialog::setupButton3(const QString &text, const char *iconName, int flags)
{
    d->buttons[2]->show();
    d->moveButtonsRight();
    d->setupButton(3, text, iconName, flags);
}

// One slot serves all three buttons and tells them apart by sender(). The result is stored before
// accept() ends the event loop. If no button is the sender, the result is left alone and exec()
// falls back on the focus.
void VxmDialog::buttonClicked()
{
    for (int i = 0; i < int(d->buttons.size()); ++i) {
        if (d->buttons[i] == sender())
            d->result = i + 1;
    }
    accept();
}

int VxmDialog::exec()
{
    // Clears the answer of an earlier run, or the initial 1, which would otherwise pass for a
    // click on button 1.
    d->result = noAnswer;
    d->sizeToContents();
    const int code = QDialog::exec();
    // Reached when the dialog was accepted without a click; a clicked button's number is already
    // in place and is kept.
    if (d->result == noAnswer && code == QDialog::Accepted)
        d->result = d->focusedButton();
    // With button 2 as the escape button, Escape gives 2; with none it gives 0.
    if (d->result == noAnswer && code == QDialog::Rejected)
        d->result = d->escapeResult;
    return d->result;
}

bool VxmDialog::confirmDelete(const QString &text, const QString &caption)
{
    VxmDialog dialog;
    setUpMessage(dialog, caption.isEmpty() ? tr("Delete") : caption, text, "remove2");
    dialog.setupButton1(tr("Ok"), "button_ok", 0);
    // Cancel has both flags, so Return on the fresh dialog and Escape both give 2, and nothing is
    // deleted unless Ok is chosen.
    dialog.setupButton2(tr("Cancel"), "button_cancel", EscapeButton | DefaultButton);
    // Any other answer, including 0 and -1, counts as no.
    return dialog.exec() == 1;
}

bool VxmDialog::rename(const QString &oldName, QString &newName, const QString &caption)
{
    VxmDialog dialog;
    dialog.setWindowTitle(withEllipsis(caption.isEmpty() ? tr("Rename") : caption));
    dialog.setIcon("rename2");

    // The two name fields take the text label's place.
    delete dialog.d->textLabel;
    // Keeps setText() and sizeToContents() from touching the deleted label.
    dialog.d->textLabel = nullptr;
    auto *oldEdit = new QLineEdit(&dialog);
    auto *newEdit = new QLineEdit(&dialog);
    auto *edits = new QVBoxLayout;
    edits->setContentsMargins(0, 0, 0, 0);
    edits->setSpacing(layoutSpacing);
    edits->addWidget(oldEdit);
    edits->addWidget(newEdit);
    dialog.d->grid->addLayout(edits, 0, 2);

    dialog.setupButton1(tr("Ok"), "button_ok", DefaultButton);
    dialog.setupButton2(tr("Cancel"), "button_cancel", EscapeButton);
    // Fixed only after the fields and buttons are in place, since the height comes from their size
    // hint. It also replaces the maximum width from build(), and the resize in exec() cannot
    // change it.
    dialog.setFixedSize(vxDesktopSize().width() - renameScreenMargin, dialog.sizeHint().height());

    oldEdit->setEnabled(false);
    oldEdit->setText(oldName);
    newEdit->setText(oldName);
    // Has to follow setupButton1(), whose DefaultButton flag moves the focus to Ok. Ok remains the
    // default button, so Return in the field still chooses it.
    newEdit->setFocus();
    // The old name is selected, so typing replaces it at once, while a cursor key keeps it for
    // editing.
    newEdit->selectAll();

    const bool accepted = dialog.exec() == 1;
    // Handed back even when cancelled; the result says whether it counts.
    newName = newEdit->text();
    return accepted;
}

// This and the two functions below drop the answer: a single button leaves nothing to decide.
void VxmDialog::criticalMessage(const QString &caption, const QString &text)
{
    message(caption, text, "dialog_critical", tr("Ok"), "button_ok");
}

void VxmDialog::warningMessage(const QString &caption, const QString &text)
{
    message(caption, text, "dialog_warning", tr("Ok"), "button_ok");
}

void VxmDialog::infoMessage(const QString &caption, const QString &text)
{
    message(caption, text, "dialog_info", tr("Ok"), "button_ok");
}

namespace {

// For button 2 with both defaultButton and escapeButton 2 this gives 0x2 | 0x1 = 3. Numbers start
// at 1, so 0 matches no button.
int buttonFlags(int number, int defaultButton, int escapeButton)
{
    return (number == defaultButton ? VxmDialog::DefaultButton : 0)
            | (number == escapeButton ? VxmDialog::EscapeButton : 0);
}

} // namespace

int VxmDialog::message(const QString &caption, const QString &text, const char *iconName,
                       const QString &button1Text, const char *button1Icon)
{
    VxmDialog dialog;
    setUpMessage(dialog, caption, text, iconName);
    // No flags: the button has the focus from build(), and without an escape button a rejected
    // dialog returns 0, which callers can tell from a click.
    dialog.setupButton1(button1Text, button1Icon, 0);
    return dialog.exec();
}

int VxmDialog::message(const QString &caption, const QString &text, const char *iconName,
                       const QString &button1Text, const char *button1Icon,
                       const QString &button2Text, const char *button2Icon, int defaultButton,
                       int escapeButton)
{
    VxmDialog dialog;
    setUpMessage(dialog, caption, text, iconName);
    dialog.setupButton1(button1Text, button1Icon, buttonFlags(1, defaultButton, escapeButton));
    dialog.setupButton2(button2Text, button2Icon, buttonFlags(2, defaultButton, escapeButton));
    // If defaultButton names neither button, button 1 keeps the focus; if escapeButton names
    // neither, rejecting gives 0.
    return dialog.exec();
}

int VxmDialog::message(const QString &caption, const QString &text, const char *iconName,
                       const QString &button1Text, const char *button1Icon,
                       const QString &button2Text, const char *button2Icon,
                       const QString &button3Text, const char *button3Icon, int defaultButton,
                       int escapeButton)
{
    VxmDialog dialog;
    setUpMessage(dialog, caption, text, iconName);
    dialog.setupButton1(button1Text, button1Icon, buttonFlags(1, defaultButton, escapeButton));
    dialog.setupButton2(button2Text, button2Icon, buttonFlags(2, defaultButton, escapeButton));
    // Set up in the order of their numbers, though the flags come out the same in any order,
    // because each number matches at most one button.
    dialog.setupButton3(button3Text, button3Icon, buttonFlags(3, defaultButton, escapeButton));
    return dialog.exec();
}
