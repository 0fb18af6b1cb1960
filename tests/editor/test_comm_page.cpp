// COMMUNICATION page: what each pick stores, what the loader shows, and the
// network rows that follow the network TYPE.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <memory>
#include <string>

#include "editor/comm_page.h"
#include "platform/input_rules.h"
#include "platform/pick_list.h"

// Drives one Comm_Page against its own model in both directions: a pick must store the right byte,
// and Load_COMM_Setting must show a byte without altering it. Tests that pick keep Image_Loaded
// true; most loader tests pass false, so that setting up a box or loading it leaves the model
// alone. Because the context refers to the model and flags held here, a test can replace either
// after the page exists. The window owns the page and the extra box and goes before the model
// does.
struct Comm_World {
  Settings_Model model;
  Firmware_Profile profile;
  Load_Flags flags;
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  QWidget window;
  Comm_Page* page = nullptr;
  // Stands in for the EXCEPTION REPORT page's OUTPUT switch.
  Pick_List* output = nullptr;

  Comm_World(const std::string& version, const std::string& release, bool image_loaded = true) {
    profile.Firmware_Version = version;
    profile.Firmware_Release = release;
    page = new Comm_Page(ctx, &window);
    output = new Pick_List(&window);
    // The page is handed no pointer to this box. Sharing the window and carrying this object name
    // is what lets the loader set it.
    output->setObjectName("ComboExcepRe(0)");
    output->Fill({"OFF", "ON"});
    // Raised last, so whatever the constructors select runs before the gate opens.
    flags.Image_Loaded = image_loaded;
  }
  Pick_List* COMM(int i) const { return page->ComboCOMM[i]; }
};

