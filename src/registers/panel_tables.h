#pragma once
// The register option panels as plain data: what each frmAddress(k) holds,
// in which grid cell, with which captions, list items and hidden members.
// One generic builder (panel_builder.h) turns these declarations into
// widgets; the design state kept here is also what a re-shown panel starts
// from. No Qt here.
#include <string>
#include <string_view>
#include <vector>

enum class Ctl_Kind { Label, Option, List, Button, Frame };

// A rectangle in twips (1/1440 inch); -1 in a field means "keep".
struct Twips_Rect {
  int left = -1;
  int top = -1;
  int width = -1;
  int height = -1;
};

struct Ctl_Decl {
  Ctl_Kind kind = Ctl_Kind::Label;
  std::string base;                // "OpDelta", "ComboAddress", "IBMFrame"
  int index = -1;                  // member index in its array, -1 for a control of its own
  std::string caption;             // label, option, button or frame caption
  std::vector<std::string> items;  // list items in order (the position is the code)
  bool hidden = false;             // hidden at design time
  // Cell in the parent frame's grid; controls that share a cell lie in one place.
  int row = 0;
  int column = 0;
  int row_span = 1;
  int column_span = 1;
  std::vector<Ctl_Decl> children;  // a nested frame's own controls

  // The objectName: "OpDelta(2)" for an array member, else the base.
  std::string Name() const;
};

struct Panel_Decl {
  int index = 0;        // k of frmAddress(k)
  std::string title;    // design caption ("" for none)
  Twips_Rect geometry;  // on the register page
  std::vector<Ctl_Decl> controls;
};

// Splits "Label1(3)" into ("Label1", 3) and "ComboAddress" into ("ComboAddress", -1).
void Split_Control_Name(std::string_view name, std::string& base, int& index);
std::string Control_Name_Of(std::string_view base, int index);

// The 54 panels frmAddress(0) to frmAddress(53), in index order.
const std::vector<Panel_Decl>& Register_Panels();

// Register page geometry (twips from the page's top-left corner).
inline constexpr Twips_Rect ComboReg_Place{5160, 1860, 3135, -1};
inline constexpr int Panel_Right_Edge = 8295;  // ComboReg's right edge; every panel ends there
