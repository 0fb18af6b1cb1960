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
  const int n = count > 0 ? count : 0;
  auto printable = [](int code) { return code < 0x7F || code >= 0xA0; };  // the others are drawn as blanks
  int advance = 0;
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (printable(code)) advance = std::max(advance, metrics.horizontalAdvance(QChar(code)));
  }
  // Among the characters of the largest advance, the one whose run is
  // widest as the label lays it out (some glyphs reach past their advance).
  QString widest(n, QLatin1Char('W'));
  int most = -1;
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (!printable(code) || metrics.horizontalAdvance(QChar(code)) < advance) continue;
    const QString run(n, QChar(code));
    const int width = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextSingleLine, run).width();
    if (width > most) {
      most = width;
      widest = run;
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
