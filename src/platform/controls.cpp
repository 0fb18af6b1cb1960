/*
 * Builds indexed control names, ties radio buttons into one exclusive group per frame, and
 * converts check box states to and from numbers. Make_Option_Groups runs the per-frame step for
 * the root and each group box below it. Set_Option_Value works with or without such a group.
 */
#include "platform/controls.h"

#include <QGroupBox>

QString Control_Name(const QString& base, int index) {
  return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// Climbs from the button's parent; whichever comes first decides, the frame itself or another
// group box.
static bool Belongs_To_Frame(const QWidget* button, const QWidget* frame) {
  for (const QWidget* w = button->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (w == frame) return true;
    if (qobject_cast<const QGroupBox*>(w) != nullptr) return false;
  }
  return false;
}

static const char* const Group_Name = "Option_Group";

QButtonGroup* Make_Option_Group(QWidget* frame) {
  if (frame == nullptr) return nullptr;
  // Direct children only: groups of nested frames carry the same name and must survive.
  for (QButtonGroup* old : frame->findChildren<QButtonGroup*>(QLatin1String(Group_Name), Qt::FindDirectChildrenOnly)) {
    delete old;
  }
  auto* group = new QButtonGroup(frame);
  group->setObjectName(QLatin1String(Group_Name));
  group->setExclusive(true);
  for (QRadioButton* b : frame->findChildren<QRadioButton*>()) {
    if (!Belongs_To_Frame(b, frame)) continue;
    b->setAutoExclusive(false);
    group->addButton(b);
  }
  return group;
}

void Make_Option_Groups(QWidget* root) {
  if (root == nullptr) return;
  Make_Option_Group(root);
  for (QGroupBox* frame : root->findChildren<QGroupBox*>()) Make_Option_Group(frame);
}

void Set_Option_Value(QRadioButton* button, bool value) {
  if (button == nullptr) return;
  // Only clearing a checked button needs the detour below.
  if (value || !button->isChecked()) {
    button->setChecked(value);
    return;
  }
  // An exclusive group refuses to clear its checked button: lift the rule
  // for this one change.
  QButtonGroup* group = button->group();
  const bool group_exclusive = group != nullptr && group->exclusive();
  // Saved separately because an ungrouped button can be exclusive among its siblings too.
  const bool auto_exclusive = button->autoExclusive();
  if (group_exclusive) group->setExclusive(false);
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(auto_exclusive);
  if (group_exclusive) group->setExclusive(true);
}

int Check_Value(const QCheckBox* box) {
  if (box == nullptr) return 0;
  switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

// Any value other than 1 or 2, such as -1 or 5, unchecks the box.
void Set_Check_Value(QCheckBox* box, int value) {
  if (box == nullptr) return;
  if (value == 2) {
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
  } else {
    box->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
  }
}
