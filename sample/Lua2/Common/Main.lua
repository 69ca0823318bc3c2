-- The first module of the sample game: what every other module may use, and the shell's frame tick.

Json = require("pv_cjson")

-- A text in the player's language; "{0}" in it becomes `value`.
function Words(key, value)
  local text = CS.LocalizationManager.Instance:GetString(key)
  if value ~= nil then
    text = text:gsub("{0}", (tostring(value):gsub("%%", "%%%%")))
  end
  return text
end

-- Called by the shell each frame once the game has started; seconds of game time and of real time.
function Update(deltaTime, unscaledDeltaTime)
  if GameMain and GameMain.Update then
    GameMain.Update(deltaTime, unscaledDeltaTime)
  end
end
