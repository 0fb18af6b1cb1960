// TEXT SETUP page, with the TIME / LANGUAGE page beside it for the
// display-line rule that the two share.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "editor/text_page.h"
#include "editor/time_page.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

// Both pages work on one model and one context, and the window owns them. The window is declared
// after the data, so it goes first and the pages are destroyed while the model and flags they use
// still exist.
struct Display_World {
  Settings_Model model;
  Firmware_Profile profile{"V1400", "R11"};
  Load_Flags flags;
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  QWidget window;
  Text_Page* text = nullptr;
  Time_Page* time = nullptr;

  explicit Display_World(bool image_loaded = true) {
    text = new Text_Page(ctx, &window);
    time = new Time_Page(ctx, &window);
    // The page's own screen blank list ends at item 11. RTS is added by hand as item 12, which the
    // screen blank tests pick and expect.
    text->ComboDIP[0]->Add_Item("RTS");
    flags.Image_Loaded = image_loaded;
  }
  Pick_List* DIP(int i) const { return text->ComboDIP[i]; }
  Pick_List* TD(int i) const { return time->ComboTD[i]; }
};

TEST(TextPage, ScreenBlankStoresItsCodesAndKeepsTheFlagByte) {
  struct Case {
    int item;
    const char* blnkval;
    const char* blnkind;
    const char* rts;
  };
  const Case cases[] = {
      {0, "FF", "00", "00"},  {3, "F6", "03", "00"},  {7, "C4", "07", "00"},
      {10, "10", "0A", "00"}, {11, "00", "0B", "00"}, {12, "00", "0C", "01"},
  };
  for (const char* dspcfg : {"0E", "FF"}) {
    for (const Case& c : cases) {
      Display_World w;
      // Starts at 01, so the 00 expected for the items before RTS must have been written by the
      // pick. Items 11 and 12 store the same BLNKVAL and are told apart by BLNKIND and this field.
      w.model.Blank_RTS = "01";
      // Moves the box to another item first, so the pick under test is a real change. The flag
      // byte is set only afterwards, where this first pick can no longer affect it.
      w.DIP(0)->Set_List_Index(c.item == 0 ? 1 : 0);
      w.model.DSPCFG_BAK = dspcfg;
      w.DIP(0)->Set_List_Index(c.item);
      EXPECT_EQ(w.model.BLNKVAL, c.blnkval) << c.item;
      EXPECT_EQ(w.model.BLNKIND, c.blnkind) << c.item;
      EXPECT_EQ(w.model.Blank_RTS, c.rts) << c.item;
      EXPECT_EQ(w.model.DSPCFG_BAK, dspcfg) << c.item;
    }
  }
}

TEST(TextPage, EachFlagRowChangesOnlyItsBit) {
  struct Case {
    int member;
    int bit;
  };
  const Case cases[] = {{2, 0x02}, {3, 0x04}, {4, 0x40}, {5, 0x08}, {6, 0x20}};
  for (const Case& c : cases) {
    // Starting from 00 shows that setting a bit adds no other, from FF that clearing one removes
    // no other, and 5A mixes both. For bit 04, 5A becomes 5E and then 5A again; for bit 02,
    // already set, it stays 5A and then becomes 58.
    for (int from : {0x00, 0xFF, 0x5A}) {
      Display_World w;
      w.DIP(c.member)->Set_List_Index(0);
      w.model.DSPCFG_BAK = Byte_To_Hex(from);
      w.DIP(c.member)->Set_List_Index(1);
      EXPECT_EQ(w.model.DSPCFG_BAK, Byte_To_Hex(from | c.bit)) << c.member;
      w.DIP(c.member)->Set_List_Index(0);
      EXPECT_EQ(w.model.DSPCFG_BAK, Byte_To_Hex(from & ~c.bit)) << c.member;
    }
  }
}

