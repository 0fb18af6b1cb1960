// orx-box-sim: a simulated box on a pseudo-terminal, to try the tool
// without hardware. Prints the device path on the first line, then what
// the tool does, until it is stopped (Ctrl+C) or its line drops. A port
// number it maps in the user's settings (--map-com) is put back as it was
// when it ends.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "box/box_sim.h"
#include "platform/file_write.h"
#include "platform/port_map.h"
#include "platform/registry.h"
#include "settings/firmware_profile.h"

namespace {

// A signal that ends the simulator only writes its number into this pipe;
// the event loop reads it and quits, and what the simulator changed is put
// back in ordinary code. The pipe stays open to the end, so a second
// Ctrl+C while that happens cannot cut it short.
int stop_pipe[2] = {-1, -1};
// SIGPIPE too: when whatever reads its output has gone, its next line
// would otherwise end it on the spot.
constexpr int Stop_Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void On_Stop_Signal(int number) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = ::write(stop_pipe[1], &byte, 1);
  errno = saved;
}

bool Catch_Stop_Signals() {
  if (::pipe2(stop_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action {};
  action.sa_handler = On_Stop_Signal;
  sigfillset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : Stop_Signals) {
    if (::sigaction(number, &action, nullptr) != 0) return false;
  }
  return true;
}

// While a simulator maps its device, it holds an abstract socket named after
// that device. A value naming a device so held is another simulator's; any
// other (a real port, another program's pseudo-terminal, the device of a
// simulator that was killed) is the user's. The kernel drops the name however
// the process ends, and checking it opens no device.
class Device_Claim {
 public:
  Device_Claim() = default;
  Device_Claim(const Device_Claim&) = delete;
  Device_Claim& operator=(const Device_Claim&) = delete;
  ~Device_Claim() {
    if (fd_ >= 0) ::close(fd_);
  }

  // False (errno set) when the name cannot be held.
  bool Take(const QString& device) {
    sockaddr_un address{};
    const socklen_t length = Address(device, address);
    if (length == 0) {
      errno = ENAMETOOLONG;
      return false;
    }
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    return fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  }

  // A datagram socket connects only to a name that is bound.
  static bool Is_Held(const QString& device) {
    sockaddr_un address{};
    const socklen_t length = Address(device, address);
    if (length == 0) return false;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool held = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return held;
  }

 private:
  // The name starts with a zero byte, which keeps it out of the file system;
  // 0 when the device's path is too long for it.
  static socklen_t Address(const QString& device, sockaddr_un& address) {
    const QByteArray name = "orx-box-sim " + device.toLocal8Bit();
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return 0;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(name.size()));
  }

  int fd_ = -1;
};

// "Comm_Ports/COM<n>" naming the simulator's device while it runs. What the
// user's file held before (a value or no entry) comes back when this ends,
// unless the entry no longer names the device: then the user has changed it
// meanwhile, and that stays.
class Com_Mapping {
 public:
  explicit Com_Mapping(int number) : name_(QStringLiteral("Comm_Ports/COM%1").arg(number)) {}
  Com_Mapping(const Com_Mapping&) = delete;
  Com_Mapping& operator=(const Com_Mapping&) = delete;
  ~Com_Mapping() { Restore(); }

  // Why the number cannot be mapped as the file stands; empty when it can.
  // Checked before the box starts and again when mapping.
  QString Refusal() const { return Refusal(registry_.User_Value(name_)); }

  // False, with the reason in `why`, when the mapping is not made.
  bool Map(const QString& device, QString& why) {
    before_ = registry_.User_Value(name_);
    why = Refusal(before_);
    if (!why.isEmpty()) return false;
    // Held before the entry names the device, so no other simulator can see
    // the entry without the claim.
    if (!claim_.Take(device)) {
      why = QStringLiteral("cannot claim %1: %2").arg(device, QString::fromLocal8Bit(std::strerror(errno)));
      return false;
    }
    // A write that failed changed nothing, so there is nothing to put back.
    if (!registry_.Save_Reg_String(name_, device)) {
      why = QStringLiteral("%1 cannot be written").arg(registry_.User_File());
      return false;
    }
    device_ = device;
    mapped_ = true;
    return true;
  }
  const Registry& Settings() const { return registry_; }

