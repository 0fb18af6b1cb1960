#pragma once
// Starting other programs: by path or name with an argument list, never
// through a shell. Tests install a Launch_Recorder to see what would start.
#include <QString>
#include <QStringList>
#include <vector>

struct Launch_Request {
  QString program;
  QStringList arguments;
};

class Launch_Seam {
 public:
  virtual ~Launch_Seam() = default;
  // True when the program started.
  virtual bool Start(const Launch_Request& request) = 0;
};

// Installs `seam` (nullptr: really start) and returns the one it replaces.
Launch_Seam* Install_Launch_Seam(Launch_Seam* seam);

// Starts `program` detached with `arguments`; false when it could not start.
bool Start_Program(const QString& program, const QStringList& arguments = {});
// Opens a document, folder or address with the desktop's chosen program.
bool Open_With_Desktop(const QString& path);

// Records what would start, for its lifetime, and answers with `result`.
class Launch_Recorder : public Launch_Seam {
 public:
  explicit Launch_Recorder(bool result = true) : result_(result), before_(Install_Launch_Seam(this)) {}
  ~Launch_Recorder() override { Install_Launch_Seam(before_); }
  Launch_Recorder(const Launch_Recorder&) = delete;
  Launch_Recorder& operator=(const Launch_Recorder&) = delete;

  bool Start(const Launch_Request& request) override {
    started_.push_back(request);
    return result_;
  }
  const std::vector<Launch_Request>& started() const { return started_; }

 private:
  bool result_;
  Launch_Seam* before_;
  std::vector<Launch_Request> started_;
};
