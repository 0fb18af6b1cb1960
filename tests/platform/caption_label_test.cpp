#include "platform/caption_label.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

TEST(CaptionLabel, ChangeOnlyOnADifferentText) {
  Caption_Label label("START");
  QSignalSpy changes(&label, &Caption_Label::Change);
  struct Step {
    QString set;
    int raised;
  };
  const Step steps[] = {
      {"START", 0}, {"NEXT", 1}, {"NEXT", 0}, {"NEXT ", 1},  // a trailing blank is a different text
      {"", 1},      {"", 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set.toStdString());
    changes.clear();
    label.Set_Caption(s.set);
    EXPECT_EQ(changes.size(), s.raised);
    EXPECT_EQ(label.Caption(), s.set);
  }
}

TEST(CaptionLabel, KeepsRawTextAndNeverRendersMarkup) {
  Caption_Label label;
  const QString raw = QString("<b>A&amp;</b>") + QChar(0) + QChar(0x7F) + "  X";
  label.Set_Caption(raw);
  EXPECT_EQ(label.Caption(), raw);
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

// A record's 00 padding and other control codes are drawn as blanks, while
// the caption keeps them; printable Latin-1 codes are drawn as they are.
TEST(CaptionLabel, DrawsControlCodesAsBlanks) {
  struct Case {
    QString caption;
    QString shown;
  };
  const Case cases[] = {
      {QString("AB") + QChar(0) + QChar(0), "AB  "},
      {QString("A") + QChar(0x7F) + "?", "A ?"},
      {QString("\t\r\n") + QChar(0x1F), "    "},
      {QString(QChar(0xE9)) + QChar(0xFF) + " ~", QString(QChar(0xE9)) + QChar(0xFF) + " ~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    Caption_Label label;
    label.Set_Caption(c.caption);
    EXPECT_EQ(label.Caption(), c.caption);
    EXPECT_EQ(label.text(), c.shown);
    const Caption_Label built(c.caption);
    EXPECT_EQ(built.Caption(), c.caption);
    EXPECT_EQ(built.text(), c.shown);
  }
  // Only the caption decides a change: the padded and the blank-filled text
  // draw alike but are different captions.
  Caption_Label label(QString("AB") + QChar(0));
  QSignalSpy changes(&label, &Caption_Label::Change);
  label.Set_Caption("AB ");
  EXPECT_EQ(changes.size(), 1);
  EXPECT_EQ(label.Caption(), "AB ");
}

}  // namespace
