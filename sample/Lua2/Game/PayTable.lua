-- The pay table at the foot of the game screen: one page a winning line, turned by a swipe, and a dot a page that
-- shows which one is up.
local PayTable = {}

local kTemplate = "UI/Game/PayTable.prefab"

-- Three in a row of each symbol, and what they pay.
local kLines = {
  {symbol = "★", colour = "#ffc93f", pays = 500},
  {symbol = "◆", colour = "#45c7ff", pays = 200},
  {symbol = "♥", colour = "#ff4d6d", pays = 100},
  {symbol = "♣", colour = "#7dff9a", pays = 50},
}

local function Text(item, path)
  return item.transform:Find(path):GetComponent(typeof(CS.Engine.Text))
end

function PayTable.Show(screen)
  local request = CS.AssetBundles.AssetBundleManager.Instance:LoadAsset(kTemplate, typeof(CS.Engine.SceneObject))
  local board = CS.Engine.SceneObject.Instantiate(request.asset, screen.transform)
  board.name = "PayTable"
  local pages = board.transform:Find("pages"):GetComponent(typeof(CS.Pavex.UIPageView))
  local dots = board.transform:Find("dots"):GetComponent(typeof(CS.Pavex.UIDots))
  pages.PageCount = #kLines
  pages.mOnUpdateCellContent = function(item, index)
    local line = kLines[index + 1]
    local symbol = line.symbol .. " " .. line.symbol .. " " .. line.symbol
    Text(item, "symbols").text = string.format("<color=%s>%s</color>", line.colour, symbol)
    Text(item, "pays").text = Words("paytable_pays", line.pays)
  end
  pages.mOnSnapNearestChanged = function(index)
    dots:UpdateIndex(index)
  end
  pages:InitialPageView()
  dots:UpdateDotCount(#kLines)
  return board
end

return PayTable