TEST(CommPage, InterfaceTypeCodesPerFirmware) {
  struct Case {
    const char* version;
    const char* release;
    const char* codes[3];
  };
  // The first two codes change with the release: V1400 moves from 0A/19 to 0E/1D at R7 and V1324
  // at R25, while V1310 and V1334 have the later pair from R1. The third code depends on the
  // family alone, 36 on V1400 and 26 on the V13 ones.
  const Case cases[] = {
      {"V1400", "R1", {"0A", "19", "36"}},  {"V1400", "R6", {"0A", "19", "36"}},  {"V1400", "R7", {"0E", "1D", "36"}},
      {"V1400", "R12", {"0E", "1D", "36"}}, {"V1300", "R21", {"0A", "19", "26"}}, {"V1300", "R26", {"0E", "1D", "26"}},
      {"V1324", "R24", {"0A", "19", "26"}}, {"V1324", "R25", {"0E", "1D", "26"}}, {"V1310", "R1", {"0E", "1D", "26"}},
      {"V1334", "R1", {"0E", "1D", "26"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + c.release);
    Comm_World w(c.version, c.release);
    for (int item = 0; item < 3; ++item) {
      // No row holds 77, so a pick that stores nothing cannot pass by finding the previous item's
      // code.
      w.model.IOCFG_BAK = "77";
      w.COMM(0)->Set_List_Index(item);
      EXPECT_EQ(w.model.IOCFG_BAK, c.codes[item]) << "item " << item;
    }
    // The loader reads the same row back.
    for (int item = 0; item < 3; ++item) {
      // A new page per code starts with nothing selected, so the index can come only from the
      // loader.
      Comm_World fresh(c.version, c.release, false);
      fresh.model.IOCFG_BAK = c.codes[item];
      fresh.page->Load_COMM_Setting();
      EXPECT_EQ(fresh.COMM(0)->List_Index(), item);
    }
  }
}

TEST(CommPage, InterfaceCodeOutsideTheRowLeavesTheBox) {
  struct Case {
    const char* version;
    const char* release;
    const char* code;
  };
  // Each code is valid somewhere else: 0E belongs to V1400 from R7, 36 to V1400 rather than V1300,
  // and 1D to V1324 from R25. V9999 has no row at all.
  const Case cases[] = {{"V1400", "R4", "0E"}, {"V1300", "R26", "36"}, {"V1324", "R24", "1D"}, {"V9999", "R1", "0A"}};
  for (const Case& c : cases) {
    Comm_World w(c.version, c.release, false);
    // With the gate closed this pick stores nothing. It gives the box a known item that a wrong
    // match would move.
    w.COMM(0)->Set_List_Index(2);
    w.model.IOCFG_BAK = c.code;
    w.page->Load_COMM_Setting();
    EXPECT_EQ(w.COMM(0)->List_Index(), 2) << c.version << c.release;
    EXPECT_EQ(w.model.IOCFG_BAK, c.code);
  }
  // A family without codes stores nothing on a pick either.
  Comm_World other("V9999", "R1");
  other.model.IOCFG_BAK = "5A";
  other.COMM(0)->Set_List_Index(1);
  EXPECT_EQ(other.model.IOCFG_BAK, "5A");
}

TEST(CommPage, EachPickChangesOnlyItsBitsOfCOMMCFG) {
  struct Case {
    int member;
    int item;
    const char* from;
    const char* to;
  };
  // Member 3 owns the low two bits, with items 0, 1 and 2 giving 00, 11 and 10: D4 with item 1
  // becomes D7. Member 4 owns 04. Members 5 and 6 own 20 and 08 the other way round, so item 0
  // sets the bit and item 1 clears it: FF with member 5, item 1 becomes DF.
  const Case cases[] = {
      {3, 1, "00", "03"},
      {3, 2, "FF", "FE"},
      {3, 0, "FF", "FC"},
      {3, 1, "D4", "D7"},
      {4, 1, "00", "04"},
      {4, 0, "FF", "FB"},
      {5, 0, "00", "20"},
      {5, 1, "FF", "DF"},
      {6, 0, "00", "08"},
      {6, 1, "FF", "F7"},
      // Rows outside the byte write it back unchanged.
      {1, 3, "C5", "C5"},
      {9, 1, "D2", "D2"},
      {11, 2, "3B", "3B"},
  };
  for (const Case& c : cases) {
    Comm_World w("V1400", "R7");
    // Start from another item so that the pick is a change.
    w.COMM(c.member)->Set_List_Index(c.item == 0 ? 1 : 0);
    // Set after the starting pick, which has already written to the byte.
    w.model.COMMCFG_BAK = c.from;
    w.COMM(c.member)->Set_List_Index(c.item);
    EXPECT_EQ(w.model.COMMCFG_BAK, c.to) << "member " << c.member << " item " << c.item << " from " << c.from;
  }
}

// The position is stored as two hex digits, so item 10 becomes "0A" and item 16 becomes "10".
TEST(CommPage, ListRowsStoreTheirPosition) {
  struct Case {
    int member;
    int item;
    std::string Settings_Model::*field;
    const char* stored;
  };
  const Case cases[] = {
      {1, 10, &Settings_Model::RX_BAUDRATE, "0A"},  {2, 0, &Settings_Model::TX_BAUDRATE, "00"},
      {7, 3, &Settings_Model::Tx_Protocol, "03"},   {8, 2, &Settings_Model::SW_Handshake, "02"},
      {10, 16, &Settings_Model::Net_Address, "10"}, {12, 9, &Settings_Model::Net_Baudrate, "09"},
  };
  for (const Case& c : cases) {
    Comm_World w("V1400", "R7");
    w.COMM(c.member)->Set_List_Index(c.item);
    EXPECT_EQ(w.model.*c.field, c.stored) << "member " << c.member;
  }
  // On the V13 families "AUTO" is item 8 of the shortened baud lists.
  Comm_World v13("V1300", "R26");
  // Removing from the end keeps the lower indexes valid. Items 0 to 7 remain, so the added entry
  // lands at 8.
  for (int i : {10, 9, 8}) v13.COMM(1)->removeItem(i);
  v13.COMM(1)->Add_Item("AUTO");
  v13.COMM(1)->Set_List_Index(8);
  EXPECT_EQ(v13.model.RX_BAUDRATE, "08");
}

// The bit is inverted, so handler and loader must agree on it: item 0 stores 08, and a set 08 must
// read back as item 0. A mismatch would flip the choice each time the settings are reopened.
TEST(CommPage, AutoLinefeedReadsBackAsPicked) {
  for (int item : {0, 1}) {
    Comm_World w("V1400", "R7");
    w.model.COMMCFG_BAK = "00";
    // Picks the other item first, so that the second pick is a change for item 0 as well as item
    // 1.
    w.COMM(6)->Set_List_Index(1 - item);
    w.COMM(6)->Set_List_Index(item);
    Comm_World reopened("V1400", "R7", false);
    reopened.model = w.model;
    reopened.page->Load_COMM_Setting();
    EXPECT_EQ(reopened.COMM(6)->List_Index(), item);
  }
}

TEST(CommPage, NetworkTypeSetsTheNetworkRows) {
  struct Case {
    const char* release;
    int type;
    bool cover0, cover1, cover2;
    bool baud_enabled;
  };
  // Types 0 and 3 cover all three rows and leave the baud box enabled. Type 1 uncovers them and
  // locks the baud box, except that R1 and R2 keep the address row covered; by R4 it is open. Type
  // 2 covers just the first row and locks the baud box too.
  const Case cases[] = {
      {"R7", 0, true, true, true, true},    {"R7", 1, false, false, false, false}, {"R1", 1, false, true, false, false},
      {"R2", 1, false, true, false, false}, {"R4", 1, false, false, false, false}, {"R7", 2, true, false, false, false},
      {"R7", 3, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.release) + " type " + std::to_string(c.type));
    Comm_World w("V1400", c.release);
    // Address and protocol are picked before the type, because the type pick acts on both: it
    // resets the address to "00" unless the type is 2, and takes the baud rate from the protocol.
    w.COMM(10)->Set_List_Index(5);
    w.COMM(11)->Set_List_Index(1);
    w.COMM(9)->Set_List_Index(c.type);
    EXPECT_EQ(w.model.Net_Type, "0" + std::to_string(c.type));
    // The window is not shown here, so isVisible would be false for every child. isHidden tells
    // whether the widget itself was hidden.
    EXPECT_EQ(!w.page->ComboNone[0]->isHidden(), c.cover0);
    EXPECT_EQ(!w.page->ComboNone[1]->isHidden(), c.cover1);
    EXPECT_EQ(!w.page->ComboNone[2]->isHidden(), c.cover2);
    EXPECT_EQ(w.COMM(12)->isEnabled(), c.baud_enabled);
    // SLAVE keeps its address; the others go back to "N/A".
    EXPECT_EQ(w.model.Net_Address, c.type == 2 ? "05" : "00");
    if (c.type == 1 || c.type == 2) {
      EXPECT_EQ(w.COMM(12)->currentText(), "57600");
      EXPECT_EQ(w.model.Net_Baudrate, "08");
    }
  }
}

