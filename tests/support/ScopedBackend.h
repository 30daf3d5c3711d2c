#pragma once

// Installs one of the platform's backends for the life of the object and puts the previous
// one back after, so that a failing test cannot leave its stand-in behind for the next.

namespace nyanso {

template <typename Backend, Backend* (*Install)(Backend*)>
class ScopedBackend {
  public:
    explicit ScopedBackend(Backend* backend) : previous_(Install(backend)) {}
    ~ScopedBackend() { Install(previous_); }
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;

  private:
    Backend* previous_;
};

}  // namespace nyanso
