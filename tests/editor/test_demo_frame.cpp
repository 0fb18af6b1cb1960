// The "Register Demo" frame: the demo byte per firmware layout, the controls
// each firmware shows, and the loader.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <string>
#include <vector>

#include "editor/demo_frame.h"
#include "platform/pick_list.h"

// Checks how the demo controls and the DEMO_ENABLE byte follow each other on each firmware. A test
// builds a frame for one version and release, sets the byte, then either changes the controls and
// compares the byte after each step or calls Load_Demo_Setting and compares the controls. The
// frame has no parent, so the destructor deletes it while the model and context it uses still
// exist. Shown asks for the widget's own hidden state because the frame itself is not put on
// screen.
struct Demo_World {
  Settings_Model model;
  Firmware_Profile profile;
  Load_Flags flags;  // Image_Loaded false: the demo handlers write anyway
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  Demo_Frame* frame = nullptr;

  Demo_World(const std::string& version, const std::string& release) {
    profile.Firmware_Version = version;
    profile.Firmware_Release = release;
    frame = new Demo_Frame(ctx);
  }
  ~Demo_World() { delete frame; }
  bool Shown(const QString& name) const {
    auto* w = frame->findChild<QWidget*>(name);
    return w != nullptr && !w->isHidden();
  }
};

