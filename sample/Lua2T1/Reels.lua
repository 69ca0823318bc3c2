-- The reel strips of the first theme: the symbol at each of the twenty stops that the game server's spins name.
local symbols = {"ring", "gem", "star"}

local Reels = {}
for reel = 1, 3 do
  local strip = {}
  for stop = 0, 19 do
    strip[stop] = symbols[(stop * reel + reel) % #symbols + 1]
  end
  Reels[reel] = strip
end

return Reels
