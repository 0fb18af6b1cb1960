#pragma once
// A file-size limit for the duration of a test: writes past it fail as on
// a full disk.
#include <sys/resource.h>

#include <csignal>

struct File_Size_Limit {
  explicit File_Size_Limit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before);
    previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~File_Size_Limit() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
  }
  rlimit before{};
  void (*previous)(int) = nullptr;
};
