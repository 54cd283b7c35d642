// Internal to the toolkit: the picture size that goes with a font.
#pragma once

#include <QtGui/qfontmetrics.h>

namespace VxIconSize {

constexpr int Small = 16;
constexpr int Medium = 24;
constexpr int Large = 32;

// The size folder (16, 24 or 32) whose pictures fit text this high.
constexpr int forHeight(int height)
{
    return height <= Small ? Small : height <= Medium ? Medium : Large;
}

inline int forFont(const QFontMetrics &metrics)
{
    return forHeight(metrics.height());
}

} // namespace VxIconSize
