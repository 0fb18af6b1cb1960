#pragma once
// A label whose caption is data: shown as plain text (never rich text), kept
// exactly as set (control characters included), with a Change signal that is
// raised only when code sets a different caption. Control codes (a record's
// 00 padding, say) are drawn as blanks, so text() is what the user sees and
// Caption() is what was set: set the caption through Set_Caption.
#include <QLabel>
#include <QString>

class Caption_Label : public QLabel {
  Q_OBJECT
 public:
  explicit Caption_Label(QWidget* parent = nullptr);
  explicit Caption_Label(const QString& caption, QWidget* parent = nullptr);

  void Set_Caption(const QString& caption);
  QString Caption() const { return caption_; }

  // `caption` as it is drawn: every control code becomes a blank.
  static QString Shown_Text(const QString& caption);

  // Keeps the label wide enough for `count` of the widest characters a
  // caption can hold (the single-byte ones) in its font, frame and margins
  // included, also after the font or style changes.
  void Fit_Characters(int count);
  // `count` times the widest of those characters in `metrics`' font, as drawn.
  static QString Widest_Text(const QFontMetrics& metrics, int count);

 signals:
  void Change();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Refit();
  QString caption_;
  int fit_count_ = 0;
  bool refitting_ = false;
};