TEST(TextPage, ValueRowsStoreTheirNumbers) {
  struct Case {
    int member;
    int item;
    // A pointer to a model member, so that each case can name the field in which its box must
    // store.
    std::string Settings_Model::*field;
    const char* stored;
  };
  // Compression stores its item number as it is, characters per line add 10 (item 30 gives 40, hex
  // 28), and display lines add 1 (item 10 gives 11, hex 0B).
  const Case cases[] = {
      {7, 0, &Settings_Model::SPCOMPRES_BAK, "00"}, {7, 5, &Settings_Model::SPCOMPRES_BAK, "05"},
      {8, 0, &Settings_Model::DSPCOL, "0A"},        {8, 30, &Settings_Model::DSPCOL, "28"},
      {1, 10, &Settings_Model::DSPLINES_BAK, "0B"},
  };
  for (const Case& c : cases) {
    Display_World w;
    w.DIP(c.member)->Set_List_Index(c.item == 0 ? 1 : 0);
    w.model.DSPCFG_BAK = "A5";
    w.DIP(c.member)->Set_List_Index(c.item);
    EXPECT_EQ(w.model.*c.field, c.stored) << c.member;
    EXPECT_EQ(w.model.DSPCFG_BAK, "A5");
  }
}

// DISPLAY LINE leaves a line for each of T/D DISPLAY and TITLER that is on,
// whichever box is picked last; it is raised and never lowered.
TEST(TextPage, DisplayLineRuleForBothPickOrders) {
  struct Case {
    int td, ti, picked_line_item;
    int shown_item;
  };
  // The item shown is the larger of the picked item and the number of switches that are on. With
  // both on, item 1 is raised to 2, which is three lines and stores 03, while item 3 is enough and
  // stays.
  const Case cases[] = {
      {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 2}, {1, 1, 1, 2}, {1, 1, 3, 3}, {0, 0, 0, 0}, {1, 0, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("td " + std::to_string(c.td) + " ti " + std::to_string(c.ti) + " line " +
                 std::to_string(c.picked_line_item));
    {  // switches first, then DISPLAY LINE
      Display_World w;
      w.TD(0)->Set_List_Index(c.td);
      w.TD(5)->Set_List_Index(c.ti);
      w.DIP(1)->Set_List_Index(c.picked_line_item);
      EXPECT_EQ(w.DIP(1)->List_Index(), c.shown_item);
      EXPECT_EQ(w.model.DSPLINES_BAK, Byte_To_Hex(c.shown_item + 1));
    }
    {  // DISPLAY LINE first, then the switches
      Display_World w;
      // Both switches start as OFF, so the line pick is stored as made and the later switch picks
      // have to do the raising.
      w.TD(0)->Set_List_Index(0);
      w.TD(5)->Set_List_Index(0);
      w.DIP(1)->Set_List_Index(c.picked_line_item);
      w.TD(0)->Set_List_Index(c.td);
      w.TD(5)->Set_List_Index(c.ti);
      EXPECT_EQ(w.DIP(1)->List_Index(), c.shown_item);
      EXPECT_EQ(w.model.DSPLINES_BAK, Byte_To_Hex(c.shown_item + 1));
    }
  }
  // Turning a switch off never lowers the lines.
  Display_World w;
  w.TD(0)->Set_List_Index(1);
  w.TD(5)->Set_List_Index(1);
  w.DIP(1)->Set_List_Index(0);
  w.TD(0)->Set_List_Index(0);
  w.TD(5)->Set_List_Index(0);
  EXPECT_EQ(w.DIP(1)->List_Index(), 2);
}

// The two switches are bits 80 and 10 of the same flag byte. A pick can raise DISPLAY LINE, whose
// own store then runs inside the switch's store. If either wrote back a flag byte read too early,
// the new bit would be lost.
TEST(TextPage, SwitchBitsSurviveTheNestedDisplayLineStore) {
  struct Case {
    int member, item;
    const char* from;
    const char* to;
  };
  const Case cases[] = {{0, 1, "7F", "FF"}, {5, 0, "FF", "EF"}, {5, 1, "00", "10"}, {0, 0, "80", "00"}};
  for (const Case& c : cases) {
    Display_World w;
    w.TD(c.member)->Set_List_Index(1 - c.item);
    // Clearing the selection first makes the pick of item 0 a change in every case, whatever the
    // rule had left in the box.
    w.DIP(1)->Set_List_Index(-1);
    w.DIP(1)->Set_List_Index(0);  // one line, so the rule moves it
    w.model.DSPCFG_BAK = c.from;
    w.TD(c.member)->Set_List_Index(c.item);
    EXPECT_EQ(w.model.DSPCFG_BAK, c.to) << c.member << " " << c.from;
  }
}

TEST(TextPage, LoaderShowsTheDisplayFields) {
  Display_World w(false);
  // D6 is 80 + 40 + 10 + 04 + 02, so the boxes for bits 08 and 20 show OFF and the others their
  // set state. The text page's loader also fills the two switches on the time page.
  w.model.DSPCFG_BAK = "D6";
  w.model.DSPLINES_BAK = "0B";
  w.model.BLNKVAL = "EC";
  w.model.Blank_RTS = "00";
  w.model.SPCOMPRES_BAK = "03";
  w.model.DSPCOL = "28";
  const Settings_Model before = w.model;
  w.text->Load_DIP_Setting();
  EXPECT_EQ(w.DIP(2)->currentText(), "BOTTOM");
  EXPECT_EQ(w.DIP(3)->currentText(), "ON");
  EXPECT_EQ(w.DIP(5)->currentText(), "OFF");
  EXPECT_EQ(w.DIP(4)->currentText(), "ON");
  EXPECT_EQ(w.DIP(6)->currentText(), "OFF");
  EXPECT_EQ(w.TD(5)->currentText(), "ON");
  EXPECT_EQ(w.TD(0)->currentText(), "ON");
  EXPECT_EQ(w.DIP(1)->currentText(), "11");
  // EC is 236, and 256 - 236 gives the 20 shown.
  EXPECT_EQ(w.DIP(0)->currentText(), "20");
  EXPECT_EQ(w.DIP(7)->currentText(), "3");
  EXPECT_EQ(w.DIP(8)->currentText(), "40");
  // Filling the boxes runs their change handling, yet with Image_Loaded off the model must come
  // out exactly as it was read.
  EXPECT_EQ(w.model, before);
}

TEST(TextPage, LoaderScreenBlankAndOutOfListValues) {
  struct Case {
    const char* blnkval;
    const char* rts;
    bool rts_item;
    int shown;  // -2: unchanged
  };
  const Case cases[] = {
      {"EC", "00", true, 5},  {"00", "00", true, 11}, {"05", "00", true, 5},  {"20", "00", true, -2},
      {"FF", "01", true, 12}, {"FF", "01", false, 0}, {"zz", "00", true, 11},
  };
  for (const Case& c : cases) {
    // Built by hand because Display_World always adds the RTS item, and one case needs a list
    // without it. There a stored RTS of 01 is passed over and FF shows item 0.
    Settings_Model model;
    Firmware_Profile profile{"V1400", c.rts_item ? "R11" : "R7"};
    Load_Flags flags;
    Editor_State state;
    Editor_Context ctx{model, profile, flags, state};
    Text_Page page(ctx);
    if (c.rts_item) page.ComboDIP[0]->Add_Item("RTS");
    // No case expects item 9 from a stored value, so finding it afterwards means that the loader
    // left the box alone, as for 20. Unreadable text such as zz shows the same item as 00.
    page.ComboDIP[0]->Set_List_Index(9);
    model.BLNKVAL = c.blnkval;
    model.Blank_RTS = c.rts;
    page.Load_DIP_Setting();
    EXPECT_EQ(page.ComboDIP[0]->List_Index(), c.shown == -2 ? 9 : c.shown) << c.blnkval << " " << c.rts;
  }

  // Lines and characters one below the list clear the box; lower leave it.
  Display_World w(false);
  w.DIP(1)->Set_List_Index(4);
  w.DIP(8)->Set_List_Index(4);
  w.model.DSPLINES_BAK = "00";
  w.model.DSPCOL = "09";
  w.text->Load_DIP_Setting();
  EXPECT_EQ(w.DIP(1)->List_Index(), -1);
  EXPECT_EQ(w.DIP(8)->List_Index(), -1);
  w.DIP(8)->Set_List_Index(4);
  w.model.DSPCOL = "05";
  w.text->Load_DIP_Setting();
  EXPECT_EQ(w.DIP(8)->List_Index(), 4);
}

// With no time page there are no switches to leave lines for, so item 0 is not raised and one line
// is stored.
TEST(TextPage, TextPageAloneStillStoresDisplayLine) {
  Settings_Model model;
  Firmware_Profile profile{"V1400", "R7"};
  Load_Flags flags{true, false, false};
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  Text_Page page(ctx);
  page.ComboDIP[1]->Set_List_Index(0);
  EXPECT_EQ(model.DSPLINES_BAK, "01");
}
