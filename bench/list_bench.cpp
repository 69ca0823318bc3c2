/*
 * Checks that the cost of scrolling a list does not grow with its length. ScrolledList builds a
 * view with its content and two row templates, gives the list a Lua function that picks a template
 * by index, and then scrolls itself back and forth. A list of 100,000 items is timed against one
 * of 100 in the same sandbox, and the most rows each has shown at once are compared too.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "measure.h"
#include "support/sandbox.h"

namespace bench {
namespace {

// A script fills each row as it comes into view.
constexpr const char* kFactory = R"(
  return function(list, index)
    local item = list:NewItem(index % 4 == 3 and "tall" or "row")
    item.sceneObject.name = "row " .. index
    return item
  end)";

// A list 600 units high of rows 80 and 120 high that scrolls 37 units a frame, turning at its ends.
class ScrolledList {
 public:
  ScrolledList(support::Sandbox& sandbox, int count) {
    engine::SceneObject& view = engine::SceneObject::Create("list");
    view.transform().SetSize({400, 600});
    engine::SceneObject& content = engine::SceneObject::Create("content", &view.transform());
    content.transform().anchorMin = {0, 0};
    content.transform().anchorMax = {1, 1};
    view.AddComponent<engine::ScrollRect>().content = content.transform();
    _list = &view.AddComponent<engine::ListView>();
    // The names must be those the Lua function passes to NewItem, and the templates are set before
    // Initialize is given that function.
    _list->itemTemplates = {Row("row", 80), Row("tall", 120)};
    engine::ListViewParams params;
    // The true average: of every four rows three are 80 high and one is 120, and 360 / 4 is 90.
    params.defaultItemLength = 90;
    _list->Initialize(count, reflect::FromValue<engine::ListView::ItemFactory>(sandbox.Lua(kFactory)), params);
  }

  void Frames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // At least one row has to be shown, since the first and the last are read without a check.
      const std::vector<engine::ListItem*> shown = _list->shownItems();
      const bool atEnd = shown.back()->itemIndex() == _list->itemCount() - 1;
      // Having item 0 in view is not enough to turn: its corner must also have come to zero or
      // above.
      const bool atStart = shown.front()->itemIndex() == 0 && _list->ItemCornerInView(*shown.front(), 1).y >= 0;
      // Between the ends the step keeps its sign, also from one call of Frames to the next. If
      // both ends are in view, the end wins.
      if (atEnd || atStart) _step = atEnd ? -kStep : kStep;
      _list->scrollRect()->MoveBy({0, _step});
      // The list is updated directly, without a sandbox frame, so the timing covers the scrolling
      // and not the rest of the engine.
      _list->UpdateItems();
      // Only rises, and takes in the warm-up frames as well as the timed ones.
      _mostShown = std::max(_mostShown, static_cast<int>(_list->shownItems().size()));
    }
  }

  int mostShown() const { return _mostShown; }
  int itemObjects() const { return _list->scrollRect()->content->childCount(); }

 private:
  static constexpr float kStep = 37;

  engine::SceneObject& Row(const char* name, float height) {
    // The shared pointer kept here holds the detached template alive, so that the returned
    // reference stays valid.
    _templates.push_back(engine::SceneObject::CreateDetached(name));
    engine::SceneObject& row = *_templates.back();
    row.transform().sizeDelta = {400, height};
    row.AddComponent<engine::Image>();
    engine::SceneObject::Create("icon", &row.transform()).AddComponent<engine::Image>();
    return row;
  }

  engine::ListView* _list = nullptr;
  std::vector<std::shared_ptr<engine::SceneObject>> _templates;
  float _step = kStep;
  int _mostShown = 0;
};

void ScrollingALongList(benchmark::State& state) {
  constexpr int kFrames = 400;
  for (auto _ : state) {
    support::Sandbox sandbox;
    sandbox.player();
    ScrolledList hundred(sandbox, 100);
    ScrolledList longer(sandbox, 100000);
    // Both lists are well under way, the short one turning at its ends, before anything is measured.
    hundred.Frames(kFrames);
    // A call moves 400 x 37 = 14,800 units. The short list is about 9,000 long and turns within
    // one call; the long one is about 9 million, and its 16 calls cover at most 236,800.
    longer.Frames(kFrames);
    const Times times = Compare([&] { longer.Frames(kFrames); }, [&] { hundred.Frames(kFrames); });
    Report(state)
        .AtMost("100,000 / 100 items, time a frame", times.ratio(), 1.5)
        .AtMost("live items of 100,000 over those of 100", longer.mostShown() - hundred.mostShown(), 0)
        .Note("live items", longer.mostShown())
        .Note("item objects, 100,000 / 100", static_cast<double>(longer.itemObjects()) / hundred.itemObjects())
        .Note("us a frame of 100,000", times.subject / kFrames * 1e6);
  }
}
BENCHMARK(ScrollingALongList)->Iterations(1);

}  // namespace
}  // namespace bench
