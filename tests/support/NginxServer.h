#pragma once
// A real nginx on a free loopback port, configured in a temporary folder: static files under
// root(), WebDAV PUT and DELETE under "/dav/", answers throttled to a crawl under "/slow/", and
// "/collect", which answers 204 and logs each request in collectLog(). Stopped when this goes away.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/FreeLoopbackPort.h"
#include "tests/support/TempDir.h"

namespace holm::test {

class NginxServer {
 public:
  // Where scripts/setup's package puts it.
  static std::filesystem::path Binary() {
    for (const char* candidate : {"/usr/sbin/nginx", "/usr/local/sbin/nginx"})
      if (access(candidate, X_OK) == 0) return candidate;
    return {};
  }

  NginxServer() {
    const std::filesystem::path binary = Binary();
    if (binary.empty()) return;
    std::filesystem::create_directories(root() / "dav");
    std::filesystem::create_directories(root() / "slow");
    for (int attempt = 0; attempt < 5 && _pid <= 0; ++attempt) Start(binary, FreeLoopbackPort(SOCK_STREAM));
  }
  ~NginxServer() { Stop(); }
  NginxServer(const NginxServer&) = delete;
  NginxServer& operator=(const NginxServer&) = delete;

  bool running() const { return _pid > 0; }
  std::filesystem::path root() const { return _dir.path() / "www"; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  int port() const { return _port; }
  std::filesystem::path collectLog() const { return _dir.path() / "collect.log"; }

  void WriteFile(const std::string& path, const std::string& bytes) const {
    const std::filesystem::path file = root() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  void Stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
  }

 private:
  static bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
  }

  void WriteConfig(int port) const {
    const std::string dir = _dir.path().string();
    std::ofstream conf(_dir.path() / "nginx.conf");
    // As root the workers would drop to a user that cannot read the temporary folder.
    if (geteuid() == 0) conf << "user root;\n";
    // One process, so that the parent-death signal below takes all of nginx with it.
    conf << "master_process off;\nerror_log " << dir << "/error.log;\npid " << dir << "/nginx.pid;\n"
         << "events { worker_connections 64; }\nhttp {\n  access_log off;\n"
         << "  client_body_temp_path " << dir << "/body;\n  proxy_temp_path " << dir << "/proxy;\n"
         << "  fastcgi_temp_path " << dir << "/fastcgi;\n  uwsgi_temp_path " << dir << "/uwsgi;\n"
         << "  scgi_temp_path " << dir << "/scgi;\n"
         << "  server {\n    listen 127.0.0.1:" << port << ";\n    root " << root().string() << ";\n"
         << "    location /dav/ { dav_methods PUT DELETE; create_full_put_path on; client_max_body_size 8m; }\n"
         << "    location /slow/ { limit_rate 1; }\n"
         << "    location = /collect { access_log " << dir << "/collect.log; return 204; }\n  }\n}\n";
  }

  void Start(const std::filesystem::path& binary, int port) {
    if (port <= 0) return;
    WriteConfig(port);
    const std::string conf = (_dir.path() / "nginx.conf").string();
    const std::string prefix = _dir.path().string() + "/";
    const std::string bin = binary.string();
    char* argv[] = {const_cast<char*>(bin.c_str()),    const_cast<char*>("-p"),
                    const_cast<char*>(prefix.c_str()), const_cast<char*>("-c"),
                    const_cast<char*>(conf.c_str()),   const_cast<char*>("-g"),
                    const_cast<char*>("daemon off;"),  nullptr};
    const pid_t pid = fork();
    if (pid < 0) return;
    if (pid == 0) RunChild(bin.c_str(), argv);
    for (int wait = 0; wait < 200; ++wait) {
      if (Accepts(port)) {
        _pid = pid;
        _port = port;
        return;
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) return;  // it gave up (the port was taken)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }

  // A test killed by its timeout must not leave nginx behind holding ctest's output pipe: the
  // child dies with its parent and never shares the test's standard streams.
  [[noreturn]] static void RunChild(const char* bin, char* const argv[]) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = open("/dev/null", O_RDWR);
    for (int stream = 0; stream <= 2; ++stream) dup2(null, stream);
    execv(bin, argv);
    _exit(127);
  }

  TempDir _dir;
  pid_t _pid = -1;
  int _port = 0;
};

}  // namespace holm::test
