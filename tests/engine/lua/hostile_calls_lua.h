// The Lua half of the hostile walk: it expects a global `catalogue` of the described classes and defines `walk`.
#pragma once

#include <string_view>

namespace engine::lua {

// Call `walk.start` first, since it creates the `dead` and `other` objects the argument lists use,
// then `walk.prepare(i)` and `walk.class(i)` for a class. The host must also define `nativeClass`.
// Calls go through pcall, so a Lua error only raises `walk.refused`; members without a receiver
// land in `walk.unreached`. `pool` keeps up to three instances per class and files each under its
// bases too. NIL stands in for nil, which would end an ipairs loop early. `argumentLists` must
// keep the ordinary list second, as callers take index 2. Destroy is walked last because it uses
// up the receivers.
inline constexpr std::string_view kHostileWalk = R"lua(
local nan, huge, imax, imin = 0 / 0, math.huge, math.maxinteger, math.mininteger
-- What a C string sees of these is a loopback address, so a host or URL made from them goes nowhere else; code that
-- takes the whole text meets a NUL, placeholders, printf directives and broken UTF-8.
local text = "127.0.0.1\0{0}{1}{-1}{99999999999}%s%n%999999d\xff\xfe\xc0"
local longText = "127.0.0.1\0" .. ("{0}\xff%"):rep(20000)
local function nop() end
local function boom() error("raised by a hostile callback") end
local function echo(...) return ... end
local NIL = {}
local bigList = {}
for i = 1, 10000 do bigList[i] = i end

walk = {members = 0, calls = 0, refused = 0, unreached = {}}
local pool, destroyed = {}, {}
-- The first call that answered an instance of each class, to make fresh ones with.
local makers, calling = {}, nil
local dead, other

local function classOf(name)
  local value = CS
  for part in name:gmatch("[^.]+") do value = value[part] end
  return value
end

local function keep(value, depth)
  if type(value) == "table" and (depth or 0) == 0 then
    local count = 0
    for _, item in pairs(value) do
      keep(item, 1)
      count = count + 1
      if count == 3 then break end
    end
    return
  end
  if type(value) ~= "userdata" then return end
  local t = catalogue.byName[nativeClass(value) or ""]
  if not t then return end
  makers[t.name] = makers[t.name] or calling
  for _, name in ipairs(t.bases) do
    local list = pool[name] or {}
    pool[name] = list
    local seen = false
    for _, item in ipairs(list) do seen = seen or rawequal(item, value) end
    if not seen and #list < 3 then list[#list + 1] = value end
  end
end

local function try(f, ...)
  walk.calls = walk.calls + 1
  calling = table.pack(f, ...)
  local results = table.pack(pcall(f, ...))
  if not results[1] then
    walk.refused = walk.refused + 1
    return
  end
  for i = 2, results.n do keep(results[i]) end
end

local function ordinary(p)
  local k = p.kind
  if k == "integer" then return math.max(p.min, math.min(1, p.max)) end
  if k == "number" then return 1.5 end
  if k == "boolean" then return true end
  if k == "text" then return "0" end
  if k == "enum" then return p.first end
  if k == "record" or k == "class" then return (pool[p.type] or {})[1] or (k == "record" and {} or nil) end
  if k == "list" or k == "map" then return {} end
  if k == "callback" or k == "event" then return nop end
  return 1
end

local numbers = {0, -0.0, -1, nan, huge, -huge, 1e308, -1e308, 5e-324, imax, imin, 2 ^ 53, 0.5}

local function extremes(p)
  local k = p.kind
  if k == "integer" then
    return {0, -1, imax, imin, 2 ^ 31, -2 ^ 31 - 1, 2 ^ 63, 1e300, nan, huge, -huge, 0.5, p.min, p.max}
  end
  if k == "number" then return numbers end
  if k == "text" then return {"", text, longText} end
  if k == "enum" then return {p.first, -1, imax, imin, 12345, 0.5} end
  if k == "boolean" then return {true, false} end
  if k == "record" or k == "class" then
    local values = {destroyed[p.type] or dead}
    for _, item in ipairs(pool[p.type] or {}) do values[#values + 1] = item end
    if k == "record" then values[#values + 1] = {x = nan, y = huge, z = -huge, w = nan, a = nan, width = imin} end
    return values
  end
  if k == "list" then
    return {{}, {1, 2, 3}, {"0", {}, true, nop, dead}, {nan, huge, -huge, imin}, {[1] = 1, [3] = 3}, {[imax] = 1},
            bigList}
  end
  if k == "map" then return {{}, {a = 1, [1] = 2, [true] = 3, [nop] = 4, [imax] = dead}, {[""] = {}}} end
  if k == "callback" or k == "event" then return {nop, boom, echo} end
  return {0, nan, huge, imin, "", text, {}, {1, 2}, true, nop, boom, dead}
end

local function wrongs()
  return {NIL, 7, 7.5, text, {}, true, nop, dead, other, CS.Engine.SceneObject}
end

-- Argument lists for one overload: none, the ordinary ones, each parameter in turn made extreme or of a wrong kind,
-- and too many.
local function argumentLists(parameters)
  local function ordinaryList()
    local list = {n = #parameters}
    for i, p in ipairs(parameters) do list[i] = ordinary(p) end
    return list
  end
  local lists = {{n = 0}, ordinaryList()}
  for i, p in ipairs(parameters) do
    for _, values in ipairs({extremes(p), wrongs()}) do
      for _, value in ipairs(values) do
        local list = ordinaryList()
        if value ~= NIL then list[i] = value else list[i] = nil end
        lists[#lists + 1] = list
      end
    end
  end
  local tooMany = ordinaryList()
  tooMany[#parameters + 1], tooMany[#parameters + 3], tooMany.n = nop, text, #parameters + 3
  lists[#lists + 1] = tooMany
  return lists
end

local function callAll(f, lists, ...)
  local before = table.pack(...)
  for _, list in ipairs(lists) do
    local arguments = {table.unpack(before, 1, before.n)}
    for i = 1, list.n do arguments[before.n + i] = list[i] end
    try(f, table.unpack(arguments, 1, before.n + list.n))
  end
end

local function receivers(name, limit)
  local found = {}
  for _, item in ipairs(pool[name] or {}) do
    if #found < limit then found[#found + 1] = item end
  end
  return found
end

local function walkProperty(class, t, p)
  walk.members = walk.members + 1
  local holders = p.static and {class} or receivers(t.name, 2)
  if not p.static then holders[#holders + 1] = destroyed[t.name] end
  if #holders == 0 then
    walk.unreached[#walk.unreached + 1] = t.name .. "." .. p.name
    return
  end
  for _, holder in ipairs(holders) do
    try(function() return holder[p.name] end)
    if p.writable then
      for _, values in ipairs({extremes(p), wrongs()}) do
        for _, value in ipairs(values) do
          if value == NIL then value = nil end
          try(function() holder[p.name] = value end)
        end
      end
      try(function() holder[p.name] = ordinary(p) end)
    end
  end
end

local function walkMethod(class, t, m)
  walk.members = walk.members + 1
  local lists = {}
  for _, overload in ipairs(m.overloads) do
    for _, list in ipairs(argumentLists(overload)) do lists[#lists + 1] = list end
  end
  if m.static then return callAll(class[m.name], lists) end
  local live = receivers(t.name, 2)
  local found, f = pcall(function() return live[1][m.name] end)
  if not found or not f then
    walk.unreached[#walk.unreached + 1] = t.name .. ":" .. m.name
    return
  end
  local short = {{n = 0}, lists[2]}
  for _, bad in ipairs({NIL, 7, text, {}, true, nop, dead, other, class, destroyed[t.name] or dead}) do
    callAll(f, short, bad ~= NIL and bad or nil)
  end
  for _, receiver in ipairs(live) do callAll(f, lists, receiver) end
end

-- Once per shard: the objects that every walk may pass.
function walk.start()
  dead = CS.Engine.SceneObject("dead")
  dead:Destroy()
  other = CS.Engine.SceneObject("other")
  for _, t in ipairs(catalogue.list) do
    local class = classOf(t.name)
    keep(class)
    keep(typeof(class))
    for _, constructor in ipairs(t.constructors) do
      local list = argumentLists(constructor)[2]
      try(class, table.unpack(list, 1, list.n))
    end
    for _, p in ipairs(t.properties) do
      if p.static then try(function() return class[p.name] end) end
    end
    if t.component then try(other.AddComponent, other, typeof(class)) end
  end
  -- What ordinary calls answer, twice, since each round finds more. Nothing is destroyed on purpose yet.
  for _ = 1, 2 do
    for _, t in ipairs(catalogue.list) do
      local class = classOf(t.name)
      for _, m in ipairs(t.methods) do
        if m.static then
          for _, overload in ipairs(m.overloads) do
            local list = argumentLists(overload)[2]
            try(function() return class[m.name](table.unpack(list, 1, list.n)) end)
          end
        end
      end
      for _, item in ipairs(receivers(t.name, 3)) do
        for _, p in ipairs(t.properties) do
          if not p.static then try(function() return item[p.name] end) end
        end
        for _, m in ipairs(t.methods) do
          if not m.static and m.name ~= "Destroy" and m.name ~= "Dispose" and m.name ~= "Close" then
            for _, overload in ipairs(m.overloads) do
              local list = argumentLists(overload)[2]
              try(function() return item[m.name](item, table.unpack(list, 1, list.n)) end)
            end
          end
        end
      end
    end
  end
end

-- Makes instances of a class in every way known, and answers whether it made a destroyed one too.
local function make(t, target)
  local class = classOf(t.name)
  for _, constructor in ipairs(t.constructors) do
    local list = argumentLists(constructor)[2]
    try(class, table.unpack(list, 1, list.n))
    try(class)
  end
  for _, p in ipairs(t.properties) do
    if p.static then try(function() return class[p.name] end) end
  end
  local maker = makers[t.name]
  if maker then
    for _ = 1, 2 do try(table.unpack(maker, 1, maker.n)) end
  end
  if not t.component then return false end
  for _ = 1, 2 do
    local holder = CS.Engine.SceneObject("walked " .. t.name)
    keep(holder.transform)
    try(holder.AddComponent, holder, typeof(class))
  end
  local holder = CS.Engine.SceneObject("destroyed " .. t.name)
  local made, component = pcall(holder.AddComponent, holder, typeof(class))
  if made then destroyed[target] = component end
  holder:Destroy()
  return made
end

-- Fresh instances of one class before its walk, and a destroyed one; a class that cannot be made has derived ones.
function walk.prepare(index)
  local t = catalogue.list[index]
  local known = pool[t.name] or {}
  pool[t.name] = nil
  local madeDestroyed = make(t, t.name)
  for _, derived in ipairs(catalogue.list) do
    if pool[t.name] and madeDestroyed then break end
    local derives = false
    for i = 2, #derived.bases do derives = derives or derived.bases[i] == t.name end
    if derives then madeDestroyed = make(derived, t.name) or madeDestroyed end
  end
  if not t.component and pool[t.name] and #pool[t.name] > 1 then
    local last = table.remove(pool[t.name])
    if pcall(function() last:Destroy() end) then destroyed[t.name] = last end
  end
  for _, item in ipairs(known) do keep(item) end
end

function walk.class(index)
  local t = catalogue.list[index]
  local class = classOf(t.name)
  for _, p in ipairs(t.properties) do walkProperty(class, t, p) end
  local last = {}
  for _, m in ipairs(t.methods) do
    if m.name == "Destroy" then last[#last + 1] = m else walkMethod(class, t, m) end
  end
  for _, m in ipairs(last) do walkMethod(class, t, m) end
  if #t.constructors > 0 then
    walk.members = walk.members + 1
    local lists = {}
    for _, constructor in ipairs(t.constructors) do
      for _, list in ipairs(argumentLists(constructor)) do lists[#lists + 1] = list end
    end
    callAll(class, lists)
  end
end
)lua";

}  // namespace engine::lua
