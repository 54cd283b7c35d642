#ifndef QPE_QPEAPPLICATION_H
#define QPE_QPEAPPLICATION_H

#include <qpe/qpe_export.h>
#include <qpe/timestring.h>

#include <QtWidgets/qapplication.h>

class QCopChannel;

// The platform's application object: a GUI application that knows where the
// platform's data lies and relays the system channel's setting changes.
class QPE_EXPORT QPEApplication : public QApplication
{
    Q_OBJECT
public:
    QPEApplication(int &argc, char **argv);
    ~QPEApplication() override;

    static QString qpeDir();

Q_SIGNALS:
    void clockChanged(bool ampm);
    void dateFormatChanged(DateFormat format);
    void weekChanged(bool startOnMonday);

private Q_SLOTS:
    void systemMessage(const QByteArray &message, const QByteArray &data);

private:
    QCopChannel *m_systemChannel;
};

#endif
