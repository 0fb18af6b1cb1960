#pragma once
// A settings model filled the way a decoded image fills it, with the flags
// and editor state a page needs, for the exception and alarm page tests.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <string>

#include "editor/editor_context.h"
#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

inline std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

struct Page_Env {
  Settings_Model model;
  Firmware_Profile profile;
  Load_Flags flags;
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};

  Page_Env(const std::string& version, const std::string& release) {
    profile.Firmware_Version = version;
    profile.Firmware_Release = release;
    flags.Image_Loaded = true;
    flags.Settings_Loaded = true;
    const bool v14 = version == "V1400";
    for (int n = 1; n <= 24; ++n) model.EXCPSTRS[n] = Blank_Entry();
    for (int m = 1; m <= 16; ++m) {
      model.ALMSTRUCT_BAK[m] = v14 ? "00FF0000" : "00FF00";
      model.TRIGGER_TEXT[m] = Repeat("00", 42);
      model.RTS_Trigger_Delay[m] = "00";
      model.Alarm_Type[m] = "00";
    }
    model.ALMNORMAL_BAK[1] = "00";
    model.ALMNORMAL_BAK[2] = "00";
    model.ALMCFG_BAK = "00";
    model.FLAGDWLIND = "00";
    model.COMMCFG_BAK = "00";
    model.TIMESTAMP_ENA = "00";
    model.Duplicate_Line = "00";
    model.Scroll_Timeout = "00";
    model.DECIMAL_POINT_BAK = "00";
    model.HIST_REG = "00";
    model.HIST_DEST_ID = "01";
    model.HIST_SRC_ID = "01";
  }

  // Integer digits of a bound on this family.
  int Bound_Digits() const { return profile.Firmware_Version == "V1400" ? 8 : 4; }

  // An entry: flag byte, the bound digits, then the record of a blank text.
  std::string Entry(const std::string& flag, const std::string& bounds, const std::string& record) const {
    return flag + bounds + record;
  }
  std::string Zero_Bounds() const { return std::string(static_cast<std::size_t>(2 * (Bound_Digits() + 2)), '0'); }
  static std::string Blank_Record() { return "00" + Repeat("20", 40) + "00"; }
  std::string Blank_Entry() const { return "10" + Zero_Bounds() + Blank_Record(); }
};

// Dialogs are destroyed on the next turn of the event loop.
inline void Flush_Deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
