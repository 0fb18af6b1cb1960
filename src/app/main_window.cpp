/*
 * Builds the main window in two stages: the constructor makes the menus, the empty tabs and the
 * remote link, and Form_Load reads the stored firmware pair before it builds the pages. Until then
 * the page pointers are null, so the loaders and link callbacks that use a page check it first.
 * Pages, link and register selection work on the one App_State held by reference, which must
 * outlive the window. File Open and Show_Loaded_Image both go through Run_Loaders, which calls
 * back into this window to refill the pages. ending_ records that the program is ending, so that
 * start-up neither reports a second failure nor shows the window.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/file_menu.h"
#include "app/help_menu.h"
#include "app/window_setup.h"
#include "editor/alarm_page.h"
#include "editor/comm_page.h"
#include "editor/demo_frame.h"
#include "editor/exception_page.h"
#include "editor/text_page.h"
#include "editor/time_page.h"
#include "platform/controls.h"
#include "platform/input_rules.h"
#include "platform/msg_box.h"
#include "platform/pick_list.h"
#include "platform/registry.h"
#include "registers/micros_dialog.h"
#include "registers/register_page.h"
#include "registers/sub_menu_dialog.h"
#include "registers/v13_install.h"
#include "settings/firmware_profile.h"

namespace {

// The order is the index into tab_: entries 0 to 5 match the pages array in Build_Pages, and entry
// 6 is the tab that holds Frame11.
const char* const Tab_Captions[7] = {" REGISTER SELECT ", "   COMMUNICATION ", "  ALARM OUTPUTS  ", "    TEXT SETUP   ",
                                     " EXCEPTION REPORT", " TIME / LANGUAGE ", "      REMOTE     "};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmMain::frmMain(App_State& state, Registry& registry, QString program_folder, QWidget* parent,
                 std::unique_ptr<Link_Clock> link_clock, Link_Files link_files)
    : QMainWindow(parent),
      state_(state),
      registry_(registry),
      program_folder_(std::move(program_folder)),
      ctx_{state.model, state.profile, state.flags, state.editor} {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(Program_Title);
  // Every page, panel and dialog of the tool takes input only where the user sees it.
  Install_Input_Rules();
  // Runs before remote_ exists, so what the menu commands need from the link is looked up when
  // they are called, not here.
  Build_Menus();

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  for (int i = 0; i < 7; ++i) {
    tab_[i] = new QWidget;
    auto* column = new QVBoxLayout(tab_[i]);
    lbVersionID[i] = new QLabel(QStringLiteral("Version ID"));
    lbVersionID[i]->setObjectName(Control_Name(QStringLiteral("lbVersionID"), i));
    lbVersionID[i]->setTextFormat(Qt::PlainText);
    // The stretch keeps the label at the bottom right; Build_Pages later inserts the page at index
    // 0, above both.
    column->addStretch(1);
    column->addWidget(lbVersionID[i], 0, Qt::AlignRight);
    SSTab1->addTab(tab_[i], QString::fromLatin1(Tab_Captions[i]));
  }
  setCentralWidget(SSTab1);

  // Owned by the REMOTE page from the start, not only once Build_Pages lays
  // it out: a start-up that ends before the pages are built would lose it.
  Frame11 = new QGroupBox(QStringLiteral("Remote Function"), tab_[6]);
  Frame11->setObjectName(QStringLiteral("Frame11"));
  // Giving the layout its parent installs it on Frame11, which is what lets the casts of
  // Frame11->layout() here and in Build_Pages work.
  new QHBoxLayout(Frame11);
  Editor_State& ed = state_.editor;
  // The time lambda refers to state_.editor itself, not to a local of the constructor, so it reads
  // the SET TIME fields as they are at the moment of the call.
  remote_ = std::make_unique<Remote_Link>(
      Remote_Link_Context{
          Link_Context{state_.link, state_.model, state_.profile, state_.flags, state_.image_flags}, ed.Combo_Typed,
          [&ed] {
            return Set_Time_Fields{ed.TD_Month, ed.TD_Day, ed.TD_Year, ed.TD_Hour, ed.TD_Minute, ed.TD_Second};
          }},
      *this, registry_, this, std::move(link_clock), std::move(link_files));
  remote_->Install(Frame11);
  static_cast<QHBoxLayout*>(Frame11->layout())->addStretch(1);
}

frmMain::~frmMain() = default;

void frmMain::Build_Menus() {
  FileMenu = menuBar()->addMenu(QStringLiteral("File"));
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
  VersionMenu = menuBar()->addMenu(QStringLiteral("Version"));
  VersionMenu->setObjectName(QStringLiteral("VersionMenu"));
  // The Version menu: one submenu per family, its releases in menu order.
  for (const Firmware_Family& f : Known_Firmware()) {
    const QString family = QString::fromLatin1(f.family);
    QMenu* sub = VersionMenu->addMenu(family);
    sub->setObjectName(family + QStringLiteral("mnu"));
    for (const char* r : f.releases) {
      const QString release = QString::fromLatin1(r);
      QAction* item = sub->addAction(release);
      item->setObjectName(family + release + QStringLiteral("mnu"));
      item->setCheckable(true);
      // family and release are captured by value because both are locals of the loops and the
      // click comes long after they are gone.
      connect(item, &QAction::triggered, this, [this, family, release] { Version_Item_Click(family, release); });
      // The key is family and release run together. Version_Item_Click cuts it again after five
      // characters, so a family name must be exactly five long: a nine-character key gives
      // characters 0 to 4 as family and 5 to 8 as release.
      version_items_[(family + release).toStdString()] = item;
    }
  }
  HelpMenu = menuBar()->addMenu(QStringLiteral("Help"));
  HelpMenu->setObjectName(QStringLiteral("HelpMenu"));

  // Files() is called inside the lambdas, so each click gets a fresh context. The empty fourth
  // command leaves Exit to its default, End_Program(0).
  file_menu_ = Fill_File_Menu(FileMenu, {[this] { Open_Setting_File(Files(), *this); },
                                         [this] { Open_History(program_folder_, history_view_, this); },
                                         [this] { Save_File(Files()); },
                                         {}});
  Fill_Help_Menu(HelpMenu, this, program_folder_);
}

// The context refers to the live state, and its lambda asks the link anew at each call. That lets
// Save and Open detect an operation that began while their file dialog was open. With no link yet
// the answer is false.
Settings_File_Context frmMain::Files() {
  return {state_.model, state_.profile,  state_.image_flags,
          state_.flags, program_folder_, [this] { return remote_ && remote_->Engine().Operation_Running(); }};
}

void frmMain::Operation_Running_Changed(bool running) {
  if (file_menu_) {
    file_menu_->OpenMenu->setEnabled(!running);
    file_menu_->menuSave->setEnabled(!running);
  }
  // Disabling the menu's own action blocks its submenus as well, so the single items need no
  // change and keep their check marks.
  VersionMenu->menuAction()->setEnabled(!running);
}

void frmMain::Load_RegType_Setting() {
  if (selection_) selection_->Load_RegType_Setting();
}

Pick_List* frmMain::Exception_Entry_List() { return exception_page_ ? exception_page_->ComboExcp[0] : nullptr; }

void frmMain::Build_Pages() {
  register_page_ = new Register_Page(ctx_);
  comm_page_ = new Comm_Page(ctx_);
  alarm_page_ = new Alarm_Page(ctx_);
  text_page_ = new Text_Page(ctx_);
  exception_page_ = new Exception_Page(ctx_);
  time_page_ = new Time_Page(ctx_);
  demo_frame_ = new Demo_Frame(ctx_);
  // Needs both pages, so it has to follow the creation of exception_page_.
  alarm_page_->Set_DVR_Page(exception_page_);
  // A stored Micros interface opens its dialog, except while an upload is shown.
  Set_Operation_Code_Source(*register_page_, [this] { return state_.link.Operation_Code; });

  QWidget* pages[6] = {register_page_, comm_page_, alarm_page_, text_page_, exception_page_, time_page_};
  for (int i = 0; i < 6; ++i) {
    // The pages were made without a parent; inserting them in the tab's layout hands them to the
    // tab, which then owns them.
    static_cast<QVBoxLayout*>(tab_[i]->layout())->insertWidget(0, pages[i], 1);
  }
  // REMOTE: the remote functions with the demo frame, and the SET TIME date and time.
  static_cast<QHBoxLayout*>(Frame11->layout())->insertWidget(1, demo_frame_, 0, Qt::AlignTop);
  auto* remote_row = new QHBoxLayout;
  remote_row->addWidget(Frame11, 1);
  // The clock belongs to the Time_Page object but is shown on the REMOTE tab, so start-up still
  // reaches it through time_page_->Clock().
  remote_row->addWidget(time_page_->Clock(), 0, Qt::AlignTop);
  static_cast<QVBoxLayout*>(tab_[6]->layout())->insertLayout(0, remote_row, 1);

  selection_ = std::make_unique<Register_Selection>(
      *register_page_,
      Register_Selection_Context{state_.model, state_.profile, state_.flags, state_.image_flags, state_.register_index},
      *this, program_folder_);
}

QAction* frmMain::Version_Item(const QString& family, const QString& release) const {
  const auto it = version_items_.find((family + release).toStdString());
  return it == version_items_.end() ? nullptr : it->second;
}

// Looks up flag and item separately; a pair that has no flag or no menu item skips that part
// without an error.
void frmMain::Mark_Version_Menu(bool mark) {
  const Firmware_Profile& read = state_.profile;
  if (bool* flag = Marker_Flag(state_.marks, read.Firmware_Version, read.Firmware_Release)) *flag = mark;
  if (QAction* item = Version_Item(Q(read.Firmware_Version), Q(read.Firmware_Release))) item->setChecked(mark);
}

void frmMain::Version_Item_Click(const QString& family, const QString& release) {
  const std::string f = family.toStdString();
  const std::string r = release.toStdString();
  bool* flag = Marker_Flag(state_.marks, f, r);
  // The check mark follows the marker flags, not the click.
  auto resync = [this] {
    // Qt has already toggled a checkable item when triggered arrives, so clicking the current pair
    // would untick it. Resetting the items from the flags undoes that.
    for (auto& [pair, item] : version_items_) {
      const bool* item_flag = Marker_Flag(state_.marks, pair.substr(0, 5), pair.substr(5));
      item->setChecked(item_flag != nullptr && *item_flag);
    }
  };
  if (flag == nullptr || *flag) {
    resync();
    return;
  }
  // Kept for the case that the registry write fails. flag points into state_.marks, so it must be
  // set after Clear_Version_Marks, which would otherwise wipe it.
  const Version_Marks before = state_.marks;
  Clear_Version_Marks(state_.marks);
  *flag = true;
  // A separate profile is stored and state_.profile stays untouched, so a failed write leaves the
  // session on the firmware it started with.
  const Firmware_Profile chosen{f, r};
  if (!Save_Version_Registry(registry_, chosen)) {
    state_.marks = before;
    resync();
    Msg_Box(QStringLiteral("The firmware choice could not be stored in ") + registry_.User_File() +
                QStringLiteral(".\r\nThe program goes on with its current firmware."),
            QString(), Msg_Icon::Exclamation);
    return;
  }
  resync();
  Msg_Box(Q(chosen.Pair()) + QStringLiteral(" WILL TAKE EFFECT WHEN THE APPLICATION NEXT START"), QString(),
          Msg_Icon::Information);
  ending_ = true;
  End_Program(0);
}

bool frmMain::Form_Load() {
  if (!Read_Version_Registry(registry_, state_.profile)) {
    Msg_Box(QStringLiteral("Please ReInstall ORX-Pro PC Software"), QStringLiteral("Registry Error."),
            Msg_Icon::Information);
    ending_ = true;
    End_Program(0);
    return false;
  }
  bool started = false;
  try {
    started = Run_Startup();
  } catch (...) {
    started = false;
  }
  // Comes before the test of started: when the register selection has ended the program,
  // Run_Startup also returns false, and Fail_Startup would then show a needless message.
  if (ending_) return false;
  if (!started) {
    Fail_Startup();
    return false;
  }
  return true;
}

void frmMain::Fail_Startup() {
  Msg_Box(Startup_Failure_Message);
  ending_ = true;
  End_Program(0);
}

bool frmMain::Run_Startup() {
  Mark_Version_Menu(true);
  // Taken before Map_V1410_Profile gets the profile, so the labels show the pair as it was read
  // from the registry.
  const QString read_pair = Q(state_.profile.Firmware_Version) + Q(state_.profile.Firmware_Release);
  for (QLabel* label : lbVersionID) label->setText(read_pair);

  // The pages are made for the firmware they will show.
  const bool v1410 = Map_V1410_Profile(state_.profile);
  Build_Pages();
  Window_Setup setup(this, SSTab1);
  if (v1410) setup.Setup_V1410();

  Init_RegType_Index(state_.register_index);
  const bool has_list = setup.Setup_Version_UI(state_.profile, state_.register_list, state_.register_index);
  // Recorded before the has_list test, so the list is available even when start-up fails there.
  missing_ = setup.Missing_Controls();
  register_page_->Use_Register_Type_Index(state_.register_index);
  if (!has_list) return false;

  time_page_->Clock()->Timer->start();
  SSTab1->setCurrentIndex(0);

  // The flag is cleared before entry 0 is selected, and Image_Loaded is set only after that
  // selection has succeeded without ending the program.
  state_.flags.Settings_Loaded = false;
  if (!register_page_->ComboReg->Set_List_Index(0)) return false;
  if (selection_->Program_Ended()) {
    ending_ = true;
    return false;
  }
  state_.flags.Image_Loaded = true;

  // The access request and the command texts, the link flags cleared, and
  // every remote function but Remote disabled.
  remote_->Init_Link(registry_.Access_Request().toStdString());
  state_.editor.Combo_Typed = false;

  Clock_Entry* clock = time_page_->Clock();
  // Of the four day lists only the first is left visible.
  for (int i = 0; i < 4; ++i) clock->ComboDay[i]->setVisible(i == 0);
  clock->Copy_PC_Clock_Now();

  exception_page_->Select_Exception_No();
  return true;
}

void frmMain::Start() {
  if (Form_Load()) show();
}

void frmMain::Form_Unload() {
  // The register dialogs go first; each gives the window back as it closes.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* micros = qobject_cast<frmMicros*>(w); micros != nullptr && !micros->Closed()) micros->close();
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* sub = qobject_cast<FrmSubMenu*>(w); sub != nullptr && !sub->Closed()) sub->close();
  }
  ending_ = true;
  End_Program(0);
}

void frmMain::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void frmMain::Show_Loaded_Image() {
  // The entry selections come after the loaders, so they act on pages already refilled from the
  // new image.
  Run_Loaders(*this);
  if (exception_page_) exception_page_->Select_Exception_No();
  if (alarm_page_) alarm_page_->Select_Alarm_No();
}

void frmMain::Select_Register_Entry(int index) {
  if (register_page_) register_page_->ComboReg->Set_List_Index(index);
}

Dvr_Selection frmMain::Read_Dvr_Selection() {
  Dvr_Selection d;
  if (!exception_page_) return d;
  for (std::size_t i = 0; i < exception_page_->OpDVR.size(); ++i) {
    // Without a break the last checked button would win; if none is checked, Option keeps its
    // default. Before the pages exist the whole default selection is returned.
    if (exception_page_->OpDVR[i]->isChecked()) d.Option = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < d.Id_Index.size(); ++i) d.Id_Index[i] = exception_page_->ComboTVQ3011[i]->List_Index();
  return d;
}

QString frmMain::Check_Slash_Comma() const { return selection_ ? selection_->Check_Slash_Comma() : QString(); }

// The pages exist once Form_Load has built them.
void frmMain::Load_COMM_Setting() {
  if (comm_page_) comm_page_->Load_COMM_Setting();
}
void frmMain::Load_Demo_Setting() {
  if (demo_frame_) demo_frame_->Load_Demo_Setting();
}
void frmMain::Load_DIP_Setting() {
  if (text_page_) text_page_->Load_DIP_Setting();
}
void frmMain::Load_Time_Title_Setting() {
  if (time_page_) time_page_->Load_Time_Title_Setting();
}
void frmMain::Load_Exception_Setting() {
  if (exception_page_) exception_page_->Load_Exception_Setting();
}
void frmMain::Load_Alarm_DVR_Setting() {
  if (alarm_page_) alarm_page_->Load_Alarm_DVR_Setting();
}
