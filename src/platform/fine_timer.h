#pragma once
// A one-shot timer good to some microseconds (a Linux timerfd behind a
// socket notifier), for waits shorter than a QTimer can time: one
// character at 115200 baud takes 87 us. Ticks come on the event loop of
// the thread that made it, like a QTimer's.
#include <QObject>
#include <QString>
#include <chrono>

class QSocketNotifier;

class Fine_Timer : public QObject {
  Q_OBJECT
 public:
  explicit Fine_Timer(QObject* parent = nullptr);
  ~Fine_Timer() override;
  Fine_Timer(const Fine_Timer&) = delete;
  Fine_Timer& operator=(const Fine_Timer&) = delete;

  // False when the kernel gave no timer; Error() says why.
  bool Is_Valid() const { return fd_ >= 0; }
  const QString& Error() const { return error_; }

  // (Re)starts the timer: Timeout follows once, `delay` from now (at once
  // for zero or less).
  void Start(std::chrono::nanoseconds delay);
  // The same, to a moment on the steady clock (at once for one gone by).
  void Start_At(std::chrono::steady_clock::time_point when);
  void Stop();
  bool Is_Active() const { return active_; }

 signals:
  void Timeout();

 private:
  void On_Expired();
  void Arm(std::chrono::steady_clock::time_point when);
  void Forget_Expiry();

  int fd_ = -1;
  bool active_ = false;
  std::chrono::steady_clock::time_point deadline_{};
  QSocketNotifier* notifier_ = nullptr;
  QString error_;
};
