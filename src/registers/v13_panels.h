#pragma once
// The register panel cases of the V1300, V1310, V1324 and V1334 families,
// in the order they are compared.
#include <vector>

#include "registers/panel_display.h"

Family_Block V1300_Panel_Block();
Family_Block V1310_Panel_Block();
Family_Block V1324_Panel_Block();
Family_Block V1334_Panel_Block();

std::vector<Family_Block> V13_Panel_Blocks();

// The release number of a V1300 release as its last two characters give
// it; false when they are not two digits.
bool V1300_Release_Digits(const std::string& release, int& n);
