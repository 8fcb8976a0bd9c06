/*
 * Wraps one locking routine in a form that may create the file and a form that tells why the lock
 * was refused; the simulated trouble is one value for the whole process.
 */
#include "platform/file_lock.h"

#include <atomic>
#include <utility>

namespace orvane {
namespace {

std::atomic<LockTrouble> simulated{LockTrouble::none};

}  // namespace

void simulate_lock_trouble(LockTrouble trouble) {
  simulated = trouble;
}

LockTrouble FileLock::simulated_trouble() {
  return simulated.load();
}

Result<FileLock> FileLock::create(const Path& path) {
  LockRefusal ignored{};
  return lock(path, true, ignored);
}

Result<FileLock, LockRefusal> FileLock::take_existing(const Path& path) {
  LockRefusal refusal{};
  auto taken = lock(path, false, refusal);
  if (!taken) return tl::make_unexpected(refusal);
  return std::move(*taken);
}

}  // namespace orvane
