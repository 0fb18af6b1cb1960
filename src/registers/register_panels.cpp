// The 54 register option panels. Codes are positions: an option's member
// index, a list item's position (0 for the first), so each caption table
// below is also the panel's code table.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "registers/panel_tables.h"

// The full name is the key under which the page files the control.
std::string Ctl_Decl::Name() const { return Control_Name_Of(base, index); }

// Reverses Split_Control_Name: ("IBMOP", 7) gives "IBMOP(7)" and ("SECUOP", -1) gives "SECUOP".
// Index 0 still gets its brackets, so an array's first member differs from a control of its own.
std::string Control_Name_Of(std::string_view base, int index) {
  std::string name(base);
  if (index >= 0) name += "(" + std::to_string(index) + ")";
  return name;
}

// Anything that does not end in a bracketed decimal number is taken whole as the base, with index
// -1. "ComboTCI_ID(2)" gives "ComboTCI_ID" and 2; "EASYOP" and a name with empty brackets stay as
// they are.
void Split_Control_Name(std::string_view name, std::string& base, int& index) {
  index = -1;
  const auto open = name.find('(');
  // The test for an empty name stands before back(), which needs at least one character.
  if (open == std::string_view::npos || name.empty() || name.back() != ')') {
    base = std::string(name);
    return;
  }
  // The closing bracket lies behind the opening one here, so the length cannot fall below 0. For
  // "OpNCR(5)" open is 5 and the size 8, which leaves one character.
  const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
  int value = 0;
  if (digits.empty()) {
    base = std::string(name);
    return;
  }
  for (char c : digits) {
    // The limit is tested before the next digit is added, so value never passes 1000009 and cannot
    // overflow an int.
    if (c < '0' || c > '9' || value > 100000) {
      base = std::string(name);
      return;
    }
    value = value * 10 + (c - '0');
  }
  base = std::string(name.substr(0, open));
  // Set only after every digit has passed, so a rejected name keeps -1. Leading zeros are lost:
  // "(05)" becomes 5, and the rebuilt name has "(5)".
  index = value;
}

// ---- list items ----------------------------------------------------------

static std::vector<std::string> Numbers(int from, int to, int digits = 1) {
  // Both ends are included, and from above to gives an empty list. Shorter numbers are filled with
  // zeros on the left: Numbers(1, 17, 2) runs from "01" to "17", while the default of 1 adds none.
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) {
    std::string text = std::to_string(k);
    while (static_cast<int>(text.size()) < digits) text.insert(text.begin(), '0');
    out.push_back(std::move(text));
  }
  return out;
}

