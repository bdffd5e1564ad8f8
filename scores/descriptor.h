/*
 * Gives a descriptor a single owner: a move leaves -1 behind, so the object moved from closes
 * nothing.
 */
#pragma once

#include <unistd.h>

#include <utility>

// An open file descriptor, closed when the object goes.
class TDescriptor {
 public:
  TDescriptor() = default;
  explicit TDescriptor(int fd) : Fd(fd) {}
  ~TDescriptor() {
    if (IsOpen()) ::close(Fd);
  }
  TDescriptor(TDescriptor&& other) noexcept : Fd(std::exchange(other.Fd, -1)) {}
  TDescriptor& operator=(TDescriptor&& other) noexcept {
    if (this != &other) {
      // The descriptor held so far would otherwise stay open.
      if (IsOpen()) ::close(Fd);
      Fd = std::exchange(other.Fd, -1);
    }
    return *this;
  }

  bool IsOpen() const { return Fd >= 0; }
  int Get() const { return Fd; }

 private:
  int Fd = -1;
};
