/*
 * Builds the link controls and keeps them in step with Link_Display. Clicks and mouse moves go out
 * to Remote_Link, and the resulting look comes back through Display_Changed, which sets the
 * widgets from one complete value. The constructor has to create the widgets before its closing
 * Display_Changed call, since that call uses them. Moves over the command buttons arrive through
 * the event filter, moves over the frame itself through mouseMoveEvent.
 */
#include "link/remote_frame.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "link/remote_link.h"
#include "link/remote_picture.h"
#include "platform/controls.h"

namespace {

// The position is the button's index throughout: in CmdUpDow_Enabled, in the object names and in
// the calls to the link.
const char* const CmdUpDow_Captions[6] = {"Upload", "Download", "SET TIME", "LOAD HISTORY", "Remote", "MASTER RESET"};

// Latin-1 turns each byte into exactly one character, so no byte value can make the conversion
// fail.
QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Plain text format keeps Qt from reading a caption that looks like markup as rich text.
QLabel* Plain_Label(const QString& text, const QString& name) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

Remote_Frame::Remote_Frame(Remote_Link& link, QWidget* parent) : QWidget(parent), link_(link) {
  setObjectName(QStringLiteral("Remote_Frame"));
  // Without tracking, Qt reports moves only while a mouse button is held, and hovering would go
  // unnoticed.
  setMouseTracking(true);

  cmdConnect = new QPushButton(QStringLiteral("Set Comport"));
  cmdConnect->setObjectName(QStringLiteral("cmdConnect"));
  cmdDisConnect = new QPushButton(QStringLiteral("Disconnect"));
  cmdDisConnect->setObjectName(QStringLiteral("cmdDisConnect"));
  for (int i = 0; i < 6; ++i) {
    CmdUpDow[i] = new QPushButton(QString::fromLatin1(CmdUpDow_Captions[i]));
    CmdUpDow[i]->setObjectName(Control_Name(QStringLiteral("CmdUpDow"), i));
    CmdUpDow[i]->setMouseTracking(true);
    CmdUpDow[i]->installEventFilter(this);
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    connect(CmdUpDow[i], &QPushButton::clicked, this, [this, i] { link_.CmdUpDow_Click(i); });
  }
  connect(cmdConnect, &QPushButton::clicked, this, [this] { link_.cmdConnect_Click(); });
  connect(cmdDisConnect, &QPushButton::clicked, this, [this] { link_.cmdDisConnect_Click(); });

  lbConnectting = Plain_Label(QStringLiteral("Not Connected"), QStringLiteral("lbConnectting"));
  lbRemoteAccess = Plain_Label(QStringLiteral("No Access"), QStringLiteral("lbRemoteAccess"));
  Label64[0] = Plain_Label(QStringLiteral("Downloading . . ."), Control_Name(QStringLiteral("Label64"), 0));
  Label64[1] = Plain_Label(QStringLiteral("Uploading . . ."), Control_Name(QStringLiteral("Label64"), 1));

  vbalProgressBar1 = new QProgressBar;
  vbalProgressBar1->setObjectName(QStringLiteral("vbalProgressBar1"));
  vbalProgressBar1->setRange(0, 100);
  vbalProgressBar1->setValue(0);
  vbalProgressBar1->setTextVisible(true);
  vbalProgressBar1->setFormat(QString());
  vbalProgressBar1->setAlignment(Qt::AlignCenter);

  // The four pictures share one place; the hover pictures lie on top.
  auto* pictures = new QWidget;
  auto* stack = new QGridLayout(pictures);
  stack->setContentsMargins(0, 0, 0, 0);
  // Pictures 0 and 3 go in first and so lie beneath 1 and 2. The index doubles as the Kind value,
  // so the two numberings must agree.
  for (int i : {0, 3, 1, 2}) {
    Picture1[i] = new Remote_Picture(static_cast<Remote_Picture::Kind>(i));
    Picture1[i]->setObjectName(Control_Name(QStringLiteral("Picture1"), i));
    stack->addWidget(Picture1[i], 0, 0);
  }
  Picture1[1]->raise();
  Picture1[2]->raise();

  // One column of buttons at the left; the captions level with the
  // connect button and with Remote; picture, labels and bar beside the rest.
  auto* grid = new QGridLayout(this);
  // Both buttons occupy one cell; the two visibility flags in Link_Display decide which is seen.
  grid->addWidget(cmdConnect, 0, 0);
  grid->addWidget(cmdDisConnect, 0, 0);
  grid->addWidget(lbConnectting, 0, 1);
  grid->addWidget(CmdUpDow[4], 1, 0);
  grid->addWidget(lbRemoteAccess, 1, 1);
  int row = 2;
  // The five buttons fill rows 2 to 6 and leave row at 7, the empty row that takes the spare
  // height below.
  for (int i : {0, 1, 2, 3, 5}) grid->addWidget(CmdUpDow[i], row++, 0);
  grid->addWidget(pictures, 2, 1, 3, 1);
  grid->addWidget(Label64[0], 5, 1);
  grid->addWidget(Label64[1], 5, 1);
  grid->addWidget(vbalProgressBar1, 6, 1);
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(1, 1);

  // Display_Changed sets only whether this button is enabled, so it does not bring the button back
  // into view.
  CmdUpDow[5]->setVisible(false);
  Display_Changed(Link_Display{});
}

void Remote_Frame::Display_Changed(const Link_Display& d) {
  for (int i = 0; i < 6; ++i) CmdUpDow[i]->setEnabled(d.CmdUpDow_Enabled[static_cast<std::size_t>(i)]);
  cmdConnect->setEnabled(d.cmdConnect_Enabled);
  cmdConnect->setText(Latin1(d.cmdConnect_Caption));
  cmdConnect->setVisible(d.cmdConnect_Visible);
  cmdDisConnect->setVisible(d.cmdDisConnect_Visible);
  lbConnectting->setText(Latin1(d.lbConnectting));
  lbRemoteAccess->setText(Latin1(d.lbRemoteAccess));
  for (int i = 0; i < 4; ++i) Picture1[i]->setVisible(d.Picture1_Visible[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 2; ++i) Label64[i]->setVisible(d.Label64_Visible[static_cast<std::size_t>(i)]);
  // QProgressBar ignores a value outside its range: an unclamped 120 would leave the old bar
  // standing instead of showing 100.
  vbalProgressBar1->setValue(std::clamp(d.Progress_Value, 0, 100));
  // "45%" holds none of the bar's placeholders (%p, %v, %m): shown as it is.
  vbalProgressBar1->setFormat(Latin1(d.Progress_Text));
  vbalProgressBar1->setVisible(d.Progress_Visible);
}

// Handles mouse moves of the six buttons and leaves other events to the base class. While a mouse
// button is held the move goes on to the push button, which needs it to follow a press that leaves
// or re-enters its area.
bool Remote_Frame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    for (int i = 0; i < 6; ++i) {
      if (watched != CmdUpDow[i]) continue;
      // A disabled button passes the move to its frame.
      if (CmdUpDow[i]->isEnabled())
        link_.CmdUpDow_MouseMove(i);
      else
        link_.Frame11_MouseMove();
      // Without a pressed mouse button the button ignores the move, and
      // it must not reach the frame as a move of its own.
      return static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Remote_Frame::mouseMoveEvent(QMouseEvent* event) {
  link_.Frame11_MouseMove();
  QWidget::mouseMoveEvent(event);
}
