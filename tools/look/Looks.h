#pragma once
// What each holm_look subcommand shows. Each returns the process exit code: 0 when every picture
// was written, 1 when one could not be.
#include <string>
#include <vector>

#include "LookOptions.h"

namespace holm {

namespace Looks {

// Dispatches to the subcommand named first in `args`.
int Run(const std::vector<std::string>& args);

int Roads(const LookOptions& options);
int Cars(const LookOptions& options);
int Rules(const LookOptions& options);
int Parking(const LookOptions& options);
// The game as holmtrace runs it, staged by a ShotDirector; `args` follow the subcommand.
int Camera(std::vector<std::string> args);

}  // namespace Looks

}  // namespace holm
