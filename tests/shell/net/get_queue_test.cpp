#include "engine/http/request.h"
#include "http_test_base.h"

namespace shell {
namespace {

using GetQueueTest = HttpTest;

TEST_F(GetQueueTest, OneStartsAFrameEightAtMostInTheOrderQueued) {
  Lua(R"(
    requests, heard = {}, {}
    for index = 1, 10 do
      requests[index] = CS.AssetBundles.WebRequestBase(0)
      requests[index]:StartRequest(base .. "/hold/" .. index, Methods.Get, nil, nil,
                                   function(_, response) heard[#heard + 1] = response.DataAsText end)
    end
    function started()
      local list = {}
      for index, request in ipairs(requests) do if request._request then list[#list + 1] = index end end
      return list
    end)");
  for (int frame = 1; frame <= 8; ++frame) {
    Step();
    ASSERT_EQ(Eval<int>("#started()"), frame);
  }
  ASSERT_TRUE(StepUntil([&] { return server.held() == 8; }));
  Step(5);
  Lua("expect(started(), {1, 2, 3, 4, 5, 6, 7, 8})");

  server.Release(1);
  ASSERT_TRUE(StepUntil("#heard == 1"));
  EXPECT_EQ(Eval<int>("#started()"), 8) << "the ninth waits for the next pump";
  Step();
  Lua("expect(started(), {1, 2, 3, 4, 5, 6, 7, 8, 9})");

  server.Release();
  ASSERT_TRUE(StepUntil("#heard == 10"));
  Lua(R"(
    table.sort(heard, function(a, b) return tonumber(a) < tonumber(b) end)
    expect(heard, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
    expect({requests[1].progress, requests[1].isDone, requests[1].ProgressDownload}, {1, true, 1}))");
  EXPECT_TRUE(QueueIsEmpty());
}

TEST_F(GetQueueTest, RequestsForOneUrlShareTheirPlaceInFlight) {
  Lua(R"(
    for index = 1, 10 do Net:SendHttpReq(base .. "/hold/same", Methods.Get, nil, nil, nil) end)");
  Step(10);
  EXPECT_EQ(WebRequestBase::queue()._downLoadingDict.size(), 1);
  EXPECT_TRUE(WebRequestBase::queue()._downLoadingPool.empty()) << "all ten started";
  server.Release();
  ASSERT_TRUE(StepUntil([&] { return server.received().size() == 10 && QueueIsEmpty(); }));
}

TEST_F(GetQueueTest, ARoutineThatEndsEarlyGivesUpItsPlace) {
  Lua(R"(
    held = CS.AssetBundles.WebRequestBase(7)
    held:StartRequest(base .. "/hold/lost", Methods.Get, nil, nil, function() heard = true end))");
  ASSERT_TRUE(StepUntil([&] { return server.held() == 1; }));
  EXPECT_EQ(WebRequestBase::queue()._downLoadingDict.size(), 1);
  Lua("Net:DestroySelf()");
  Step();
  EXPECT_TRUE(QueueIsEmpty());
  Lua(R"(expect({held.Sequence, held._request.result, heard}, {7, CS.Engine.HttpResult.ConnectionError, nil}))");
}

TEST_F(GetQueueTest, TheRecyclePoolIsBounded) {
  Lua("for _ = 1, 100 do CS.AssetBundles.WebRequestBase.Recycle(CS.AssetBundles.WebRequestBase(0)) end");
  EXPECT_EQ(WebRequestBase::queue()._pool.size(), WebRequestBase::kPoolLimit);
}

}  // namespace
}  // namespace shell
