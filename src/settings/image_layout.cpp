/*
 * Turns the settings model into the hex digits of an image and back, driven by three constant
 * tables that list the fields in image order. Sections_Of pairs the tables with a layout, and
 * Presence_Of decides from the profile and flags whether a field takes digits. Building, decoding,
 * counting and visiting all walk the tables with that answer, which keeps them in step. An image
 * carries no field marks, only positions, so it must be cut and decoded with the same profile and
 * flags it was built with. The Make_ and Decode_ routines mainly choose a layout, a section and a
 * decode mode for these walks.
 */
#include "settings/image_layout.h"

#include <span>

#include "settings/hex_codecs.h"

namespace {

// The condition under which a field takes digits; Presence_Of ties each value to its flag or
// flags, and None sets no condition.
enum class Field_Gate : unsigned char { None, ATM, TCPIP, TimeDate, ANSI };

using Field_Access = std::string& (*)(Settings_Model&, int);

// One field (or array of fields) of a section.
struct Field_Spec {
  // Spelled from the member name by the macros below. Marker_Of compares it and Visit_Image_Fields
  // hands it to callers, so renaming a model member affects both.
  const char* name;
  // Returns a reference into the model, so one table row serves both reading and writing. A single
  // field ignores the index.
  Field_Access at;
  int count;   // 0 for a single field, else the array's last index (from 1)
  int digits;  // width of one element in hex digits
  Field_Gate gate = Field_Gate::None;
  unsigned char layouts = 0x0F;          // Layout_Bit of each layout that carries it
  int v13_digits = 0;                    // width on the V13 layouts when it differs
  int from_release = 0;                  // carried only when the release number reaches it...
  unsigned char release_layouts = 0x0F;  // ...in these layouts
  bool register_field = false;           // replaced by a register type's default file
};

// This helper and those below change a copy and return it, so they nest inside a table row at
// compile time: Reg(Gated(ONE(x), g)) sets both marks.
constexpr Field_Spec Gated(Field_Spec f, Field_Gate g) {
  f.gate = g;
  return f;
}

// The release test applies only in in_layouts; in its other layouts the field is carried at any
// release. Blank_RTS, given 11 and V14F, needs release 11 on V14_Full but has no such limit on
// V13_Extended.
constexpr Field_Spec From_Release(Field_Spec f, int release, unsigned char in_layouts = 0x0F) {
  f.from_release = release;
  f.release_layouts = in_layouts;
  return f;
}

// A Register_Only decode stores just the fields marked here, so adding or removing the mark
// changes what a partial decode overwrites.
constexpr Field_Spec Reg(Field_Spec f) {
  f.register_field = true;
  return f;
}

// Each layout has a bit of its own, so a table row can name several at once. None gives 0, which
// matches no mask, and Presence_Of then finds the field absent.
constexpr unsigned char Layout_Bit(Image_Layout l) {
  switch (l) {
    case Image_Layout::V14_Short: return 1;
    case Image_Layout::V14_Full: return 2;
    case Image_Layout::V13_Base: return 4;
    case Image_Layout::V13_Extended: return 8;
    case Image_Layout::None: break;
  }
  return 0;
}
// Short names for the table rows. They must equal the results of Layout_Bit, because Presence_Of
// tests the rows against those.
constexpr unsigned char V14S = 1, V14F = 2, V13B = 4, V13E = 8;
constexpr unsigned char V14 = V14S | V14F, V13 = V13B | V13E;

// Only in the given layouts.
constexpr Field_Spec In(unsigned char layouts, Field_Spec f) {
  f.layouts = layouts;
  return f;
}

// Another element width on the V13 layouts.
constexpr Field_Spec V13_Width(int digits, Field_Spec f) {
  f.v13_digits = digits;
  return f;
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer
// Field_Access. ONE describes a single field of two digits, that is one byte.
#define ONE(field)                                                                \
  Field_Spec {                                                                    \
#field, [](Settings_Model & m, int) -> std::string& { return m.field; }, 0, 2 \
  }
#define REC(field, width)                                                             \
  Field_Spec {                                                                        \
#field, [](Settings_Model & m, int) -> std::string& { return m.field; }, 0, width \
  }
// Elements start at 1 and last is the highest index: ARR(IPADDRESS, 4, 2) covers indices 1 to 4
// and takes 8 digits. Element 0 stays outside the image.
#define ARR(field, last, width)                                                               \
  Field_Spec {                                                                                \
#field, [](Settings_Model & m, int i) -> std::string& { return m.field[i]; }, last, width \
  }

// SYSCFG: the same fields in every layout.
constexpr Field_Spec SysCfg_Fields[] = {
    Reg(ONE(SysCfg_Byte_0)),
    Reg(ONE(COMMCFG_BAK)),
    Reg(ONE(IOCFG_BAK)),
    Reg(ONE(RX_BAUDRATE)),
    Reg(ONE(TX_BAUDRATE)),
    ONE(MPDCFG_BAK),
    ONE(MPDCOMMCFG_BAK),
    ONE(MPDRXBAUDRATE),
    ONE(MPDTXBAUDRATE),
    ONE(XATMNOTX),
    ONE(XATMNORX),
    Reg(ONE(UNITADDR)),
    ONE(SysCfg_Byte_12),
    Reg(ONE(DV_ADDRIND_BAK)),
    Reg(ONE(TCIADDBAK_1)),
    Reg(ONE(TCIADDBAK_2)),
    Reg(ONE(TCIADDBAK_3)),
    Reg(ONE(GTITLE_NF_BAK)),
    Reg(ONE(GPS_CONFIG_BAK)),
    Reg(ONE(DEVICE_INDEX_BAK)),
    Reg(Gated(ONE(IGSCFG_BAK), Field_Gate::ATM)),
    Reg(ONE(REGDV_TYPE_BAK)),
    Reg(ONE(REG_GNA_BAK)),
    Reg(ONE(REG_LNA_BAK)),
    Reg(ONE(REG_IDNA_BAK)),
    Reg(ONE(PCDV_TYPE_BAK)),
    Reg(ONE(PC_GNA_BAK)),
    Reg(ONE(PC_LNA_BAK)),
    Reg(ONE(PC_IDNA_BAK)),
    Reg(ONE(MICROS_STATUS)),
    ONE(HIST_REG),
    ONE(HIST_DEST_ID),
    ONE(HIST_SRC_ID),
};

// SYSFIXED, every layout in one table; a field outside some layouts says
// which it is in.
constexpr Field_Spec SysFixed_Fields[] = {
    Reg(ONE(REGTYPE)),
    Reg(ONE(REGTYPE_MINOR)),
    In(V14F | V13E, Reg(ONE(Register_Model_Byte_2))),
    In(V14F | V13E, Reg(ONE(Register_Sub_Option))),
    ONE(Disp_Pos_1),
    ONE(Disp_Pos_2),
    ONE(Disp_Pos_3),
    ONE(Disp_Pos_4),
    ONE(Disp_Pos_5),
    ONE(DSPLINES_BAK),
    ONE(DSPCFG_BAK),
    ONE(HARDWARE_CFG_BAK),
    ONE(ALMCFG_BAK),
    ARR(ALMNORMAL_BAK, 2, 2),
    ONE(BLNKVAL),
    ONE(BLNKIND),
    ONE(FLAGDWLVAL),
    ONE(FLAGDWLIND),
    V13_Width(6, ARR(ALMSTRUCT_BAK, 16, 8)),
    Reg(Gated(ARR(IPADDRESS, 4, 2), Field_Gate::TCPIP)),
    ONE(DECIMAL_POINT_BAK),
    Gated(ONE(TIME_FORMAT_BAK), Field_Gate::TimeDate),
    Gated(ONE(DATE_FORMAT_BAK), Field_Gate::TimeDate),
    Gated(ONE(TD_LOCKING_BAK), Field_Gate::TimeDate),
    Gated(ONE(TIMESTAMP_ENA), Field_Gate::TimeDate),
    Gated(ONE(DAYLIGHT_BAK), Field_Gate::TimeDate),
    Gated(ONE(ANSI_Term_1), Field_Gate::ANSI),
    Gated(ONE(ANSI_Term_2), Field_Gate::ANSI),
    ONE(DEMO_ENABLE),
    ONE(SPCOMPRES_BAK),
    In(V14, ONE(DSPCOL)),
    In(V14, ONE(Net_Address)),
    In(V14, ONE(Net_Type)),
    In(V14, ONE(Net_Protocol)),
    In(V14, ONE(Tx_Protocol)),
    In(V14, ONE(Duplicate_Line)),
    In(V14, ONE(Scroll_Timeout)),
    In(V14, ONE(Language)),
    In(V14, ONE(Net_Baudrate)),
    In(V14, ONE(SW_Handshake)),
    In(V14F, ONE(ECR_Digit_7)),
    In(V14F, ONE(ECR_Digit_6)),
    In(V14F, ONE(ECR_Digit_5)),
    In(V14F, ONE(ECR_Digit_4)),
    In(V14F, ONE(ECR_Digit_3)),
    In(V14F, ONE(ECR_Digit_2)),
    In(V14F, ONE(ECR_Digit_1)),
    In(V14F | V13E, From_Release(ONE(Blank_RTS), 11, V14F)),
};

// SYSSTR, every layout.
constexpr Field_Spec SysStr_Fields[] = {
    REC(ONSCRNTITL, 82),
    V13_Width(98, ARR(EXCPSTRS, 24, 106)),
    ARR(TRIGGER_TEXT, 16, 84),
    In(V14, ARR(RTS_Trigger_Delay, 16, 2)),
    In(V14 | V13E, From_Release(ARR(Alarm_Type, 16, 2), 6, V14S)),
};

#undef ONE
#undef REC
#undef ARR

// The V13 sections are held larger than their fields; the rest is 00.
constexpr int V13_SysCfg_Held_Digits = 96;
// On V13_Base, with the TCP/IP and time fields carried and the ANSI fields gated out, the fields
// take 154 digits, so 38 digits of filler follow.
constexpr int V13_SysFixed_Held_Digits = 192;

// One table seen under one layout. The span only points at the table, which has static storage, so
// copies of this struct stay valid.
struct Section_Layout {
  std::span<const Field_Spec> fields;
  Image_Layout layout = Image_Layout::None;
  int held_digits = 0;  // 0: the section is exactly its fields
};

struct Image_Sections_Layout {
  Section_Layout sys_cfg, sys_fixed, sys_str;
};

// For None the three spans are empty and nothing is held, so building adds no digits and counting
// gives 0 without a special case in the callers.
Image_Sections_Layout Sections_Of(Image_Layout layout) {
  if (Layout_Bit(layout) == 0) return {};
  const bool v13 = (Layout_Bit(layout) & V13) != 0;
  // SYSSTR comes last in the image, so no later position depends on its length and it holds no
  // filler.
  return {{SysCfg_Fields, layout, v13 ? V13_SysCfg_Held_Digits : 0},
          {SysFixed_Fields, layout, v13 ? V13_SysFixed_Held_Digits : 0},
          {SysStr_Fields, layout, 0}};
}

// Width of one element of the field in the layout.
int Digits_Of(const Field_Spec& f, Image_Layout layout) {
  // ALMSTRUCT_BAK, for example, has 6 digits per element on V13 and 8 on V14.
  return f.v13_digits != 0 && (Layout_Bit(layout) & V13) != 0 ? f.v13_digits : f.digits;
}

// What a field looks like under the current profile and flags.
enum class Presence { Absent, Gated_Out, Carried };

// Layout and release are tested before the gate. A field the layout lacks is therefore Absent
// rather than Gated_Out, gets no marker, and keeps its model value.
Presence Presence_Of(const Field_Spec& f, Image_Layout layout, const Firmware_Profile& p, const Image_Flags& flags) {
  if ((f.layouts & Layout_Bit(layout)) == 0) return Presence::Absent;
  // Alarm_Type at release 5 is absent on V14_Short, yet carried on V14_Full, because that layout
  // is not among its release_layouts.
  if (f.from_release > 0 && (f.release_layouts & Layout_Bit(layout)) != 0 && p.Release_Number() < f.from_release)
    return Presence::Absent;
  bool on = true;
  switch (f.gate) {
    case Field_Gate::None: break;
    case Field_Gate::ATM: on = flags.ATM_Interface_Ena; break;
    // Either of the two flags is enough to carry the address.
    case Field_Gate::TCPIP: on = flags.TCPIP_Mode_Ena1 || flags.TCPIP_Mode_Ena2; break;
    case Field_Gate::TimeDate: on = flags.TimeDate_Ena; break;
    case Field_Gate::ANSI: on = flags.ANSI_Term_Ena; break;
  }
  return on ? Presence::Carried : Presence::Gated_Out;
}

// The marker a gated-out field holds; empty when it has none.
std::string_view Marker_Of(const Field_Spec& f) {
  switch (f.gate) {
    case Field_Gate::ATM: return IGSCFG_Marker;
    case Field_Gate::TCPIP: return IPADDRESS_Marker;
    // Both ANSI fields share one gate but have a marker each, so only the name tells them apart.
    case Field_Gate::ANSI: return std::string_view(f.name) == "ANSI_Term_1" ? ANSI_Term_1_Marker : ANSI_Term_2_Marker;
    case Field_Gate::None:
    // The time and date fields have no marker, so when their flag is off Store_Marker leaves the
    // model's values as they were.
    case Field_Gate::TimeDate: break;
  }
  return {};
}

// Together with Last_Index this lets one loop serve both kinds of field: a single field runs once
// with index 0, an array with count 4 runs from 1 to 4.
int First_Index(const Field_Spec& f) { return f.count == 0 ? 0 : 1; }

int Last_Index(const Field_Spec& f) { return f.count == 0 ? 0 : f.count; }

// An array receives the marker in each of its elements, so a gated-out IPADDRESS holds it four
// times.
void Store_Marker(Settings_Model& m, const Field_Spec& f) {
  const std::string_view marker = Marker_Of(f);
  if (marker.empty()) return;
  for (int i = First_Index(f); i <= Last_Index(f); ++i) f.at(m, i) = marker;
}

// Works from the table widths alone, without looking at the model, so the section borders are
// known before anything is decoded. With the ATM field gated out, SYSCFG has 32 fields of 2
// digits, which makes 64.
int Used_Digits(const Section_Layout& s, const Firmware_Profile& p, const Image_Flags& flags) {
  int digits = 0;
  for (const Field_Spec& f : s.fields)
    if (Presence_Of(f, s.layout, p, flags) == Presence::Carried)
      digits += Digits_Of(f, s.layout) * (Last_Index(f) - First_Index(f) + 1);
  return digits;
}

// Takes the larger of used and held digits, to match the filler that Build_Section adds: the 64
// used digits of a V13 SYSCFG count as 96.
int Section_Digits(const Section_Layout& s, const Firmware_Profile& p, const Image_Flags& flags) {
  const int used = Used_Digits(s, p, flags);
  return used < s.held_digits ? s.held_digits : used;
}

// Values are appended as they stand, without a check against the table width. Each carried value
// must already hold exactly Digits_Of digits, since a shorter or longer one shifts the fields
// behind it. The model is not const because gated-out fields receive their marker here.
void Build_Section(const Section_Layout& s, Settings_Model& m, const Firmware_Profile& p, const Image_Flags& flags,
                   std::string& out) {
  // The output may already hold other sections, and the filler loop must count only the digits of
  // this one.
  const std::size_t start = out.size();
  for (const Field_Spec& f : s.fields) {
    switch (Presence_Of(f, s.layout, p, flags)) {
      case Presence::Absent: break;
      case Presence::Gated_Out: Store_Marker(m, f); break;
      case Presence::Carried:
        for (int i = First_Index(f); i <= Last_Index(f); ++i) Append_Str(f.at(m, i), out);
        break;
    }
  }
  while (out.size() - start < static_cast<std::size_t>(s.held_digits)) out += "00";
}

// Full stores all carried fields; Register_Only stores those marked by Reg and leaves the rest of
// the model alone.
enum class Decode_Mode { Full, Register_Only };

// Reads purely by position, in the order Build_Section writes. Filler behind the last field is not
// consumed: of the 96 digits of a V13 SYSCFG with the ATM field gated out, 64 are taken and 32
// stay in the input.
void Decode_Section(const Section_Layout& s, Settings_Model& m, const Firmware_Profile& p, const Image_Flags& flags,
                    Decode_Mode mode, std::string& in) {
  for (const Field_Spec& f : s.fields) {
    const bool wanted = mode == Decode_Mode::Full || f.register_field;
    const int digits = Digits_Of(f, s.layout);
    switch (Presence_Of(f, s.layout, p, flags)) {
      case Presence::Absent: break;
      case Presence::Gated_Out:
        // A partial decode must not change a field outside its set, not even by storing a marker.
        if (wanted) Store_Marker(m, f);
        break;
      case Presence::Carried:
        for (int i = First_Index(f); i <= Last_Index(f); ++i) {
          if (wanted) {
            Take_Hex_Chars(f.at(m, i), in, digits);
          } else {
            // The digits of an unwanted field still have to be taken, or the next field would read
            // them as its own.
            std::string skipped;
            Take_Hex_Chars(skipped, in, digits);
          }
        }
        break;
    }
  }
}

// The section is chosen by pointer to member, so one helper serves all three: passing
// &Image_Sections_Layout::sys_fixed picks SYSFIXED from the set made for the layout.
void Build_With(Image_Layout layout, const Section_Layout Image_Sections_Layout::*section, Settings_Model& m,
                const Firmware_Profile& p, const Image_Flags& f, std::string& out) {
  const Image_Sections_Layout sections = Sections_Of(layout);
  Build_Section(sections.*section, m, p, f, out);
}

// Stores all carried fields; partial decoding goes through Decode_Image_Of instead.
void Decode_With(Image_Layout layout, const Section_Layout Image_Sections_Layout::*section, Settings_Model& m,
                 const Firmware_Profile& p, const Image_Flags& f, std::string& in) {
  const Image_Sections_Layout sections = Sections_Of(layout);
  Decode_Section(sections.*section, m, p, f, Decode_Mode::Full, in);
}

// The builders and decoders named for a layout pair serve the profile's own
// layout within that pair (V13 covers both V13 layouts).
Image_Layout V13_Layout_Of(const Firmware_Profile& p) {
  // Any profile that is not V13_Extended, a V14 one included, is handled as V13_Base here.
  return p.Layout() == Image_Layout::V13_Extended ? Image_Layout::V13_Extended : Image_Layout::V13_Base;
}

// Each section is read from a string of its own, so filler left over in one does not move the
// start of the next.
void Decode_Image_Of(Image_Layout layout, Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f,
                     bool Image_Loaded, Image_Sections& in) {
  const Image_Sections_Layout sections = Sections_Of(layout);
  const Decode_Mode mode = Image_Loaded ? Decode_Mode::Register_Only : Decode_Mode::Full;
  Decode_Section(sections.sys_cfg, m, p, f, mode, in.SysCfg_In);
  Decode_Section(sections.sys_fixed, m, p, f, mode, in.SysFixed_In);
  // No SYSSTR field is marked by Reg, so a partial decode has nothing to store from it and leaves
  // SysStr_In unread.
  if (mode == Decode_Mode::Full) Decode_Section(sections.sys_str, m, p, f, mode, in.SysStr_In);
}

// Trailing digits of the release read as a number, as the V1324 test reads
// it: leading digits of the last two characters ("R19" -> 19, "R9" -> 0).
int Release_Tail_Number(const std::string& release) {
  // A release of one or two characters is used whole; a longer one such as "R119" gives "19".
  const std::string tail = release.size() > 2 ? release.substr(release.size() - 2) : release;
  int n = 0;
  for (char c : tail) {
    // Stops at the first character that is not a digit, so "1A" gives 1. With two characters at
    // most, n stays below 100.
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

// The version must match one of the listed strings exactly. Image_Flags is filled by position, so
// the values here depend on the order of its five members.
void Set_Version_Flags(Image_Flags& flags, const Firmware_Profile& profile) {
  const std::string& v = profile.Firmware_Version;
  if (v == "V1400" || v == "V1300" || v == "V1310" || v == "V1334") {
    flags = Image_Flags{false, false, true, true, false};
  } else if (v == "V1324") {
    // V1324 can differ from the families above only in the third flag: "R18" leaves it false,
    // "R19" sets it.
    flags = Image_Flags{false, false, Release_Tail_Number(profile.Firmware_Release) >= 19, true, false};
  }
}

// The V14 wrappers fix the layout whatever the profile's own is; the profile still supplies the
// release number to Presence_Of.
void Make_SysCfg_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_Out) {
  Build_With(Image_Layout::V14_Short, &Image_Sections_Layout::sys_cfg, m, p, f, SysCfg_Out);
}

void Make_SysCfg_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_Out) {
  Build_With(Image_Layout::V14_Full, &Image_Sections_Layout::sys_cfg, m, p, f, SysCfg_Out);
}

void Make_SysCfg_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_Out) {
  Build_With(V13_Layout_Of(p), &Image_Sections_Layout::sys_cfg, m, p, f, SysCfg_Out);
}

// With the TCP/IP and time fields carried and the ANSI ones gated out, this section has 206
// digits: 128 for ALMSTRUCT_BAK, 8 for IPADDRESS, 20 for the ten V14-only fields and 50 for the
// rest.
void Make_SysFixed_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysFixed_Out) {
  Build_With(Image_Layout::V14_Short, &Image_Sections_Layout::sys_fixed, m, p, f, SysFixed_Out);
}

