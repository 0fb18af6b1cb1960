#include "link/remote_on_top.h"

#include <QWidget>

void PutOnTop(QWidget* frm) {
  if (frm == nullptr) return;
  const bool shown = frm->isVisible();
  const QRect place = frm->geometry();
  // Changing the flags takes the window down; bring it back where it was.
  frm->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (shown) {
    frm->setGeometry(place);
    frm->show();
  }
}
