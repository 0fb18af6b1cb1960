#include "platform/comm_port.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/serial_speed.h"

namespace {

QString Errno_Text(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool Is_Lost_Errno(int error) { return error == EIO || error == ENXIO || error == ENODEV || error == EBADF; }

// ls-style mode text of a device, e.g. "crw-rw----".
QString Mode_Text(mode_t mode) {
  QString s;
  s += S_ISCHR(mode) ? QLatin1Char('c') : S_ISBLK(mode) ? QLatin1Char('b') : QLatin1Char('-');
  const char* letters = "rwxrwxrwx";
  for (int i = 0; i < 9; ++i) s += (mode & (0400 >> i)) ? QLatin1Char(letters[i]) : QLatin1Char('-');
  return s;
}

// What would let the user open the device. Joining its group helps only
// when the group may read and write it; a port with a login console on it
// is "crw--w----" of group tty, and root is no group to join for a port.
QString Permission_Help(const QString& device) {
  struct stat st {};
  if (::stat(device.toLocal8Bit().constData(), &st) != 0) return QString();
  const struct group* g = ::getgrgid(st.st_gid);
  const QString group = g != nullptr ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
  const bool group_may_use = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
  if (group_may_use && st.st_gid != 0) {
    return QStringLiteral(
               " The device belongs to group \"%1\" with mode %2. Add your user to that group "
               "(for example: sudo usermod -aG %1 $USER), then log out and in again.")
        .arg(group, Mode_Text(st.st_mode));
  }
  const struct passwd* p = ::getpwuid(st.st_uid);
  const QString owner = p != nullptr ? QString::fromLocal8Bit(p->pw_name) : QString::number(st.st_uid);
  const QString whose = QStringLiteral(" The device belongs to user \"%1\" and group \"%2\" with mode %3: ")
                            .arg(owner, group, Mode_Text(st.st_mode));
  if (!group_may_use) {
    return whose + QStringLiteral(
                       "it gives its group no read and write access, so joining that group would not help. Another "
                       "program, such as a login console, may be set up on it.");
  }
  return whose + QStringLiteral(
                     "only its owner and the group root may use it, and joining root for one port is not advised. "
                     "The administrator can give the port a group of its own, such as dialout; another program, such "
                     "as a login console, may be set up on it.");
}

speed_t Standard_Speed(int baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;  // no constant: set through Set_Line_Speed
  }
}

class Kernel_Queue final : public Output_Queue_Probe {
 public:
  int Pending(int fd) override {
    int count = 0;
    if (::ioctl(fd, TIOCOUTQ, &count) != 0) return -1;
    return count;
  }
};

int Kernel_Pending(int fd) {
  int count = 0;
  return ::ioctl(fd, TIOCOUTQ, &count) == 0 ? count : 0;
}

}  // namespace

QString Line_Settings::Text() const {
  return QStringLiteral("%1,%2,%3,%4").arg(baud_rate).arg(QLatin1Char(parity)).arg(data_bits).arg(stop_bits);
}

double Line_Settings::Char_Time_Us() const {
  const int bits = 1 + data_bits + (parity == 'N' ? 0 : 1) + stop_bits;
  return baud_rate > 0 ? 1e6 * bits / baud_rate : 0.0;
}

std::optional<Line_Settings> Parse_Line_Settings(const QString& text, QString* why) {
  auto bad = [&](const QString& reason) -> std::optional<Line_Settings> {
    if (why != nullptr) *why = QStringLiteral("Bad port settings \"%1\": %2.").arg(text, reason);
    return std::nullopt;
  };
  const QStringList f = text.split(QLatin1Char(','));
  if (f.size() != 4)
    return bad(QStringLiteral("expected baud rate, parity, data bits and stop bits, as in 9600,N,8,1"));
  auto whole_number = [](const QString& s, int& out) {
    if (s.isEmpty() || s.size() > 6) return false;
    for (const QChar c : s) {
      if (!c.isDigit() || c.unicode() > '9') return false;
    }
    out = s.toInt();
    return true;
  };
  Line_Settings ls;
  if (!whole_number(f[0], ls.baud_rate) ||
      std::find(Baud_Rates.begin(), Baud_Rates.end(), ls.baud_rate) == Baud_Rates.end()) {
    return bad(
        QStringLiteral("the baud rate must be one of 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, "
                       "57600 and 115200"));
  }
  if (f[1].size() != 1 || !QStringLiteral("NOE").contains(f[1]))
    return bad(QStringLiteral("the parity must be N, O or E"));
  ls.parity = f[1].at(0).toLatin1();
  if (f[2] != QLatin1String("7") && f[2] != QLatin1String("8"))
    return bad(QStringLiteral("the data bits must be 7 or 8"));
  ls.data_bits = f[2].toInt();
  if (f[3] != QLatin1String("1")) return bad(QStringLiteral("the stop bits must be 1"));
  ls.stop_bits = 1;
  return ls;
}

