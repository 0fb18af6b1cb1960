/*
 * Shows the small progress window of a baud scan and ties its closing to the end of that scan.
 * Cancel disconnects the port and then closes; closeEvent runs Form_Unload, which tells the link
 * that the scan is finished.
 */
#include "link/baud_scan_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/remote_link.h"
#include "link/remote_on_top.h"

frmScanBProgress::frmScanBProgress(Remote_Link& link) : QWidget(nullptr, Qt::Dialog), link_(link) {
  setObjectName(QStringLiteral("frmScanBProgress"));
  // Qt deletes the window once it has closed, so a pointer kept elsewhere goes stale then.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Scan Baudrate"));

  Label1 = new QLabel(QStringLiteral("Baudrate Scaning.."));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  ScanProgressBar1 = new QProgressBar;
  ScanProgressBar1->setObjectName(QStringLiteral("ScanProgressBar1"));
  ScanProgressBar1->setRange(0, 10);
  ScanProgressBar1->setValue(0);
  ScanProgressBar1->setTextVisible(false);
  Command1 = new QPushButton(QStringLiteral("Cancel"));
  Command1->setObjectName(QStringLiteral("Command1"));

  auto* column = new QVBoxLayout(this);
  column->addWidget(Label1);
  column->addWidget(ScanProgressBar1);
  column->addWidget(Command1, 0, Qt::AlignHCenter);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Form_Load();
}

void frmScanBProgress::Form_Load() { PutOnTop(this); }

void frmScanBProgress::Command1_Click() {
  // The port goes first, because close() runs closeEvent and with it Finish_Scan.
  link_.Disconnect_Comport();
  close();
}

void frmScanBProgress::Form_Unload() { link_.Finish_Scan(); }

void frmScanBProgress::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}
