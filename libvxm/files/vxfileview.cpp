#include "vxfileview.h"

#include "mime.h"

#include <QtGui/qfontmetrics.h>

VxFileView::VxFileView(bool onlyDirs, QWidget *parent, const char *name)
    : QStackedWidget(parent), m_onlyDirs(onlyDirs)
{
    if (name)
        setObjectName(QLatin1String(name));
    Mime::get()->init(QFontMetrics(font()));
}

VxFileView::~VxFileView() = default;

void VxFileView::setMask(const QString &mask)
{
    m_mask = mask;
}

void VxFileView::setSortMode(int mode)
{
    m_sortMode = mode;
}

void VxFileView::setShowDirs(bool show)
{
    m_showDirs = show;
}

void VxFileView::setShowHidded(bool show)
{
    m_showHidden = show;
}
