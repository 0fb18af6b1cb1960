#include "platform/caption_label.h"

Caption_Label::Caption_Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

Caption_Label::Caption_Label(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(caption);
}

void Caption_Label::Set_Caption(const QString& caption) {
  if (text() == caption) return;
  setText(caption);
  emit Change();
}
