-- The game's shop: one pack of coins, paid through the store. A paid pack is confirmed at once, so that the store
-- may sell it again; a real game would first credit it on its server.
local Shop = {
  onBought = nil,  -- function(coins): once a pack is paid for and confirmed
  onFailed = nil,  -- function(code): when the store reports anything but a payment
}

local kProduct = "coins_small"
local kCoins = 1000
local kPaid = 0  -- The pay callback's code for a payment.

local sdk
local orders = 0

local function Paid(code, sku, receipt)
  print("shop: " .. sku .. " answered " .. tostring(code))
  if code ~= kPaid or sku ~= kProduct then
    if Shop.onFailed then
      Shop.onFailed(code)
    end
    return
  end
  sdk:ConfirmPendingPurchase(sku)
  if Shop.onBought then
    Shop.onBought(kCoins)
  end
end

function Shop.Open()
  sdk = CS.SDKManager.Instance
  sdk:AddProducts({kProduct}, 0)
  sdk:InitializeStoreIAP(Paid)
end

function Shop.Buy()
  orders = orders + 1
  sdk:Buy(kProduct, "sample-order-" .. orders)
end

return Shop