Comm_Port::Comm_Port(Registry registry, QObject* parent) : QObject(parent), registry_(std::move(registry)) {
  connect(&drain_timer_, &Fine_Timer::Timeout, this, &Comm_Port::Check_Drained);
  probe_ = std::make_unique<Kernel_Queue>();
}

Comm_Port::~Comm_Port() {
  if (fd_ >= 0) Release_Device();
}

bool Comm_Port::Fail(Comm_Error kind, const QString& text) {
  last_error_ = kind;
  last_error_text_ = text;
  return false;
}

bool Comm_Port::Set_Settings(const QString& text) {
  QString why;
  const std::optional<Line_Settings> parsed = Parse_Line_Settings(text, &why);
  if (!parsed) return Fail(Comm_Error::Bad_Settings, why);
  const Line_Settings before = settings_;
  settings_ = *parsed;
  if (fd_ >= 0 && !Apply_Settings()) {
    const QString reason = last_error_text_;
    settings_ = before;
    Apply_Settings();
    return Fail(Comm_Error::Setup_Failed, reason);
  }
  return true;
}

void Comm_Port::Set_Queue_Probe(std::unique_ptr<Output_Queue_Probe> probe) {
  probe_ = probe ? std::move(probe) : std::make_unique<Kernel_Queue>();
  queue_counts_ = false;
}

bool Comm_Port::Open() {
  if (fd_ >= 0) return Fail(Comm_Error::Already_Open, QStringLiteral("The port is already open (%1).").arg(device_));
  if (port_number_ < First_Port_Number || port_number_ > Last_Port_Number) {
    return Fail(Comm_Error::No_Such_Port, QStringLiteral("Port number %1 is not between %2 and %3.")
                                              .arg(port_number_)
                                              .arg(First_Port_Number)
                                              .arg(Last_Port_Number));
  }
  const QStringList machine = Machine_Serial_Ports();
  const QString device = Comm_Port_Device(registry_, port_number_, machine);
  if (device.isEmpty()) {
    device_.clear();
    return Fail(Comm_Error::No_Such_Port,
                QStringLiteral("COM %1 has no serial device: there is no registry value Comm_Ports/COM%1 and the "
                               "machine has %2 serial port(s).")
                    .arg(port_number_)
                    .arg(machine.size()));
  }
  return Open_Device(device);
}

bool Comm_Port::Open_Device(const QString& device) {
  if (fd_ >= 0) return Fail(Comm_Error::Already_Open, QStringLiteral("The port is already open (%1).").arg(device_));
  device_ = device;
  const QByteArray path = device.toLocal8Bit();
  const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    const QString base = QStringLiteral("Cannot open %1: %2.").arg(device, Errno_Text(e));
    switch (e) {
      case ENOENT:
      case ENODEV:
      case ENXIO: return Fail(Comm_Error::Not_Found, base);
      case EACCES:
      case EPERM: return Fail(Comm_Error::Permission, base + Permission_Help(device));
      case EBUSY:
        return Fail(Comm_Error::Busy, QStringLiteral("Cannot open %1: it is in use by another program.").arg(device));
      default: return Fail(Comm_Error::Open_Failed, base);
    }
  }
  if (!drain_timer_.Is_Valid()) {
    ::close(fd);
    return Fail(Comm_Error::Open_Failed, QStringLiteral("Cannot open %1: %2.").arg(device, drain_timer_.Error()));
  }
  if (!::isatty(fd)) {
    ::close(fd);
    return Fail(Comm_Error::Open_Failed, QStringLiteral("Cannot open %1: it is not a serial device.").arg(device));
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return Fail(Comm_Error::Busy, QStringLiteral("Cannot open %1: it is in use by another program.").arg(device));
  }
  ::ioctl(fd, TIOCEXCL);
  fd_ = fd;
  lost_ = false;
  if (!Apply_Settings()) {
    const Comm_Error kind = last_error_;
    const QString text = last_error_text_;
    Release_Device();
    return Fail(kind, text);
  }
  ::tcflush(fd_, TCIFLUSH);  // nothing left over from before the open
  decoder_.Reset();
  read_notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(read_notifier_, &QSocketNotifier::activated, this, &Comm_Port::On_Readable);
  write_notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
  write_notifier_->setEnabled(false);
  connect(write_notifier_, &QSocketNotifier::activated, this, &Comm_Port::On_Writable);
  last_error_ = Comm_Error::None;
  last_error_text_.clear();
  return true;
}