// Mostly puts a word such as "ANY" in front of numbers that start at 1. The word takes position 0
// and each number then sits at the position equal to itself.
static std::vector<std::string> Then(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// ---- declaration helpers -------------------------------------------------

static Ctl_Decl Ctl(Ctl_Kind kind, std::string_view name, std::string caption = {}) {
  // The name may carry a member index, which is split off here. Row and column are left for
  // Grid::Put to fill in.
  Ctl_Decl d;
  d.kind = kind;
  Split_Control_Name(name, d.base, d.index);
  d.caption = std::move(caption);
  return d;
}

// The order of items fixes the codes, so a new item belongs at the end unless the codes are meant
// to shift.
static Ctl_Decl List(std::string_view name, std::vector<std::string> items, bool hidden = false) {
  Ctl_Decl d = Ctl(Ctl_Kind::List, name);
  d.items = std::move(items);
  d.hidden = hidden;
  return d;
}

// Works on a copy and returns it, so it can wrap a declaration inside an argument list.
static Ctl_Decl Hidden(Ctl_Decl d) {
  d.hidden = true;
  return d;
}

static Ctl_Decl Spanning(Ctl_Decl d, int columns) {
  // Counts grid columns; Grid::Beside also moves on by this number for the list that follows.
  d.column_span = columns;
  return d;
}

using Members = std::vector<std::pair<int, std::string>>;

// Numbers the captions upwards from first. From(2, Terminals()) makes "TERMINAL 1" member 2 and
// "TERMINAL 8" member 9.
static Members From(int first, const std::vector<std::string>& captions) {
  Members out;
  for (const auto& c : captions) out.emplace_back(first++, c);
  return out;
}

// Places controls in a frame's grid, row after row.
class Grid {
 public:
  // Filled in placing order and finally moved into a panel or into the children of a nested frame.
  std::vector<Ctl_Decl> controls;

  // Does not advance row_; that is left to the caller, which lets several controls share a row or
  // a cell. The returned reference holds only until the next Put, because the vector may move its
  // elements.
  Ctl_Decl& Put(Ctl_Decl d, int row, int column) {
    d.row = row;
    d.column = column;
    controls.push_back(std::move(d));
    last_ = controls.size() - 1;
    return controls.back();
  }

  // A label on a row of its own.
  Grid& Label(std::string_view name, std::string caption, int span = 1, bool hidden = false) {
    Ctl_Decl d = Ctl(Ctl_Kind::Label, name, std::move(caption));
    d.hidden = hidden;
    d.column_span = span;
    // The row advances by one whatever the span, so the next control starts below the label.
    Put(std::move(d), row_++, 0);
    return *this;
  }

  // A label with its lists to the right of it, on one row.
  Grid& Beside(std::string_view label, std::string caption, std::vector<Ctl_Decl> lists, bool hidden = false) {
    // The hidden argument covers the label alone. Each list carries its own flag, so a row that is
    // to start out of sight needs both set, as with "Label84" and "ComboXML".
    Ctl_Decl l = Ctl(Ctl_Kind::Label, label, std::move(caption));
    l.hidden = hidden;
    Put(std::move(l), row_, 0);
    // Column 0 belongs to the label.
    int column = 1;
    for (auto& list : lists) {
      const int span = list.column_span;
      Put(std::move(list), row_, column);
      // Moves past all columns the list covers, so that lists of different spans do not overlap.
      column += span;
    }
    ++row_;
    return *this;
  }

  // Option members in drawing order, down each column of per_column rows
  // (0: one column).
  Grid& Option_Members(std::string_view base, const Members& members, int per_column = 0,
                       const std::vector<int>& hidden = {}) {
    // With no column length given, all members go into a single column. An empty member list makes
    // rows 0, but the loop then never runs and nothing is divided by it.
    const int rows = per_column > 0 ? per_column : static_cast<int>(members.size());
    int used = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
      Ctl_Decl d = Ctl(Ctl_Kind::Option, base, members[i].second);
      // The base comes without brackets, so Ctl has left the index at -1.
      d.index = members[i].first;
      // The hidden numbers are member indexes, not places in the drawing order.
      for (int h : hidden) d.hidden = d.hidden || h == d.index;
      // With 12 rows per column, the member at place 12 lands at the top of the second column and
      // the one at place 34 in row 10 of the third.
      const int r = static_cast<int>(i) % rows;
      const int c = static_cast<int>(i) / rows;
      Put(std::move(d), row_ + r, c);
      used = std::max(used, r + 1);
    }
    // Advances by the rows really filled. Eleven members at six per column use six rows; three
    // members at six per column use three.
    row_ += used;
    return *this;
  }

  Grid& Options(std::string_view base, const std::vector<std::string>& captions, int per_column = 0,
                const std::vector<int>& hidden = {}) {
    // Numbering starts at 0, so a caption's place in the table is its code. Inserting a caption in
    // the middle shifts the codes of all that follow, and the hidden indexes with them.
    return Option_Members(base, From(0, captions), per_column, hidden);
  }

  // A single option button (no array).
  Grid& Single(std::string_view name, std::string caption) {
    // The name has no brackets, so the control keeps index -1 and its click is reported with 0.
    Put(Ctl(Ctl_Kind::Option, name, std::move(caption)), row_++, 0);
    return *this;
  }

  Grid& Button(std::string_view name, std::string caption, int span = 1) {
    Ctl_Decl d = Ctl(Ctl_Kind::Button, name, std::move(caption));
    // Without a span the button stays in the first column, even below options that fill several.
    d.column_span = span;
    Put(std::move(d), row_++, 0);
    return *this;
  }

  // A nested frame with its own controls (and its own option group).
  Grid& Frame(std::string_view name, std::string caption, Grid inner, bool hidden = false, int span = 1) {
    // The nested frame takes one row of this grid however many rows it has inside; its own rows
    // start at 0 again.
    Put(Nested(name, std::move(caption), std::move(inner), hidden, span), row_++, 0);
    return *this;
  }

  // A control in the same grid cell as the one placed last.
  Grid& Same_Place(Ctl_Decl d) {
    // Needs a control placed before. The row and column are copied out first, because Put may move
    // the vector's elements and leave last dangling.
    const Ctl_Decl& last = controls[last_];
    const int row = last.row;
    const int column = last.column;
    d.row_span = last.row_span;
    // Only a span of 1 is replaced by the last control's; a wider one set by the caller is kept.
    if (d.column_span == 1) d.column_span = last.column_span;
    Put(std::move(d), row, column);
    return *this;
  }

  // A control across the first `columns` cells of the last control's row (a
  // wider list that covers its label's place).
  Grid& Over_Row(Ctl_Decl d, int columns) {
    // Needs a control placed before and leaves row_ alone, as that row has already been counted.
    const int row = controls[last_].row;
    d.column_span = columns;
    Put(std::move(d), row, 0);
    return *this;
  }

  // Builds the declaration without placing it, so that a second frame can go through Same_Place
  // into the cell of the first. Only the controls of inner are taken; its row counter is dropped.
  static Ctl_Decl Nested(std::string_view name, std::string caption, Grid inner, bool hidden, int span) {
    Ctl_Decl d = Ctl(Ctl_Kind::Frame, name, std::move(caption));
    d.hidden = hidden;
    d.column_span = span;
    d.children = std::move(inner.controls);
    return d;
  }

 private:
  // The next free row.
  int row_ = 0;
  // An index rather than a pointer, because the vector may move its elements as it grows.
  std::size_t last_ = 0;
};