void Make_SysFixed_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f,
                           std::string& SysFixed_Out) {
  Build_With(Image_Layout::V14_Full, &Image_Sections_Layout::sys_fixed, m, p, f, SysFixed_Out);
}

void Make_SysFixed_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysFixed_Out) {
  Build_With(V13_Layout_Of(p), &Image_Sections_Layout::sys_fixed, m, p, f, SysFixed_Out);
}

void Make_SysStr_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_Out) {
  Build_With(Image_Layout::V14_Short, &Image_Sections_Layout::sys_str, m, p, f, SysStr_Out);
}

// At any release the widths add up to 4034 digits: 82 for ONSCRNTITL, 24 times 106 for EXCPSTRS,
// 16 times 84 for TRIGGER_TEXT and 32 for each of the last two arrays.
void Make_SysStr_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_Out) {
  Build_With(Image_Layout::V14_Full, &Image_Sections_Layout::sys_str, m, p, f, SysStr_Out);
}

void Make_SysStr_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_Out) {
  Build_With(V13_Layout_Of(p), &Image_Sections_Layout::sys_str, m, p, f, SysStr_Out);
}

// Cut_Image relies on this order of the sections and on the same profile and flags.
std::string Build_Image(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f) {
  const Image_Sections_Layout sections = Sections_Of(p.Layout());
  std::string SysCfg_Out, SysFixed_Out, SysStr_Out;
  Build_Section(sections.sys_cfg, m, p, f, SysCfg_Out);
  Build_Section(sections.sys_fixed, m, p, f, SysFixed_Out);
  Build_Section(sections.sys_str, m, p, f, SysStr_Out);
  return SysCfg_Out + SysFixed_Out + SysStr_Out;
}