bool Comm_Port::Apply_Settings() {
  struct termios t {};
  if (::tcgetattr(fd_, &t) != 0) {
    return Fail(Comm_Error::Setup_Failed, QStringLiteral("Cannot set up %1: %2.").arg(device_, Errno_Text(errno)));
  }
  ::cfmakeraw(&t);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  t.c_cflag |= CLOCAL | CREAD | (settings_.data_bits == 7 ? CS7 : CS8);
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | IGNPAR | ISTRIP | INPCK | PARMRK);
  if (settings_.parity != 'N') {
    t.c_cflag |= PARENB | (settings_.parity == 'O' ? PARODD : 0);
    t.c_iflag |= INPCK | PARMRK;  // bad bytes arrive marked, see Parity_Mark_Decoder
  }
  t.c_cc[VMIN] = 1;  // with O_NONBLOCK: no data reads as EAGAIN, 0 means hang-up
  t.c_cc[VTIME] = 0;
  const speed_t standard = Standard_Speed(settings_.baud_rate);
  ::cfsetispeed(&t, standard != B0 ? standard : B38400);
  ::cfsetospeed(&t, standard != B0 ? standard : B38400);
  if (::tcsetattr(fd_, TCSANOW, &t) != 0) {
    return Fail(Comm_Error::Setup_Failed,
                QStringLiteral("Cannot set %1 to %2: %3.").arg(device_, settings_.Text(), Errno_Text(errno)));
  }
  if (standard == B0 && !Set_Line_Speed(fd_, settings_.baud_rate)) {
    return Fail(
        Comm_Error::Setup_Failed,
        QStringLiteral("Cannot set %1 to %2 baud: %3.").arg(device_).arg(settings_.baud_rate).arg(Errno_Text(errno)));
  }
  // Some adapters round a speed they cannot make; refuse one that is off
  // by more than a UART tolerates. (Parity is not read back: a
  // pseudo-terminal drops it.)
  const int actual = Line_Speed(fd_);
  if (actual > 0 && std::abs(actual - settings_.baud_rate) * 100 > settings_.baud_rate * 3) {
    return Fail(
        Comm_Error::Setup_Failed,
        QStringLiteral("%1 cannot run at %2 baud (it offers %3).").arg(device_).arg(settings_.baud_rate).arg(actual));
  }
  return true;
}

