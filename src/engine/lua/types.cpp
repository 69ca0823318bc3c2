/*
 * Describes the interpreter to the reflection registry, so that reflected callers can run source,
 * tick it and collect garbage.
 */
#include "engine/types.h"

#include "engine/lua/environment.h"
#include "reflect/describe.h"

namespace engine {

void DescribeLua(reflect::Registry& types) {
  using lua::Environment;
  // A method pointer carries no default arguments, so "chunk" is repeated here and must match the
  // header.
  types.Class<Environment>("Engine.LuaEnvironment")
      .Doc("One Lua interpreter.")
      .Method("DoString", &Environment::DoString, "source, chunkName")
      .Defaults("chunk")
      .Method("Tick", &Environment::Tick)
      .Method("CollectGarbage", &Environment::CollectGarbage);
}

}  // namespace engine
