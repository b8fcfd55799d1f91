#pragma once

// Plain TCP sockets for talking to the server as a client that plays by no rules.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace coachline {

/// A connection from one of the loopback addresses (any of 127.0.0.0/8), closed when destroyed.
class RawSocket {
 public:
  RawSocket(const std::string& serverAddress, const std::string& from = "127.0.0.1")
      : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const size_t colon = serverAddress.rfind(':');
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in remote{.sin_family = AF_INET,
                       .sin_port = htons(std::stoi(serverAddress.substr(colon + 1)))};
    inet_pton(AF_INET, serverAddress.substr(0, colon).c_str(), &remote.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
      close(socket);
      throw std::runtime_error("can't connect");
    }
  }
  RawSocket(const RawSocket&) = delete;
  RawSocket(RawSocket&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
  ~RawSocket() {
    if (socket >= 0) close(socket);
  }

  /// False once the server has closed the connection.
  bool Send(const std::string& bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }
  /// Whether the server has closed it, without waiting.
  bool IsClosed() const {
    char byte = 0;
    return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
  }
  /// Everything until the server closes the connection, or until `seconds` pass.
  std::string ReadToEnd(int seconds = 20) {
    timeval patience{.tv_sec = seconds};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string text;
    char bytes[4096];
    ssize_t count = 0;
    while ((count = recv(socket, bytes, sizeof bytes, 0)) > 0) text.append(bytes, count);
    return text;
  }
  /// What a whole exchange gets back.
  static std::string Exchange(const std::string& serverAddress, const std::string& request,
                              const std::string& from = "127.0.0.1") {
    RawSocket socket(serverAddress, from);
    socket.Send(request);
    return socket.ReadToEnd();
  }

 private:
  int socket;
};

}  // namespace coachline
