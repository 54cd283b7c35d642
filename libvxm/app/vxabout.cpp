/*
 * Builds the whole box inside the constructor and blocks there in a modal event loop until the
 * user closes it. The application object's name supplies both the caption and the splash picture's
 * file name.
 */
#include "vxabout.h"

#include <qpe/qpeapplication.h>
#include <vxm/vxicon.h>
#include <vxm/vxmglobal.h>
#include <vxm/vxpushbutton.h>

#include <QtCore/qcoreapplication.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qlabel.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int layoutSpacing = 3;

// Reads the object name, not QCoreApplication::applicationName(). Without an application object it
// is null, and the splash path then ends in "/pics/splash.png".
QString applicationName()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->objectName() : QString();
}

// The layout that receives the spacer owns it. One on each side of the button share the spare
// width equally, which keeps the button centred.
QSpacerItem *buttonSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

VxAbout::VxAbout()
{
    setModal(true);
    const QString name = applicationName();
    setWindowTitle(tr("About") + u' ' + name + " ..."_L1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(layoutSpacing);

    auto *version = new QLabel(tr("Version: ") + QLatin1String(VXM_VERSION_STR), this);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);

    // The application name runs straight into "splash.png": "Editor" gives editorsplash.png.
    auto *splash = new QLabel(this);
    splash->setPixmap(
            QPixmap(QPEApplication::qpeDir() + "/pics/"_L1 + name.toLower() + "splash.png"_L1));
    splash->setAlignment(Qt::AlignCenter);
    layout->addWidget(splash);

    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    layout->addWidget(line);

    // Created without a parent; addLayout() below hands it to the main layout.
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(layoutSpacing);
    auto *close = new VxPushButton(tr("Close"), this);
    close->setIcon(VxIcon::icon(u"button_ok"_s, false));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttonRow->addItem(buttonSpacer());
    buttonRow->addWidget(close);
    buttonRow->addItem(buttonSpacer());
    layout->addLayout(buttonRow);

    // Must stay last: it returns only after the box is closed, so anything added later would not
    // be seen.
    exec();
}

VxAbout::~VxAbout() = default;
