#pragma once
// Starting other programs: by path or name with an argument list, never
// through a shell. Tests install a Launch_Recorder to see what would start.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Launch_Request {
  QString program;
  QStringList arguments;
};

// How a program run to its end went: ok only for an exit status of 0;
// otherwise why not (not found, could not start, crashed, the status).
using Launch_Done = std::function<void(bool ok, const QString& reason)>;

class Launch_Seam {
 public:
  virtual ~Launch_Seam() = default;
  // True when the program started.
  virtual bool Start(const Launch_Request& request) = 0;
  // Runs the program and tells `done` how it ended.
  virtual void Run(const Launch_Request& request, Launch_Done done) {
    const bool ok = Start(request);
    if (done) done(ok, ok ? QString() : QStringLiteral("it could not be started"));
  }
};

// Installs `seam` (nullptr: really start) and returns the one it replaces.
Launch_Seam* Install_Launch_Seam(Launch_Seam* seam);

// Starts `program` detached with `arguments`; false when it could not start.
bool Start_Program(const QString& program, const QStringList& arguments = {});
// Opens a document, folder or address with the desktop's chosen program.
bool Open_With_Desktop(const QString& path);

// Runs `program` with `arguments` without waiting for it: `done` is called
// from the event loop once it has ended (or could not start). The program
// is left running if the tool ends first.
void Run_Program(const QString& program, const QStringList& arguments, Launch_Done done);
// The desktop's opener on a document or folder, told by its exit status.
void Run_Desktop_Opener(const QString& path, Launch_Done done);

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
