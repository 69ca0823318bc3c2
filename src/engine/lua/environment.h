// One Lua interpreter with the described types under `CS`. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reflect/convert.h"

namespace engine::lua {

struct Runtime;

class Environment final : public reflect::Object {
 public:
  // Answers a module's source, or nothing. It may change `name`, which then names the chunk.
  using Loader = std::function<std::optional<std::string>(std::string& name)>;

  // Hears of each Lua error that reaches native code, just before that is thrown as a `base::Error`. It may throw an
  // exception of its own instead.
  using ErrorHook = std::function<void(const std::string& message, const std::string& stackTrace)>;

  Environment();
  ~Environment() override { Close(); }

  // Runs source text and answers its first result. Precompiled chunks are refused: Lua does not check them.
  reflect::Value DoString(std::string_view source, std::string_view chunkName = "chunk");

  // Nil when absent.
  reflect::Value GetGlobal(std::string_view name) const;
  void SetGlobal(std::string_view name, const reflect::Value& value);

  // `require` asks the built-in modules, then the loaders in order, then the app's built-in scripts, then the
  // packaged folder.
  void AddLoader(Loader loader);
  void ClearLoaders();

  // Answers the scripts built into the app, for every environment of this player. The layer that holds the app's
  // built-in resources sets it; unset, there are none.
  static void SetBuiltinLoader(Loader loader);

  void SetErrorHook(ErrorHook hook);

  // Once a frame: frees the functions and tables that other threads have let go of.
  void Tick();
  void CollectGarbage();

  // From now on functions held from this environment do nothing. The interpreter itself goes at the end of the frame,
  // so a script may close the environment that it runs in.
  void Close();

 private:
  Runtime& Open() const;

  std::shared_ptr<Runtime> _runtime;
};

// Where the running script is, innermost first: each frame's source and function. Empty when no script is running.
struct StackFrame {
  std::string source;
  std::string function;
};
std::vector<StackFrame> ScriptStack();

}  // namespace engine::lua
