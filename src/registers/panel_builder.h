#pragma once
// Turns a panel declaration into widgets: a QGroupBox called frmAddress(k)
// with its controls in a grid, each control named as declared. Option
// buttons lying directly in one frame form one exclusive group, whatever
// array they belong to; a nested frame holds a group of its own.
#include <functional>

#include "registers/panel_tables.h"

class QGroupBox;
class QWidget;

// Called once for every control built (nested ones included), in declaration order.
using Built_Control = std::function<void(const Ctl_Decl& decl, QWidget* widget)>;

// The panel, hidden, as a child of page; its members hidden as declared.
QGroupBox* Build_Panel(const Panel_Decl& decl, QWidget* page, const Built_Control& on_built);
