#pragma once
// The controls of "Remote Function": the connect buttons, the six remote
// function buttons, the port and access captions, the status and hover
// pictures, the transfer labels and the progress bar. The frame shows what
// the link's display state says and hands every click to the link.

#include <QWidget>
#include <array>

#include "link/link_host.h"

class QLabel;
class QProgressBar;
class QPushButton;
class Remote_Link;
class Remote_Picture;

class Remote_Frame : public QWidget {
  Q_OBJECT
 public:
  explicit Remote_Frame(Remote_Link& link, QWidget* parent = nullptr);

  // Mirrors the display state into the controls (the visibility of
  // CmdUpDow(5) belongs to the release's window set-up and is left alone).
  void Display_Changed(const Link_Display& display);

  QPushButton* cmdConnect = nullptr;
  QPushButton* cmdDisConnect = nullptr;
  // Upload, Download, SET TIME, LOAD HISTORY, Remote, MASTER RESET.
  std::array<QPushButton*, 6> CmdUpDow{};
  QLabel* lbConnectting = nullptr;
  QLabel* lbRemoteAccess = nullptr;
  // (0) no access, (1) upload, (2) download, (3) access held.
  std::array<Remote_Picture*, 4> Picture1{};
  // (0) "Downloading . . .", (1) "Uploading . . .".
  std::array<QLabel*, 2> Label64{};
  QProgressBar* vbalProgressBar1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Remote_Link& link_;
};
