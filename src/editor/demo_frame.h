#pragma once
// The "Register Demo" frame (FrameDemo) of the REMOTE page: the demo the box
// can play at power-up. All four controls write the demo byte DEMO_ENABLE,
// whose bits depend on the firmware; they write whenever they are raised,
// also while an image is being shown.
#include <QGroupBox>

#include "editor/editor_context.h"

class QCheckBox;
class QLabel;
class Pick_List;

// How a firmware lays out DEMO_ENABLE.
//  Full   V1400 from R2: bit 7 on, bit 6 "37 Character", bits 4-5 speed,
//         bits 0-3 type
//  Speed  V1300 from R27, V1310, V1324 from R26, V1334: as Full without type
//  Old6   V1400 R1: bit 7 on, bits 0-5 characters per line code (1 or 2)
//  Old7   V1300 below R27, V1324 below R26: bit 7 on, bits 0-6 that code
//  None   any other firmware: nothing but bit 7 is written
enum class Demo_Layout { Full, Speed, Old6, Old7, None };
Demo_Layout Demo_Layout_Of(const Firmware_Profile& profile);

class Demo_Frame : public QGroupBox {
  Q_OBJECT

 public:
  explicit Demo_Frame(Editor_Context& ctx, QWidget* parent = nullptr);

  QCheckBox* DemoMode = nullptr;
  Pick_List* CharacterList = nullptr;
  Pick_List* DemoType = nullptr;
  Pick_List* DemoSpeed = nullptr;

  void DemoMode_Click();
  void CharacterList_Click();
  void DemoType_Click();
  void DemoSpeed_Click();

  // Shows DEMO_ENABLE; the raised handlers write the loaded bits back.
  void Load_Demo_Setting();

 private:
  void Show_Demo_Controls(bool shown);
  int Demo_Byte() const;
  void Store_Demo_Byte(int x);

  Editor_Context ctx_;
  QLabel* type_label_ = nullptr;
  QLabel* speed_label_ = nullptr;
};
