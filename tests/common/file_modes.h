#pragma once
// Root passes over file modes. A test of what the modes refuse runs its
// check in a process that stays the same user but loses the capabilities
// that pass over them: the modes then bind it as they bind any file's
// owner, wherever the test's files are and whoever else may reach them.
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Drops those capabilities from this process for good, and from its
// bounding set, so a program it starts as root does not get them back.
// System calls only: safe between fork and exec. False when they cannot be
// dropped; for a user other than root there is nothing to drop.
inline bool Bind_To_File_Modes() {
  constexpr int overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
  for (const int cap : overrides) {
    if (::prctl(PR_CAPBSET_READ, cap, 0, 0, 0) == 1 && ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0 && ::geteuid() == 0)
      return false;
  }
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, sets) != 0) return false;
  for (const int cap : overrides) {
    const __u32 bit = 1U << (cap % 32);
    // The permitted set too: access(), which the tool's checks use, judges
    // root by it.
    sets[cap / 32].effective &= ~bit;
    sets[cap / 32].permitted &= ~bit;
    sets[cap / 32].inheritable &= ~bit;
  }
  if (::syscall(SYS_capset, &header, sets) != 0) return false;
  // Ambient capabilities would also outlive a program start; a kernel
  // without them has none to clear.
  ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
  return true;
}

// The exit status of a child that could not be bound.
constexpr int Cannot_Bind_Status = 100;

// Starts `check` in a child process bound by file modes; the child exits
// with what `check` returns, or with Cannot_Bind_Status.
inline pid_t Start_Bound_By_File_Modes(const std::function<int()>& check) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(Bind_To_File_Modes() ? check() : Cannot_Bind_Status);
  return child;
}

struct Child_End {
  bool bound = true;  // false: the child could not be started or bound
  int status = 0;     // as waitpid gives it
};

inline Child_End Wait_For(pid_t child) {
  Child_End end;
  if (child < 0) {
    end.bound = false;
    return end;
  }
  ::waitpid(child, &end.status, 0);
  if (WIFEXITED(end.status) && WEXITSTATUS(end.status) == Cannot_Bind_Status) end.bound = false;
  return end;
}

inline Child_End Run_Bound_By_File_Modes(const std::function<int()>& check) {
  return Wait_For(Start_Bound_By_File_Modes(check));
}

inline int Exit_Code(const Child_End& end) { return WIFEXITED(end.status) ? WEXITSTATUS(end.status) : -1; }

// Why a test skips when its child cannot be bound.
inline const char* const Cannot_Bind =
    "runs as root and cannot drop the capabilities that pass over file modes, so what the modes refuse cannot be "
    "shown";
