// Linked into every program of a sanitizer build. The GL libraries are modules that SDL and EGL
// load and unload again when a display closes; what the driver still holds then is reported as
// leaked from "<unknown module>", which no suppression can name. Loaded once more here with
// RTLD_NODELETE they stay to the end of the process, so a leak report names them and the
// suppressions file can leave the driver's own allocations out.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where Mesa looks for its drivers: the environment's choice first, then the usual folders.
std::vector<std::filesystem::path> DriverFolders() {
  std::vector<std::filesystem::path> folders;
  if (const char* asked = std::getenv("LIBGL_DRIVERS_PATH")) {
    std::istringstream list(asked);
    for (std::string folder; std::getline(list, folder, ':');) folders.emplace_back(folder);
  }
  for (const char* folder :
       {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib64/dri", "/usr/lib/dri"})
    folders.emplace_back(folder);
  return folders;
}

void KeepLoaded(const char* library) { dlopen(library, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE); }

const bool kept = [] {
  for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "libGLX_mesa.so.0"})
    KeepLoaded(library);
  std::error_code error;
  for (const auto& folder : DriverFolders()) {
    if (!std::filesystem::is_directory(folder, error)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().filename().string().ends_with("_dri.so")) KeepLoaded(entry.path().c_str());
    break;
  }
  return true;
}();

}  // namespace
