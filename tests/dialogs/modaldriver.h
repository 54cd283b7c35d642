#pragma once

// Answers the next modal dialog from inside its own event loop, the way a
// user would: once the dialog is shown and active, the action runs on it.

#include <QtCore/qtimer.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qdialog.h>

#include <functional>

class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QDialog *)> action) : m_action(std::move(action))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // Whether the action ran, and whether the dialog was gone afterwards. A
    // dialog the action left open is rejected, so that the test can go on.
    bool ran() const { return m_ran; }
    bool closedByAction() const { return m_closed; }

    // A key pressed on the dialog's window, delivered to its focus widget.
    static void press(QDialog *dialog, Qt::Key key)
    {
        QTest::keyClick(dialog->windowHandle(), key);
    }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
            return;
        m_timer.stop();
        m_ran = true;
        m_action(dialog);
        m_closed = !dialog->isVisible();
        if (!m_closed)
            dialog->reject();
    }

    std::function<void(QDialog *)> m_action;
    QTimer m_timer;
    bool m_ran = false;
    bool m_closed = false;
};