// ---- the panels ----------------------------------------------------------

static Panel_Decl Panel(int k, std::string title, int width, int height, Grid body) {
  // These panels start 60 twips higher than the others, at 2340 instead of 2400.
  static constexpr int Raised[] = {2, 3, 5, 10, 13, 14, 15, 16, 17, 19, 21, 27, 28};
  int top = 2400;
  for (int r : Raised) {
    if (r == k) top = 2340;
  }
  Panel_Decl p;
  p.index = k;
  p.title = std::move(title);
  // Left is worked out from the width, so panels of different widths line up at their right edge.
  // Widening a panel therefore moves its left side.
  p.geometry = Twips_Rect{Panel_Right_Edge - width, top, width, height};
  p.controls = std::move(body.controls);
  return p;
}

// 256 items, each at the position equal to its value.
static std::vector<std::string> Octets() { return Numbers(0, 255); }
static std::vector<std::string> Digits() { return Numbers(0, 9); }
// OFF is code 0 and ON is code 1.
static std::vector<std::string> Off_On() { return {"OFF", "ON"}; }
static std::vector<std::string> Terminals() {
  return {"TERMINAL 1", "TERMINAL 2", "TERMINAL 3", "TERMINAL 4",
          "TERMINAL 5", "TERMINAL 6", "TERMINAL 7", "TERMINAL 8"};
}

