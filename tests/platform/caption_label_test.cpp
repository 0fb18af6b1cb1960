#include "platform/caption_label.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

TEST(Caption_Label, ChangeOnlyOnADifferentText) {
  Caption_Label label("START");
  QSignalSpy changes(&label, &Caption_Label::Change);
  struct Step {
    QString set;
    int raised;
  };
  const Step steps[] = {
      {"START", 0},
      {"NEXT", 1},
      {"NEXT", 0},
      {"NEXT ", 1},  // a trailing blank is a different text
      {"", 1},
      {"", 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set.toStdString());
    changes.clear();
    label.Set_Caption(s.set);
    EXPECT_EQ(changes.size(), s.raised);
    EXPECT_EQ(label.Caption(), s.set);
  }
}

TEST(Caption_Label, KeepsRawTextAndNeverRendersMarkup) {
  Caption_Label label;
  const QString raw = QString("<b>A&amp;</b>") + QChar(0) + QChar(0x7F) + "  X";
  label.Set_Caption(raw);
  EXPECT_EQ(label.Caption(), raw);
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

}  // namespace
