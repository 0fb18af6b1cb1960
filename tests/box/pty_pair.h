#pragma once
// A pseudo-terminal pair: the tool opens the slave's path as its serial
// port, the simulated box talks on the master. The pair keeps its own
// handle of the slave open, so the tool can open and close the port as
// often as it likes, and so the box can read the line settings the tool set.
#include <QString>

class Pty_Pair {
 public:
  Pty_Pair() = default;
  ~Pty_Pair() { Close(); }
  Pty_Pair(const Pty_Pair&) = delete;
  Pty_Pair& operator=(const Pty_Pair&) = delete;

  // Opens a new pair (master non-blocking, slave raw). False: see Error().
  bool Open();
  void Close();
  bool Is_Open() const { return master_ >= 0; }

  int Master() const { return master_; }
  int Slave() const { return slave_; }
  const QString& Slave_Path() const { return slave_path_; }
  const QString& Error() const { return error_; }

  // The line as the tool has set it (read through the pair's own handle).
  int Baud() const;       // -1 when unknown
  int Data_Bits() const;  // 5..8, -1 when unknown

 private:
  int master_ = -1;
  int slave_ = -1;
  QString slave_path_;
  QString error_;
};
