#pragma once
// Line speeds by number, including those termios has no constant for
// (14400, 28800), through the kernel's termios2 interface. Kept apart
// because <asm/termbits.h> cannot share a file with <termios.h>.

// Sets both directions of the open terminal `fd` to `baud` and keeps every
// other setting. False (errno set) when the kernel refuses.
bool Set_Line_Speed(int fd, int baud);
// The output speed the terminal now runs at, or -1 (errno set).
int Line_Speed(int fd);