// Panels are added in the order of their numbers, 0 to 53. Control names have to be unique across
// all panels, since the page files them in one map; arrays that reach over several panels, such as
// "ComboTCPIP" or "Label59", therefore continue with other indexes.
static std::vector<Panel_Decl> Build_Register_Panels() {
  std::vector<Panel_Decl> p;

  // "ANY" is code 0 and address 1 to 255 is its own code, 256 items in all.
  p.push_back(Panel(0, "", 3135, 975,
                    Grid().Beside("Label1(1)", "SET ADDRESS", {List("ComboAddress", Then({"ANY"}, Numbers(1, 255)))})));
  p.push_back(
      Panel(1, "", 3135, 975, Grid().Beside("Label48", "SET DISPLAY", {List("ComboDisplay", {"RECEIPT", "JOURNAL"})})));
  p.push_back(Panel(2, "", 2175, 1455,
                    Grid().Options("OpDelta", {"DELTA JOURNAL", "DELTA RECEIPT", "EPSON JOURNAL", "EPSON RECEIPT"})));
  // One option array is split by the second label. The printers are members 0 and 1, the terminals
  // 2 to 9 in two columns of four, which is why both labels span two columns.
  p.push_back(Panel(3, "", 4095, 2535,
                    Grid()
                        .Label("Label47", "POS / CDU", 2)
                        .Options("OpDYWAYE", {"JOURNAL PRINTER", "RECEIPT PRINTER"})
                        .Label("Label4(1)", "NUCLEUS", 2)
                        .Option_Members("OpDYWAYE", From(2, Terminals()), 4)));
  // Drawn with E90 on top although its code is 1; the pairs keep the code apart from the drawing
  // order.
  p.push_back(Panel(4, "", 2415, 1215,
                    Grid().Label("Label6(1)", "MODEL").Option_Members("OpEDA", Members{{1, "E90"}, {0, "E9010"}})));
  p.push_back(
      Panel(5, "", 3615, 1215,
            Grid()
                .Beside("Label49(0)", "DEVICE", {List("ComboDeviceGas", {"CONSOLE", "PRINTER", "CSL OLD"})})
                .Beside("Label49(1)", "DEVICE ADDRESS", {List("ComboDeviceADD", Then({"ANY"}, Numbers(1, 17, 2)))})));
  // Member 5, the XML row and the note below start hidden; Reset_Panel hides them again before
  // each display that uses this panel.
  p.push_back(Panel(6, "", 4575, 2535,
                    Grid()
                        .Options("OpGilbraco",
                                 {"PC G-SITE", "TCRG/2", "TCR15G [ OLD FMT ]", "TCR15G [ NEW FMT ]", "PASSPORT",
                                  "PASSPORT (XML FMT)"},
                                 0, {5})
                        .Beside("Label84", "DESCRIPTION/XML", {List("ComboXML", Off_On(), true)}, true)
                        .Label("Label85", "*** MAKE SURE HAVE UART DAUGHTER BOARD INSTALLED ***", 2, true)));
  // The list has no items in the design, and Reset_Panel neither fills nor empties it.
  p.push_back(Panel(7, "SET DISPLAY", 3135, 975, Grid().Beside("Label51", "DISPLAY", {List("ComboDIPMIXED", {})})));
  // Two separate arrays, each with codes from 0, so "JOURNAL" is OpMicrelec9500(0) and not member
  // 3 of the first.
  p.push_back(Panel(8, "", 4575, 1935,
                    Grid()
                        .Label("Label52", "MICRELEC MS SERIES")
                        .Options("OpMicrelec", {"OPERATOR", "CUSTOMER", "COMBINED"})
                        .Label("Label53", "MICRELEC 9500")
                        .Options("OpMicrelec9500", {"JOURNAL", "RECEIPT", "CHECK", "CREDIT"})));
  p.push_back(Panel(
      9, "", 3255, 1815,
      Grid()
          .Options("OpMicros", {"LOCAL QEB", "MICROS IDN NETWORK", "MICROS ISN NETWORK", "MICROS 3700 V4.X"}, 0, {3})
          .Button("cmdMicros", "SHOW")));
  // Members 5 and 6 start hidden, but they keep their indexes, so showing them does not change the
  // other codes.
  p.push_back(Panel(10, "", 3255, 2295,
                    Grid().Options("OpNCR",
                                   {"NCR 2113, 3110", "NCR 745X [POLE]", "NCR JRNL PRINTER", "NCR RCPT PRINTER",
                                    "NCR SLIP PRINTER", "NCR 5972 (TAP)", "NCR 5972 (EMULATE)"},
                                   0, {5, 6})));
  p.push_back(Panel(11, "", 2655, 1095, Grid().Options("OpBEETLE", {"REMOTE SLIP", "OPERATOR DISPLAY"})));
  // Position 0 of the console list is "ANY", and consoles 1 to 8 follow at their own numbers.
  p.push_back(Panel(12, "", 3615, 1575,
                    Grid()
                        .Beside("Label54", "TITLE DISPLAY:", {List("ComboTITLEDIP", Off_On())})
                        .Beside("Label55", "CONSOLE ID:", {List("ComboCONSOLEID", Then({"ANY"}, Numbers(1, 8)))})
                        .Beside("Label56", "WORKING MODE:", {List("ComboWoring", {"TAP", "ACK"})})));
  p.push_back(Panel(13, "", 3135, 1215,
                    Grid()
                        .Beside("Label59(0)", "MODEL :", {List("ComboPana(0)", {"6000", "7000", "8000"})})
                        .Beside("Label57(0)", "WORKING MODE :", {List("ComboPana(1)", {"TAP", "ACK"})})));
  // Member 9 is hidden here, but the page shows it from start-up on V1300 R26 and R27 and on V1310
  // R1.
  p.push_back(Panel(14, "", 3135, 2775,
                    Grid().Options("OpSharp",
                                   {"2590", "3100,3110", "3220,3221,3250", "3310,3311,3550", "A-460, A-470",
                                    "A-550, A-570", "A-610, A-650", "A-750", "A-770", "A-520, A-530"},
                                   0, {9})));
  // "ANY", then "01" to "99" with two digits, then "100" to "255". That makes 1 + 99 + 156 = 256
  // items, so position and address still agree.
  p.push_back(Panel(15, "", 3135, 855,
                    Grid().Beside("Label58", "SECNET ADDRESS:",
                                  {List("ComboSICOM", Then(Then({"ANY"}, Numbers(1, 99, 2)), Numbers(100, 255)))})));
  p.push_back(Panel(16, "", 2175, 1095, Grid().Options("OpSun", {"890, 891, 960", "2000"})));
  // The address is split over three lists of one digit each; in each the position is the digit.
  p.push_back(Panel(17, "", 3615, 975,
                    Grid().Beside("Label60", "DEVICE ADDRESS:",
                                  {List("ComboTCI_ID(0)", Digits()), List("ComboTCI_ID(1)", Digits()),
                                   List("ComboTCI_ID(2)", Digits())})));
  {
    Grid g;
    g.Beside("Label62", "DEVICE ADDRESS:",
             {List("ComboUNI_ID(0)", Digits()), List("ComboUNI_ID(1)", Digits()), List("ComboUNI_ID(2)", Digits())});
    // Spans the three columns taken by the digit lists in the row above.
    g.Beside("Label61", "ANY ADDRESS:", {Spanning(List("ComboUni", Off_On()), 3)});
    // Lies in the same cell as "ComboUni" and takes over its span of 3. Since the two overlap,
    // showing this list calls for hiding the other.
    g.Same_Place(List("ComboUniFor14R7up", Off_On(), true));
    p.push_back(Panel(18, "", 3495, 1455, std::move(g)));
  }
  p.push_back(Panel(
      19, "", 2895, 1455,
      Grid().Options("OpVerifone", {"JOURNAL TAPPING", "RECEIPT TAPPING", "JOURNAL EMULATING", "RECEIPT EMULATING"})));
  p.push_back(Panel(20, "", 2655, 975,
                    Grid().Beside("Label45", "Terminal", {List("ComboAddr", Then({"ANY"}, Numbers(1, 16)))})));
  {
    Grid g;
    for (int i = 0; i < 4; ++i) {
      // Labels and lists both count from 0 while the caption counts from 1, so "IP  ADDRESS  1"
      // stands beside ComboTCPIP(0).
      g.Beside("LbTCPIP(" + std::to_string(i) + ")", "IP  ADDRESS  " + std::to_string(i + 1) + "  :",
               {List("ComboTCPIP(" + std::to_string(i) + ")", Octets())});
    }
    p.push_back(Panel(21, "SET IP ADDRESS", 3135, 1815, std::move(g)));
  }
  p.push_back(Panel(22, "CASIO TK-T500 SETTINGS", 3375, 1215,
                    Grid()
                        .Beside("Label59(1)", "MODEL :", {List("ComboTk500(0)", {"TK-500"})})
                        .Beside("Label57(1)", "MODE   :", {List("ComboTk500(1)", {"TAPPING", "EMULATING"})})));
  p.push_back(
      Panel(23, "CLARITY EPOS SETTING", 3375, 975,
            Grid().Beside("Label63", "SET TERM NO  :", {List("ComboCLARITYEPOS", Then({"ALL"}, Numbers(1, 255)))})));
  // Members 9 and 10 are hidden. The page shows member 10 from start-up on V1324 R25 and R26 and
  // on V1334 R1; member 9 is not among the start-up members.
  p.push_back(Panel(24, "EPSON GENERIC SETTING", 3495, 3015,
                    Grid().Options("OpRI_QT2",
                                   {"STANDARD", "PRINTER WITH POLE", "DOUBLE CHAR PRINTER", "POLE DISPLAY",
                                    "POLE DISPLAY 20", "POLE VIA PRINTER", "RECIEPT PRINTER ONLY",
                                    "JOURNAL PRINTER ONLY", "SLIP PRINTER ONLY", "GRAPHIC FILTER", "ESSO POLE DISPLAY"},
                                   0, {9, 10})));
  p.push_back(Panel(25, "", 2655, 1095, Grid().Options("OpNIXDORF", {"JOURNAL PRINTER", "RECEIPT PRINTER"})));
  p.push_back(Panel(26, "NUCLEUS PRINTER SETTING", 3135, 1335,
                    Grid().Options("OpNUCP", {"STANDARD (Both)", "PRINTER WITH POLE", "POLE VIA PRINTER"})));
  p.push_back(Panel(27, "SHARP ER-A410/420 SETTING", 2895, 1455,
                    Grid().Options("OpA410", {"TAP", "EMULATE", "TAP US", "EMULATE US"})));
  p.push_back(Panel(28, "SHARP UP600/700 Setting", 2895, 1095, Grid().Options("OpSHARPUP600", {"TAP", "EMULATE"})));
  p.push_back(Panel(29, "CASIO TE-2200 SETTING", 3375, 1215,
                    Grid()
                        .Beside("Label59(3)", "MODEL :", {List("ComboTE2200(0)", {"TE-2200"})})
                        .Beside("Label57(3)", "MODE   :", {List("ComboTE2200(1)", {"TAPPING", "EMULATING"})})));
  {
    Grid g;
    for (int i = 0; i < 4; ++i) {
      // The labels run backwards while the lists run forwards: the first row has LbTCPIP(7) beside
      // ComboTCPIP(4), the last LbTCPIP(4) beside ComboTCPIP(7). A label here cannot be found by
      // its list's index.
      g.Beside("LbTCPIP(" + std::to_string(7 - i) + ")", "IP  ADDRESS  " + std::to_string(i + 1) + "   :",
               {List("ComboTCPIP(" + std::to_string(4 + i) + ")", Octets())});
    }
    for (int i = 0; i < 4; ++i) {
      // Continues the label array with 8 to 11, but the lists are a new array counted from 0.
      g.Beside("LbTCPIP(" + std::to_string(8 + i) + ")", "INFORMATION " + std::to_string(i) + "  :",
               {List("ComboTCPINFO(" + std::to_string(i) + ")", Off_On())});
    }
    p.push_back(Panel(30, "IP AND INFORMATION CONFIG", 3855, 3015, std::move(g)));
  }
  p.push_back(Panel(31, "TEC SLIP PRINTER EMULATE SETTINGS", 4215, 1215,
                    Grid()
                        .Beside("Label59(2)", "MODEL :", {List("ComboTEC(0)", {"TEC SLIP PRINTER"})})
                        .Beside("Label57(2)", "MODE   :", {List("ComboTEC(1)", {"TAPPING", "EMULATING"})})));
  // All nine options start hidden with the same caption, and Reset_Panel brings them back to that.
  p.push_back(
      Panel(32, "WEIGH SCALE SETTING", 3855, 2535,
            Grid().Options("OpWEIGHS", std::vector<std::string>(9, "Option1"), 0, {0, 1, 2, 3, 4, 5, 6, 7, 8})));
  p.push_back(Panel(33, "BLEEP", 2175, 1095, Grid().Options("BleepOP", {"TS5000", "TS7000"})));
  // 35 options at 12 per column fill two columns and 11 rows of a third. The button follows in the
  // row below the longest column.
  p.push_back(Panel(34, "CASIO", 7335, 3495,
                    Grid()
                        .Options("CASIOOP",
                                 {"230ER",
                                  "240CR",
                                  "CE2300",
                                  "CE3400/3405/3410/3415",
                                  "CE3700/3710",
                                  "CE4000/4200",
                                  "CE4615",
                                  "CE4700",
                                  "CE6000/6100/7000",
                                  "IM800",
                                  "QT2000",
                                  "QT2100 REM DISPLAY",
                                  "QT6000/6100",
                                  "QT7000",
                                  "SA1000",
                                  "SA2000",
                                  "SA5000",
                                  "TE2000",
                                  "TE2200",
                                  "TE3000",
                                  "TE4000",
                                  "TE4500",
                                  "TE7000",
                                  "TE8000F/8500F",
                                  "TK1200",
                                  "TK1300",
                                  "TK2100",
                                  "TK2200/2600",
                                  "TK2300/2700",
                                  "TK2300 LCD VERSION",
                                  "TK3200",
                                  "TK6000 / 6500",
                                  "TK7000 / 7500",
                                  "TK-T500",
                                  "VIDEO SYSTEM"},
                                 12)
                        .Button("Command1", "Show Detail")));
  p.push_back(Panel(35, "DIGIPOS", 3135, 1455,
                    Grid().Options("DIGIOP", {"PRINTER/CUSTOMER DISPLAY", "2000", "MILLENIUM", "SNA SOFTWARE"})));
  // "TERMINAL 1" is TEROP(0) here, whereas in panel 3 the same caption is OpDYWAYE(2). The
  // terminals take two columns, so the labels span both.
  p.push_back(Panel(36, "", 4095, 5775,
                    Grid()
                        .Label("Label79", "POS / CDU", 2)
                        .Options("POSOP", {"JOURNAL PRINTER", "RECEIPT PRINTER"})
                        .Label("Label4(3)", "NUCLEUS", 2)
                        .Label("Label80(0)", "Terminal", 2)
                        .Options("TEROP", Terminals(), 4)
                        .Label("Label80(1)", "Printer", 2)
                        .Options("PRNOP", {"STANDARD (Both)", "PRINTER WITH POLE", "POLE VIA PRINTER"})
                        .Label("Label80(2)", "Security Port", 2)
                        .Single("SECUOP", "Security Port")));
  p.push_back(Panel(37, "", 2655, 975, Grid().Single("EASYOP", "Option1")));
  p.push_back(Panel(38, "", 2895, 1575,
                    Grid()
                        .Options("FUJIOP", {"9920", "G2220"})
                        .Beside("Label81", "SET DISPLAY", {List("Combo1", {"RECEIPT", "JOURNAL"})})));
  // 17 options, nine in the first column and eight in the second; "MP2" is code 9.
  p.push_back(
      Panel(39, "Geller", 4335, 2655,
            Grid().Options("GELLEROP",
                           {"604", "CRS3000", "CX-200", "CX-300", "ET6600", "ET6800", "EX300", "FX400", "ML-780 / 790",
                            "MP2", "MP2-T", "MP3", "MZ1", "NT2324", "NT3412", "SX-590 / 780", "SX680"},
                           9)));
  {
    // The frame holds three lists over one another, each hidden, and the frame is hidden as well.
    // To bring one list into view, both the frame and that list have to be shown.
    Grid frame;
    frame.Beside("Label82(0)", "DISPLAY", {Hidden(List("IBMCombo", {"RECEIPT", "JOURNAL", "MIXED"}))});
    frame.Same_Place(Hidden(List("RDSCombo", {"RECEIPT", "JOURNAL"})));
    // Starts at column 0 and covers the label as well as the place of the other two lists.
    frame.Over_Row(Hidden(List("Combo4610TF6", {"TAP", "EMULATE"})), 2);
    Grid g;
    // Members 7 and 8 start hidden; on V1400 R12 the page shows both from start-up.
    g.Options("IBMOP",
              {"IBM3151 TERMINAL", "4614", "46XX", "4840-532", "RDS", "REDWOOD 538", "SURE POS / 500",
               "EXTERNAL CUSTOM DISPLAY", "4610TF6"},
              0, {7, 8});
    g.Frame("IBMFrame", "", std::move(frame), true);
    p.push_back(Panel(40, "IBM", 4575, 3255, std::move(g)));
  }
  {
    Grid g;
    g.Options("ICLOP", {"POS 2000/4000", "POS 5000"});
    g.Frame("POS2000", "", std::move(Grid().Options("TEAMOP", {"TEAM POS 2000 - CBE", "TEAM POS 2000 - ISTORE"})));
    // Shares the cell of "POS2000" and starts hidden, so only one of the two frames is in view by
    // design. Code that shows one should hide the other.
    g.Same_Place(Grid::Nested("POS5000", "",
                              std::move(Grid().Options("POS50OP", {"JOURNAL PRINTER", "RECEIPT PRINTER"})), true, 1));
    p.push_back(Panel(41, "ICL", 4335, 2175, std::move(g)));
  }
  // All four options start hidden, which leaves the panel empty until some are shown.
  p.push_back(
      Panel(42, "", 2655, 2295,
            Grid().Options("JCMOp", {"Gold 4800/4850", "Gold G-225", "Gold G-381", "Gold G-556"}, 0, {0, 1, 2, 3})));
  // Twelve options in two columns of six; the hidden frame below spans both.
  p.push_back(
      Panel(43, "NCR", 5295, 2775,
            Grid()
                .Options("NCROP",
                         {"NCR 2113, 3110", "NCR 7059", "NCR 745X (POLE)", "NCR JRNL PRINTER", "NCR RCPT PRINTER",
                          "NCR SLIP PRINTER", "NCR7454WS/7197", "NCR7456", "NCR 5972 (TAP)", "NCR 5972 (EMULATE)",
                          "CRSOSS 7474", "REALPOS 30"},
                         6)
                .Frame("NCRFrame", "",
                       std::move(Grid().Options("JRNLRCPT_SLP_OP",
                                                {"NCR JOURNAL PRINTER", "NCR RECEIPT PRINTER", "NCR SLIP PRINTER"})),
                       true, 2)));
  {
    Grid g;
    g.Options("NIXDORF14OP", {"BEETLE/50 PRINTERS", "NIXDORF BEETLE"});
    g.Frame("BEETLEFrm", "", std::move(Grid().Options("BEETLEOp", {"REMOTE SLIP", "OPERATOR DISPLAY"})));
    // Shares the cell of "BEETLEFrm", which is the one visible by design.
    g.Same_Place(Grid::Nested("NIXDORFrm", "",
                              std::move(Grid().Options("NIXDORF14OPSelect", {"JOURNAL PRINTER", "RECEIPT PRINTER"})),
                              true, 1));
    p.push_back(Panel(44, "NIXDORF", 4335, 2055, std::move(g)));
  }
  p.push_back(Panel(45, "", 3855, 2175,
                    Grid().Options("SamOP",
                                   {"46XX", "48XX", "49XX", "51XX", "65XX", "SRP350", "ER-380", "ER-420M", "ER5200",
                                    "ER650", "SER65XX", "SER7000", "SPS1000", "SPS2000"},
                                   7)));
  // 27 options fill three columns of nine. Several captions differ little, such as members 6 and
  // 7, yet each has its own code. Member 26 starts hidden and is shown from start-up on V1400 R11
  // and R12.
  p.push_back(Panel(46, "Sharp", 7575, 3015,
                    Grid()
                        .Options("SharpOP",
                                 {"ER-1772S",
                                  "ER-1875",
                                  "ER-1911/ 1920/1 /1970",
                                  "2590",
                                  "ER-2905/2908",
                                  "ER-2910",
                                  "ER-3100/3110/3115",
                                  "ER-3100,3110",
                                  "ER-3220,3221,3250",
                                  "ER-3310,3311,3550",
                                  "A310",
                                  "A330",
                                  "A410,420",
                                  "A440/A460/A470",
                                  "A-460,A-470",
                                  "A-510/A550/A570/A610",
                                  "A-550,A-570",
                                  "A-610,A-650",
                                  "A-750",
                                  "A-750/A-770 ER-01PU",
                                  "A-770",
                                  "UP600/700",
                                  "UP300/3300",
                                  "UP5000",
                                  "UP600/700 KITCHEN PRINTER",
                                  "UP-X300",
                                  "A-520,A-530"},
                                 9, {26})
                        .Button("SharpCom", "Show Detail")));
  p.push_back(
      Panel(47, "", 3375, 1095, Grid().Options("TEAMPOSOP", {"TEAM POS 2000 - CBE", "TEAM POS 2000 - ISTORE"})));
  // Eleven options, six and five, with the button in the row below the sixth.
  p.push_back(Panel(48, "TEC", 5055, 2175,
                    Grid()
                        .Options("TECOP",
                                 {"MA-516", "FS-1650", "MA-1350", "MA-1400", "MA-1450", "MA-1650", "MA-1700",
                                  "SL-9000-N", "ST-5600/ST-5601/ST-6500", "TEC SLIP PRINTER EMULATE", "ORX-LUM"},
                                 6)
                        .Button("Command2", "Show Detail")));
  // 13 options, seven in the first column and six in the second, so "SX875/8000/8500" is code 7.
  p.push_back(Panel(
      49, "", 4575, 3255,
      Grid().Options("UNIWOP",
                     {"UNIWELL", "UN4025", "DX890/915", "SX-330", "SX6600-03 OR 05", "SX6750", "SX700/7000/800/850",
                      "SX875/8000/8500", "UX40/41/43", "UX50", "UX60", "UX70/7000/7500", "UX-M750"},
                     7)));
  // The list lies inside a nested frame, yet its code is still its position: 0 for "CELSIUS", 1
  // for "FAHRENHEIT".
  p.push_back(Panel(
      50, "SENSORS", 3615, 1575,
      Grid()
          .Single("SenOP", "SENSORSOFT THERMOMETER")
          .Frame("Frame17", "",
                 std::move(Grid().Beside("Label83", "DISPLAY :", {List("ST6105C", {"CELSIUS", "FAHRENHEIT"})})))));
  // Has no "ANY" entry, so position 0 is address 0 and the last, 99, is address 99.
  p.push_back(
      Panel(51, "", 3135, 975, Grid().Beside("Label1(3)", "SET ADDRESS", {List("ComboNE134", Numbers(0, 99))})));
  p.push_back(Panel(52, "VISHAY WEIGHBRIDGE", 2895, 1095, Grid().Options("OpVWEIGHBRIDGE", {"W.OUT", "W2.OUT"})));
  p.push_back(Panel(53, "POLE DISPLAY", 2655, 1095, Grid().Options("OpPoleDisplay", {"GENERIC", "EMAX"})));
  return p;
}

// Built once, on the first call, and constant from then on. Pages keep pointers to the
// declarations, so the table must not be rebuilt or returned by value.
const std::vector<Panel_Decl>& Register_Panels() {
  static const std::vector<Panel_Decl> panels = Build_Register_Panels();
  return panels;
}
