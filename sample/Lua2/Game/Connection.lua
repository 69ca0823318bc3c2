-- The game's one connection to its server. The development server says where the game server listens and with which
-- key its frames are scrambled; the connection then keeps itself alive with a heartbeat.
local Frames = require("Common.Frames")

local Connection = {
  onState = nil,    -- function(state): "connecting", "connected", "offline" or "closed"
  onMessage = nil,  -- function(message): each object that the server sends
}

local kHeartbeatMisses = 6
local kHeartbeatMilliseconds = 3000
local kAddressWait = 10  -- Seconds before a missing answer counts as no server.

local socket
local waited

local function Tell(state)
  print("game connection: " .. state)
  if Connection.onState then
    Connection.onState(state)
  end
end

local function Dial(server)
  socket = CS.Pavex.NetworkManager.Instance:CreateConnection()
  socket.OnConnect = function()
    Tell("connected")
  end
  socket.OnClosed = function(_, code)
    Tell(code == -11 and "offline" or "closed")
  end
  socket.ReceivePkgHandle = function(body)
    local message = Frames.Decode(body:ToString())
    if message and message.cmd ~= "pong" and Connection.onMessage then
      Connection.onMessage(message)
    end
  end
  socket:SetHostPort(server.host, math.tointeger(server.port))
  if server.key ~= "" then
    socket:SetDynaKey(server.key, math.tointeger(server.step))
  end
  socket:SetTickMsgCopy(Frames.Encode({cmd = "ping"}))
  socket:SetTickParam(kHeartbeatMisses, kHeartbeatMilliseconds)
  socket:Connect()
end

function Connection.Open()
  waited = 0
  Tell("connecting")
  local url = CS.Pavex.AppConst.DEV_URL .. "/game_server.json"
  CS.Pavex.Network.HttpNetwork.Instance:SendStringHttpRequest(url, nil, function(text)
    waited = nil
    local server = Frames.Decode(text)
    if server and server.host and server.port then
      Dial(server)
    else
      Tell("offline")
    end
  end)
end

function Connection.Send(message)
  if socket and socket:IsConnect() then
    socket:SendMessage(Frames.Encode(message))
    return true
  end
  return false
end

function Connection.Update(deltaTime)
  if waited then
    waited = waited + deltaTime
    if waited >= kAddressWait then
      waited = nil
      Tell("offline")
    end
  end
end

function Connection.SetPaused(paused)
  if socket then
    socket:SetGamePaused(paused)
  end
end

function Connection.Close()
  if socket then
    CS.Pavex.NetworkManager.Instance:DisposeSocket(socket)
    socket = nil
  end
end

return Connection
