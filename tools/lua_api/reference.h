// The Lua API reference, written from the type registry: docs/lua-api.md is this text.
#pragma once

#include <string>

#include "reflect/registry.h"

namespace lua_api {

// Markdown for every named type, sorted by name and member name, so that the same descriptions give the same text.
std::string Reference(const reflect::Registry& types);

}  // namespace lua_api