TEST(CommPage, ProtocolPresetsTheNetworkBaudRate) {
  const struct {
    int protocol;
    const char* baud;
  } cases[] = {{0, "03"}, {1, "08"}, {2, "05"}};
  // No type is picked, so the preset comes from the protocol alone. Index 3 is 9600 and index 8 is
  // 57600, matching the rates in the first two protocol captions.
  for (const auto& c : cases) {
    Comm_World w("V1400", "R7");
    w.COMM(11)->Set_List_Index(c.protocol);
    EXPECT_EQ(w.model.Net_Protocol, "0" + std::to_string(c.protocol));
    EXPECT_EQ(w.model.Net_Baudrate, c.baud);
  }
}

TEST(CommPage, PlaceholdersShowTheirCaptionAndCoverTheirRow) {
  Comm_World w("V1400", "R7");
  EXPECT_TRUE(w.page->ComboNone[0]->isHidden());
  EXPECT_EQ(w.page->ComboNone[0]->placeholderText(), "ASCII");
  EXPECT_EQ(w.page->ComboNone[1]->placeholderText(), "N/A");
  EXPECT_EQ(w.page->ComboNone[2]->placeholderText(), "N/A");
  w.COMM(9)->Set_List_Index(0);
  // A covered box is not hidden itself; the placeholder lies over it. Is_Seen therefore has to
  // take the cover into account.
  EXPECT_EQ(Cover_Of(w.COMM(7)), w.page->ComboNone[0]);
  EXPECT_FALSE(Is_Seen(w.COMM(7)));
  w.COMM(9)->Set_List_Index(1);
  EXPECT_EQ(Cover_Of(w.COMM(7)), nullptr);
  EXPECT_TRUE(Is_Seen(w.COMM(7)));
}

