/*
 * Wires a Remote_Link to a simulated box and supplies the helpers that drive both. The constructor
 * starts the box before registering its device path and builds the link last, over variables the
 * fixture owns. Bytes travel in real time while the wait helpers run the event loop, but the
 * link's timers move only when the manual clock is advanced.
 */
#include "test_remote_fixture.h"

#include <QCoreApplication>
#include <QTest>

#include "link/remote_frame.h"
#include "settings/image_text.h"

std::string Bytes(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

std::string Text(const QString& s) { return s.toStdString(); }

bool Shown(const QWidget* w) { return w != nullptr && !w->isHidden(); }

Remote_Fixture::Remote_Fixture(Firmware_Profile p)
    : profile(std::move(p)), registry(Registry::In_Folder(dir.filePath("registry"))) {
  box.Set_Profile(profile);
  started = box.Start();
  registry.Save_Reg_String("Comm_Ports/COM1", box.Device_Path());
  registry.Save_Reg_String("Comm_Ports/COM16", box.Device_Path());
  registry.Save_Reg_String("Comm_Ports/COM2", dir.filePath("no-such-device"));
  Set_Version_Flags(image_flags, profile);
  model = Model_For(profile);
  flags.Image_Loaded = true;

  auto manual = std::make_unique<Manual_Clock>();
  // The link takes ownership of the clock below, so this pointer is valid only as long as the link
  // lives.
  clock = manual.get();
  Link_Files files{dir.filePath("data").toStdString(), dir.filePath("docs").toStdString()};
  link = std::make_unique<Remote_Link>(
      Remote_Link_Context{Link_Context{vars, model, profile, flags, image_flags}, combo_typed, [this] { return td; }},
      window, registry, &main, std::move(manual), files);
  link->Init_Link(Default_Access_Request().toStdString());
}

Remote_Fixture::~Remote_Fixture() {
  // The link goes first, while the variables, window and registry it refers to still exist.
  link.reset();
  QCoreApplication::processEvents();
}

bool Remote_Fixture::Open_Port(int number) {
  link->Settings().Comm_Port = number;
  link->Connect_Comport();
  return link->Port().Is_Open();
}

bool Remote_Fixture::Grant_Access() {
  link->CmdUpDow_Click(4);
  if (!Wait_For([&] { return vars.Remote_Access; })) return false;
  // Remote_Access is already set by the ACK; this step carries the link past the access check,
  // which must leave its timer stopped.
  clock->Advance(General_Timer_Interval);
  return vars.Remote_Access && !engine().General_timer().Is_Active();
}

void Remote_Fixture::Settle(int ms) { QTest::qWait(ms); }

bool Remote_Fixture::Wait_For(const std::function<bool()>& done, int ms) { return QTest::qWaitFor(done, ms); }

std::string Remote_Fixture::Take_Received() {
  const std::string all = Bytes(box.Received());
  // The limit keeps substr from throwing if the box's record is shorter than before. With 22 bytes
  // taken and 26 received, the last 4 are returned.
  const std::string fresh = all.substr(std::min(taken_, all.size()));
  taken_ = all.size();
  return fresh;
}
