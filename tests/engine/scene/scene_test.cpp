/*
 * Checks the order of component callbacks, scene loads, the transform rules scripts rely on, and
 * the life of routines. Most tests compare one string: a Probe or a routine writes to the engine
 * log, and Story joins what was logged since it was last asked. StoryOfFrame runs one frame first,
 * so what the string holds is what that frame did, together with anything logged between the last
 * story and the frame.
 */
#include "base/text.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Notes each callback in the engine log, and then runs the reaction to it.
struct Probe final : Component {
  // The note is written before the reaction runs, so a reaction that throws or destroys something
  // still leaves its callback in the story, ahead of its effects.
  void Note(const std::string& what) {
    Log::Info(sceneObject().name + "." + what);
    if (reactions.contains(what)) reactions[what]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnLevelLoaded() override { Note("level"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }

  // Keyed by the same words that Note logs, such as "update" or "destroy".
  std::map<std::string, std::function<void()>> reactions;
};

struct Idle final : Component {};

class SceneTest : public support::PlayerTest {
 protected:
  static Probe& NewProbe(std::string name, Transform* parent = nullptr) {
    return SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
  }

  // What was noted since the last call.
  std::string Story() {
    std::string story = base::Join(Logged(), " ");
    TakeErrors();
    return story;
  }

  // The default frame is so short that no fixed update falls into it in these tests; a test that
  // wants them passes a longer one.
  std::string StoryOfFrame(double seconds = 0.001) {
    Step(1, seconds);
    return Story();
  }
};

TEST_F(SceneTest, AComponentHearsItsLifeInOrder) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetActive(false);
  Probe& a = NewProbe("a", &parent.transform());
  // Under an inactive parent a component is not even created: OnCreate waits until the parent is
  // made active.
  EXPECT_EQ(StoryOfFrame(), "");
  parent.SetActive(true);
  EXPECT_EQ(StoryOfFrame(), "a.create a.enable a.first a.update a.late");
  Lua("CS.Desktop.Device.Pause(true); CS.Desktop.Device.Focus(false)");
  // Being paused and out of focus does not hold back this frame. Its 0.04 s make room for two
  // fixed updates, which run before the one update.
  EXPECT_EQ(StoryOfFrame(0.04), "a.pause a.blur a.fixed a.fixed a.update a.late");
  a.SetEnabled(false);
  EXPECT_EQ(StoryOfFrame(), "a.disable");
  a.SetEnabled(true);
  Quit();
  // Enabling is heard again but not the first frame, and quitting is told before the component is
  // disabled and destroyed.
  EXPECT_EQ(Story(), "a.enable a.quit a.disable a.destroy");
}

TEST_F(SceneTest, CallbacksMayFailAndChangeTheSceneMidFrame) {
  Probe& a = NewProbe("a");
  const Handle<Probe> b = NewProbe("b");
  Probe& c = NewProbe("c");
  StoryOfFrame();
  // One update does four things with different timing. Destroying b waits for the end of the
  // frame, so b still gets its update and late update; c is disabled at once and misses both; d is
  // created and enabled at once but has its first frame in the next one; the error is logged and
  // the other components carry on.
  a.reactions["update"] = [&] {
    b->sceneObject().Destroy();
    c.SetEnabled(false);
    NewProbe("d");
    throw base::Error("oops");
  };
  // Runs while the destroyed objects are being cleared away, and a still goes in that same frame.
  b->reactions["destroy"] = [&] { a.Destroy(); };
  EXPECT_EQ(StoryOfFrame(),
            "a.update c.disable d.create d.enable oops b.update a.late b.late b.disable b.destroy a.disable a.destroy");
  EXPECT_FALSE(b);
  EXPECT_EQ(StoryOfFrame(), "d.first d.update d.late");
}

TEST_F(SceneTest, OnlyWhatIsKeptOutlastsASceneLoad) {
  Probe& gone = NewProbe("gone");
  // The kept object starts as a child of one that the load destroys, and "/kept" below finds it as
  // a root afterwards.
  NewProbe("kept", &gone.transform()).sceneObject().KeepAcrossScenes();
  Story();
  World& world = Slot<World>();
  world.LoadScene("Next", LoadSceneMode::Single, [] { NewProbe("new"); });
  world.LoadScene("Extra", LoadSceneMode::Additive, [] { SceneObject::Create("extra"); });
  EXPECT_THAT(StoryOfFrame(), HasSubstr("gone.disable gone.destroy new.create new.enable kept.level new.level"));
  world.UnloadScene("Extra");
  Step();
  EXPECT_TRUE(SceneObject::Find("/kept") && SceneObject::Find("new") && !SceneObject::Find("extra"));
}

TEST_F(SceneTest, ScriptsFindAndArrangeObjects) {
  // The root is 200 x 100 and the panel is stretched along its top edge. Its width is 200 - 10 -
  // 10 = 180 and its height -5 + 30 = 25; its pivot, the upper left corner, lies at -100 + 10 =
  // -90 and 50 - 5 = 45. The root doubles that to (-180, 90) and turns it by -270, which reads as
  // 90 degrees, to (-90, -180). Leaving the parent with true keeps this world position.
  Lua(R"(
    local SceneObject = CS.Engine.SceneObject
    local root = SceneObject("root").transform
    local panel = SceneObject("panel", root).transform
    local leaf = SceneObject("leaf", panel).transform
    assert(SceneObject.Find("panel/leaf") == leaf.sceneObject and not SceneObject.Find("/panel"))
    panel.sceneObject:SetActive(false)
    assert(not SceneObject.Find("leaf") and root:Find("panel/leaf") == leaf)
    fails(function() root:SetParent(leaf) end, "cannot go under itself")
    fails(function() for _ = 1, 1000 do leaf = SceneObject("deep", leaf).transform end end, "nested too deeply")

    root.sizeDelta, root.localScale, root.localEulerAngles = {200, 100}, {2, 2, 1}, {0, 0, -270}
    panel.anchorMin, panel.anchorMax, panel.pivot = {0, 1}, {1, 1}, {0, 1}
    panel.offsetMin, panel.offsetMax = {10, -30}, {-10, -5}
    expect({panel.rect.width, panel.rect.height, panel.localPosition.x, panel.localPosition.y}, {180, 25, -90, 45})
    expect({root.localEulerAngles.z, panel.position.x, panel.position.y}, {90, -90, -180})
    panel:SetParent(nil, true)
    expect({panel.localPosition.x, panel.localPosition.y, root.childCount}, {-90, -180, 0})

    panel.sceneObject:SetActive(true)
    CS.Desktop.Device.Send("panel", "NoSuchMethod", "x"))");
  EXPECT_THAT(StoryOfFrame(), HasSubstr("found no receiver"));
}

Routine Inner(bool fail) {
  Log::Info("inner");
  co_await NextFrame();
  if (fail) throw base::Error("failed");
}

// The flag is read through the pointer on later frames, so it has to outlive the routine.
Routine Outer(const bool* ready) {
  co_await Inner(false);
  Log::Info("back");
  co_await EndOfFrame();
  Log::Info("drawn");
  co_await Seconds{1};
  Log::Info("waited");
  co_await Until([ready] { return *ready; });
  co_await Inner(true);
  Log::Info("unreachable");
}

TEST_F(SceneTest, ARoutineWaitsAsItAsks) {
  bool ready = false;
  const auto run = SceneObject::Create("host").AddComponent<Idle>().StartRoutine(Outer(&ready));
  // StartRoutine runs the body at once up to its first wait, through the nested Inner, before any
  // frame has passed.
  EXPECT_EQ(Story(), "inner");
  EXPECT_EQ(StoryOfFrame(), "back drawn");
  Lua("CS.Engine.Time.timeScale = 0.5");
  // Seconds counts scaled time: 1.9 s at half speed are 0.95 s, and the next 0.1 s add the missing
  // 0.05.
  EXPECT_EQ(StoryOfFrame(1.9), "");
  EXPECT_EQ(StoryOfFrame(0.1), "waited");
  ready = true;
  EXPECT_EQ(StoryOfFrame(), "inner");
  // The error thrown in Inner passes through the co_await in Outer, which ends there too, so the
  // log gets the error and not "unreachable".
  EXPECT_EQ(StoryOfFrame(), "failed");
  EXPECT_TRUE(run->IsDone());
}

Routine Repeat(std::shared_ptr<std::function<void()>> step) {
  while (true) {
    co_await NextFrame();
    (*step)();
  }
}

// Puts the endless routine one level down, so that ending the outer one has to free the inner one
// as well.
Routine Await(Routine routine) { co_await routine; }

TEST_F(SceneTest, ARoutineEndsWithItsOwnerEvenFromWithin) {
  const std::function<void(Component&)> endings[] = {
      [](Component& host) { host.StopAllRoutines(); },
      [](Component& host) { host.Destroy(); },
      [](Component& host) { host.sceneObject().SetActive(false); },
  };
  for (const auto& end : endings) {
    Idle& host = SceneObject::Create("host").AddComponent<Idle>();
    int steps = 0;
    const auto step = std::make_shared<std::function<void()>>([&] {
      // The owner ends the routine while the routine is running this very step. The step still
      // finishes and counts itself, but is not resumed in the two frames left.
      end(host);
      ++steps;
    });
    const auto run = host.StartRoutine(Await(Repeat(step)));
    Step(3);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(run->IsDone());
    // Both routines' frames must be gone for this: Repeat holds its own copy of the pointer for as
    // long as its frame lives.
    EXPECT_EQ(step.use_count(), 1) << "the routine's arguments are freed";
  }
}

struct Job final : reflect::Object {
  Routine Run() {
    co_await NextFrame();
    // Reads a member after the wait, so the object must still be alive one frame later.
    Log::Info(name);
  }
  std::string name = "job";
};

TEST_F(SceneTest, AMemberRoutineKeepsItsObject) {
  auto job = std::make_shared<Job>();
  const std::weak_ptr<Job> watch = job;
  // The exchange empties job, and the temporary pointer dies with this statement, so from here on
  // only the routine can keep the object alive.
  const auto run = SceneObject::Create("host").AddComponent<Idle>().StartRoutine(std::exchange(job, nullptr)->Run());
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(StoryOfFrame(), "job");
  EXPECT_TRUE(run->IsDone());
  EXPECT_TRUE(watch.expired()) << "and lets it go when it ends";
}

}  // namespace
}  // namespace engine
