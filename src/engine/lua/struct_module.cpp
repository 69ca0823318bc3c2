// "pv_struct": `pack(format, ...)`, `unpack(format, bytes, position)` and `size(format)`.
//
// The formats are those of Lua's `string.pack`, but for the letters that the game's scripts know otherwise: "s" is a
// zero-ended string, "c" is one character, and "c0" is a whole string, whose length on reading is the value before it.
// Integers wrap to their width instead of raising an error.
#include "engine/lua/modules.h"

namespace engine::lua {
namespace {

// `pack` aligns by hand, because pieces packed separately know nothing of their offset: in "!4bi"
// the "i" follows one byte and gets three zeros, eight bytes in all. Integers narrower than eight
// bytes are masked and packed unsigned, so 300 as "B" becomes 44 and -1 as "b" becomes 255, the
// same bits. In `unpack`, "c0" takes the value before it out of the results: "Bc0" on a byte 3 and
// "abc" answers "abc" and the next position, 5. Error level 4 passes the visitor, `eachItem` and
// the struct function, so the message names the script's own line.
constexpr std::string_view kSource = R"lua(
local pack, unpack, packsize = string.pack, string.unpack, string.packsize

-- Calls visit(prefix, letter, count) for each item; the prefix carries the byte order and alignment so far.
local function eachItem(format, visit)
  local order, alignment = "=", ""
  for letter, count in format:gmatch("(%S)(%d*)") do
    if letter:find("[<>=]") then
      order = letter
    elseif letter == "!" then
      alignment = "!" .. count
    else
      visit(order .. alignment, letter == "s" and "z" or letter, letter == "c" and count == "" and "1" or count)
    end
  end
end

-- The zeros that align an item at this offset.
local function padding(offset, prefix, item)
  if not prefix:find("!") or item:find("^[cxz]") then return 0 end
  return packsize(prefix .. "c" .. offset .. "X" .. item) - offset
end

local struct = {}

function struct.pack(format, ...)
  local values, taken, pieces, length = table.pack(...), 0, {}, 0
  eachItem(format, function(prefix, letter, count)
    local item, value = letter .. count, nil
    if letter ~= "x" then
      taken = taken + 1
      value = values[taken]
      if value == nil then error("pv_struct.pack: no value for '" .. item .. "'", 4) end
    end
    local piece = ("\0"):rep(padding(length, prefix, item))
    if letter == "c" then
      value = tostring(value)
      if #value < tonumber(count) then error("pv_struct.pack: the string is too short for '" .. item .. "'", 4) end
      piece = piece .. (count == "0" and value or value:sub(1, tonumber(count)))
    elseif letter:find("[bBhHlLiIT]") and packsize(item) < 8 then
      local width = packsize(item)
      piece = piece .. pack(prefix:sub(1, 1) .. "I" .. width, math.floor(value) & ((1 << 8 * width) - 1))
    else
      piece = piece .. pack(prefix:sub(1, 1) .. item, value)
    end
    pieces[#pieces + 1], length = piece, length + #piece
  end)
  return table.concat(pieces)
end

function struct.unpack(format, bytes, position)
  local values = {}
  position = position or 1
  eachItem(format, function(prefix, letter, count)
    if letter == "c" and count == "0" then
      count = math.tointeger(table.remove(values))
      if not count or count < 0 then error("pv_struct.unpack: 'c0' needs a length before it", 4) end
    end
    local value, after = unpack(prefix .. letter .. count, bytes, position)
    if letter == "x" then position = value else values[#values + 1], position = value, after end
  end)
  values[#values + 1] = position
  return table.unpack(values)
end

function struct.size(format)
  local size = 0
  eachItem(format, function(prefix, letter, count)
    local item = letter .. count
    if letter == "z" or item == "c0" then error("pv_struct.size: a string has no fixed size", 4) end
    size = size + padding(size, prefix, item) + packsize(item)
  end)
  return size
end

return struct
)lua";

}  // namespace

// Stands in the preload table, so the chunk runs when a script first requires "pv_struct". It
// takes `string.pack` and its kin into locals at that moment, but looks up `math` and `table` on
// each use, so the standard libraries must be open beforehand.
int OpenStructModule(lua_State* state) {
  // A failed load leaves its message on top of the stack, which is just what `lua_error` raises.
  if (luaL_loadbufferx(state, kSource.data(), kSource.size(), "=pv_struct", "t") != LUA_OK) return lua_error(state);
  // The call is unprotected, so an error in the chunk passes on to whoever required the module.
  // Its one result is the table of functions.
  lua_call(state, 0, 1);
  return 1;
}

}  // namespace engine::lua
