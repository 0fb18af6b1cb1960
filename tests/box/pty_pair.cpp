/*
 * Opens a pseudo-terminal pair with a raw slave and reads the speed and character size back
 * through the pair's own slave handle. Open leaves both handles set or, on failure, neither, and
 * the two readers give -1 while there is no slave.
 */
#include "box/pty_pair.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/serial_speed.h"

bool Pty_Pair::Open() {
  Close();
  auto fail = [this](const char* what) {
    // The message is built before Close, whose own calls could change errno.
    error_ = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
    Close();
    return false;
  };
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (master_ < 0) return fail("posix_openpt");
  if (::grantpt(master_) != 0) return fail("grantpt");
  if (::unlockpt(master_) != 0) return fail("unlockpt");
  char name[128] = {};
  if (::ptsname_r(master_, name, sizeof name) != 0) return fail("ptsname");
  slave_path_ = QString::fromLocal8Bit(name);
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (slave_ < 0) return fail("open slave");
  // A new terminal echoes and translates line ends; left so, the master would get its own bytes
  // back and CR would arrive as LF.
  struct termios t {};
  if (::tcgetattr(slave_, &t) != 0) return fail("tcgetattr");
  ::cfmakeraw(&t);
  if (::tcsetattr(slave_, TCSANOW, &t) != 0) return fail("tcsetattr");
  error_.clear();
  return true;
}

void Pty_Pair::Close() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
  // Back to -1, so a second Close, as from the destructor, does not close a number that may since
  // belong to another file.
  slave_ = -1;
  master_ = -1;
}

int Pty_Pair::Baud() const { return slave_ >= 0 ? Line_Speed(slave_) : -1; }

int Pty_Pair::Data_Bits() const {
  struct termios t {};
  if (slave_ < 0 || ::tcgetattr(slave_, &t) != 0) return -1;
  switch (t.c_cflag & CSIZE) {
    case CS5: return 5;
    case CS6: return 6;
    case CS7: return 7;
    default: return 8;
  }
}
