#pragma once
// The four link pictures, drawn rather than loaded: the PC and the box with
// a red cross between them, a document going from the box to the PC, one
// going from the PC to the box, and the two joined through a network globe.

#include <QWidget>

class Remote_Picture : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { No_Access = 0, Upload = 1, Download = 2, Access = 3 };
  explicit Remote_Picture(Kind kind, QWidget* parent = nullptr);
  Kind Picture_Kind() const { return kind_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
};
