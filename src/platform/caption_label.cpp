#include "platform/caption_label.h"

Caption_Label::Caption_Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

Caption_Label::Caption_Label(const QString& caption, QWidget* parent) : QLabel(parent), caption_(caption) {
  setTextFormat(Qt::PlainText);
  setText(Shown_Text(caption_));
}

QString Caption_Label::Shown_Text(const QString& caption) {
  QString shown = caption;
  for (QChar& c : shown) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
  }
  return shown;
}

void Caption_Label::Set_Caption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  setText(Shown_Text(caption_));
  emit Change();
}
