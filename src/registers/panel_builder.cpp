/*
 * Creates the widgets of a panel from its declaration by walking the tree of controls.
 * Build_Controls lays out one frame in a grid and has Build_Control make each member; for a nested
 * frame Build_Control calls back into Build_Controls. Each widget is named and reported to the
 * caller's callback as it is made, and option buttons are grouped once the whole tree exists.
 */
#include "registers/panel_builder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/controls.h"
#include "platform/pick_list.h"

// Declared ahead because the two build functions call each other.
static void Build_Controls(const std::vector<Ctl_Decl>& controls, QWidget* frame, const Built_Control& on_built);

static QWidget* Build_Control(const Ctl_Decl& decl, QWidget* frame, const Built_Control& on_built) {
  const QString caption = QString::fromStdString(decl.caption);
  QWidget* w = nullptr;
  switch (decl.kind) {
    case Ctl_Kind::Label: {
      auto* label = new QLabel(caption, frame);
      // Keeps a caption with characters such as "<" from being read as rich text.
      label->setTextFormat(Qt::PlainText);
      w = label;
      break;
    }
    case Ctl_Kind::Option: w = new QRadioButton(caption, frame); break;
    case Ctl_Kind::Button: w = new QPushButton(caption, frame); break;
    case Ctl_Kind::List: {
      auto* list = new Pick_List(frame);
      QStringList items;
      items.reserve(static_cast<qsizetype>(decl.items.size()));
      for (const auto& item : decl.items) items << QString::fromStdString(item);
      list->Fill(items);
      w = list;
      break;
    }
    case Ctl_Kind::Frame: {
      auto* nested = new QGroupBox(caption, frame);
      w = nested;
      break;
    }
  }
  w->setObjectName(QString::fromStdString(decl.Name()));
  // An explicit hide outlasts showing the parent, so this member stays hidden when the panel
  // appears, until something shows it by itself.
  if (decl.hidden) w->setHidden(true);
  // A frame is reported before its children. The callback must not be empty, since calling an
  // empty std::function throws.
  on_built(decl, w);
  if (decl.kind == Ctl_Kind::Frame) Build_Controls(decl.children, w, on_built);
  return w;
}

static void Build_Controls(const std::vector<Ctl_Decl>& controls, QWidget* frame, const Built_Control& on_built) {
  auto* grid = new QGridLayout(frame);
  int last_row = 0;
  int last_column = 0;
  for (const Ctl_Decl& decl : controls) {
    QWidget* w = Build_Control(decl, frame, on_built);
    grid->addWidget(w, decl.row, decl.column, decl.row_span, decl.column_span);
    // This is the first row after the control: row 2 with a span of 3 covers rows 2 to 4 and gives
    // 5. The stretch below goes to that empty row, which then takes up the spare height.
    last_row = std::max(last_row, decl.row + decl.row_span);
    last_column = std::max(last_column, decl.column + decl.column_span);
  }
  // Controls keep to the top-left corner of their frame.
  grid->setRowStretch(last_row, 1);
  grid->setColumnStretch(last_column, 1);
}

QGroupBox* Build_Panel(const Panel_Decl& decl, QWidget* page, const Built_Control& on_built) {
  auto* panel = new QGroupBox(QString::fromStdString(decl.title), page);
  panel->setObjectName(QString::fromStdString(Control_Name_Of("frmAddress", decl.index)));
  panel->setHidden(true);
  Build_Controls(decl.controls, panel, on_built);
  // Must come after Build_Controls, as it can only group buttons that already exist.
  Make_Option_Groups(panel);
  return panel;
}
