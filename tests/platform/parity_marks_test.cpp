/*
 * Feeds the decoder byte streams in which FF is an escape: FF 00 x marks a byte x received with an
 * error and comes out as "?", while FF FF is one real FF. A read may end inside a mark, so the
 * decoder carries the half from one Feed to the next until Reset.
 */
#include "platform/parity_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ParityMarkDecoder, MarksBecomeQuestionMarksAndDoubledFFsOneFF) {
  struct Case {
    const char* what;
    std::vector<std::string> reads;  // as the kernel hands them over
    std::string delivered;
  };
  const std::string FF = "\xFF";
  // Built by count, because a "\0" literal would give an empty string.
  const std::string Z(1, '\0');
  const Case cases[] = {
      {"plain bytes", {"AB\x06"}, "AB\x06"},
      {"parity error", {"A" + FF + Z + "x" + "B"}, "A?B"},
      {"error on a NUL byte", {FF + Z + Z}, "?"},
      {"a real FF", {FF + FF}, FF},
      {"FF FF then a mark", {FF + FF + FF + Z + "\x41"}, FF + "?"},
      {"mark split over reads", {"A" + FF, Z, "q", "B"}, "A?B"},
      {"doubled FF split over reads", {FF, FF + "C"}, FF + "C"},
      {"lone NUL is data", {Z + "A"}, Z + "A"},
      {"FF then other byte kept as is", {FF + "A"}, FF + "A"},
  };
  for (const Case& c : cases) {
    Parity_Mark_Decoder decoder;
    std::string out;
    for (const std::string& r : c.reads) decoder.Feed(r.data(), r.size(), out);
    EXPECT_EQ(out, c.delivered) << c.what;
  }
}

TEST(ParityMarkDecoder, ResetForgetsAHalfMark) {
  Parity_Mark_Decoder decoder;
  std::string out;
  decoder.Feed("\xFF", 1, out);
  // Without this the held FF would come out in front of the A.
  decoder.Reset();
  decoder.Feed("A", 1, out);
  EXPECT_EQ(out, "A");
}

}  // namespace