TEST(CommPage, LoaderShowsThePortByte) {
  struct Case {
    const char* commcfg;
    int parity, data_bits, handshake, linefeed, output;
  };
  // Traced for 37, binary 00110111: low bits 11 give parity item 1, 04 set gives data bits 1, 20
  // set gives handshake 0, 08 clear gives linefeed 1, and 10 set turns the output box ON.
  const Case cases[] = {
      {"01", 0, 0, 1, 1, 0},
      {"37", 1, 1, 0, 1, 1},
      {"0A", 2, 0, 1, 0, 0},
      {"", 0, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    Comm_World w("V1400", "R7", false);
    w.model.COMMCFG_BAK = c.commcfg;
    w.page->Load_COMM_Setting();
    EXPECT_EQ(w.COMM(3)->List_Index(), c.parity) << c.commcfg;
    EXPECT_EQ(w.COMM(4)->List_Index(), c.data_bits) << c.commcfg;
    EXPECT_EQ(w.COMM(5)->List_Index(), c.handshake) << c.commcfg;
    EXPECT_EQ(w.COMM(6)->List_Index(), c.linefeed) << c.commcfg;
    EXPECT_EQ(w.output->List_Index(), c.output) << c.commcfg;
    // Byte 01 shows parity item 0, whose own code is 00, so a loader that wrote back what it shows
    // would change it.
    EXPECT_EQ(w.model.COMMCFG_BAK, c.commcfg);
  }
}

TEST(CommPage, LoaderValuesWithoutAnItemLeaveTheBox) {
  struct Case {
    const char* version;
    const char* release;
    bool vista;  // the shell's fifth TX PROTOCOL item
    int member;
    std::string Settings_Model::*field;
    const char* value;
    int shown;  // -2: unchanged from the item set before
  };
  // A value is shown only if the list has that position. 0A is the last baud item and 0B is one
  // too far; 04 needs the fifth protocol item, which the test adds for the R2 case and leaves out
  // for R1.
  const Case cases[] = {
      {"V1400", "R7", false, 1, &Settings_Model::RX_BAUDRATE, "0A", 10},
      {"V1300", "R26", false, 1, &Settings_Model::RX_BAUDRATE, "0B", -2},
      {"V1400", "R2", true, 7, &Settings_Model::Tx_Protocol, "04", 4},
      {"V1400", "R1", false, 7, &Settings_Model::Tx_Protocol, "04", -2},
      {"V1400", "R7", false, 8, &Settings_Model::SW_Handshake, "FF", -2},
  };
  for (const Case& c : cases) {
    Comm_World w(c.version, c.release, false);
    if (c.vista) w.COMM(7)->Add_Item("NORBAIN VISTA");
    // Selected before the value is set, so -2 in the table means that item 1 must still be showing
    // after the load.
    w.COMM(c.member)->Set_List_Index(1);
    w.model.*c.field = c.value;
    const Settings_Model before = w.model;
    w.page->Load_COMM_Setting();
    EXPECT_EQ(w.COMM(c.member)->List_Index(), c.shown == -2 ? 1 : c.shown) << c.version << c.release;
    EXPECT_EQ(w.model, before);
  }
}

TEST(CommPage, LoaderLeavesTheNetworkAloneOnV13) {
  Comm_World w("V1324", "R25", false);
  w.model.Net_Type = "02";
  w.model.Tx_Protocol = "01";
  w.model.SW_Handshake = "01";
  w.page->Load_COMM_Setting();
  // These boxes were never picked, so -1 shows that the loader skipped them although the model
  // held values for them.
  for (int member : {7, 8, 9, 10, 11, 12}) EXPECT_EQ(w.COMM(member)->List_Index(), -1) << member;
  EXPECT_TRUE(w.page->ComboNone[0]->isHidden());
}

TEST(CommPage, LoadingAnImageKeepsTheNetworkBytes) {
  // Whole image: MASTER shows the PROTOCOL's baud rate but the model keeps its own.
  Comm_World w("V1400", "R7", false);
  w.model.Net_Type = "01";
  w.model.Net_Protocol = "00";
  w.model.Net_Baudrate = "01";
  w.model.Net_Address = "07";
  w.page->Load_COMM_Setting();
  // Protocol 00 brings up 9600, index 3, while the model still holds index 1. Box and model differ
  // on purpose while the gate is closed.
  EXPECT_EQ(w.COMM(12)->currentText(), "9600");
  EXPECT_FALSE(w.COMM(12)->isEnabled());
  EXPECT_EQ(w.COMM(10)->List_Index(), 0);
  EXPECT_EQ(w.model.Net_Baudrate, "01");
  EXPECT_EQ(w.model.Net_Address, "07");

  // A register pick after start-up stores what the network rows now show.
  Comm_World pick("V1400", "R7", true);
  // Assigns into the model the context already refers to, so the page sees the new values. With
  // the gate open the same load now stores index 3 and address 00.
  pick.model = w.model;
  pick.page->Load_COMM_Setting();
  EXPECT_EQ(pick.model.Net_Baudrate, "03");
  EXPECT_EQ(pick.model.Net_Address, "00");
}

TEST(CommPage, HiddenRowsLeaveNoGapAndPlaceholdersLieOverTheirRow) {
  Comm_World w("V1400", "R7");
  w.window.resize(800, 600);
  // Positions are meaningful only once the window is shown and its layout has run, hence the event
  // processing before any geometry is read.
  w.window.show();
  w.COMM(9)->Set_List_Index(0);
  QApplication::processEvents();
  auto label = [&](int i) { return w.page->findChild<QLabel*>(QString("Label1(%1)").arg(i)); };
  EXPECT_EQ(w.page->ComboNone[0]->geometry(), w.COMM(7)->geometry());
  EXPECT_EQ(w.page->ComboNone[1]->geometry(), w.COMM(10)->geometry());
  // Taken before the row is hidden. Afterwards the parity row must sit exactly here, which fails
  // if the layout keeps spacing or a placeholder's height for the hidden row.
  const int tx_protocol_top = label(32)->y();
  const int parity_top = label(33)->y();
  const int tx_protocol_box_top = w.COMM(7)->y();
  ASSERT_GT(parity_top, tx_protocol_top);

  // What the set-up of the V13 families hides.
  for (QWidget* hidden : {static_cast<QWidget*>(label(32)), static_cast<QWidget*>(w.page->ComboNone[0]),
                          static_cast<QWidget*>(w.COMM(7))}) {
    hidden->hide();
  }
  w.page->adjustSize();
  // Hiding a widget only posts a layout request; the rows move when the events are processed.
  QApplication::processEvents();
  EXPECT_EQ(label(33)->y(), tx_protocol_top);
  EXPECT_EQ(w.COMM(3)->y(), tx_protocol_box_top);
}
