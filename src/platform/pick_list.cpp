#include "platform/pick_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

bool Is_Typing_Key(const QKeyEvent& event) {
  // With Alt or Ctrl held a letter still reaches the box's keyboard search
  // and would pick an item; shortcuts have been served before this point.
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    default: return !event.text().isEmpty();
  }
}

Pick_List::Pick_List(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // The wheel must not take the focus (and with it the selection) on its own.
  setFocusPolicy(Qt::StrongFocus);
  Watch_View();
}

void Pick_List::Watch_View() {
  if (QAbstractItemView* v = view()) {
    v->removeEventFilter(this);
    v->installEventFilter(this);
  }
}

void Pick_List::Fill(const QStringList& items) {
  const QSignalBlocker block(this);
  clear();
  addItems(items);
  setCurrentIndex(-1);
}

void Pick_List::Add_Item(const QString& item) {
  const QSignalBlocker block(this);
  const int keep = currentIndex();
  addItem(item);
  setCurrentIndex(keep);
}

bool Pick_List::Set_List_Index(int i) {
  if (i < -1 || i >= count()) return false;
  setCurrentIndex(i);
  return true;
}

void Pick_List::showPopup() {
  Watch_View();  // the view may have been replaced since construction
  QComboBox::showPopup();
}

void Pick_List::keyPressEvent(QKeyEvent* event) {
  if (Is_Typing_Key(*event)) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void Pick_List::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // let the page scroll instead
    return;
  }
  QComboBox::wheelEvent(event);
}

bool Pick_List::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress && Is_Typing_Key(*static_cast<QKeyEvent*>(event))) {
    return true;  // no keyboard search in the popup either
  }
  return QComboBox::eventFilter(watched, event);
}
