#ifndef VXM_VXMAPPLICATION_H
#define VXM_VXMAPPLICATION_H

#include <vxm/vxm_export.h>

#include <qpe/qpeapplication.h>

#include <QtCore/qchar.h>

#include <memory>

class VxmApplicationPrivate;

/*!
    The application object of every program built on the toolkit; construct
    exactly one, before any toolkit widget.

    Its object name is the application's name, which the icon lookup, the
    file dialog's settings and the about box use. It installs the toolkit
    style at start-up on a 240x320 screen when the "vxm" settings name one,
    and again on the system message "applyVxmStyle()" on any screen. It loads
    the toolkit's translations and reads the user's date and time formats from
    the platform settings on first use.
*/
class VXM_EXPORT VxmApplication : public QPEApplication
{
    Q_OBJECT
public:
    /*! \a argc must outlive the object. */
    VxmApplication(const char *name, int &argc, char **argv);
    ~VxmApplication() override;

    // The user's formats. The first call of any of them reads the settings
    // and may emit dateTimeSettingChanged() before it returns.
    /*! Whether times are shown with AM/PM. */
    bool ampm();
    /*! Whether weeks start on Monday. */
    bool onMonday();
    /*! The character between date parts; a null character when the setting is empty. */
    QChar separator();
    /*! The codes of the date orders that shortOrder() and longOrder() give. */
    enum DateOrder { YearMonthDay = 84, MonthDayYear = 266, DayMonthYear = 273 };

    /*! The short date order: YearMonthDay, MonthDayYear or DayMonthYear. */
    int shortOrder();
    /*! The long date order, coded as shortOrder(). */
    int longOrder();

    /*! Whether the desktop is 240 or 320 pixels wide, whatever its height. */
    bool is240x320Mode() const;
    /*! Whether the desktop is 640 or 480 pixels wide, whatever its height. */
    bool is640x480Mode() const;
    /*! True (vertical) when the desktop is no wider than high. */
    bool orientation() const;

Q_SIGNALS:
    /*! One of the formats changed: on the first read, or a reread after a platform change. */
    void dateTimeSettingChanged();

protected Q_SLOTS:
    /*! Installs a new toolkit style when \a message is "applyVxmStyle()". */
    void receive(const QByteArray &message, const QByteArray &data);
    /*! Rereads the formats and emits dateTimeSettingChanged() once if any changed. */
    void updateDateTimeFormats();

private:
    void loadFormatsOnce();

    std::unique_ptr<VxmApplicationPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxmApplication)
};

/*! The one VxmApplication; null before it is constructed and after it is destroyed. */
extern VXM_EXPORT VxmApplication *vxmApp;

#endif
