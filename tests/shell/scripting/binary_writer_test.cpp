#include "support/player_test_base.h"

namespace shell {
namespace {

using BinaryWriterTest = support::PlayerTest;

// Each writer's bytes in hexadecimal, through the writer's methods and the static functions alike.
TEST_F(BinaryWriterTest, EachKindOfValueIsWrittenInItsOwnForm) {
  Lua(R"(
    local X = CS.BinaryWriterExtentions
    local function written(write)
      local buffer = CS.CustomDataStruct.StreamBufferPool.GetStream(512, true, true)
      write(buffer.binaryWriter)
      local bytes, hex = buffer:GetBuffer(), {}
      for index = 0, buffer.memStream.Position - 1 do hex[#hex + 1] = ("%02x"):format(bytes[index]) end
      return table.concat(hex)
    end
    local cases = {
      {function(w) w:WriteBool(true) w:WriteByte(255) w:WriteSbyte(-2) end, "01fffe"},
      {function(w) w:WriteShort(-2) w:WriteUShort(65535) end, "feffffff"},
      {function(w) w:WriteInt(1) X.WriteUInt(w, 4294967295) end, "01000000ffffffff"},
      {function(w) w:WriteLong(-2) w:WriteULong(-1) end, "feffffffffffffffffffffffffffffff"},
      {function(w) w:WriteFloat(1.5) w:WriteDouble(-2) end, "0000c03f00000000000000c0"},
      {function(w) w:WriteChar(0x20ac) w:WriteChars({0x48, 0xe9}) w:WriteChars({0x41, 0x42, 0x43}, 1, 1) end,
       "e282ac48c3a942"},
      {function(w) w:WriteBuffer("abc") w:WriteBuffer("abcdef", 2, 3) end, "616263636465"},
      {function(w) w:WriteString("héllo") end, "0668c3a96c6c6f"},
      {function(w) w:WriteString(("x"):rep(200)) end, "c801" .. ("78"):rep(200)},
      {function(w) w:WriteDecimal(1.5) end, "0f000000000000000000000000000100"},
      {function(w) X.WriteDecimal(w, -0.1) end, "01000000000000000000000000000180"},
      {function(w) w:WriteDecimal(123456789012) end, "141a99be1c0000000000000000000000"},
    }
    for index, case in ipairs(cases) do
      expect({index, written(case[1])}, {index, case[2]})
    end
    fails(function() written(function(w) w:WriteBuffer("abc", 2, 5) end) end, "")
    fails(function() written(function(w) w:WriteChars({1, 2}, 1, 2) end) end, "lie outside")
    fails(function() written(function(w) w:WriteDecimal(1e30) end) end, "too large"))");
}

}  // namespace
}  // namespace shell