void Comm_Port::Close() {
  if (fd_ < 0) return;
  if (!lost_) {
    // Let what was written last (a CAN, typically) leave before the close.
    const int queued = static_cast<int>(unsent_.size()) + Kernel_Pending(fd_);
    const auto limit = std::chrono::microseconds(
        100000 + std::min<long long>(2000000, static_cast<long long>(queued * settings_.Char_Time_Us() * 1.5)));
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!unsent_.isEmpty() && std::chrono::steady_clock::now() < deadline) {
      const ssize_t n = ::write(fd_, unsent_.constData(), static_cast<size_t>(unsent_.size()));
      if (n > 0) {
        unsent_.remove(0, n);
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        break;
      } else {
        struct pollfd p {
          fd_, POLLOUT, 0
        };
        ::poll(&p, 1, 5);
      }
    }
    while (Kernel_Pending(fd_) > 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  Release_Device();
}

void Comm_Port::Release_Device() {
  for (QSocketNotifier* n : {read_notifier_, write_notifier_}) {
    if (n != nullptr) {
      n->setEnabled(false);
      n->deleteLater();  // may be inside its own activated() right now
    }
  }
  read_notifier_ = nullptr;
  write_notifier_ = nullptr;
  // Another open must not find the terminal still marked exclusive (the
  // other end of a pseudo-terminal may keep it alive).
  ::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
  lost_ = false;
  awaiting_drain_ = false;
  queue_counts_ = false;
  line_free_at_ = {};
  drain_timer_.Stop();
  unsent_.clear();
  events_.clear();
  decoder_.Reset();
}

bool Comm_Port::Write(const QByteArray& bytes) {
  if (fd_ < 0) return Fail(Comm_Error::Not_Open, QStringLiteral("The port is not open."));
  if (lost_) return Fail(Comm_Error::Device_Lost, last_error_text_);
  if (bytes.isEmpty()) return true;
  if (unsent_.isEmpty()) {
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
      if (n > 0) {
        Note_Written(static_cast<int>(n));
        done += n;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) break;
      const int e = n < 0 ? errno : EIO;
      if (Is_Lost_Errno(e)) {
        Lose_Device(Errno_Text(e));
        return false;
      }
      return Fail(Comm_Error::Write_Failed, QStringLiteral("Cannot write to %1: %2.").arg(device_, Errno_Text(e)));
    }
    if (done < bytes.size()) {
      unsent_ = bytes.mid(done);
      write_notifier_->setEnabled(true);
    }
  } else {
    unsent_ += bytes;
  }
  awaiting_drain_ = true;
  if (unsent_.isEmpty()) Await_Drain(true);
  return true;
}

void Comm_Port::On_Writable() { Flush_Pending(); }

