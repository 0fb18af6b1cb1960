#pragma once
// A label whose caption is data: shown as plain text (never rich text), kept
// exactly as set (control characters included), with a Change signal that is
// raised only when code sets a different caption.
#include <QLabel>

class Caption_Label : public QLabel {
  Q_OBJECT
 public:
  explicit Caption_Label(QWidget* parent = nullptr);
  explicit Caption_Label(const QString& caption, QWidget* parent = nullptr);

  void Set_Caption(const QString& caption);
  QString Caption() const { return text(); }

 signals:
  void Change();
};