// The input must begin at the first digit of the section, since nothing in the digits marks where
// it starts.
void Decode_SysCfg_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_In) {
  Decode_With(Image_Layout::V14_Short, &Image_Sections_Layout::sys_cfg, m, p, f, SysCfg_In);
}

void Decode_SysCfg_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_In) {
  Decode_With(Image_Layout::V14_Full, &Image_Sections_Layout::sys_cfg, m, p, f, SysCfg_In);
}

// The 00 filler stays in the input after the last V13 field, so joined sections have to be cut
// apart first, as Cut_Image does.
void Decode_SysCfg_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysCfg_In) {
  Decode_With(V13_Layout_Of(p), &Image_Sections_Layout::sys_cfg, m, p, f, SysCfg_In);
}

void Decode_SysFixed_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysFixed_In) {
  Decode_With(Image_Layout::V14_Short, &Image_Sections_Layout::sys_fixed, m, p, f, SysFixed_In);
}

void Decode_SysFixed_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f,
                             std::string& SysFixed_In) {
  Decode_With(Image_Layout::V14_Full, &Image_Sections_Layout::sys_fixed, m, p, f, SysFixed_In);
}

void Decode_SysFixed_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysFixed_In) {
  Decode_With(V13_Layout_Of(p), &Image_Sections_Layout::sys_fixed, m, p, f, SysFixed_In);
}

