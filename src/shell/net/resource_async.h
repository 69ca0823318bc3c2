// Handles of work that a routine can wait for: an operation with progress and success, and a file transfer that
// also has a name, a URL, a cache path and an error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "reflect/value.h"

namespace shell {

class IResourceAsyncOperation : public engine::Waitable {
 public:
  // A routine that steps the handle as an enumerator goes on once it is done.
  virtual bool MoveNext() { return !IsDone(); }
  virtual reflect::Value Current() const { return {}; }
  virtual void Reset() {}

  virtual void Update() = 0;
  virtual float Progress() const = 0;
  bool IsDone() const override = 0;
  virtual void Dispose() {}
  virtual bool Success() const = 0;

  bool isDone() const { return IsDone(); }
  float progress() const { return Progress(); }
};

class PavexIResourceAsyncBase : public IResourceAsyncOperation {
 public:
  // Each kind of transfer keeps its error text current.
  virtual std::optional<std::string> Error() const { return _error; }
  virtual void SetError(std::optional<std::string> error) { _error = std::move(error); }

  virtual void Init(std::string /*fileName*/, std::string /*url*/, std::string /*cachePath*/, uint32_t /*crc*/,
                    int /*size*/, bool /*isFragment*/, int /*fragmentSize*/) {}

  std::optional<std::string> FileName;
  std::optional<std::string> URL;
  std::optional<std::string> CachePath;

 private:
  std::optional<std::string> _error;
};

}  // namespace shell
