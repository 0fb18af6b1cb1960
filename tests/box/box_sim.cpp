/*
 * Plays the device at the far end of the serial line, on the master side of a pseudo-terminal.
 * Bytes read go one by one through a small state machine: taking an image, inside a command, or
 * idle and looking for the access request, CAN, ENQ or a slash. Replies are queued in out_ and
 * written by Pump, which the write notifier or the pace timer calls again while bytes are left.
 * The fault switches act along this path, so a test can set them at any time. Start must succeed
 * before anything flows.
 */
#include "box/box_sim.h"

#include <sys/ioctl.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>

#include "platform/registry.h"
#include "settings/image_layout.h"

Box_Sim::Box_Sim(QObject* parent) : QObject(parent), access_request_(Default_Access_Request()) {
  history_text_ = QByteArrayLiteral("ORX HISTORY\r\n01-02-24 10:20 SALE 12.50\r\n01-02-24 10:21 VOID 3.00\r\n");
  pace_timer_.setTimerType(Qt::PreciseTimer);
  pace_timer_.setInterval(1);
  connect(&pace_timer_, &QTimer::timeout, this, &Box_Sim::Pump);
  Set_Profile(Firmware_Profile{"V1400", "R12"});
}

Box_Sim::~Box_Sim() = default;

bool Box_Sim::Start() {
  if (!pty_.Open()) return false;
  read_notifier_ = new QSocketNotifier(pty_.Master(), QSocketNotifier::Read, this);
  connect(read_notifier_, &QSocketNotifier::activated, this, &Box_Sim::On_Readable);
  write_notifier_ = new QSocketNotifier(pty_.Master(), QSocketNotifier::Write, this);
  // A terminal with room is writable nearly all the time, so this notifier would fire without end.
  // Pump turns it on only while bytes are waiting.
  write_notifier_->setEnabled(false);
  connect(write_notifier_, &QSocketNotifier::activated, this, &Box_Sim::Pump);
  return true;
}

void Box_Sim::Set_Profile(const Firmware_Profile& profile) {
  profile_ = profile;
  flags_ = Image_Flags{};
  Set_Version_Flags(flags_, profile_);
  const int digits = Image_Digits(profile_, flags_);
  // A new profile discards the image held so far and starts with all digits '0'. A digit count of
  // zero or less gives an empty image.
  image_.assign(static_cast<std::size_t>(digits > 0 ? digits : 0), '0');
}

