/*
 * Offers a button for each kind of message dialog and shows what the call returned. Each small
 * function opens one dialog and turns its outcome into a line of text. createDialogsPage puts
 * these functions in a table with their button titles and passes it to Gallery::addAnswerButtons
 * together with the grid and the answer label. The About button is made separately, since it
 * yields no text to show.
 */
#include "galleryhelpers.h"
#include "gallerypage.h"

#include <vxm/vxabout.h>
#include <vxm/vxmdialog.h>
#include <vxm/vxmmainwindow.h>
#include <vxm/vxpushbutton.h>

#include <QtGui/qaction.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qlabel.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString yesNo(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

QString askDelete()
{
    return u"confirmDelete: "_s
            + yesNo(VxmDialog::confirmDelete(QObject::tr("Delete the file\n\"notes.txt\"?"),
                                             QString()));
}

QString askRename()
{
    QString newName;
    // The result is stored before the text is built. The order in which function arguments are
    // evaluated is not fixed, so calling rename inside arg() could read newName before the dialog
    // had filled it.
    const bool accepted = VxmDialog::rename(u"notes.txt"_s, newName, QString());
    return u"rename: %1, \"%2\""_s.arg(yesNo(accepted), newName);
}

QString showCritical()
{
    VxmDialog::criticalMessage(QObject::tr("Out of Space"),
                               QObject::tr("The card is full.\nPlease free up some space."));
    // The call's outcome is not used here, so the text just names the function that ran.
    return u"criticalMessage"_s;
}

QString showWarning()
{
    VxmDialog::warningMessage(QObject::tr("New folder"), QObject::tr("Folder creation failed!"));
    return u"warningMessage"_s;
}

QString showInfo()
{
    VxmDialog::infoMessage(QObject::tr("Backup"), QObject::tr("All files were saved."));
    return u"infoMessage"_s;
}

QString askOneButton()
{
    const int answer = VxmDialog::message(QObject::tr("Sync"), QObject::tr("Synchronised."),
                                          "dialog_info", QObject::tr("Ok"), "button_ok");
    return u"message (one button): %1"_s.arg(answer);
}

QString askTwoButtons()
{
    const int answer = VxmDialog::message(QObject::tr("Save"), QObject::tr("Save the changes?"),
                                          "dialog_warning", QObject::tr("Save"), "button_ok",
                                          QObject::tr("Discard"), "button_cancel", 1, 2);
    // The number is shown exactly as message returned it, without mapping it to a button title.
    return u"message (two buttons): %1"_s.arg(answer);
}

QString askThreeButtons()
{
    const int answer = VxmDialog::message(
            QObject::tr("Close"), QObject::tr("The document was changed."), "dialog_warning",
            QObject::tr("Save"), "button_ok", QObject::tr("Discard"), "remove2",
            QObject::tr("Cancel"), "button_cancel", 1, 3);
    return u"message (three buttons): %1"_s.arg(answer);
}

QWidget *createDialogsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    // Created early because addAnswerButtons needs it, but added to the layout after the grid so
    // that it appears below the buttons.
    auto *answer = new QLabel(QObject::tr("The answer is shown here."), page);
    answer->setWordWrap(true);

    // A function listed here must take no arguments and return the text to show. The order matters
    // for the position of the About button, which is worked out from the number of entries.
    const QList<Gallery::AnswerCall> calls = {
        { QObject::tr("Delete"), askDelete },        { QObject::tr("Rename"), askRename },
        { QObject::tr("Critical"), showCritical },   { QObject::tr("Warning"), showWarning },
        { QObject::tr("Info"), showInfo },           { QObject::tr("1 button"), askOneButton },
        { QObject::tr("2 buttons"), askTwoButtons }, { QObject::tr("3 buttons"), askThreeButtons },
    };
    Gallery::addAnswerButtons(page, grid, answer, calls);

    // Through the window's own action when there is one, as an application does.
    auto *about = new VxPushButton(QObject::tr("About"), page);
    Gallery::markOpensDialog(about);
    // Passing page as the context object ends the connection when the page is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(about, &QPushButton::clicked, page, [page] {
        // The window is looked up at click time, when the page has been placed in its final
        // window. The cast gives null for another kind of window, and that case, like a missing
        // action, takes the VxAbout branch.
        auto *window = qobject_cast<VxmMainWindow *>(page->window());
        if (QAction *action = window ? window->action("Selvamo") : nullptr)
            action->trigger();
        else
            VxAbout box;
    });
    // Continues a grid of two columns filled row by row. The eight calls occupy cells 0 to 7, so
    // next is 8 and the button lands in row 4, column 0; a ninth call would move it to column 1.
    const int next = int(calls.size());
    grid->addWidget(about, next / 2, next % 2);

    layout->addWidget(answer);
    layout->addStretch();
    return page;
}

} // namespace

VXM_GALLERY_PAGE(40, "Dialogs", createDialogsPage)
