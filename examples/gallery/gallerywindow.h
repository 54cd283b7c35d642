#ifndef GALLERYWINDOW_H
#define GALLERYWINDOW_H

#include <QtWidgets/qmainwindow.h>

class QComboBox;
class QStackedWidget;

// The gallery's window: a page chooser above the pages.
class GalleryWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit GalleryWindow(QWidget *parent = nullptr);

    int pageCount() const;
    QString pageTitle(int index) const;
    void showPage(int index);

private:
    QComboBox *m_chooser;
    QStackedWidget *m_pages;
};

#endif