QByteArray Box_Sim::Upload_Text() const {
  if (!upload_text_.isEmpty()) return upload_text_;
  const std::string text = Make_Record_Text(image_, profile_);
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

double Box_Sim::Char_Time_Us() const {
  const int baud = fixed_baud_ > 0 ? fixed_baud_ : pty_.Baud();
  // Start and stop bit plus the data bits; 8 is assumed when the port does not tell. At 9600 baud
  // with 8 data bits that is 10 bits, about 1042 microseconds a character.
  const int bits = 2 + (pty_.Data_Bits() > 0 ? pty_.Data_Bits() : 8);
  return baud > 0 ? 1e6 * bits / baud : 1e6 * 10 / 9600;
}

void Box_Sim::Drop_Line() {
  if (!pty_.Is_Open()) return;
  // The notifiers watch the master's descriptor, so they go before it is closed. A second call
  // finds the line closed and returns, so the signal comes once per drop.
  delete read_notifier_;
  delete write_notifier_;
  read_notifier_ = nullptr;
  write_notifier_ = nullptr;
  pace_timer_.stop();
  out_.clear();
  pty_.Close();
  granted_ = false;
  emit Line_Dropped();
}

void Box_Sim::Drop_When_Read() {
  // A cable pulled after the bytes went: the tool still gets what was on
  // the wire (a closed master would discard what the tool has not read
  // yet). The kernel moves written bytes to the tool's side a moment later,
  // so the tool's queue must stay empty for a while first.
  int waiting = 0;
  if (pty_.Is_Open() && ::ioctl(pty_.Slave(), TIOCINQ, &waiting) == 0) {
    quiet_checks_ = waiting > 0 ? 0 : quiet_checks_ + 1;
    // Ten empty checks in a row are needed, 2 ms apart, so at least 18 ms of quiet. Any waiting
    // byte sets the count back to 0. If the queue cannot be read, the line drops at once.
    if (quiet_checks_ < 10) {
      QTimer::singleShot(2, this, &Box_Sim::Drop_When_Read);
      return;
    }
  }
  quiet_checks_ = 0;
  Drop_Line();
}

void Box_Sim::On_Readable() {
  char buffer[4096];
  const ssize_t n = ::read(pty_.Master(), buffer, sizeof buffer);
  if (n <= 0) {
    // EIO while nobody has the slave open cannot happen (the pair keeps its
    // own handle); anything else ends the line.
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    Drop_Line();
    return;
  }
  // Take can drop the line in the middle of a buffer; the rest of the bytes are then discarded.
  for (ssize_t i = 0; i < n && pty_.Is_Open(); ++i) Take(buffer[i]);
}

void Box_Sim::Take(char c) {
  if (fixed_baud_ > 0 && pty_.Baud() != fixed_baud_) {
    ++ignored_count_;  // noise to a box at another speed
    return;
  }
  received_ += c;

  // While an image is coming in, every byte belongs to it, control characters included, until '#'
  // ends it. No access request or command is recognised in that time.
  if (taking_image_) {
    image_in_ += c;
    if (faults_.drop_line && image_in_.size() >= faults_.drop_after) {
      Drop_Line();
      return;
    }
    if (c == '#') Finish_Download();
    return;
  }
  if (in_command_) {
    Take_Command_Byte(c);
    return;
  }

  window_ += c;
  // Keeps just the last characters, as many as the request has, so the request is found at any
  // point in the stream, even after stray bytes. Clearing the window on a match means the next one
  // needs a full new request.
  if (window_.size() > access_request_.size()) window_.remove(0, window_.size() - access_request_.size());
  if (!access_request_.isEmpty() && window_ == access_request_) {
    window_.clear();
    if (refuse_access_) {
      Reply(QByteArray(1, NAK));
    } else {
      Reply(QByteArray(1, ACK));
      // Access counts as granted only if the ACK really went out, which it does not under silence
      // or garbage. A repeated request is answered again but not signalled again.
      if (!granted_ && !faults_.silence && !faults_.garbage) {
        granted_ = true;
        emit Access_Changed(true);
      }
    }
    return;
  }
  if (c == CAN) {
    ++can_count_;
    if (granted_) {
      granted_ = false;
      emit Access_Changed(false);
    }
    return;
  }
  if (c == ENQ) {
    ++enq_count_;
    // Each ENQ is counted, but only a box that has granted access answers, so the tool can tell
    // that access is lost.
    if (granted_) Reply(QByteArray(1, FF));
    return;
  }
  if (c == '/' && granted_) {
    in_command_ = true;
    command_ = "/";
  }
}

void Box_Sim::Take_Command_Byte(char c) {
  command_ += c;
  const QByteArray name = command_.mid(1, 2);
  // "/LU" and "/LD" end with CR; "/TD", "/LH" and "/MR" with CR LF CR.
  const bool long_end = name == "TD" || name == "LH" || name == "MR";
  const bool done = long_end ? command_.endsWith("\r\n\r") : (command_.size() >= 3 && c == '\r');
  // An unfinished command is given up at 64 bytes and not run, so a lost line end cannot hold the
  // box in command state for good.
  if (!done && command_.size() < 64) return;
  in_command_ = false;
  const QByteArray command = command_;
  command_.clear();
  if (done) Run_Command(command);
}

void Box_Sim::Run_Command(const QByteArray& command) {
  const QByteArray name = command.left(3);
  QByteArray shown = command;
  while (shown.endsWith('\r') || shown.endsWith('\n')) shown.chop(1);
  // Recorded before the faults are looked at, so a test sees the command even when it is refused
  // or goes unanswered.
  commands_ << QString::fromLatin1(shown);
  emit Command_Received(QString::fromLatin1(shown));

  if (faults_.nak) {
    Reply(QByteArray(1, NAK));
    return;
  }
  if (name == "/LU") {
    Send_Text_With_Faults(Upload_Text(), true);
  } else if (name == "/LD") {
    Reply(QByteArray(1, ACK));
    if (!faults_.silence && !faults_.garbage) {
      taking_image_ = true;
      image_in_.clear();
    }
  } else if (name == "/TD") {
    Reply(QByteArray(1, time_reply_));
  } else if (name == "/LH") {
    Send_Text_With_Faults(history_text_, false);
    Reply(QByteArray(1, ACK));
  } else if (name == "/MR") {
    Reply(QByteArray(1, master_reset_reply_));
  }
}

void Box_Sim::Finish_Download() {
  taking_image_ = false;
  ++download_count_;
  downloaded_text_ = image_in_;
  image_in_.clear();
  std::string joined;
  download_result_ = Join_Image_Records(
      std::string_view(downloaded_text_.constData(), static_cast<std::size_t>(downloaded_text_.size())), profile_,
      flags_, joined);
  // A rejected download leaves the previous image in place; the raw text and the result are kept
  // either way.
  if (download_result_ == Read_Result::Accepted) image_ = joined;
  emit Image_Received(download_result_ == Read_Result::Accepted);
}

void Box_Sim::Send_Text_With_Faults(QByteArray text, bool transfer) {
  if (faults_.parity_mid && !text.isEmpty()) text.insert(text.size() / 2, '?');
  if (transfer && faults_.cut_upload) text.truncate(text.size() / 2);
  if (transfer && faults_.drop_line) {
    text.truncate(text.size() / 2);
    Reply(text);
    // Reply has already written what it could, so this is the number of bytes still to go. Pump
    // counts it down and starts the drop at zero; -1 means no drop is pending. If nothing is left,
    // Pump will not be the one to start it, so it is done here.
    drop_when_sent_ = static_cast<int>(out_.size());
    if (drop_when_sent_ == 0) {
      drop_when_sent_ = -1;
      Drop_When_Read();
    }
    return;
  }
  Reply(text);
}

void Box_Sim::Send_Unasked(const QByteArray& bytes) {
  if (!pty_.Is_Open() || bytes.isEmpty()) return;
  // Goes straight to the queue, past the silence and garbage faults that Reply applies.
  out_ += bytes;
  Pump();
}

void Box_Sim::Reply(const QByteArray& bytes) {
  if (faults_.silence || !pty_.Is_Open() || bytes.isEmpty()) return;
  if (faults_.garbage) {
    // Noise with none of the characters the tool acts on.
    static const char noise[] = "xk3@!Zr%~pQ8&w";
    QByteArray junk;
    // Four characters longer than the real answer, and without the closing zero byte of the array:
    // a one-byte ACK becomes "xk3@!".
    for (qsizetype i = 0; i < bytes.size() + 4; ++i) junk += noise[static_cast<std::size_t>(i) % (sizeof noise - 1)];
    out_ += junk;
  } else {
    out_ += bytes;
  }
  if (faults_.slow_line) {
    // The clock starts only for a new burst. Bytes added while the timer runs join the queue and
    // keep the running pace.
    if (!pace_timer_.isActive()) {
      pace_clock_.start();
      paced_sent_ = 0;
      pace_timer_.start();
    }
    return;
  }
  Pump();
}

void Box_Sim::Pump() {
  if (!pty_.Is_Open()) return;
  qsizetype allowed = out_.size();
  if (faults_.slow_line) {
    // Characters that would have passed by now at the line's speed, less those sent. At 1042
    // microseconds each, 5.3 ms makes 5 due; with 3 sent, 2 may go.
    const auto due = static_cast<qint64>(static_cast<double>(pace_clock_.nsecsElapsed()) / 1000.0 / Char_Time_Us());
    allowed = std::min<qsizetype>(out_.size(), static_cast<qsizetype>(std::max<qint64>(0, due - paced_sent_)));
  }
  while (allowed > 0) {
    const ssize_t n = ::write(pty_.Master(), out_.constData(), static_cast<std::size_t>(allowed));
    if (n < 0) {
      if (errno == EINTR) continue;
      break;  // EAGAIN: the tool has not read yet
    }
    out_.remove(0, n);
    allowed -= n;
    paced_sent_ += n;
    if (drop_when_sent_ >= 0) {
      drop_when_sent_ -= static_cast<int>(n);
      if (drop_when_sent_ <= 0) {
        drop_when_sent_ = -1;
        Drop_When_Read();
        // Drop_When_Read may have closed the line, so nothing below may run.
        return;
      }
    }
  }
  if (faults_.slow_line) {
    // Stopping at an empty queue lets the next Reply restart the clock; otherwise the idle time
    // would count as credit and the next answer would leave in one burst.
    if (out_.isEmpty()) pace_timer_.stop();
    if (write_notifier_ != nullptr) write_notifier_->setEnabled(false);
    return;
  }
  if (write_notifier_ != nullptr) write_notifier_->setEnabled(!out_.isEmpty());
}
