#pragma once
// Keys, clicks and the focus reach only what the user sees. Two rules, kept
// for the whole application by one event filter on it, so every page, panel
// and dialog follows them without doing anything of its own:
//
// 1. A control that is not shown, or lies under a shown control stacked
//    above it at its place, never holds the focus, is no Tab stop and takes
//    no key, wheel or click. When it becomes hidden or covered while it has
//    the focus, the focus moves to the control shown in its place, or else
//    to the next Tab stop.
// 2. Enter on a push button that has the focus presses that button (Space
//    already does); with the focus in an entry field Enter keeps doing what
//    the window does with it.
#include <QWidget>

// Installs both rules on the running application; later calls do nothing.
void Install_Input_Rules();

// The shown control stacked above `w` (or above one of its ancestors) at
// w's place, or nullptr. Two members of one grid layout share a place when
// their cells overlap; any other pair when the upper one holds w's centre.
QWidget* Cover_Of(const QWidget* w);

// w is shown within its window and nothing covers it.
bool Is_Seen(const QWidget* w);
