/*
 * Checks how LP_NUM_THREADS is chosen and read: from the cores the process may use, unless the
 * user has set a usable number. The variable and the CPU affinity belong to the whole process, so
 * each test has to restore what it changes.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/RasteriserThreads.h"

using namespace holm;

namespace {
// Puts the variable back as it was, so other tests see the process's own setting.
class SavedVariable {
 public:
  SavedVariable() {
    if (const char* v = std::getenv("LP_NUM_THREADS")) _value = v;
  }
  ~SavedVariable() {
    if (_value)
      setenv("LP_NUM_THREADS", _value->c_str(), 1);
    else
      unsetenv("LP_NUM_THREADS");
  }

 private:
  // Empty means the variable was not set at all, which the destructor restores by unsetting it.
  std::optional<std::string> _value;
};
}  // namespace

TEST(RasteriserThreads, FollowsTheCoresThisProcessMayUseUnlessTheUserChose) {
  SavedVariable saved;
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  // Takes the first core this process is allowed to use, since core 0 may not be among them.
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  unsetenv("LP_NUM_THREADS");
  RasteriserThreads::ChooseForMachine();
  const char* chosen = std::getenv("LP_NUM_THREADS");
  // The affinity is restored before the assertions, because a failed ASSERT returns at once and
  // would leave later tests pinned to one core.
  sched_setaffinity(0, sizeof(all), &all);
  ASSERT_NE(chosen, nullptr);
  EXPECT_STREQ(chosen, "1") << "pinned to one core";

  setenv("LP_NUM_THREADS", "7", 1);
  RasteriserThreads::ChooseForMachine();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
  EXPECT_EQ(RasteriserThreads::Count(), 7);
}

TEST(RasteriserThreads, CountIgnoresAValueTheDriverCouldNotRead) {
  SavedVariable saved;
  for (const char* bad : {"", "many", "3x", "-2"}) {
    setenv("LP_NUM_THREADS", bad, 1);
    EXPECT_EQ(RasteriserThreads::Count(), RasteriserThreads::UsableCores()) << '"' << bad << '"';
  }
}
