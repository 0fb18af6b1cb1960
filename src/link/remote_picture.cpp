/*
 * Paints one of four fixed scenes, chosen when the widget is made. paintEvent fills the
 * background, maps the scene grid onto the widget and calls the drawing helpers, which share the
 * grid's coordinates: the PC ends at x = 46, the box starts at x = 114, and what tells the
 * pictures apart is drawn between them. The helpers set the pen and brush they need and do not
 * restore them, so none may count on what an earlier one left.
 */
#include "link/remote_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The scene is laid out on a 160 x 80 grid and scaled to the widget.
constexpr double Scene_W = 160.0;
constexpr double Scene_H = 80.0;

void Draw_Pc(QPainter& p) {
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  p.setBrush(QColor(210, 210, 215));
  p.drawRoundedRect(QRectF(6, 14, 40, 30), 2, 2);  // monitor
  p.setBrush(QColor(40, 90, 170));
  p.drawRect(QRectF(10, 18, 32, 22));  // screen
  p.setBrush(QColor(210, 210, 215));
  p.drawRect(QRectF(22, 44, 8, 6));                // neck
  p.drawRoundedRect(QRectF(12, 50, 28, 5), 1, 1);  // foot
  p.drawRoundedRect(QRectF(6, 60, 40, 8), 1, 1);   // keyboard
}

void Draw_Box(QPainter& p) {
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  p.setBrush(QColor(70, 70, 80));
  p.drawRoundedRect(QRectF(114, 30, 40, 24), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 200, 90));
  p.drawEllipse(QPointF(121, 37), 2.2, 2.2);
  p.setBrush(QColor(230, 170, 40));
  p.drawEllipse(QPointF(128, 37), 2.2, 2.2);
  p.setBrush(QColor(160, 160, 170));
  p.drawRect(QRectF(120, 45, 28, 3));
}

// The ends touch the PC's right edge and the box's left edge; moving either device means changing
// these too.
void Draw_Cable(QPainter& p, bool dashed) {
  QPen pen(QColor(90, 90, 90), 2);
  if (dashed) pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  p.drawLine(QPointF(46, 42), QPointF(114, 42));
}

// Centred on (80, 42), the middle of the cable.
void Draw_Cross(QPainter& p) {
  p.setPen(QPen(QColor(210, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(70, 30), QPointF(90, 54));
  p.drawLine(QPointF(90, 30), QPointF(70, 54));
}

// x and y are the top left of a 16 x 20 page whose top right corner is cut by 5. At (72, 18) it
// ends at y = 38, just above the cable.
void Draw_Document(QPainter& p, double x, double y) {
  QPainterPath page;
  page.moveTo(x, y);
  page.lineTo(x + 11, y);
  page.lineTo(x + 16, y + 5);
  page.lineTo(x + 16, y + 20);
  page.lineTo(x, y + 20);
  page.closeSubpath();
  p.setPen(QPen(QColor(40, 40, 40), 1.2));
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(x + 3, y + 9 + 3.5 * i), QPointF(x + 13, y + 9 + 3.5 * i));
}

// An arrow along the cable, pointing left (towards the PC) or right.
void Draw_Arrow(QPainter& p, bool to_pc) {
  const double from = to_pc ? 104 : 56;
  const double to = to_pc ? 56 : 104;
  // The sign turns the tip round: towards the PC its point is at x = 54 and its base at 64, the
  // other way 106 and 96.
  const double head = to_pc ? 8 : -8;
  p.setPen(QPen(QColor(20, 140, 40), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(from, 66), QPointF(to, 66));
  p.setBrush(QColor(20, 140, 40));
  QPolygonF tip;
  tip << QPointF(to - head * 0.25, 66) << QPointF(to + head, 61) << QPointF(to + head, 71);
  p.drawPolygon(tip);
}

void Draw_Globe(QPainter& p) {
  const QPointF c(80, 42);
  const double r = 15;
  p.setPen(QPen(QColor(20, 70, 140), 1.5));
  p.setBrush(QColor(120, 190, 240));
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r * 0.45, r);
  p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
  p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
  // At half the radius a circle is about 0.866 r wide to each side, so 0.85 keeps the line just
  // inside the rim.
  p.drawLine(QPointF(c.x() - r * 0.85, c.y() - r * 0.5), QPointF(c.x() + r * 0.85, c.y() - r * 0.5));
  p.drawLine(QPointF(c.x() - r * 0.85, c.y() + r * 0.5), QPointF(c.x() + r * 0.85, c.y() + r * 0.5));
}

}  // namespace

Remote_Picture::Remote_Picture(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  // Qt no longer clears the background, so paintEvent has to fill the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize Remote_Picture::sizeHint() const {
  // Grows with the font, so the picture keeps its share at any scaling.
  const int unit = QFontMetrics(font()).height();
  return QSize(unit * 10, unit * 5);
}

QSize Remote_Picture::minimumSizeHint() const { return sizeHint() / 2; }

void Remote_Picture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setRenderHint(QPainter::Antialiasing);
  // The smaller ratio keeps the scene whole and undistorted. A 200 x 80 widget gives min(1.25, 1)
  // = 1 and a left margin of 20.
  const double scale = std::min(width() / Scene_W, height() / Scene_H);
  p.translate((width() - Scene_W * scale) / 2, (height() - Scene_H * scale) / 2);
  p.scale(scale, scale);

  Draw_Pc(p);
  Draw_Box(p);
  switch (kind_) {
    case Kind::No_Access:
      Draw_Cable(p, true);
      Draw_Cross(p);
      break;
    case Kind::Upload:
      Draw_Cable(p, false);
      Draw_Document(p, 72, 18);
      Draw_Arrow(p, true);
      break;
    case Kind::Download:
      Draw_Cable(p, false);
      Draw_Document(p, 72, 18);
      Draw_Arrow(p, false);
      break;
    case Kind::Access:
      Draw_Cable(p, false);
      Draw_Globe(p);
      break;
  }
}
