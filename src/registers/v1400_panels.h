#pragma once
// The V1400 family's register panel cases, in the order they are compared.
#include "registers/panel_display.h"

Family_Block V1400_Panel_Block();
