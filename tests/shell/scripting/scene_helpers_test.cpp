#include "support/player_test_base.h"

namespace shell {
namespace {

using SceneHelpersTest = support::PlayerTest;

TEST_F(SceneHelpersTest, DestroyedObjectsTestNullAndActivationChangesOnlyWhatDiffers) {
  Lua(R"(
    local E = CS.Engine
    local object = E.SceneObject("box")
    local rect = object.transform
    expect({CS.EngineObjectExtention.IsNull(nil), CS.EngineObjectExtention.IsNull(object), object:IsNull()}, {true, false, false})
    object:ActiveSelf(false)
    rect:ActiveSelf(false)
    expect(object.activeSelf, false)
    CS.SceneNodeExtension.ActiveSelf(rect, true)
    expect(object.activeSelf, true)
    CS.SceneObjectExtension.ActiveSelf(nil, true)
    CS.SceneNodeExtension.ActiveSelf(nil, true)
    doomed = E.SceneObject("doomed")
    doomed:Destroy())");
  Step();
  Lua(R"(
    expect({doomed:IsNull(), doomed:IsDestroyed(), CS.EngineObjectStateExtension.IsDestroyed(doomed)}, {true, true, true})
    doomed:ActiveSelf(true)
    CS.SceneObjectExtension.ActiveSelf(doomed, true))");
}

TEST_F(SceneHelpersTest, ChildrenAreFoundFirstOrLastAndBreadthFirstByName) {
  // root: a(inactive) [deep: target], b [target(Image)], c(inactive); the root itself is also called "target".
  Lua(R"(
    local E = CS.Engine
    root = E.SceneObject("target").transform
    local function child(name, parent, active)
      local object = E.SceneObject(name, parent)
      object:SetActive(active)
      return object.transform
    end
    local a = child("a", root, false)
    local b = child("b", root, true)
    local c = child("c", root, false)
    child("target", child("deep", a, true), true)
    shallow = child("target", b, true)
    shallow.sceneObject:AddComponent(typeof(E.Image))
    expect({root:GetFirstChild(), root:GetFirstChild(true), root:GetLastChild(), root:GetLastChild(true)}, {a, b, c, b})
    expect({CS.SceneNodeExtension.GetFirstChild(shallow), CS.SceneNodeExtension.GetLastChild(nil, true)}, {nil, nil})
    b.sceneObject:SetActive(false)
    expect({root:GetFirstChild(true), root:GetLastChild(true)}, {nil, nil})

    expect(root:BFSearch("target"), shallow)
    expect(root:BFSearch("deep").parent.name, "a")
    expect({root:BFSearch("Target"), root:BFSearch("nothing"), CS.SceneNodeExtension.BFSearch(nil, "a")}, {nil, nil, nil})
    expect(root:BFSearch("target", typeof(E.Image)), shallow.sceneObject:GetComponent(typeof(E.Image)))
    expect(CS.SceneNodeExtension.BFSearch(root, "b", typeof(E.Image)), nil))");
}

TEST_F(SceneHelpersTest, RectanglesChangeOneComponentAtATimeAndLayOutAtOnce) {
  Lua(R"(
    local E = CS.Engine
    local panel = E.SceneObject("panel")
    local rect = panel.transform
    rect.sizeDelta, rect.anchoredPosition = {100, 50}, {3, 4}
    rect:SetSizeDeltaWidth(120)
    CS.UiRectExtension.SetSizeDeltaHeight(rect, 60)
    rect:SetAnchoredPositionX(7)
    rect:SetAnchoredPositionY(8)
    rect.depth = 2
    rect:SetAnchoredPositionZ(9)
    local size, place = rect.sizeDelta, rect.anchoredPosition
    expect({size.x, size.y, place.x, place.y, rect.depth}, {120, 60, 7, 8, 2})

    local row = panel:AddComponent(typeof(E.HorizontalLayoutGroup))
    row.childControlWidth, row.childForceExpandWidth = false, false
    local items = {}
    for index = 1, 2 do
      items[index] = E.SceneObject("item", rect).transform
      items[index].sizeDelta = {30, 30}
    end
    rect:RebuildLayoutImmediate()
    CS.UiRectExtension.RebuildLayoutImmediate(nil)
    expect(items[2].anchoredPosition.x - items[1].anchoredPosition.x, 30)

    local image = CS.LuaHelper.AddMissingComponent(panel, typeof(E.Image))
    expect({panel:AddMissingComponent(typeof(E.Image)), panel:GetComponent(typeof(E.Image))}, {image, image}))");
}

}  // namespace
}  // namespace shell
