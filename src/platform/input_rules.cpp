#include "platform/input_rules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// The layout below `layout` that holds w as one of its own items.
QLayout* Holding_Layout(QLayout* layout, const QWidget* w) {
  if (layout == nullptr) return nullptr;
  if (layout->indexOf(w) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i) {
    if (QLayout* found = Holding_Layout(layout->itemAt(i)->layout(), w)) return found;
  }
  return nullptr;
}

bool Cells_Overlap(QGridLayout* grid, const QWidget* a, const QWidget* b) {
  int ra = 0, ca = 0, rsa = 0, csa = 0, rb = 0, cb = 0, rsb = 0, csb = 0;
  grid->getItemPosition(grid->indexOf(a), &ra, &ca, &rsa, &csa);
  grid->getItemPosition(grid->indexOf(b), &rb, &cb, &rsb, &csb);
  return ra < rb + rsb && rb < ra + rsa && ca < cb + csb && cb < ca + csa;
}

// `upper` (a later sibling of `level`) lies over the place of `level`; the
// grid cells decide for two members of one grid, so the answer holds before
// the layout has placed a control that was just shown.
bool Lies_Over(QWidget* parent, const QWidget* level, const QWidget* upper, QPoint centre) {
  QLayout* own = Holding_Layout(parent->layout(), level);
  if (own != nullptr && own == Holding_Layout(parent->layout(), upper)) {
    auto* grid = qobject_cast<QGridLayout*>(own);
    return grid != nullptr && Cells_Overlap(grid, level, upper);
  }
  return upper->geometry().contains(centre);
}

bool Takes_Tab(QWidget* w, const QWidget* window) {
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(window) &&
         w->focusProxy() == nullptr && Is_Seen(w);
}

// The next (or previous) Tab stop of w's window that the user sees.
QWidget* Next_Tab_Stop(QWidget* from, bool forward) {
  const QWidget* window = from->window();
  QWidget* w = from;
  for (int guard = 0; guard < 100000; ++guard) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == nullptr || w == from) return nullptr;
    if (w->window() == window && Takes_Tab(w, window)) return w;
  }
  return nullptr;
}

// The shown control at the place of a hidden one: the topmost shown sibling
// at the place of its outermost hidden ancestor (or of itself).
QWidget* Shown_In_Place(const QWidget* from) {
  const QWidget* window = from->window();
  const QWidget* hidden = nullptr;
  for (const QWidget* w = from; w != nullptr && w != window; w = w->parentWidget()) {
    if (w->isHidden()) hidden = w;
  }
  if (hidden == nullptr || hidden->parentWidget() == nullptr) return nullptr;
  QWidget* parent = hidden->parentWidget();
  const QObjectList& siblings = parent->children();  // may hold nulls, see Cover_Of
  for (qsizetype i = siblings.size() - 1; i >= 0; --i) {
    QObject* sibling = siblings.at(i);
    if (sibling == nullptr || sibling == hidden || !sibling->isWidgetType()) continue;
    auto* other = static_cast<QWidget*>(sibling);
    if (other->isWindow() || other->isHidden()) continue;
    if (Lies_Over(parent, hidden, other, hidden->geometry().center()) && Is_Seen(other)) return other;
  }
  return nullptr;
}

// The control itself when it takes the focus, else its first Tab stop inside.
QWidget* Focus_In_Place(QWidget* place) {
  if (place == nullptr) return nullptr;
  const QWidget* window = place->window();
  if (Takes_Tab(place, window)) return place;
  for (QWidget* w = place->nextInFocusChain(); w != nullptr && w != place && place->isAncestorOf(w);
       w = w->nextInFocusChain()) {
    if (Takes_Tab(w, window)) return w;
  }
  return nullptr;
}

// Where the focus goes from a control the user can no longer reach: the
// control shown at its place when that takes the focus, else the next stop.
QWidget* Place_Target(QWidget* from) {
  QWidget* place = from->isVisibleTo(from->window()) ? Cover_Of(from) : Shown_In_Place(from);
  if (QWidget* target = Focus_In_Place(place)) return target;
  return Next_Tab_Stop(from, true);
}

bool Is_Input(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
    case QEvent::InputMethod: return true;
    default: return false;
  }
}

bool Changes_Place(QEvent::Type type) {
  switch (type) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange: return true;
    default: return false;
  }
}

