#include "shell/net/frame_scrambler.h"
#include "shell/net/stream_buffer_pool.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using BytePoolTest = support::PlayerTest;

Bytes Array(std::string bytes) { return std::make_shared<reflect::ByteArray>(std::move(bytes)); }

TEST_F(BytePoolTest, ArraysAndStreamBuffersComeBackZeroedByExactLength) {
  Lua(R"(
    local Pool = CS.CustomDataStruct.StreamBufferPool
    fails(function() Pool.GetBuffer(0) end, "expectedSize must > 0!")
    fails(function() Pool.GetStream(0, true, true) end, "expectedSize must > 0!")

    local seven = Pool.GetBuffer(7)
    seven[3] = 9
    Pool.RecycleBuffer(seven)
    local again = Pool.GetBuffer(7)
    assert(rawequal(again, seven) and not rawequal(Pool.GetBuffer(8), seven))
    expect({again.Length, again[3]}, {7, 0})
    expect({Pool.DeepCopy("a\0b"):ToString(), Pool.DeepCopy("").Length, Pool.DeepCopy(nil)}, {"a\0b", 0, nil})

    local buffer = Pool.GetStream(16, true, true)
    local writer, reader = buffer.binaryWriter, buffer.binaryReader
    writer:WriteInt32(-2); writer:WriteDouble(1.5); writer:WriteBytes("xy"); writer:WriteUInt16(0xBEEF)
    fails(function() writer:WriteByte(1) end, "beyond the end of a stream of 16")
    expect({buffer:Position(), Pool.GetBuffer(buffer, 0, 4):ToString(), buffer:ToArray(12, 2):ToString()},
           {16, "\254\255\255\255", "xy"})
    buffer:ResetStream()
    expect({reader:ReadInt32(), reader:ReadDouble(), reader:ReadBytes(2):ToString(), reader:ReadUInt16()},
           {-2, 1.5, "xy", 0xBEEF})
    fails(function() buffer:ToArray(10, 7) end, "outside an array of 16")

    Pool.RecycleStream(buffer)
    local reused = Pool.GetStream(16, false, true)
    assert(rawequal(reused, buffer) and not reused.canWrite)
    expect({reused:Position(), reused:ToArray():ToString()}, {0, string.rep("\0", 16)})
    fails(function() return reused.binaryWriter end, "The stream buffer can not write!"))");
}

TEST_F(BytePoolTest, StreamBuffersRefuseWhatTheirFlagsForbid) {
  Lua(R"(
    local Pool = CS.CustomDataStruct.StreamBufferPool
    local buffer = Pool.GetStream(4, false, false)
    fails(function() return buffer.memStream end, "The stream buffer can not read and can not write!")
    fails(function() return buffer.binaryReader end, "The stream buffer can not read!")
    local target = Pool.GetBuffer(4)
    buffer:CopyFrom("wxyz", 1, 0, 3)
    buffer:CopyTo(target, 1, 0, 2)
    expect(target:ToString(), "yz\0\0")
    fails(function() buffer:CopyFrom("wxyz", 2, 0, 3) end, "outside an array of 4")
    buffer:Dispose()
    expect(buffer.size, 0)
    Pool.RecycleStream(buffer))");
  EXPECT_EQ(StreamBufferPool::streamCount(), 0) << "a disposed buffer is not pooled";
}

TEST_F(BytePoolTest, KeepsAtMostOneArrayMoreThanItsCap) {
  for (int index = 0; index <= StreamBufferPool::BUFFER_POOL_SIZE + 1; ++index) {
    StreamBufferPool::RecycleBuffer(std::make_shared<reflect::ByteArray>(1 + index % 3));
  }
  EXPECT_EQ(StreamBufferPool::bufferCount(), StreamBufferPool::BUFFER_POOL_SIZE + 1);
  StreamBufferPool::GetBuffer(2);
  EXPECT_EQ(StreamBufferPool::bufferCount(), StreamBufferPool::BUFFER_POOL_SIZE);
}

TEST_F(BytePoolTest, AQueueMovesAllItHoldsAndHandsItBackOnlyOnce) {
  MessageQueue queue(2);
  ByteList list = {Array("first")};
  queue.Add(Array("second"));
  queue.Add(Array("third"));
  queue.MoveTo(list);
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list.back()->view(), "third");
  EXPECT_TRUE(queue.Empty());

  const Bytes held = Array("held");
  queue.Add(held);
  EXPECT_EQ(queue.GetMsgAtIndex(0), held);
  EXPECT_EQ(queue.GetMsgAtIndex(1), nullptr);
  EXPECT_EQ(queue.RemoveByIndex(1), 1);
  queue.Dispose();
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(held->view(), std::string(4, '\0')) << "zeroed in the pool";

  queue.Add(Array("late"));
  queue.Dispose();
  EXPECT_EQ(queue.Size(), 1) << "a second dispose does nothing";
  EXPECT_EQ(StreamBufferPool::bufferCount(), 1);
}

struct ScrambleCase {
  std::string body;
  ScrambleKey key;
  std::string scrambled;
};

TEST(FrameScramblerTest, XorsEveryStepthByteOfWholeSteps) {
  const std::string key = "\x01\x02";
  const std::vector<ScrambleCase> cases = {
      {"aaaaa", {key, 3}, "`aaaa"},      // Only byte 0: one whole step fits in five.
      {"aaaaaa", {key, 3}, "`aacaa"},    // Bytes 0 and 3, with key bytes 0 and 1.
      {"aa", {key, 3}, "aa"},            // Not a whole step.
      {"aaaaaaa", {key, 1}, "`c`c`c`"},  // The key bytes in turn.
      {"aaaaaa", {key, -1}, "aaaaaa"},   // A step below 1 scrambles nothing.
      {"aaaaaa", {std::nullopt, 3}, "aaaaaa"},
      {"aa", {"", 3}, "aa"},  // An empty key is harmless while nothing is to be scrambled.
  };
  for (const auto& [body, scrambleKey, scrambled] : cases) {
    std::string bytes = body;
    Scramble(bytes, 0, scrambleKey);
    EXPECT_EQ(bytes, scrambled) << body << " with step " << scrambleKey.step;
    Scramble(bytes, 0, scrambleKey);
    EXPECT_EQ(bytes, body) << "the same pass restores";
  }
  std::string bytes = "aaaaaa";
  EXPECT_THROW(Scramble(bytes, 0, {"", 3}), base::Error);
}

TEST(FrameScramblerTest, APieceAtATimeScramblesAsTheWhole) {
  const ScrambleKey key{"k3y!", 2};
  std::string plain(1300, '\0');
  for (size_t index = 0; index < plain.size(); ++index) plain[index] = static_cast<char>(index * 7);
  std::string whole = plain;
  Scramble(whole, 4, key);
  for (const size_t size : {1, 3, 5, 512}) {
    std::string pieces = plain;
    for (size_t offset = 0; offset < pieces.size(); offset += size) {
      const size_t count = std::min(size, pieces.size() - offset);
      Scramble(std::span(pieces).subspan(offset, count), offset, pieces.size(), 4, key);
    }
    EXPECT_EQ(pieces, whole) << "pieces of " << size;
  }
}

}  // namespace
}  // namespace shell
