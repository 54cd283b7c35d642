#ifndef GALLERYWINDOW_H
#define GALLERYWINDOW_H

#include <vxm/vxmmainwindow.h>

class QComboBox;
class QScrollArea;
class QStackedWidget;

// The gallery's window: a tool bar with the about and zoom actions, and a
// page chooser above the pages. Each page scrolls when it does not fit, so
// that the window fits any screen. Zooming steps the font through the main
// window's size table.
class GalleryWindow : public VxmMainWindow
{
    Q_OBJECT
public:
    explicit GalleryWindow(QWidget *parent = nullptr);

    int pageCount() const;
    QString pageTitle(int index) const;
    void showPage(int index);
    QScrollArea *pageScrollArea(int index) const;

protected:
    void zoomin() override;
    void zoomout() override;

private:
    int currentFontSize() const;
    void setFontSize(int size);

    QComboBox *m_chooser;
    QStackedWidget *m_pages;
};

#endif