TEST(DemoFrame, DemoByteTransitionsPerLayout) {
  struct Step {
    char what;  // 'm' demo mode, 'c' characters, 't' type, 's' speed
    int value;
    const char* byte;
  };
  struct Case {
    const char* version;
    const char* release;
    const char* start;
    std::vector<Step> steps;
  };
  // In the later layout 80 is demo mode, 40 the character list, the low four bits the type on
  // V1400, and each speed step adds 10. V1400 R7 goes from 00 to 80, C0, C3, then E3 with speed
  // item 2. The V13 families have no type, so a type pick on V1310 leaves 2F as it is.
  const Case cases[] = {
      {"V1400", "R7", "00", {{'m', 1, "80"}, {'c', 1, "C0"}, {'t', 3, "C3"}, {'s', 2, "E3"}, {'m', 0, "63"}}},
      {"V1400", "R2", "0F", {{'t', 5, "05"}, {'c', 1, "45"}, {'c', 0, "05"}}},
      {"V1310", "R1", "0F", {{'s', 2, "2F"}, {'t', 3, "2F"}, {'c', 1, "6F"}}},
      {"V1334", "R1", "00", {{'s', 3, "30"}, {'m', 1, "B0"}}},
      {"V1300", "R27", "C1", {{'c', 0, "81"}, {'s', 1, "91"}}},
      {"V1400",
       "R1",
       "C1",
       {{'c', 1, "C2"}, {'c', 0, "C1"}, {'t', 4, "C1"}, {'s', 3, "C1"}, {'m', 1, "C1"}, {'m', 0, "41"}}},
      {"V1300", "R26", "C1", {{'c', 1, "82"}, {'c', 0, "81"}, {'s', 2, "81"}}},
      {"V1324", "R25", "7F", {{'c', 0, "01"}, {'m', 1, "81"}}},
      {"V1400", "R0", "00", {{'c', 1, "00"}, {'m', 1, "80"}}},
      {"V9999", "R1", "12", {{'c', 1, "12"}, {'s', 1, "12"}, {'m', 1, "92"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + c.release);
    Demo_World w(c.version, c.release);
    // In the older layout the list stores its item plus one in the low bits: C1 becomes C2 on
    // V1400 R1, where 40 stays. V1300 R26 and V1324 R25 keep only the mode bit, so C1 becomes 82
    // and 7F becomes 01. V1400 R0 and V9999 ignore the list, yet the mode bit still works.
    w.model.DEMO_ENABLE = c.start;
    // Steps build on each other: each one starts from the byte the previous step left, so a step
    // that disturbs foreign bits also fails the later ones.
    for (const Step& s : c.steps) {
      switch (s.what) {
        case 'm': w.frame->DemoMode->setChecked(s.value != 0); break;
        case 'c': w.frame->CharacterList->Set_List_Index(s.value); break;
        case 't': w.frame->DemoType->Set_List_Index(s.value); break;
        case 's': w.frame->DemoSpeed->Set_List_Index(s.value); break;
      }
      EXPECT_EQ(w.model.DEMO_ENABLE, s.byte) << s.what << " " << s.value;
    }
  }
}

TEST(DemoFrame, DemoModeShowsTheControlsOfTheFirmware) {
  struct Case {
    const char* version;
    const char* release;
    bool type, speed;
  };
  // Type appears on V1400 from R2. Speed appears from R13 on V1400, R27 on V1300, R26 on V1324 and
  // R1 on V1310 and V1334. Visibility does not follow the byte layout: V1400 R7 hides the speed
  // box although its bits are stored and loaded.
  const Case cases[] = {
      {"V1400", "R1", false, false}, {"V1400", "R2", true, false}, {"V1400", "R7", true, false},
      {"V1400", "R12", true, false}, {"V1400", "R13", true, true}, {"V1300", "R26", false, false},
      {"V1300", "R27", false, true}, {"V1310", "R1", false, true}, {"V1324", "R25", false, false},
      {"V1324", "R26", false, true}, {"V1334", "R1", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + c.release);
    Demo_World w(c.version, c.release);
    for (const char* name : {"CharacterList", "DemoType", "DemoSpeed", "Label1(10)", "Label1(11)"}) {
      EXPECT_FALSE(w.Shown(name)) << name;
    }
    w.frame->DemoMode->setChecked(true);
    EXPECT_TRUE(w.Shown("CharacterList"));
    EXPECT_EQ(w.Shown("DemoType"), c.type);
    EXPECT_EQ(w.Shown("Label1(10)"), c.type);
    EXPECT_EQ(w.Shown("DemoSpeed"), c.speed);
    EXPECT_EQ(w.Shown("Label1(11)"), c.speed);
    w.frame->DemoMode->setChecked(false);
    for (const char* name : {"CharacterList", "DemoType", "DemoSpeed", "Label1(10)", "Label1(11)"}) {
      EXPECT_FALSE(w.Shown(name)) << name;
    }
  }
}

TEST(DemoFrame, LoaderShowsAndWritesBackTheDemoByte) {
  struct Case {
    const char* version;
    const char* release;
    const char* byte;
    bool mode;
    int characters, type, speed;  // -1: left alone
  };
  // E2 splits into 80 for the mode, 40 for list item 1, speed 2 and type 2. In the older layout 81
  // means item 0 and 02 means item 1, and C1 on V1400 R1 is still item 0 because 40 is not read
  // there.
  const Case cases[] = {
      {"V1400", "R7", "E2", true, 1, 2, 2},    {"V1400", "R7", "0F", false, 0, -1, 0},  // type 15 has no item
      {"V1300", "R26", "81", true, 0, -1, -1}, {"V1400", "R1", "81", true, 0, -1, -1},
      {"V1300", "R27", "81", true, 0, -1, 0},  {"V1324", "R25", "02", false, 1, -1, -1},
      {"V1400", "R1", "C1", true, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + c.release + " " + c.byte);
    Demo_World w(c.version, c.release);
    w.model.DEMO_ENABLE = c.byte;
    w.frame->Load_Demo_Setting();
    EXPECT_EQ(w.frame->DemoMode->isChecked(), c.mode);
    EXPECT_EQ(w.frame->CharacterList->List_Index(), c.characters);
    EXPECT_EQ(w.frame->DemoType->List_Index(), c.type);
    EXPECT_EQ(w.frame->DemoSpeed->List_Index(), c.speed);
    // The demo handlers write even during a load, so each box must write back the bits it was
    // given. Type 15 survives because its box is left alone.
    EXPECT_EQ(w.model.DEMO_ENABLE, c.byte);
  }
}

TEST(DemoFrame, FrameTexts) {
  Demo_World w("V1400", "R7");
  EXPECT_EQ(w.frame->objectName(), "FrameDemo");
  EXPECT_EQ(w.frame->title(), "Register Demo");
  // The blanks at both ends belong to the caption and are compared too.
  EXPECT_EQ(w.frame->DemoMode->text(), " Demo On Power Up ");
  EXPECT_EQ(w.frame->DemoSpeed->itemText(3), "3 Sec");
  EXPECT_EQ(w.frame->DemoSpeed->itemText(0), "0.5 Sec.");
  EXPECT_EQ(w.frame->findChild<QLabel*>("Label1(11)")->text(), "Speed Per Line");
}
