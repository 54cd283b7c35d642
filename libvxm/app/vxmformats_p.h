// Internal to the toolkit: the user's date and time formats, for widgets that
// must also work without the application object.
#pragma once

#include "vxmapplication.h"

namespace VxmFormats {

// The settings' own defaults, which also stand in when there is no
// VxmApplication (a plain QApplication).
inline constexpr bool defaultAmpm = true;
inline constexpr bool defaultOnMonday = false;
inline constexpr char16_t defaultSeparator = u'/';
inline constexpr int defaultOrder = VxmApplication::DayMonthYear;

inline bool ampm()
{
    return vxmApp ? vxmApp->ampm() : defaultAmpm;
}

inline bool onMonday()
{
    return vxmApp ? vxmApp->onMonday() : defaultOnMonday;
}

inline QChar separator()
{
    return vxmApp ? vxmApp->separator() : QChar(defaultSeparator);
}

inline int shortOrder()
{
    return vxmApp ? vxmApp->shortOrder() : defaultOrder;
}

} // namespace VxmFormats
