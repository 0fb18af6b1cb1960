#pragma once
// Control arrays and option groups.
//
// Every control's objectName is its name with its index in parentheses
// ("ComboCOMM(3)"), so code and tests find a member of an array by name.
#include <QButtonGroup>
#include <QCheckBox>
#include <QObject>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>

// "ComboCOMM", 3 -> "ComboCOMM(3)".
QString Control_Name(const QString& base, int index);

// The control called `name` at or below `root` (root itself included), or nullptr.
template <class W>
W* Find_Control(QObject* root, const QString& name) {
  if (root == nullptr) return nullptr;
  if (root->objectName() == name) {
    if (W* self = qobject_cast<W*>(root)) return self;
  }
  return root->findChild<W*>(name);
}

// Member `index` of the array `base` at or below `root`, or nullptr.
template <class W>
W* Find_Member(QObject* root, const QString& base, int index) {
  return Find_Control<W>(root, Control_Name(base, index));
}

// Names the members of a control array: member i is called base(first + i).
template <class W, std::size_t N>
void Name_Array(std::array<W*, N>& members, const QString& base, int first = 0) {
  for (std::size_t i = 0; i < N; ++i) {
    if (members[i] != nullptr) members[i]->setObjectName(Control_Name(base, first + static_cast<int>(i)));
  }
}

// Makes the option buttons of one frame a single exclusive group: every
// QRadioButton below `frame`, except those inside a nested QGroupBox (which
// is a frame of its own). Works whatever layout widgets sit in between.
// The group is owned by the frame; calling it again rebuilds it.
QButtonGroup* Make_Option_Group(QWidget* frame);

// Make_Option_Group for `root` and for every QGroupBox below it.
void Make_Option_Groups(QWidget* root);

// Sets an option button's value from code. True checks it (the others of its
// group clear); false clears it even when it is the group's checked button,
// leaving the group with none checked.
void Set_Option_Value(QRadioButton* button, bool value);

// Check box values as numbers: 0 unchecked, 1 checked, 2 grayed.
int Check_Value(const QCheckBox* box);
void Set_Check_Value(QCheckBox* box, int value);