void Decode_SysStr_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_In) {
  Decode_With(Image_Layout::V14_Short, &Image_Sections_Layout::sys_str, m, p, f, SysStr_In);
}

void Decode_SysStr_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_In) {
  Decode_With(Image_Layout::V14_Full, &Image_Sections_Layout::sys_str, m, p, f, SysStr_In);
}

void Decode_SysStr_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, std::string& SysStr_In) {
  Decode_With(V13_Layout_Of(p), &Image_Sections_Layout::sys_str, m, p, f, SysStr_In);
}

// Borders come from the profile and flags, not from the digits. V14_Short with only the TCP/IP and
// time gates open gives 64 digits of SYSCFG and 206 of SYSFIXED, so SYSSTR starts at digit 270; on
// V13 it starts at 96 + 192 = 288.
Image_Sections Cut_Image(std::string_view image, const Firmware_Profile& p, const Image_Flags& f) {
  const Image_Sections_Layout sections = Sections_Of(p.Layout());
  const std::size_t cfg = static_cast<std::size_t>(Section_Digits(sections.sys_cfg, p, f));
  const std::size_t fixed = static_cast<std::size_t>(Section_Digits(sections.sys_fixed, p, f));
  // substr on a string_view throws past the end; clamp first.
  auto slice = [&](std::size_t from, std::size_t n) {
    if (from >= image.size()) return std::string();
    return std::string(image.substr(from, n));
  };
  // The last piece takes all that is left, so surplus digits end up behind the SYSSTR fields and
  // are not decoded.
  return {slice(0, cfg), slice(cfg, fixed), slice(cfg + fixed, std::string_view::npos)};
}