class Input_Rules : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) return Focus_In(w, static_cast<QFocusEvent*>(event));
    if (Is_Input(type)) {
      if (!w->isWindow() && !Is_Seen(w)) {
        Settle(w->window());
        return true;
      }
      if (type == QEvent::KeyPress) return Button_Key(w, static_cast<QKeyEvent*>(event));
      return false;
    }
    if (Changes_Place(type) && !w->isWindow()) {
      if (type == QEvent::Hide) Note_Hidden(w);
      if (type == QEvent::Show) Give_Back(w);
      Settle(w->window());
    }
    return false;
  }

 private:
  // Rule 2.
  static bool Button_Key(QWidget* w, QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QPushButton*>(w);
    if (button == nullptr) return false;
    // A held key presses once.
    if (!key->isAutoRepeat() && button->isEnabled()) button->click();
    return true;
  }

  // Rule 1: a control that gets the focus unseen passes it on at once, the
  // way the focus came (Tab, Shift+Tab) or to the control at its place.
  bool Focus_In(QWidget* w, QFocusEvent* focus) {
    if (moving_ || w->isWindow() || Is_Seen(w)) return false;
    QWidget* target = nullptr;
    if (focus->reason() == Qt::TabFocusReason || focus->reason() == Qt::BacktabFocusReason) {
      target = Next_Tab_Stop(w, focus->reason() == Qt::TabFocusReason);
    } else {
      target = Place_Target(w);
    }
    Move_Focus(w, target);
    return true;
  }

  // The focus of `window` off a control the user cannot see.
  void Settle(QWidget* window) {
    if (moving_ || window == nullptr) return;
    QWidget* focus = window->focusWidget();
    if (focus == nullptr || focus == window || Is_Seen(focus)) return;
    QWidget* target = Place_Target(focus);
    Move_Focus(focus, target);
    if (hidden_.control && (hidden_.control == focus || hidden_.control->isAncestorOf(focus)))
      hidden_.moved_to = target;
  }

  void Move_Focus(QWidget* from, QWidget* to) {
    moving_ = true;
    if (to != nullptr) {
      to->setFocus(Qt::OtherFocusReason);
    } else {
      from->clearFocus();
    }
    moving_ = false;
  }

  // A control hidden with the focus in it: a control shown at its place in
  // the same turn of the event loop (one list replacing another) gets the
  // focus back.
  void Note_Hidden(QWidget* w) {
    QWidget* focus = w->window()->focusWidget();
    if (focus == nullptr || (focus != w && !w->isAncestorOf(focus))) return;
    hidden_ = Hidden{w, focus, nullptr};
    if (!clear_pending_) {
      clear_pending_ = true;
      QTimer::singleShot(0, this, [this] {
        clear_pending_ = false;
        hidden_ = Hidden{};
      });
    }
  }

  void Give_Back(QWidget* shown) {
    QWidget* control = hidden_.control;
    if (control == nullptr || hidden_.moved_to == nullptr) return;
    QWidget* parent = shown->parentWidget();
    if (parent == nullptr || parent != control->parentWidget()) return;
    QWidget* window = shown->window();
    if (window->focusWidget() != hidden_.moved_to) return;
    QWidget* target = nullptr;
    if (shown == control) {
      target = hidden_.focus;
    } else if (Lies_Over(parent, control, shown, control->geometry().center())) {
      target = Focus_In_Place(shown);
    }
    if (target == nullptr || !Is_Seen(target)) return;
    hidden_ = Hidden{};
    Move_Focus(window->focusWidget(), target);
  }

  struct Hidden {
    QPointer<QWidget> control;   // the control hidden
    QPointer<QWidget> focus;     // the focus it held
    QPointer<QWidget> moved_to;  // where the focus went
  };
  Hidden hidden_;
  bool clear_pending_ = false;
  bool moving_ = false;
};

}  // namespace

QWidget* Cover_Of(const QWidget* w) {
  if (w == nullptr) return nullptr;
  for (const QWidget* level = w; !level->isWindow(); level = level->parentWidget()) {
    QWidget* parent = level->parentWidget();
    if (parent == nullptr) break;
    // In stacking order, topmost last. While the parent deletes its
    // children, the entries of those gone and of the one going are null (so
    // `at` may be -1), and a handler of their destroyed() may move a sibling.
    const QObjectList& siblings = parent->children();
    const qsizetype at = siblings.indexOf(const_cast<QWidget*>(level));
    const QPoint centre = w->mapTo(parent, w->rect().center());
    for (qsizetype i = siblings.size() - 1; i > at; --i) {
      QObject* sibling = siblings.at(i);
      if (sibling == nullptr || !sibling->isWidgetType()) continue;
      auto* upper = static_cast<QWidget*>(sibling);
      if (upper->isWindow() || upper->isHidden()) continue;
      if (Lies_Over(parent, level, upper, centre)) return upper;
    }
  }
  return nullptr;
}

bool Is_Seen(const QWidget* w) { return w != nullptr && w->isVisibleTo(w->window()) && Cover_Of(w) == nullptr; }

void Install_Input_Rules() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  static const char* const Name = "Input_Rules";
  if (app->findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* rules = new Input_Rules(app);
  rules->setObjectName(QLatin1String(Name));
  app->installEventFilter(rules);
}
