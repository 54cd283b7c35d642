#ifndef VXM_VXMDIALOG_H
#define VXM_VXMDIALOG_H

#include <vxm/vxm_export.h>

#include <QtWidgets/qdialog.h>

#include <memory>

class VxmDialogPrivate;

/*!
    A modal message box for small screens: an icon, a text, a separator line
    and up to three numbered buttons (1 to 3 from left to right).

    Only button 1 is shown until setupButton2() or setupButton3() is called;
    a lone button sits in the middle, two or three sit at the right edge. The
    dialog is never wider than the desktop less 20 pixels.

    The static functions build a dialog, run it and hand back the answer; each
    appends " ..." to the caption it is given.
*/
class VXM_EXPORT VxmDialog : public QDialog
{
    Q_OBJECT
public:
    /*! Flags of setupButton1() to setupButton3(). */
    enum ButtonFlag {
        EscapeButton = 0x1, //!< the answer when the dialog is rejected (Escape)
        DefaultButton = 0x2 //!< takes the focus and is the default button (Return)
    };

    /*! A modal dialog named \a name with button 1 focused and buttons 2 and 3 hidden. */
    explicit VxmDialog(QWidget *parent = nullptr, const char *name = nullptr);
    ~VxmDialog() override;

    /*! Sets the message; does nothing once the text label was removed (as rename() does). */
    void setText(const QString &text);
    /*! Shows the icon picture \a iconName. */
    void setIcon(const char *iconName);

    /*!
        Gives button 1 the text \a text and the icon \a iconName; \a flags
        combine ButtonFlag values.
    */
    void setupButton1(const QString &text, const char *iconName, int flags);
    /*! Shows button 2 and moves the buttons to the right edge; otherwise as setupButton1(). */
    void setupButton2(const QString &text, const char *iconName, int flags);
    /*! Shows button 3 and moves the buttons to the right edge; otherwise as setupButton1(). */
    void setupButton3(const QString &text, const char *iconName, int flags);

    /*!
        Sizes the dialog to its contents (wide enough for the caption in bold
        when that is wider than the one-line text), runs it and returns the
        answer: the number of the button clicked; when accepted otherwise, the
        number of the focused button, or -1 when no button has the focus; when
        rejected, the number of the escape button, or 0 when there is none.
    */
    int exec() override;

    /*!
        Asks whether to delete; note that \a text comes first. An empty
        \a caption becomes "Delete". Cancel is the default button and the
        escape button; returns whether Ok was chosen.
    */
    static bool confirmDelete(const QString &text, const QString &caption);
    /*!
        Asks for a new name in place of \a oldName. \a newName receives the
        edited text whatever the answer; the result says whether Ok was
        chosen. An empty \a caption becomes "Rename".
    */
    static bool rename(const QString &oldName, QString &newName, const QString &caption);
    /*! Shows \a text with the critical icon and an Ok button. */
    static void criticalMessage(const QString &caption, const QString &text);
    /*! Shows \a text with the warning icon and an Ok button. */
    static void warningMessage(const QString &caption, const QString &text);
    /*! Shows \a text with the information icon and an Ok button. */
    static void infoMessage(const QString &caption, const QString &text);

    /*! Shows \a text with one button; returns 1, or 0 when rejected. */
    static int message(const QString &caption, const QString &text, const char *iconName,
                       const QString &button1Text, const char *button1Icon);
    /*!
        Shows \a text with two buttons. \a defaultButton and \a escapeButton
        are button numbers (any other number, such as 0, names none); returns
        the answer as exec() does.
    */
    static int message(const QString &caption, const QString &text, const char *iconName,
                       const QString &button1Text, const char *button1Icon,
                       const QString &button2Text, const char *button2Icon, int defaultButton,
                       int escapeButton);
    /*! Shows \a text with three buttons; otherwise as the two-button message(). */
    static int message(const QString &caption, const QString &text, const char *iconName,
                       const QString &button1Text, const char *button1Icon,
                       const QString &button2Text, const char *button2Icon,
                       const QString &button3Text, const char *button3Icon, int defaultButton,
                       int escapeButton);

protected Q_SLOTS:
    /*! Takes the sending button's number as the answer and accepts the dialog. */
    void buttonClicked();

private:
    std::unique_ptr<VxmDialogPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxmDialog)
};

#endif
