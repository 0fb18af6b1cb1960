/*
 * Shows a single about window for each main window and lets the user start a system information
 * program from it. Open reuses the window that Find returns or builds a new one, then shows it and
 * takes a lock on the main window. Activation takes that lock again, and unloading gives it up for
 * good. OK and a click on an empty part both end in close(), which leads through closeEvent to the
 * unloading. The System Info button walks a list of folder and program pairs that was fixed when
 * the window was built.
 */
#include "app/about_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/launcher.h"
#include "platform/msg_box.h"

// The program is the outer loop, so preference goes by program first and folder second: hardinfo2
// in /usr/sbin (third entry) comes before hardinfo in /usr/local/bin (fourth). The list has 4 x 3
// = 12 entries.
std::vector<System_Info_Place> System_Info_Places() {
  std::vector<System_Info_Place> places;
  for (const char* program : {"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk"}) {
    for (const char* folder : {"/usr/local/bin", "/usr/bin", "/usr/sbin"}) {
      places.push_back({QString::fromLatin1(folder), QString::fromLatin1(program)});
    }
  }
  return places;
}

namespace {

QLabel* Text_Label(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* Picture(QWidget* parent, const char* name, QStyle::StandardPixmap pixmap) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setPixmap(parent->style()->standardIcon(pixmap).pixmap(32, 32));
  return label;
}

}  // namespace

// The window has no Qt parent, so the main window does not delete it. WA_DeleteOnClose does so
// instead, and a pointer to the box must not be kept past its closing.
frmAbout::frmAbout(QWidget* main_window, std::vector<System_Info_Place> places)
    : QWidget(nullptr, Qt::Window), main_window_(main_window), places_(std::move(places)) {
  setObjectName(QStringLiteral("frmAbout"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Program_Title);

  Image2 = Picture(this, "Image2", QStyle::SP_ComputerIcon);
  Image3 = Picture(this, "Image3", QStyle::SP_DriveHDIcon);
  Image4 = Picture(this, "Image4", QStyle::SP_MessageBoxInformation);
  Label3 = Text_Label(this, "Label3", "ORX-Pro PC Software");
  QFont title_font = Label3->font();
  title_font.setBold(true);
  title_font.setPointSizeF(title_font.pointSizeF() * 1.4);
  Label3->setFont(title_font);
  Label2_1 = Text_Label(this, "Label2(1)", "Version 2.16");
  Label2_0 = Text_Label(this, "Label2(0)", "(Dec 14 , 2011)");
  Line1 = new QFrame(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
  // A drawn line, not a control: a click on it is a click on the box.
  Line1->setAttribute(Qt::WA_TransparentForMouseEvents);
  OkayAbout = new QPushButton(QStringLiteral("OK"), this);
  OkayAbout->setObjectName(QStringLiteral("OkayAbout"));
  OkayAbout->setDefault(true);
  SysteminfoAbout = new QPushButton(QStringLiteral("System Info"), this);
  SysteminfoAbout->setObjectName(QStringLiteral("SysteminfoAbout"));

  auto* top = new QGridLayout;
  top->setHorizontalSpacing(16);
  top->addWidget(Image2, 0, 0, 3, 1, Qt::AlignTop);
  top->addWidget(Label3, 0, 1);
  top->addWidget(Label2_1, 1, 1);
  top->addWidget(Label2_0, 2, 1);
  top->setColumnStretch(1, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Image3);
  bottom->addWidget(Image4);
  bottom->addStretch(1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OkayAbout);
  buttons->addWidget(SysteminfoAbout);
  bottom->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 18, 18, 18);
  layout->setSpacing(12);
  layout->addLayout(top);
  layout->addWidget(Line1);
  layout->addLayout(bottom);

  connect(OkayAbout, &QPushButton::clicked, this, &frmAbout::OkayAbout_Click);
  connect(SysteminfoAbout, &QPushButton::clicked, this, &frmAbout::SysteminfoAbout_Click);
}

// Covers a box destroyed without a close event; after a normal close the unloaded_ flag makes this
// call do nothing.
frmAbout::~frmAbout() { Form_Unload(); }

// Any widget inside the main window will do as the argument, since window() takes it to its top
// level. Deletion after a close is deferred, so a closed box can still be listed here; the
// unloaded_ test keeps it from being handed out again.
frmAbout* frmAbout::Find(QWidget* main_window) {
  if (main_window != nullptr) main_window = main_window->window();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<frmAbout*>(w);
    if (box != nullptr && !box->unloaded_ && box->main_window_ == main_window) return box;
  }
  return nullptr;
}

// `places` counts only when a new box is built; a box already open keeps the list it has.
frmAbout* frmAbout::Open(QWidget* main_window, std::vector<System_Info_Place> places) {
  if (main_window != nullptr) main_window = main_window->window();
  frmAbout* box = Find(main_window);
  if (box == nullptr) {
    box = new frmAbout(main_window, std::move(places));
    Keep_Above_Main_Window(box, main_window);
  }
  box->show();
  box->raise();
  box->activateWindow();
  // Takes the lock at once instead of waiting for the window system to report the activation,
  // which comes later through event().
  box->Form_Activate();
  return box;
}

bool frmAbout::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(event);
}

void frmAbout::Form_Activate() {
  // An activation arriving after the unload must not take the lock again: Form_Unload runs its
  // release only once, so nothing in this class would give it back.
  if (!unloaded_) lock_.Hold(main_window_.data());
}

void frmAbout::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  lock_.Release();
}

void frmAbout::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void frmAbout::mouseReleaseEvent(QMouseEvent* event) {
  // Clicks on a label or picture reach the box too; only an empty part counts.
  const QPoint at = event->position().toPoint();
  // A press inside the box grabs the mouse, so its release is delivered here even when the pointer
  // has left; the rect() test keeps such a drag from closing the box.
  if (event->button() == Qt::LeftButton && rect().contains(at) && childAt(at) == nullptr) {
    Form_Click();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void frmAbout::Form_Click() { close(); }
void frmAbout::OkayAbout_Click() { close(); }
void frmAbout::SysteminfoAbout_Click() { StartSysInfo(); }

// On failure `value` is left empty, on success it holds the absolute path. A name with a slash is
// refused, so a program cannot point outside its folder.
bool frmAbout::GetKeyValue(const QString& folder, const QString& program, QString& value) {
  value.clear();
  if (folder.isEmpty() || program.isEmpty() || program.contains(QLatin1Char('/'))) return false;
  const QFileInfo file(QDir(folder).filePath(program));
  if (!file.isFile() || !file.isExecutable()) return false;
  value = file.absoluteFilePath();
  return true;
}

void frmAbout::StartSysInfo() {
  QString path;
  for (const System_Info_Place& place : places_) {
    if (!GetKeyValue(place.folder, place.program, path)) continue;
    if (Start_Program(path, {})) return;
    // Only the first program found is tried. If it fails to start, the message follows even when a
    // later place holds another one; the same message appears when no place holds any.
    break;
  }
  Msg_Box(System_Info_Unavailable_Message);
}
