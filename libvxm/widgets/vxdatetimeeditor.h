#ifndef VXM_VXDATETIMEEDITOR_H
#define VXM_VXDATETIMEEDITOR_H

#include <vxm/vxm_export.h>

#include <QtCore/qdatetime.h>
#include <QtWidgets/qwidget.h>

#include <memory>

class QLayout;
class VxDateButton;
class VxDateTimeEdit;
class VxTimeButton;

class VxDateTimeEditorPrivate;

/*!
    Edits a date and a time of day: a date edit with a VxDateButton beside
    it and a time edit with a VxTimeButton, in one row or in two.

    The four widgets are kept in step: a date picked in the calendar or a
    time picked in the time picker goes into the edit, and the edits' values
    go to the pickers. Leaving the date edit forwards moves the focus to the
    time edit and leaving the time edit backwards moves it back. The editor
    starts on the current date and time.
*/
class VXM_EXPORT VxDateTimeEditor : public QWidget
{
    Q_OBJECT
public:
    explicit VxDateTimeEditor(QWidget *parent = nullptr, const char *name = nullptr,
                              bool twoRows = false);
    ~VxDateTimeEditor() override;

    /*! The date edit's date with the time edit's time. */
    QDateTime dateTime() const;
    QDate date() const;
    QTime time() const;

    VxDateTimeEdit *dateEdit() const;
    VxDateTimeEdit *timeEdit() const;

    /*! Gives both buttons the big "clock" icon, or their own small icons. */
    void useBigIcon(bool big);

    /*! Lays out the date widgets only, with \a on; the time widgets are hidden. */
    void onlyDate(bool on);
    /*! Lays out the time widgets only, with \a on; the date widgets are hidden. */
    void onlyTime(bool on);

public Q_SLOTS:
    void setTime(const QTime &time);
    void setDate(const QDate &date);
    void setDateTime(const QDateTime &dateTime);
    /*! With \a on the time becomes 00:00 and the time widgets are disabled. */
    void setOnlyDate(bool on);
    /*! With \a on the date becomes 3 July 1974 and the date widgets are disabled. */
    void setOnlyTime(bool on);
    /*! Shows the month of the date by name. */
    void setMonthLong(bool on);

Q_SIGNALS:
    /*! Either edit's value was set or changed. */
    void changed();
    /*! The date edit's value was set or changed. */
    void changed(const QDate &date);
    /*! The time edit's value was set or changed. */
    void changed(const QTime &time);

protected Q_SLOTS:
    void next();
    void prev();

private:
    void layOut(bool showDate, bool showTime, int spacing);

    std::unique_ptr<VxDateTimeEditorPrivate> const d;

    Q_DISABLE_COPY_MOVE(VxDateTimeEditor)
};

#endif
