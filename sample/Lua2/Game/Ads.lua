-- The game's rewarded ad. A press shows the ad that is waiting, or loads one and shows it once it arrives.
local Ads = {
  onEarned = nil,  -- function(amount, kind): when the player has earned the ad's reward
  onFailed = nil,  -- function(): when no ad could be loaded or shown
}

local ads
local unit
local showWhenLoaded = false

local function Failed()
  showWhenLoaded = false
  if Ads.onFailed then
    Ads.onFailed()
  end
end

function Ads.Open()
  ads = CS.Pavex.AD.CSMobileAdsMgr.Instance
  unit = CS.Pavex.AppConst.ADMOB_APTOIDE_AD_UNIT
  ads:RegisterLuaCallback("onadloaded", function()
    if showWhenLoaded then
      showWhenLoaded = false
      ads:ShowRdAd(unit)
    end
  end)
  ads:RegisterLuaCallback("onadloadfailed", Failed)
  ads:RegisterLuaCallback("onadfullscreencontentfailed", Failed)
  ads:RegisterLuaCallback("onadearned", function(_, e)
    if Ads.onEarned then
      Ads.onEarned(e.Reward.Value, e.Reward.Type)
    end
  end)
  ads:Initialize()
end

function Ads.Watch()
  if not ads:IsInitialized() then
    Failed()
  elseif ads:IsRdAdLoaded(unit) then
    ads:ShowRdAd(unit)
  else
    showWhenLoaded = true
    ads:LoadRdAd(unit)
  end
end

return Ads
