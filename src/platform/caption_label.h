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

 signals:
  void Change();

 private:
  QString caption_;
};
