-- The reel strips of the first theme: the symbol at each of the twenty stops that the game server's spins name, and
-- the symbols in the order of their ids, which is the order of the reels' pictures.
local Reels = {symbols = {"seven", "cherry", "bell", "bar", "gem", "star"}}

local strips = {
  "seven cherry bell bar gem star cherry bell gem bar star cherry gem bell star bar cherry gem star bell",
  "cherry star seven gem bell bar cherry gem star bell bar cherry star gem bell cherry bar star gem bell",
  "bell gem cherry star seven bar gem cherry bell star gem bar cherry bell star gem cherry bar bell star",
}

for reel, names in ipairs(strips) do
  local strip, stop = {}, 0
  for name in names:gmatch("%a+") do
    strip[stop] = name
    stop = stop + 1
  end
  Reels[reel] = strip
end

return Reels
