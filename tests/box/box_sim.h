#pragma once
// A simulated ORX-Pro box on a pseudo-terminal: the box's side of the link.
//
// It holds a settings image and plays the protocol:
//   access request          ACK (granted) or NAK (refused)
//   CAN                     access ends
//   ENQ                     FF while access is held
//   "/LU" CR                the image as record text
//   "/LD" CR                ACK, then takes record text up to "#", checks it
//                           and, when it is right, keeps it as its image
//   "/TD" date time CR LF CR  ACK (or the set time reply)
//   "/LH" CR LF CR          the history text, then ACK
//   "/MR" CR LF CR          one reply character
// Commands are taken only while access is held, and a reply that ends an
// operation is sent only after the command's last byte.
//
// Faults can be switched on per test. It runs on the event loop of the
// thread that made it, like the tool's port.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <string>

#include "box/pty_pair.h"
#include "settings/firmware_profile.h"
#include "settings/image_text.h"
#include "settings/settings_model.h"

class QSocketNotifier;

struct Box_Faults {
  bool silence = false;     // answers nothing at all
  bool nak = false;         // answers every command with NAK
  bool garbage = false;     // answers with noise instead of its reply
  bool parity_mid = false;  // a "?" in the middle of the upload and history texts
  bool cut_upload = false;  // the upload text stops half-way (no "#")
  bool drop_line = false;   // the line goes dead half-way through an upload or
                            // after drop_after bytes of a download
  int drop_after = 200;
  bool slow_line = false;  // sends at the real speed of the line
};

class Box_Sim : public QObject {
  Q_OBJECT
 public:
  static constexpr char ACK = 0x06, NAK = 0x15, CAN = 0x18, ENQ = 0x05, FF = 0x0C;

  explicit Box_Sim(QObject* parent = nullptr);
  ~Box_Sim() override;

  // Makes the pseudo-terminal. False: see Error().
  bool Start();
  // The device the tool opens as its serial port.
  QString Device_Path() const { return pty_.Slave_Path(); }
  const QString& Error() const { return pty_.Error(); }
  bool Line_Up() const { return pty_.Is_Open(); }

  // --- what the box is
  // The firmware it runs; sets a blank image of that layout.
  void Set_Profile(const Firmware_Profile& profile);
  const Firmware_Profile& Profile() const { return profile_; }
  // Its settings image as hex digits (sent on "/LU" as record text).
  void Set_Image(const std::string& image_hex) { image_ = image_hex; }
  const std::string& Image() const { return image_; }
  // Overrides the record text sent on "/LU" (empty: made from the image).
  void Set_Upload_Text(const QByteArray& text) { upload_text_ = text; }
  QByteArray Upload_Text() const;
  void Set_Access_Request(const QByteArray& request) { access_request_ = request; }
  void Set_Refuse_Access(bool refuse) { refuse_access_ = refuse; }
  void Set_History_Text(const QByteArray& text) { history_text_ = text; }
  void Set_Time_Reply(char reply) { time_reply_ = reply; }
  void Set_Master_Reset_Reply(char reply) { master_reset_reply_ = reply; }
  // A box at one baud rate: what arrives at any other speed is not
  // understood (0: follows whatever the tool sets).
  void Set_Fixed_Baud(int baud) { fixed_baud_ = baud; }
  Box_Faults& Faults() { return faults_; }

  // --- what the tool did
  bool Access_Granted() const { return granted_; }
  const QByteArray& Received() const { return received_; }   // every byte, in order
  const QStringList& Commands() const { return commands_; }  // "/LU", "/TD01-02-24 10:20:30" ...
  int Enq_Count() const { return enq_count_; }
  int Can_Count() const { return can_count_; }
  int Ignored_Count() const { return ignored_count_; }  // bytes at a speed the box does not run
  // The record text of the last download, as received.
  const QByteArray& Downloaded_Text() const { return downloaded_text_; }
  // Whether that text was a whole image of the box's layout.
  bool Download_Accepted() const { return download_result_ == Read_Result::Accepted; }
  Read_Result Download_Result() const { return download_result_; }
  int Download_Count() const { return download_count_; }
  int Line_Baud() const { return pty_.Baud(); }
  int Line_Data_Bits() const { return pty_.Data_Bits(); }
  // Bytes still waiting to go to the tool.
  int Unsent() const { return static_cast<int>(out_.size()); }

  // Ends the line as an unplugged cable would.
  void Drop_Line();
  // Sends bytes nobody asked for (also while silent), as a box that
  // misbehaves or was reset would.
  void Send_Unasked(const QByteArray& bytes);

 signals:
  void Command_Received(const QString& command);
  void Access_Changed(bool granted);
  void Image_Received(bool accepted);
  void Line_Dropped();

 private:
  void On_Readable();
  void Take(char c);
  void Take_Command_Byte(char c);
  void Run_Command(const QByteArray& command);
  void Finish_Download();
  void Reply(const QByteArray& bytes);
  void Send_Text_With_Faults(QByteArray text, bool transfer);
  void Pump();
  void Drop_When_Read();
  double Char_Time_Us() const;

  Pty_Pair pty_;
  QSocketNotifier* read_notifier_ = nullptr;
  QSocketNotifier* write_notifier_ = nullptr;
  QTimer pace_timer_;
  QElapsedTimer pace_clock_;
  qint64 paced_sent_ = 0;
  QByteArray out_;
  int drop_when_sent_ = -1;  // drop the line once this many more bytes have gone
  int quiet_checks_ = 0;

  Firmware_Profile profile_;
  Image_Flags flags_{};
  std::string image_;
  QByteArray upload_text_;
  QByteArray access_request_;
  bool refuse_access_ = false;
  QByteArray history_text_;
  char time_reply_ = ACK;
  char master_reset_reply_ = ACK;
  int fixed_baud_ = 0;
  Box_Faults faults_;

  bool granted_ = false;
  bool in_command_ = false;
  QByteArray command_;
  bool taking_image_ = false;
  QByteArray image_in_;
  QByteArray window_;  // the last bytes, to spot the access request
  QByteArray received_;
  QStringList commands_;
  int enq_count_ = 0;
  int can_count_ = 0;
  int ignored_count_ = 0;
  QByteArray downloaded_text_;
  Read_Result download_result_ = Read_Result::Not_Compatible;
  int download_count_ = 0;
};
