#pragma once
// The main window: the seven pages of SSTab1, the File, Version and Help
// menus, and the start-up that sets it all up for the stored firmware.
#include <QMainWindow>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <string>

#include <QPointer>

#include "app/app_state.h"
#include "app/history_view.h"
#include "app/settings_file.h"
#include "link/link_clock.h"
#include "link/link_files.h"
#include "link/remote_link.h"
#include "registers/register_selection.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class Registry;
class Register_Page;
class Comm_Page;
class Alarm_Page;
class Text_Page;
class Exception_Page;
class File_Menu;
class Time_Page;
class Demo_Frame;

// The message that ends a start-up that cannot go on.
inline const QString Startup_Failure_Message = QStringLiteral(" ! Please Reinstall ORX PC Software !");

class frmMain : public QMainWindow, public Settings_File_Host, public Link_Window {
  Q_OBJECT

 public:
  // The registry and the program folder are where the firmware choice and
  // the default settings files are read from.
  // Tests give the link a faster clock and folders of their own.
  frmMain(App_State& state, Registry& registry, QString program_folder, QWidget* parent = nullptr,
          std::unique_ptr<Link_Clock> link_clock = nullptr, Link_Files link_files = Default_Link_Files());
  ~frmMain() override;

  // Start-up, before the window is first shown. False when the program is
  // ending (a message has been shown and End_Program called).
  bool Form_Load();
  // Form_Load, then the window shown unless the program is ending.
  void Start();
  // Closing the window: the register dialogs close first, then the program ends.
  void Form_Unload();

  // The Version menu item of family & release (ticked for the current pair).
  QAction* Version_Item(const QString& family, const QString& release) const;
  // The item's Click: nothing for the current pair, else the pair is stored
  // and the program ends.
  void Version_Item_Click(const QString& family, const QString& release);
  // Ticks the current pair's item and sets its marker flag.
  void Mark_Version_Menu(bool mark);

  // Register_Load_Host: the page loaders a register load runs.
  void Load_COMM_Setting() override;
  void Load_Demo_Setting() override;
  void Load_DIP_Setting() override;
  void Load_Time_Title_Setting() override;
  void Load_Exception_Setting() override;
  void Load_Alarm_DVR_Setting() override;
  // Settings_File_Host: File Open also moves the register list and
  // re-selects the exception entry.
  void Load_RegType_Setting() override;
  Pick_List* Exception_Entry_List() override;

  QString Check_Slash_Comma() const;

  // Link_Window: an upload's image onto every page, the register list after
  // a parity abort, the DVR selection a V13 download carries.
  void Show_Loaded_Image() override;
  void Select_Register_Entry(int index) override;
  Dvr_Selection Read_Dvr_Selection() override;
  // While an operation with the box runs, Open, Save and the Version menu
  // (which ends the program) wait.
  void Operation_Running_Changed(bool running) override;

  QTabWidget* SSTab1 = nullptr;
  std::array<QLabel*, 7> lbVersionID{};
  QMenu* FileMenu = nullptr;
  QMenu* VersionMenu = nullptr;
  QMenu* HelpMenu = nullptr;
  // The REMOTE page: "Remote Function" with the link's controls and the
  // demo frame.
  QGroupBox* Frame11 = nullptr;
  Remote_Link* Remote() const { return remote_.get(); }

  // The pages, built by Form_Load once the firmware is known (nullptr before).
  Register_Page* Register_Select_Page() const { return register_page_; }
  Comm_Page* Communication_Page() const { return comm_page_; }
  Alarm_Page* Alarm_Outputs_Page() const { return alarm_page_; }
  Text_Page* Text_Setup_Page() const { return text_page_; }
  Exception_Page* Exception_Report_Page() const { return exception_page_; }
  Time_Page* Time_Language_Page() const { return time_page_; }
  Demo_Frame* FrameDemo() const { return demo_frame_; }
  Register_Selection* Selection() const { return selection_.get(); }
  // Controls that the firmware set-up looked for and did not find.
  const QStringList& Missing_Controls() const { return missing_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build_Menus();
  Settings_File_Context Files();
  void Build_Pages();
  bool Run_Startup();
  void Fail_Startup();

  App_State& state_;
  Registry& registry_;
  QString program_folder_;
  Editor_Context ctx_;
  std::array<QWidget*, 7> tab_{};
  std::map<std::string, QAction*> version_items_;

  Register_Page* register_page_ = nullptr;
  Comm_Page* comm_page_ = nullptr;
  Alarm_Page* alarm_page_ = nullptr;
  Text_Page* text_page_ = nullptr;
  Exception_Page* exception_page_ = nullptr;
  Time_Page* time_page_ = nullptr;
  Demo_Frame* demo_frame_ = nullptr;
  std::unique_ptr<Register_Selection> selection_;
  QStringList missing_;
  bool ending_ = false;
  QPointer<frmView> history_view_;
  File_Menu* file_menu_ = nullptr;
  // Last, so the link goes before the pages it reports to.
  std::unique_ptr<Remote_Link> remote_;
};
