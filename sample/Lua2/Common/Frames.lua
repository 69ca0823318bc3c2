-- The game server's frames: a 32-bit big-endian length, then one JSON object named by its "cmd". The connection
-- scrambles the bodies on the way out and restores them on the way in.
local Frames = {}

function Frames.Encode(message)
  return string.pack(">s4", Json.encode(message))
end

-- Nothing for a body that is not a JSON object.
function Frames.Decode(body)
  local ok, message = pcall(Json.decode, body)
  if ok and type(message) == "table" then
    return message
  end
end

return Frames
