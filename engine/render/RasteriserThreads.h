#pragma once
// Mesa's software rasteriser sizes its thread pool once, when the driver starts, from
// LP_NUM_THREADS or else from a CPU count that may include cores this process may not run on;
// more threads than cores only time-slice against the thread that submits the draws.

namespace holm {

class RasteriserThreads {
 public:
  // Sets LP_NUM_THREADS to the cores this process may run on, unless the user set it. Call before
  // the first GL context is made.
  static void ChooseForMachine();
  // The thread count the rasteriser uses: LP_NUM_THREADS if valid, else the usable core count.
  static int Count();
  static int UsableCores();
};

}  // namespace holm
