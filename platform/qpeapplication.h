#ifndef QPE_QPEAPPLICATION_H
#define QPE_QPEAPPLICATION_H

#include <qpe/qpe_export.h>
#include <qpe/timestring.h>

#include <QtWidgets/qapplication.h>

#include <memory>

class QCopChannel;
class QPEApplicationPrivate;

// The platform's application object: a GUI application that knows where the
// platform's data lies and relays the system channel's setting changes.
// Dialogs without an OK button are accepted with the OK key (Ctrl+Return),
// as the device's window decoration would.
class QPE_EXPORT QPEApplication : public QApplication
{
    Q_OBJECT
public:
    QPEApplication(int &argc, char **argv);
    ~QPEApplication() override;

    static QString qpeDir();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void clockChanged(bool ampm);
    void dateFormatChanged(DateFormat format);
    void weekChanged(bool startOnMonday);

private Q_SLOTS:
    void systemMessage(const QByteArray &message, const QByteArray &data);

private:
    std::unique_ptr<QPEApplicationPrivate> const d;
};

#endif