void Comm_Port::Flush_Pending() {
  if (fd_ < 0 || lost_) return;
  while (!unsent_.isEmpty()) {
    const ssize_t n = ::write(fd_, unsent_.constData(), static_cast<size_t>(unsent_.size()));
    if (n > 0) {
      Note_Written(static_cast<int>(n));
      unsent_.remove(0, n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return;  // the notifier calls again
    Lose_Device(Errno_Text(n < 0 ? errno : EIO));
    return;
  }
  write_notifier_->setEnabled(false);
  Await_Drain(false);
}

std::chrono::nanoseconds Comm_Port::Wire_Time(long long chars) const {
  return std::chrono::nanoseconds(std::llround(static_cast<double>(chars) * settings_.Char_Time_Us() * 1000.0));
}

void Comm_Port::Note_Written(int count) {
  probe_->Written(count);
  line_free_at_ = std::max(line_free_at_, std::chrono::steady_clock::now()) + Wire_Time(count);
}

// Everything is with the driver now. Sleep until the wire, at the baud
// rate, has taken what the driver holds, then look again (Check_Drained):
// nothing polls in between, and the event loop stays free. The wait ends
// at a moment reckoned from the writes, not a span from now, so a late
// wake-up costs only its own lateness instead of adding to every character.
void Comm_Port::Await_Drain(bool may_queue_at_once) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = Clock::now();
  Clock::time_point drained_at = line_free_at_ - Wire_Time(1);
  stalled_wait_ = std::chrono::nanoseconds(0);
  if (queue_counts_ && drained_at > now) {
    // A driver that counts: the count is known without asking.
    last_pending_ = static_cast<int>((drained_at - now) / Wire_Time(1)) + 1;
    drain_timer_.Start_At(drained_at);
    return;
  }
  const int pending = probe_->Pending(fd_);
  last_pending_ = pending;
  if (pending > 0) {
    // The count drops to zero within one character time of
    // `pending - 1` characters from now: keep the reckoning inside that.
    queue_counts_ = true;
    drained_at = std::clamp(drained_at, now + Wire_Time(pending - 1), now + Wire_Time(pending));
    line_free_at_ = drained_at + Wire_Time(1);
    drain_timer_.Start_At(drained_at);
    return;
  }
  // Gone at once (a pseudo-terminal, a fast adapter). Written from an
  // event handler: queue the send event behind the running handler rather
  // than going round the event loop for every character, but only for a
  // burst, so input and the window still get their turn.
  if (pending == 0 && may_queue_at_once && delivering_ && burst_left_ > 0) {
    --burst_left_;
    awaiting_drain_ = false;
    drain_timer_.Stop();
    events_.push_back(Event{Event_Kind::Send, 0});
    return;
  }
  drain_timer_.Start(std::chrono::nanoseconds(0));  // Check_Drained on the next turn
}

void Comm_Port::Check_Drained() {
  if (fd_ < 0 || lost_ || !awaiting_drain_ || !unsent_.isEmpty()) return;
  const int pending = probe_->Pending(fd_);
  if (pending < 0 && Is_Lost_Errno(errno)) {
    Lose_Device(Errno_Text(errno));
    return;
  }
  if (pending <= 0) {
    awaiting_drain_ = false;
    events_.push_back(Event{Event_Kind::Send, 0});
    Deliver();
    return;
  }
  // Wait again for what is left. A count that has not gone down since the
  // last look (a stalled line, a driver that counts in coarse steps)
  // doubles the wait each time, up to a limit, so a line that stops costs
  // nothing while it waits.
  std::chrono::nanoseconds wait = Wire_Time(pending);
  if (pending >= last_pending_) {
    stalled_wait_ = std::max(wait, std::min(2 * stalled_wait_, Longest_Stall_Wait));
    wait = stalled_wait_;
  } else {
    stalled_wait_ = std::chrono::nanoseconds(0);
  }
  last_pending_ = pending;
  // The wire is slower than reckoned: what follows reckons from here.
  line_free_at_ = std::max(line_free_at_, std::chrono::steady_clock::now() + Wire_Time(pending));
  drain_timer_.Start(wait);
}

void Comm_Port::On_Readable() {
  if (fd_ < 0 || lost_) return;
  char buffer[4096];
  const ssize_t n = ::read(fd_, buffer, sizeof buffer);
  if (n > 0) {
    if (settings_.parity != 'N') {
      decoded_.clear();
      decoder_.Feed(buffer, static_cast<std::size_t>(n), decoded_);
      for (const char c : decoded_) events_.push_back(Event{Event_Kind::Receive, c});
    } else {
      for (ssize_t i = 0; i < n; ++i) events_.push_back(Event{Event_Kind::Receive, buffer[i]});
    }
    Deliver();
    return;
  }
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  Lose_Device(n == 0 ? QStringLiteral("the line was hung up") : Errno_Text(errno));
}

void Comm_Port::Lose_Device(const QString& reason) {
  if (lost_) return;
  lost_ = true;
  if (read_notifier_ != nullptr) read_notifier_->setEnabled(false);
  if (write_notifier_ != nullptr) write_notifier_->setEnabled(false);
  drain_timer_.Stop();
  awaiting_drain_ = false;
  unsent_.clear();
  last_error_ = Comm_Error::Device_Lost;
  last_error_text_ = QStringLiteral("The serial device %1 has gone away (%2).").arg(device_, reason);
  events_.push_back(Event{Event_Kind::Error, 0});
  Deliver();
}

void Comm_Port::Clear_Buffers() {
  if (fd_ >= 0) ::tcflush(fd_, TCIOFLUSH);
  // At most the character on the wire is left.
  line_free_at_ = std::min(line_free_at_, std::chrono::steady_clock::now() + Wire_Time(1));
  unsent_.clear();
  if (write_notifier_ != nullptr) write_notifier_->setEnabled(false);
  // The send event went with the bytes: a wait left armed would raise one
  // for the next write before that write has left.
  awaiting_drain_ = false;
  drain_timer_.Stop();
  events_.clear();
  decoder_.Reset();
}

void Comm_Port::Deliver() {
  if (delivering_) return;  // the running handler's loop below takes it
  delivering_ = true;
  burst_left_ = Send_Burst;
  const QPointer<Comm_Port> alive(this);
  while (fd_ >= 0 && !events_.empty()) {
    const Event e = events_.front();
    events_.pop_front();
    switch (e.kind) {
      case Event_Kind::Receive: emit Char_Received(e.c); break;
      case Event_Kind::Send: emit Send_Done(); break;
      case Event_Kind::Error: emit Port_Error(Comm_Error::Device_Lost, last_error_text_); break;
    }
    if (alive.isNull()) return;
  }
  delivering_ = false;
}
