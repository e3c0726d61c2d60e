/*
 * Checks the life of nodes and components: the order of callbacks, what becomes of coroutines when
 * their object or scene goes, and how templates are built and report faults. A Probe component
 * writes its callbacks into a list owned by the fixture, which tests compare after advancing
 * frames. Destruction is put off, so a frame must run before a handle can be expected to be empty.
 */
#include <gmock/gmock.h>

#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/templates/TemplateLibrary.h"
#include "platform/engine/tween/Tweens.h"
#include "support/TestEngine.h"

namespace Ostrel {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Probe : Component {
  explicit Probe(std::vector<std::string>* calls) : calls(calls) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* call) { calls->push_back(GetNode().Name() + " " + call); }

  // Destroys its own node and then awaits a tween on it. The tween of 10 seconds ends early with
  // its target, and the coroutine must still be able to read answer from the object afterwards.
  Task<int> CloseItself() {
    GetNode().Destroy();
    co_await Tweens::Fade(GetNode(), 0, 10);
    co_return answer;
  }
  // The tests do not raise this signal, so the wait can end only by cancellation.
  Task<> WaitForEver() {
    co_await never;
    calls->push_back("resumed");
  }

  std::vector<std::string>* calls;
  Signal<> never;
  int answer = 42;
};

struct LifetimeTest : testing::Test, TestEngine {
  LifetimeTest() : TestEngine([this](ComponentRegistry& registry) { registry.Add<Probe>("Probe", &calls); }) {
    engine.Templates().Define("scenes/Room", R"(<Probe name="Room"/>)");
  }
  std::vector<std::string> calls;
};

TEST_F(LifetimeTest, CallbacksComeInOrderAndDestructionWaitsForTheFrame) {
  const Handle<Node> node = Build(R"(<Probe name="A"><Probe name="B" active="false"/></Probe>)");
  node->Destroy();
  EXPECT_TRUE(node);
  Step();
  EXPECT_FALSE(node);
  // Children are created and destroyed before their parent; B is inactive and so gets neither
  // enable, start nor disable.
  EXPECT_THAT(calls, ElementsAre("B create", "A create", "A enable", "A start", "B destroy", "A disable",
                                 "A destroy"));
}

TEST_F(LifetimeTest, AComponentDestroyedWhileAwaitedStillAnswers) {
  const auto closing = Build("<Probe/>").Get<Probe>().CloseItself();
  RunFor(0.1f);
  EXPECT_EQ(closing.Result(), 42);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LifetimeTest, UnloadingASceneCancelsItsWaitsAndSparesWhatIsKept) {
  Await(engine.Scenes().Load("Room"));
  const auto waiting = FindOnStage<Probe>()->WaitForEver();
  auto& destroyed = Build("<Probe/>").Get<Probe>();
  destroyed.WaitForEver().Detach();
  destroyed.GetNode().Destroy();
  const Handle<Node> kept = Build("<Node/>");
  kept->KeepAcrossScenes();
  Step();

  // Loading Room again replaces the scene that holds the waiting probe: its task ends with
  // OperationCancelled instead of resuming.
  Await(engine.Scenes().Load("Room"));
  EXPECT_THROW(waiting.Result(), OperationCancelled);
  EXPECT_THAT(calls, testing::Not(testing::Contains("resumed")));
  EXPECT_EQ(runtime.Tasks().TaskCount(), 0u);
  EXPECT_TRUE(kept);
  EXPECT_THAT(log.errors, IsEmpty());

  EXPECT_THROW(Await(engine.Scenes().Load("Nowhere")), DataError);
  EXPECT_EQ(engine.Scenes().ActiveName(), "Room");
}

TEST_F(LifetimeTest, OnlyTheFirstPictureAfterAReplacedSceneSaysSo) {
  EXPECT_FALSE(engine.Draw().SceneReplaced());
  Await(engine.Scenes().Load("Room"));
  EXPECT_TRUE(engine.Draw().SceneReplaced());
  EXPECT_FALSE(engine.Draw().SceneReplaced());
  // An additive load replaces nothing, so the next picture does not report a replaced scene.
  Await(engine.Scenes().Load("Room", LoadSceneMode::Additive));
  EXPECT_FALSE(engine.Draw().SceneReplaced());
}

TEST_F(LifetimeTest, ANewParentKeepsTheWorldPlacementAndACloneTheLook) {
  Node& root = Build(R"(<Node><Node name="A" at="100 50" scale="2" rotation="90"/>
                          <Node name="B" at="-30 10" size="40 20" alpha="0.5"/></Node>)");
  Node& moved = root.At("B");
  moved.SetParent(root.At("A"));
  // B is centred at (-30, 10) and is 40 by 20, so its corner lies at (-30 + 20, 10 + 10) = (-10,
  // 20), and must stay there under a parent that is moved, scaled and turned.
  EXPECT_NEAR(glm::distance(moved.WorldRect().max, Vec2(-10, 20)), 0, 1e-3);
  const Node& clone = root.At("A").CloneInto(root).At("B");
  EXPECT_NEAR(glm::distance(clone.WorldRect().max, Vec2(-10, 20)), 0, 1e-3);
  EXPECT_EQ(clone.Alpha(), 0.5f);
}

TEST_F(LifetimeTest, ATemplateFaultNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Image sprite="no/such"/>)", "no sprite"}, {R"(<Node colour="red"/>)", "no attribute \"colour\""},
      {R"(<Node at="left"/>)", "no value for"},      {"<Gadget/>", "no component"},
      {"<ScrollView/>", "\"Content\" is missing"},   {R"(<Use template="no/such"/>)", "no template"},
  };
  for (const auto& [element, message] : cases) {
    EXPECT_THAT([&] { Build(fmt::format("<Node>\n{}</Node>", element)); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr(".xml:2"), HasSubstr(message))));
  }
}

TEST_F(LifetimeTest, AKitPieceTakesParametersAttributesAndChildren) {
  engine.Templates().Define("kit/TestBox", R"(<Node size="10 10"><param name="inner" default="Plain"/>
                                                <Node name="{inner}"><Slot/></Node></Node>)");
  // inner is a declared parameter and fills {inner}; size is not, so it overrides the attribute of
  // the piece's root. The child lands where Slot stands, inside Lid.
  const Node& box = Build(R"(<TestBox inner="Lid" size="30 20"><Node name="Gift"/></TestBox>)");
  EXPECT_EQ(box.Size(), Vec2(30, 20));
  EXPECT_EQ(box.At("Gift").Parent()->Name(), "Lid");
}

}  // namespace
}  // namespace Ostrel
