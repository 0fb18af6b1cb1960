/*
 * Shows how a transfer ended and tells the engine when the user is done with it. Showing the
 * window locks the main window; OK and any other close both end in Form_Unload, which unlocks it.
 * The ended_ flag lets Transfer_Result_OK run once, whichever way the window goes.
 */
#include "link/result_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/link_protocol.h"
#include "link/remote_link.h"
#include "link/remote_on_top.h"

frmOK_buttom::frmOK_buttom(Remote_Link& link) : QWidget(nullptr, Qt::Dialog), link_(link) {
  setObjectName(QStringLiteral("frmOK_buttom"));
  // Deletion after closing also clears the link's QPointer, so the next result gets a new dialog.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromLatin1(Result_Dialog_Caption));

  Label1 = new QLabel(
      QString::fromLatin1(Download_Completed_Text.data(), static_cast<qsizetype>(Download_Completed_Text.size())));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignCenter);
  Command1 = new QPushButton(QStringLiteral("OK"));
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);

  auto* column = new QVBoxLayout(this);
  column->addWidget(Label1);
  column->addWidget(Command1, 0, Qt::AlignHCenter);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Form_Load();
}

void frmOK_buttom::Form_Load() { PutOnTop(this); }

void frmOK_buttom::Form_Activate() { lock_.Hold(link_.Main_Window()); }

void frmOK_buttom::Command1_Click() {
  // Set before close(), which runs Form_Unload and would otherwise report OK a second time.
  ended_ = true;
  link_.Engine().Transfer_Result_OK();
  close();
}

void frmOK_buttom::Form_Unload() {
  // A close by any other way ends the operation as OK does.
  if (!ended_) {
    ended_ = true;
    link_.Engine().Transfer_Result_OK();
  }
  lock_.Release();
  link_.Engine().Transfer_Result_Closed();
}

void frmOK_buttom::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void frmOK_buttom::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}
