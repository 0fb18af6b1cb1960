#include "platform/caption_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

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

QString Caption_Label::Widest_Text(const QFontMetrics& metrics, int count) {
  // Measured as the text is drawn, so a glyph that reaches past its advance counts.
  const int n = count > 0 ? count : 0;
  QString widest(n, QLatin1Char('W'));
  int most = metrics.boundingRect(widest).width();
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (code >= 0x7F && code < 0xA0) continue;  // drawn as blanks or not at all
    const QString text(n, QChar(code));
    const int width = std::max(metrics.boundingRect(text).width(), metrics.horizontalAdvance(text));
    if (width > most) {
      most = width;
      widest = text;
    }
  }
  return widest;
}

void Caption_Label::Fit_Characters(int count) {
  fit_count_ = count;
  Refit();
}

// The width QLabel itself asks for to show the widest caption whole.
void Caption_Label::Refit() {
  if (fit_count_ <= 0 || refitting_) return;
  refitting_ = true;
  ensurePolished();
  const QString shown = text();
  setText(Widest_Text(fontMetrics(), fit_count_));
  const int width = sizeHint().width();
  setText(shown);
  setMinimumWidth(width);
  refitting_ = false;
}

void Caption_Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Refit();
}
