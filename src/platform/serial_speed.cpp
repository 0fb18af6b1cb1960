/*
 * Reads and sets a terminal's speed as a plain number through termios2.
 */
#include "platform/serial_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

bool Set_Line_Speed(int fd, int baud) {
  struct termios2 tio {};
  if (ioctl(fd, TCGETS2, &tio) != 0) return false;
  // Both speed fields must be cleared first, or old bits would mix with BOTHER, which makes the
  // kernel use the numeric speeds.
  tio.c_cflag &= ~static_cast<tcflag_t>(CBAUD | (CBAUD << IBSHIFT));
  tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  tio.c_ispeed = static_cast<speed_t>(baud);
  tio.c_ospeed = static_cast<speed_t>(baud);
  return ioctl(fd, TCSETS2, &tio) == 0;
}

int Line_Speed(int fd) {
  struct termios2 tio {};
  if (ioctl(fd, TCGETS2, &tio) != 0) return -1;
  return static_cast<int>(tio.c_ospeed);
}
