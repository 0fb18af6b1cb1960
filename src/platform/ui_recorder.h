#pragma once
// For test programs only (needs GoogleTest): a seam that records every
// message box, answers file dialogs from a queue and turns End_Program into
// a recorded event. While one lives it is the installed seam; the one before
// comes back when it goes.
//
// A message box the test did not announce with Expect_Message fails the
// test where it is shown; an announced one that never shows fails it when
// the recorder goes. Allow_Any_Messages() turns both checks off for a test
// that only reads messages().
#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui_seam.h"

class Ui_Recorder : public Ui_Seam {
 public:
  Ui_Recorder() : before_(Install_Ui_Seam(this)) {}
  ~Ui_Recorder() override {
    Install_Ui_Seam(before_);
    if (check_) {
      for (const Expected& e : expected_)
        ADD_FAILURE() << "message box never shown: \"" << e.text.toStdString() << "\"";
    }
  }
  Ui_Recorder(const Ui_Recorder&) = delete;
  Ui_Recorder& operator=(const Ui_Recorder&) = delete;

  // Announces the next message box: its exact text, and title and icon when
  // given (the title as shown, so Program_Title for a box without one).
  void Expect_Message(const QString& text, std::optional<QString> title = std::nullopt,
                      std::optional<Msg_Icon> icon = std::nullopt) {
    expected_.push_back(Expected{text, std::move(title), icon});
  }
  void Allow_Any_Messages() { check_ = false; }
  // Runs while a box is "shown", as the user would see the program then.
  void On_Message(std::function<void(const Shown_Message&)> hook) { on_message_ = std::move(hook); }

  // Runs while a file dialog is "open", before it gives its answer.
  void On_Dialog(std::function<void(const File_Dialog_Request&)> hook) { on_dialog_ = std::move(hook); }

  // Answers for the next file dialogs, in order; an empty text is Cancel.
  // A dialog with no answer left is cancelled.
  void Answer_Dialog(const QString& path) { answers_.push_back(path); }

  const std::vector<Shown_Message>& messages() const { return messages_; }
  const std::vector<File_Dialog_Request>& dialogs() const { return dialogs_; }
  bool program_ended() const { return end_code_.has_value(); }
  int end_code() const { return end_code_.value_or(-1); }
  int end_calls() const { return end_calls_; }

  void Show_Message(const Shown_Message& message) override {
    messages_.push_back(message);
    if (check_) {
      if (expected_.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << message.text.toStdString() << "\" titled \""
                      << message.title.toStdString() << "\"";
      } else {
        const Expected e = expected_.front();
        expected_.pop_front();
        EXPECT_EQ(message.text.toStdString(), e.text.toStdString());
        if (e.title) {
          EXPECT_EQ(message.title.toStdString(), e.title->toStdString());
        }
        if (e.icon) {
          EXPECT_EQ(static_cast<int>(message.icon), static_cast<int>(*e.icon));
        }
      }
    }
    if (on_message_) on_message_(message);
  }

  QString Answer_File_Dialog(const File_Dialog_Request& request) override {
    dialogs_.push_back(request);
    if (on_dialog_) on_dialog_(request);
    if (answers_.empty()) return QString();
    QString answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  void End_Program(int code) override {
    ++end_calls_;
    if (!end_code_) end_code_ = code;
  }

 private:
  struct Expected {
    QString text;
    std::optional<QString> title;
    std::optional<Msg_Icon> icon;
  };
  Ui_Seam* before_;
  bool check_ = true;
  std::deque<Expected> expected_;
  std::deque<QString> answers_;
  std::function<void(const Shown_Message&)> on_message_;
  std::function<void(const File_Dialog_Request&)> on_dialog_;
  std::vector<Shown_Message> messages_;
  std::vector<File_Dialog_Request> dialogs_;
  std::optional<int> end_code_;
  int end_calls_ = 0;
};
