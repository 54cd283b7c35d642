/*
 * Sets up a program's application object in a fixed order: the global pointer, the style, the
 * translations, then the links to the platform's signals. The date and time formats wait until an
 * accessor first asks for them; the accessors go through loadFormatsOnce() to
 * updateDateTimeFormats(), which fills the private object. The platform's clock, date and week
 * signals run that same function, so the cached values follow the settings, and
 * dateTimeSettingChanged() goes out when a value differs from the cached one.
 */
#include "vxmapplication.h"

#include "applogging_p.h"
#include "config.h"
#include "vxmformats_p.h"

#include <qpe/qcopchannel.h>
#include <vxmstyle/vxdesktop.h>
#include <vxmstyle/vxstyle.h>

#include <QtCore/qtranslator.h>

#include <algorithm>

using namespace Qt::StringLiterals;

VxmApplication *vxmApp = nullptr;

// Cache behind the format accessors, written in updateDateTimeFormats() alone.
class VxmApplicationPrivate
{
public:
    // Before the first read these only take part in its comparison; the
    // flags start as the settings' own defaults.
    bool ampm = true;
    bool onMonday = false;
    int shortOrder = VxmApplication::MonthDayYear;
    int longOrder = VxmApplication::MonthDayYear;
    QChar separator = u'/';
    bool loaded = false;
};

// The catalogue folders to try for LANG: its own first, then the names Qt's
// translators fall back to, so that "de_DE.UTF-8" finds "de_DE", then "de".
static QStringList languageFolders(const QString &language)
{
    QStringList folders{ language };
    QString name = language;
    for (;;) {
        // Cuts at the later of the two marks: "de_DE.UTF-8" is cut at 5, then at 2. No mark (-1)
        // or a mark at 0 ends the loop, so cutting adds no empty name.
        const qsizetype cut = std::max(name.lastIndexOf(u'_'), name.lastIndexOf(u'.'));
        if (cut <= 0)
            break;
        name.truncate(cut);
        folders.append(name);
    }
    return folders;
}

VxmApplication::VxmApplication(const char *name, int &argc, char **argv)
    : QPEApplication(argc, argv), d(std::make_unique<VxmApplicationPrivate>())
{
    // Set ahead of the style and the translators, so that code they run can already reach the
    // object.
    vxmApp = this;
    setObjectName(QString::fromUtf8(name));

    int styleId;
    {
        // Destroyed at once: a missing "Style" group is added to the file.
        Config config(u"vxm"_s);
        config.setGroup(u"Style"_s);
        styleId = config.readNumEntry(u"id"_s, -1);
    }
    // -1 stands for a missing id. Any other number installs the same style; the value is not used
    // further.
    if (styleId != -1 && is240x320Mode())
        QApplication::setStyle(new VxStyle);

    const QStringList languages = languageFolders(qEnvironmentVariable("LANG"));
    for (const char *base : { "vxmlib", "vxmpim" }) {
        auto *translator = new QTranslator(this);
        bool loaded = false;
        for (const QString &language : languages) {
            const QString path = QPEApplication::qpeDir() + "/i18n/"_L1 + language + u'/'
                    + QLatin1String(base) + ".qm"_L1;
            qCDebug(lcVxmApp, "tr for %s: %s", base, path.toLatin1().constData());
            // The first folder whose catalogue loads wins, so "de_DE" hides "de". The search runs
            // separately for each base name.
            if ((loaded = translator->load(path)))
                break;
        }
        // Qt asks the translator installed last first, so vxmpim texts are found ahead of vxmlib
        // ones.
        if (loaded)
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }

    auto *channel = new QCopChannel("QPE/System", this);
    connect(channel, &QCopChannel::received, this, &VxmApplication::receive);

    connect(this, &QPEApplication::clockChanged, this, &VxmApplication::updateDateTimeFormats);
    connect(this, &QPEApplication::dateFormatChanged, this,
            &VxmApplication::updateDateTimeFormats);
    connect(this, &QPEApplication::weekChanged, this, &VxmApplication::updateDateTimeFormats);
}

VxmApplication::~VxmApplication()
{
    vxmApp = nullptr;
}

void VxmApplication::loadFormatsOnce()
{
    if (!d->loaded)
        updateDateTimeFormats();
}

bool VxmApplication::ampm()
{
    loadFormatsOnce();
    return d->ampm;
}

bool VxmApplication::onMonday()
{
    loadFormatsOnce();
    return d->onMonday;
}

QChar VxmApplication::separator()
{
    loadFormatsOnce();
    return d->separator;
}

int VxmApplication::shortOrder()
{
    loadFormatsOnce();
    return d->shortOrder;
}

int VxmApplication::longOrder()
{
    loadFormatsOnce();
    return d->longOrder;
}

bool VxmApplication::is240x320Mode() const
{
    return vxIs240x320Mode();
}

bool VxmApplication::is640x480Mode() const
{
    return vxIs640x480Mode();
}

bool VxmApplication::orientation() const
{
    const QSize desktop = vxDesktopSize();
    return desktop.width() <= desktop.height();
}

void VxmApplication::receive(const QByteArray &message, const QByteArray &data)
{
    Q_UNUSED(data);
    // QApplication takes ownership of the style, so each message needs a new object.
    if (message == "applyVxmStyle()")
        QApplication::setStyle(new VxStyle);
}

void VxmApplication::updateDateTimeFormats()
{
    // First, so that an accessor called by a receiver below does not load again.
    d->loaded = true;

    // Read into locals, because the cached values are still needed for the comparison below.
    bool ampm;
    bool onMonday;
    QChar separator;
    int shortOrder;
    int longOrder;
    {
        Config config(u"qpe"_s);
        config.setGroup(u"Time"_s);
        ampm = config.readBoolEntry(u"AMPM"_s, VxmFormats::defaultAmpm);
        onMonday = config.readBoolEntry(u"MONDAY"_s, VxmFormats::defaultOnMonday);
        config.setGroup(u"Date"_s);
        const QString separatorText = config.readEntry(
                u"Separator"_s, QString(QChar(VxmFormats::defaultSeparator)));
        // at(0) needs a non-empty string; of a longer setting only the first character counts.
        separator = separatorText.isEmpty() ? QChar() : separatorText.at(0);
        shortOrder = config.readNumEntry(u"ShortOrder"_s, VxmFormats::defaultOrder);
        longOrder = config.readNumEntry(u"LongOrder"_s, VxmFormats::defaultOrder);
    }

    // A call that finds nothing new ends silently, so several platform signals for one change give
    // one signal here. A first read equal to the initial members is silent too.
    if (ampm == d->ampm && onMonday == d->onMonday && separator == d->separator
        && shortOrder == d->shortOrder && longOrder == d->longOrder) {
        return;
    }
    d->ampm = ampm;
    d->onMonday = onMonday;
    d->separator = separator;
    d->shortOrder = shortOrder;
    d->longOrder = longOrder;
    // Sent after all five values are stored, so a receiver calling the accessors sees the complete
    // new set.
    Q_EMIT dateTimeSettingChanged();
}