 private:
  // Mapping over another simulator's device would put that device back when
  // this one ends: the user's value would be lost if that simulator ended
  // first.
  static QString Refusal(const std::optional<QString>& value) {
    if (value && Device_Claim::Is_Held(*value))
      return QStringLiteral("it is mapped to %1, the pseudo-terminal of another simulator").arg(*value);
    return QString();
  }

  void Restore() {
    if (!mapped_) return;
    mapped_ = false;
    if (registry_.User_Value(name_) != device_) return;
    const bool restored = before_ ? registry_.Put_User_Value(name_, *before_) : registry_.Remove_Reg_Value(name_);
    if (!restored) {
      std::fprintf(stderr, "orx-box-sim: cannot put back %s in %s\n", qPrintable(name_),
                   qPrintable(registry_.User_File()));
    }
  }

  Registry registry_;
  QString name_;
  QString device_;
  std::optional<QString> before_;
  bool mapped_ = false;
  Device_Claim claim_;  // given up only once the entry is back
};

// The simulator; `stop_signal` tells which signal ended it (0: none).
int Run(int argc, char** argv, int& stop_signal) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("orx-box-sim");
  QCommandLineParser cli;
  cli.setApplicationDescription("A simulated ORX-Pro box on a pseudo-terminal.");
  cli.addHelpOption();
  const QCommandLineOption family({"f", "family"}, "Firmware family of the box.", "family", "V1400");
  const QCommandLineOption release({"r", "release"}, "Firmware release of the box.", "release", "R12");
  const QCommandLineOption image({"i", "image"}, "Settings file whose image the box holds.", "file");
  const QCommandLineOption baud({"b", "baud"}, "Run at this baud rate only.", "rate");
  const QCommandLineOption refuse("refuse", "Refuse remote access.");
  const QCommandLineOption slow("slow", "Send at the real speed of the line.");
  const QCommandLineOption drop("drop-line", "Drop the line half-way through an upload or a download, and end.");
  const QCommandLineOption map_com(
      "map-com",
      QStringLiteral("Write Comm_Ports/COM<n> = the device into the user's settings while it runs (n: %1 to %2).")
          .arg(First_Port_Number)
          .arg(Last_Port_Number),
      "n");
  cli.addOptions({family, release, image, baud, refuse, slow, drop, map_com});
  cli.process(app);
  // A word meant for an option (a family given without -f) would otherwise
  // be passed over, and the box start as another.
  if (const QStringList words = cli.positionalArguments(); !words.isEmpty()) {
    std::fprintf(stderr, "orx-box-sim: %s is not an option; --help lists them\n", qPrintable(words.first()));
    return 1;
  }

  // Numbers are checked before anything else, so a wrong one starts nothing.
  int com_number = 0;
  if (cli.isSet(map_com)) {
    bool ok = false;
    com_number = cli.value(map_com).toInt(&ok);
    if (!ok || com_number < First_Port_Number || com_number > Last_Port_Number) {
      std::fprintf(stderr, "orx-box-sim: cannot map COM %s: not a number from %d to %d\n",
                   qPrintable(cli.value(map_com)), First_Port_Number, Last_Port_Number);
      return 1;
    }
  }
  int fixed_baud = 0;
  if (cli.isSet(baud)) {
    bool ok = false;
    fixed_baud = cli.value(baud).toInt(&ok);
    if (!ok || fixed_baud <= 0) {
      std::fprintf(stderr, "orx-box-sim: %s is not a baud rate\n", qPrintable(cli.value(baud)));
      return 1;
    }
  }

  // Only a box of a firmware the tool knows: any other would hold an empty
  // image and answer as no real box does.
  const Firmware_Profile profile{cli.value(family).toStdString(), cli.value(release).toStdString()};
  if (!Is_Known_Firmware(profile)) {
    std::string names;
    const auto add = [&names](const char* name) { names += (names.empty() ? "" : ", ") + std::string(name); };
    if (const Firmware_Family* known = Find_Firmware_Family(profile.Firmware_Version)) {
      for (const char* r : known->releases) add(r);
      std::fprintf(stderr, "orx-box-sim: %s is not a firmware release of %s the tool knows (%s)\n",
                   profile.Firmware_Release.c_str(), known->family, names.c_str());
    } else {
      for (const Firmware_Family& f : Known_Firmware()) add(f.family);
      std::fprintf(stderr, "orx-box-sim: %s is not a firmware family the tool knows (%s)\n",
                   profile.Firmware_Version.c_str(), names.c_str());
    }
    return 1;
  }

  if (!Catch_Stop_Signals()) {
    std::fprintf(stderr, "orx-box-sim: cannot catch signals\n");
    return 1;
  }
  QSocketNotifier stop(stop_pipe[0], QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, [&] {
    unsigned char number = 0;
    if (::read(stop_pipe[0], &number, 1) != 1 || stop_signal != 0) return;
    stop_signal = number;
    QCoreApplication::exit(0);
  });

  Box_Sim box;
  box.Set_Profile(profile);
  if (cli.isSet(image)) {
    QFile file(cli.value(image));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "orx-box-sim: cannot read %s\n", qPrintable(cli.value(image)));
      return 1;
    }
    const QByteArray text = file.readAll();
    std::string joined;
    Image_Flags flags{};
    Set_Version_Flags(flags, box.Profile());
    if (Join_Image_Records(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), box.Profile(),
                           flags, joined) != Read_Result::Accepted) {
      std::fprintf(stderr, "orx-box-sim: %s is not a settings file of %s %s\n", qPrintable(cli.value(image)),
                   box.Profile().Firmware_Version.c_str(), box.Profile().Firmware_Release.c_str());
      return 1;
    }
    box.Set_Image(joined);
  }
  box.Set_Fixed_Baud(fixed_baud);
  box.Set_Refuse_Access(cli.isSet(refuse));
  box.Faults().slow_line = cli.isSet(slow);
  box.Faults().drop_line = cli.isSet(drop);
  box.Set_Access_Request(Registry().Access_Request());

  // Put back when Run returns, whichever way it ends, and before the box
  // gives up its device.
  std::optional<Com_Mapping> mapping;
  const auto refuse_mapping = [&](const QString& why) {
    std::fprintf(stderr, "orx-box-sim: cannot map COM %d: %s\n", com_number, qPrintable(why));
    return 1;
  };
  if (cli.isSet(map_com)) {
    if (const QString why = mapping.emplace(com_number).Refusal(); !why.isEmpty()) return refuse_mapping(why);
  }
  if (!box.Start()) {
    std::fprintf(stderr, "orx-box-sim: %s\n", qPrintable(box.Error()));
    return 1;
  }
  if (QString why; mapping && !mapping->Map(box.Device_Path(), why)) return refuse_mapping(why);
  // Only now, so a refused mapping prints nothing.
  QTextStream out(stdout);
  out << box.Device_Path() << Qt::endl;
  if (mapping) out << "mapped as COM " << com_number << " in " << mapping->Settings().User_File() << Qt::endl;
  QObject::connect(&box, &Box_Sim::Access_Changed,
                   [&](bool granted) { out << (granted ? "access granted" : "access ended") << Qt::endl; });
  QObject::connect(&box, &Box_Sim::Command_Received, [&](const QString& command) {
    out << "command " << command << " at " << box.Line_Baud() << " baud" << Qt::endl;
  });
  QObject::connect(&box, &Box_Sim::Image_Received, [&](bool accepted) {
    out << (accepted ? "image received and kept" : "image received but refused") << Qt::endl;
  });
  QObject::connect(&box, &Box_Sim::Line_Dropped, &app, [&] { QCoreApplication::exit(1); });
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit fails the settings write instead of ending the
  // simulator with its mapping left in place.
  Catch_File_Size_Signal();
  int stop_signal = 0;
  const int code = Run(argc, argv, stop_signal);
  if (stop_signal != 0) {
    // Everything is put back: now end as the signal would have, so a shell
    // or a script sees why.
    std::signal(stop_signal, SIG_DFL);
    std::raise(stop_signal);
  }
  return code;
}
