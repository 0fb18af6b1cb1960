/*
 * Starts other programs, either detached with only a yes or no for the start, or followed to their
 * end with the outcome passed to a callback. Both ways check for an empty program name first and
 * then hand the request to the installed seam if there is one; otherwise QProcess does the work.
 * The desktop opener functions are thin layers over these two.
 */
#include "platform/launcher.h"

#include <QProcess>

namespace {
// Not owned: whoever installs a seam must keep it alive until another value replaces it.
Launch_Seam* installed = nullptr;
}

Launch_Seam* Install_Launch_Seam(Launch_Seam* seam) {
  Launch_Seam* before = installed;
  installed = seam;
  return before;
}

bool Start_Program(const QString& program, const QStringList& arguments) {
  if (program.isEmpty()) return false;
  const Launch_Request request{program, arguments};
  if (installed != nullptr) return installed->Start(request);
  return QProcess::startDetached(request.program, request.arguments);
}

const QString Desktop_Opener = QStringLiteral("xdg-open");

bool Open_With_Desktop(const QString& path) {
  if (path.isEmpty()) return false;
  return Start_Program(Desktop_Opener, {path});
}

void Run_Program(const QString& program, const QStringList& arguments, Launch_Done done) {
  // Holds its own copy of `done`, so both handlers below can use it after this function has
  // returned, and an empty callback is tolerated in one place.
  auto finish = [done](bool ok, const QString& reason) {
    if (done) done(ok, reason);
  };
  if (program.isEmpty()) {
    finish(false, QStringLiteral("no program was named"));
    return;
  }
  const Launch_Request request{program, arguments};
  if (installed != nullptr) {
    installed->Run(request, std::move(done));
    return;
  }
  // No parent: it lives until the program ends, and is not stopped with
  // the window.
  auto* process = new QProcess;
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::errorOccurred, process, [process, finish, program](QProcess::ProcessError e) {
    // A failed start emits no finished(), so only that error reports and deletes here; `done` is
    // thus called once per run.
    if (e != QProcess::FailedToStart) return;  // the end follows as finished()
    finish(false, program + QStringLiteral(" could not be started (") + process->errorString() + QStringLiteral(")"));
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::finished, process,
                   [process, finish, program](int code, QProcess::ExitStatus how) {
                     // Checked before the code, because an exit code means nothing after a crash.
                     if (how != QProcess::NormalExit) {
                       finish(false, program + QStringLiteral(" stopped unexpectedly"));
                     } else if (code != 0) {
                       finish(false, program + QStringLiteral(" ended with status ") + QString::number(code));
                     } else {
                       finish(true, QString());
                     }
                     process->deleteLater();
                   });
  // Started last, so that both handlers are connected before a failure can be signalled.
  process->start(program, arguments);
}

void Run_Desktop_Opener(const QString& path, Launch_Done done) {
  if (path.isEmpty()) {
    if (done) done(false, QStringLiteral("no file was named"));
    return;
  }
  Run_Program(Desktop_Opener, {path}, std::move(done));
}
