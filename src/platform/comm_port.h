#pragma once
// The serial port, as the link uses it: a port number 1 to 16, a settings
// text such as "9600,N,8,1", open and close, whole writes, and two events:
//   Char_Received  once per received character, in order of arrival;
//   Send_Done      once the output queue has drained after a write (also
//                  after a whole write).
// Events are delivered one at a time: while a handler runs (even one that
// shows a modal box) new events wait in a queue and follow when it returns.
// Closing the port from a handler drops the events still queued.
//
// Parity: with "O" or "E" a received byte with a parity or framing error is
// delivered as "?".
//
// A device that vanishes (unplugged adapter, other end of a pseudo-terminal
// gone) raises Port_Error(Comm_Error::Device_Lost, ...) once; the port stops
// reading and stays "open" until Close().
#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/fine_timer.h"
#include "platform/parity_marks.h"
#include "platform/port_map.h"
#include "platform/registry.h"

class QSocketNotifier;

enum class Comm_Error {
  None,
  Bad_Settings,  // settings text not of the form "<baud>,<N|O|E>,<7|8>,1"
  No_Such_Port,  // port number outside 1..16, or no device behind it
  Not_Found,     // the device does not exist
  Permission,    // the user may not open the device
  Busy,          // another program (or another Comm_Port) has it open
  Already_Open,  // this port is open already
  Open_Failed,   // any other reason the device would not open
  Setup_Failed,  // the device refused the line settings
  Not_Open,      // write to a closed port
  Write_Failed,  // the device refused a write
  Device_Lost,   // the device went away while open
};

// The ten baud rates the box runs at.
constexpr std::array<int, 10> Baud_Rates{1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200};

struct Line_Settings {
  int baud_rate = 9600;
  char parity = 'N';  // 'N', 'O' or 'E'
  int data_bits = 8;  // 7 or 8
  int stop_bits = 1;
  QString Text() const;  // "9600,N,8,1"
  // Microseconds one character takes on the wire (start, data, parity, stop bits).
  double Char_Time_Us() const;
  bool operator==(const Line_Settings&) const = default;
};

// Parses the settings text strictly: one of the ten baud rates, "N", "O" or
// "E", "7" or "8", "1", comma-separated, nothing else. On a bad text returns
// nothing and, when `why` is given, says what is wrong.
std::optional<Line_Settings> Parse_Line_Settings(const QString& text, QString* why = nullptr);

// Tells how many bytes written to the device have not yet left it. The
// default asks the kernel (TIOCOUTQ); a test or benchmark can pace the
// port with its own.
class Output_Queue_Probe {
 public:
  virtual ~Output_Queue_Probe() = default;
  virtual void Written(int count) { (void)count; }  // bytes just handed to the device
  virtual int Pending(int fd) = 0;                  // < 0 (errno set) on failure
};

class Comm_Port : public QObject {
  Q_OBJECT
 public:
  explicit Comm_Port(Registry registry = Registry(), QObject* parent = nullptr);
  ~Comm_Port() override;
  Comm_Port(const Comm_Port&) = delete;
  Comm_Port& operator=(const Comm_Port&) = delete;

  void Set_Port_Number(int number) { port_number_ = number; }
  int Port_Number() const { return port_number_; }

  // Takes a new settings text (applied at once when the port is open).
  // A bad text changes nothing, returns false and sets Last_Error.
  bool Set_Settings(const QString& text);
  QString Settings() const { return settings_.Text(); }
  const Line_Settings& Line() const { return settings_; }

  // Opens the device behind the port number with the current settings.
  bool Open();
  // Opens `device` directly with the current settings.
  bool Open_Device(const QString& device);
  // Closes the port; what was written just before still leaves first
  // (waiting at most a moment for it).
  void Close();
  bool Is_Open() const { return fd_ >= 0; }
  // The device opened last (or tried last).
  const QString& Device() const { return device_; }

  // Writes all of `bytes` (what the device cannot take at once follows as
  // it can); Send_Done follows once all of it has left.
  bool Write(const QByteArray& bytes);
  // Discards what is waiting in both directions, including queued events;
  // what was written before raises no Send_Done.
  void Clear_Buffers();

  Comm_Error Last_Error() const { return last_error_; }
  // A sentence for the user: device, reason and, for a permission problem,
  // the device's group and mode and the group to join where joining it
  // gives access (else its owner, and why joining would not help).
  const QString& Last_Error_Text() const { return last_error_text_; }

  // nullptr puts back the kernel's count.
  void Set_Queue_Probe(std::unique_ptr<Output_Queue_Probe> probe);

 signals:
  void Char_Received(char c);
  void Send_Done();
  void Port_Error(Comm_Error kind, const QString& text);

 private:
  enum class Event_Kind { Receive, Send, Error };
  struct Event {
    Event_Kind kind;
    char c;
  };

  bool Fail(Comm_Error kind, const QString& text);
  bool Apply_Settings();
  void On_Readable();
  void On_Writable();
  void Flush_Pending();
  void Note_Written(int count);
  void Await_Drain(bool may_queue_at_once);
  void Check_Drained();
  std::chrono::nanoseconds Wire_Time(long long chars) const;
  void Lose_Device(const QString& reason);
  void Deliver();
  void Release_Device();

  Registry registry_;
  int port_number_ = 0;
  Line_Settings settings_;
  QString device_;
  int fd_ = -1;
  bool lost_ = false;
  bool awaiting_drain_ = false;
  bool delivering_ = false;
  static constexpr int Send_Burst = 64;
  int burst_left_ = 0;
  QSocketNotifier* read_notifier_ = nullptr;
  QSocketNotifier* write_notifier_ = nullptr;
  // Sleeps while the output drains; see Await_Drain.
  Fine_Timer drain_timer_;
  int last_pending_ = 0;
  // When the wire, at the baud rate, is through with what was written;
  // the count drops to zero one character before.
  std::chrono::steady_clock::time_point line_free_at_{};
  // The driver has counted a character still waiting (not a
  // pseudo-terminal): a wait may follow the wire without asking first.
  bool queue_counts_ = false;
  std::chrono::nanoseconds stalled_wait_{0};
  static constexpr std::chrono::nanoseconds Longest_Stall_Wait{100000000};  // 100 ms
  QByteArray unsent_;
  std::deque<Event> events_;
  Parity_Mark_Decoder decoder_;
  std::string decoded_;
  std::unique_ptr<Output_Queue_Probe> probe_;
  Comm_Error last_error_ = Comm_Error::None;
  QString last_error_text_;
};