// The sections must have been cut for V14_Short, because the field walk here does not follow the
// profile's layout.
void Decode_Image_V14(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, bool Image_Loaded,
                      Image_Sections& in) {
  Decode_Image_Of(Image_Layout::V14_Short, m, p, f, Image_Loaded, in);
}

void Decode_Image_V14Full(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, bool Image_Loaded,
                          Image_Sections& in) {
  Decode_Image_Of(Image_Layout::V14_Full, m, p, f, Image_Loaded, in);
}

void Decode_Image_V13(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, bool Image_Loaded,
                      Image_Sections& in) {
  Decode_Image_Of(V13_Layout_Of(p), m, p, f, Image_Loaded, in);
}

// The fixed true selects the register-only decode, and the base layout applies whatever the
// profile's own is.
void Decode_Partial_V13_Old(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, Image_Sections& in) {
  Decode_Image_Of(Image_Layout::V13_Base, m, p, f, true, in);
}

void Decode_Partial_V13_New(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, Image_Sections& in) {
  Decode_Image_Of(Image_Layout::V13_Extended, m, p, f, true, in);
}

void Decode_Image(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f, bool Image_Loaded,
                  std::string_view image) {
  const Image_Layout layout = p.Layout();
  // An unknown family leaves the model untouched.
  if (layout == Image_Layout::None) return;
  // The cut uses the profile's own layout, the same one passed to the decode below, so borders and
  // field positions agree.
  Image_Sections in = Cut_Image(image, p, f);
  Decode_Image_Of(layout, m, p, f, Image_Loaded, in);
}

// Counts the V13 filler too: V13_Base gives 96 + 192 + 3778 = 4066. Join_Image_Records uses this
// number to size the last record.
int Image_Digits(const Firmware_Profile& p, const Image_Flags& f) {
  const Image_Sections_Layout sections = Sections_Of(p.Layout());
  return Section_Digits(sections.sys_cfg, p, f) + Section_Digits(sections.sys_fixed, p, f) +
         Section_Digits(sections.sys_str, p, f);
}

// Hands out references into the model, so the callback can change values in place; the choice of
// fields rests on profile and flags, not on those values. Filler is not reported, so on V13 the
// widths add up to less than Image_Digits.
void Visit_Image_Fields(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f,
                        const Image_Field_Visit& visit) {
  const Image_Sections_Layout sections = Sections_Of(p.Layout());
  for (const Section_Layout* s : {&sections.sys_cfg, &sections.sys_fixed, &sections.sys_str})
    for (const Field_Spec& field : s->fields)
      if (Presence_Of(field, s->layout, p, f) == Presence::Carried)
        for (int i = First_Index(field); i <= Last_Index(field); ++i)
          visit.call(visit.context, field.name, i, Digits_Of(field, s->layout), field.at(m, i));
}
