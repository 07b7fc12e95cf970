/*
 * Runs whole frames over small trees and compares the callbacks that were sent, and their order,
 * with exact lists. Recorder components write lines such as "A.Start@1" to a shared journal:
 * object name, callback and frame number, with 0 before the first frame. Take returns the lines
 * and empties the journal, so calling it after the set-up leaves only the part under test. Spawner
 * and Switcher change the tree from inside a callback, which shows what the running pass still
 * reaches. The later tests count calls or look at the log instead where that is enough.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Recorder.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using engine::test::journal;
using engine::test::Recorder;
using engine::test::TreeBuilder;

namespace {

// Adds a Recorder to a new child from its own Update, once.
class Spawner : public Behaviour {
public:
    // The flag is set before the child is made and limits this to one child; otherwise each
    // further frame would spawn another.
    void Update() override {
        if (done) return;
        done = true;
        auto child = GameObject::Create("Spawned", transform());
        child->AddComponent<Recorder>();
    }
    bool done = false;
};

// Switches the objects on from its own Start or Update, once.
class Switcher : public Behaviour {
public:
    std::vector<Ref<GameObject>> targets;
    bool fromStart = false;
    void Start() override {
        if (fromStart) SwitchOn();
    }
    void Update() override {
        if (!fromStart) SwitchOn();
    }

private:
    void SwitchOn() {
        // The exchange empties `targets` before the loop starts, so callbacks set off by SetActive
        // cannot disturb the list being walked, and the calls from later Updates find nothing to
        // do.
        for (auto& target : std::exchange(targets, {})) target->SetActive(true);
    }
};

struct LifeCase {
    const char* name;
    std::function<void(TreeBuilder&)> script;
    std::vector<std::string> expected;
};

// Drops both Update and LateUpdate lines, as "Update@" occurs in each, and leaves the one-time
// callbacks.
std::vector<std::string> Quiet(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& l) { return l.find("Update@") != std::string::npos; });
    return lines;
}

}  // namespace

TEST(LifeCycleTest, RecorderTables) {
    const std::vector<LifeCase> cases = {
        {"add to an active object, then two frames",
         [](TreeBuilder& t) {
             // Awake and OnEnable run inside the Add call, still in frame 0. Start waits for the
             // first frame and comes right before the first Update.
             t.Add<Recorder>("A");
             t.Frames(2);
         },
         {"A.Awake@0", "A.OnEnable@0", "A.Start@1", "A.Update@1", "A.LateUpdate@1", "A.Update@2",
          "A.LateUpdate@2"}},
        {"add to an inactive object: nothing until it is activated",
         [](TreeBuilder& t) {
             t.Add("A", {.active = false});
             t.Add<Recorder>("A");
             t.Frame();
             // Activation runs the Awake that was held back, at once and between frames, so it is
             // stamped 1 and Start follows in frame 2.
             t["A"]->SetActive(true);
             t.Frame();
         },
         {"A.Awake@1", "A.OnEnable@1", "A.Start@2", "A.Update@2", "A.LateUpdate@2"}},
        {"deactivating a parent disables the subtree in tree order, reactivating enables it",
         [](TreeBuilder& t) {
             t.Add<Recorder>("P");
             t.Add<Recorder>("P/C");
             t.Add<Recorder>("P/C/G");
             // Clears the set-up lines. Both directions below go parent first. No Start appears
             // because the objects are off during the only frame.
             journal().Take();
             t["P"]->SetActive(false);
             t.Frame();
             t["P"]->SetActive(true);
         },
         {"P.OnDisable@0", "C.OnDisable@0", "G.OnDisable@0", "P.OnEnable@1", "C.OnEnable@1", "G.OnEnable@1"}},
        {"an inactive child stays off when its parent comes back",
         [](TreeBuilder& t) {
             t.Add<Recorder>("P");
             // C's own flag is off, so no change to P wakes it; not even its Awake appears in the
             // list.
             t.Add("P/C", {.active = false});
             t.Add<Recorder>("P/C");
             t["P"]->SetActive(false);
             t["P"]->SetActive(true);
         },
         {"P.Awake@0", "P.OnEnable@0", "P.OnDisable@0", "P.OnEnable@0"}},
        {"enabled = false stops Update and sends OnDisable; Start waits for the first Update",
         [](TreeBuilder& t) {
             auto r = t.Add<Recorder>("A");
             r->enabled = false;
             t.Frame();
             r->enabled = true;
             // Assigning the value it already has sends no second OnEnable.
             r->enabled = true;
             t.Frame();
         },
         {"A.Awake@0", "A.OnEnable@0", "A.OnDisable@0", "A.OnEnable@1", "A.Start@2", "A.Update@2",
          "A.LateUpdate@2"}},
        {"destroy: no more updates, OnDisable and OnDestroy at the frame's end, children first",
         [](TreeBuilder& t) {
             t.Add<Recorder>("P");
             t.Add<Recorder>("P/C");
             t.Frame();
             journal().Take();
             Destroy(t["P"]);
             // Marks the moment Destroy returns: the teardown lines come after it, stamped with
             // frame 2. The second frame shows that nothing is sent twice. Children go first here,
             // the reverse of deactivation.
             journal().Write("destroyed");
             t.Frame();
             t.Frame();
         },
         {"destroyed", "C.OnDisable@2", "C.OnDestroy@2", "P.OnDisable@2", "P.OnDestroy@2"}},
        {"destroying a disabled component sends OnDestroy only",
         [](TreeBuilder& t) {
             auto r = t.Add<Recorder>("A");
             r->enabled = false;
             journal().Take();
             // OnDisable was already sent when `enabled` was cleared, so destruction does not
             // repeat it.
             Destroy(r);
             t.Frame();
         },
         {"A.OnDestroy@1"}},
        {"a behaviour added during Update starts next frame",
         [](TreeBuilder& t) {
             t.Add<Spawner>("S");
             // The child wakes in the middle of frame 1, but gets neither Start nor LateUpdate in
             // it; its regular callbacks begin together in frame 2.
             t.Frames(2);
         },
         {"Spawned.Awake@1", "Spawned.OnEnable@1", "Spawned.Start@2", "Spawned.Update@2",
          "Spawned.LateUpdate@2"}},
        {"an object switched on during Update: one made later is called in this pass, one made earlier "
         "from the next frame",
         [](TreeBuilder& t) {
             t.Add<Recorder>("Early");
             auto switcher = t.Add<Switcher>("Switch");
             t.Add<Recorder>("Late");
             // Uses up the Start calls while `targets` is still empty, so that only updates remain
             // to be ordered below.
             t.Frame();
             t["Early"]->SetActive(false);
             t["Late"]->SetActive(false);
             // In frame 2 the Update pass is already past Early when Switch wakes it, but has yet
             // to reach Late. LateUpdate is a separate pass that begins afterwards, so it reaches
             // both.
             switcher->targets = {t["Early"], t["Late"]};
             journal().Take();
             t.Frame();
             t.Frame();
         },
         {"Early.OnEnable@2", "Late.OnEnable@2", "Late.Update@2", "Early.LateUpdate@2", "Late.LateUpdate@2",
          "Early.Update@3", "Late.Update@3", "Early.LateUpdate@3", "Late.LateUpdate@3"}},
        {"an object switched on by a Start: one made later starts in this pass, one made earlier next frame",
         [](TreeBuilder& t) {
             t.Add("Early", {.active = false});
             t.Add<Recorder>("Early");
             auto switcher = t.Add<Switcher>("Switch");
             switcher->fromStart = true;
             t.Add("Late", {.active = false});
             t.Add<Recorder>("Late");
             // Neither has started yet. Late comes after Switch and gets its Start, Update and
             // LateUpdate in frame 1. Early's turn to start is past, and without a Start it gets
             // no LateUpdate either, so all of it waits for frame 2.
             switcher->targets = {t["Early"], t["Late"]};
             t.Frames(2);
         },
         {"Early.Awake@1", "Early.OnEnable@1", "Late.Awake@1", "Late.OnEnable@1", "Late.Start@1",
          "Late.Update@1", "Late.LateUpdate@1", "Early.Start@2", "Early.Update@2", "Late.Update@2",
          "Early.LateUpdate@2", "Late.LateUpdate@2"}},
        {"scene load destroys unmarked roots, keeps marked ones, then builds the scene",
         [](TreeBuilder& t) {
             t.Add<Recorder>("Keep/Child");
             t.Add<Recorder>("Lose");
             // The mark is given through a child, and Child then survives the load without an
             // OnDisable or OnDestroy.
             DontDestroyOnLoad(t["Keep/Child"]);
             SceneManager::AddScene("LifeCycleScene",
                                    [] { GameObject::Create("Built")->AddComponent<Recorder>(); });
             t.Frame();
             journal().Take();
             // Only files the request. The old objects still get all of frame 2, and the switch
             // happens after its LateUpdate pass; Built wakes in that frame but does not start in
             // it.
             SceneManager::LoadScene("LifeCycleScene");
             journal().Write("requested");
             t.Frame();
         },
         {"requested", "Child.Update@2", "Lose.Update@2", "Child.LateUpdate@2", "Lose.LateUpdate@2",
          "Lose.OnDisable@2", "Lose.OnDestroy@2", "Built.Awake@2", "Built.OnEnable@2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeBuilder tree;
        // Emptied here, once the previous case's tree is gone, because tearing that down may write
        // lines that belong to no case.
        journal().Take();
        c.script(tree);
        EXPECT_EQ(journal().Take(), c.expected);
    }
}

TEST(LifeCycleTest, UpdatesRunInCreationOrderAcrossTheTree) {
    TreeBuilder tree;
    tree.Add("Root");
    auto late = tree.Add("Late");
    tree.Add<Recorder>("Late")->recordUpdates = true;
    tree.Add<Recorder>("Root/Early");
    // By tree order Early would now be first under Root. Late still updates first because its
    // component was created first.
    late->transform()->SetParent(tree["Root"]->transform());
    tree.Frame();
    // The leading dot keeps LateUpdate lines out of the match.
    auto updates = journal().With(".Update@");
    journal().Take();
    EXPECT_EQ(updates, (std::vector<std::string>{"Late.Update@1", "Early.Update@1"}));
}

TEST(LifeCycleTest, ExceptionsInGameCodeAreLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    TreeBuilder tree;
    test::LogCapture log;
    tree.Add<Thrower>("Bad");
    tree.Add<Recorder>("Good");
    journal().Take();
    tree.Frame();
    EXPECT_EQ(log.Count(LogSeverity::Exception, "boom"), 1);
    // The log entry carries the name of the object whose callback threw.
    EXPECT_EQ(log.entries().at(0).context, "Bad");
    EXPECT_EQ(Quiet(journal().Take()), std::vector<std::string>{"Good.Start@1"});
}

TEST(LifeCycleTest, QuitSendsOnApplicationQuitThenDestroysEverything) {
    struct Quitter : Recorder {
        void OnApplicationQuit() override {
            journal().Write(std::string("Quit:") + (Application::isQuitting() ? "yes" : "no"));
        }
    };
    TreeBuilder tree;
    tree.Add<Quitter>("Q")->recordUpdates = false;
    int shutdowns = 0;
    auto id = Application::shutdown.Connect([&] { ++shutdowns; });
    journal().Take();
    // Only a request: isQuitting stays false until a frame runs, and that frame still sends Q its
    // Start before shutting down.
    Application::Quit();
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_FALSE(RunFrame(Time::kDefaultStep));
    EXPECT_EQ(journal().Take(),
              (std::vector<std::string>{"Q.Start@1", "Quit:yes", "Q.OnDisable@1", "Q.OnDestroy@1"}));
    EXPECT_EQ(shutdowns, 1);
    EXPECT_FALSE(GameObject::Find("Q"));
    // Once the application has quit, a further call runs no frame: it returns false again and the
    // frame counter stays at 1.
    EXPECT_FALSE(RunFrame(Time::kDefaultStep));
    EXPECT_EQ(Time::frame(), 1);
    // The handler refers to a local counter, so it must not stay connected after the test.
    Application::shutdown.Disconnect(id);
}

TEST(LifeCycleTest, PauseAndFocusReachEveryBehaviour) {
    struct Watcher : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    };
    TreeBuilder tree;
    auto w = tree.Add<Watcher>("W");
    w->enabled = false;  // disabled behaviours hear it, inactive objects do not
    tree.Add("Off", {.active = false});
    auto off = tree.Add<Watcher>("Off");
    ApplicationEvents::SendFocus(false);
    // Focus and pause are delivered during the call itself; no frame runs in this test.
    ApplicationEvents::SendPause(true);
    ApplicationEvents::SendPause(false);
    ApplicationEvents::SendFocus(true);
    EXPECT_EQ(w->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(off->seen.empty());
}

namespace {
// Overrides LateUpdate only, and Update one class down.
struct LateOnly : Behaviour {
    int lates = 0;
    void LateUpdate() override { ++lates; }
};
// Update is first overridden here, below a class that has only LateUpdate, so both overrides must
// be found for one object.
struct UpdatesToo : LateOnly {
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

TEST(LifeCycleTest, EveryOverrideRunsEachFrameWhateverTheClassLeavesOut) {
    TreeBuilder tree;
    auto lateOnly = tree.Add<LateOnly>("A");
    auto both = tree.Add<UpdatesToo>("B");
    for (int i = 0; i < 3; ++i) tree.Frame();
    EXPECT_EQ(lateOnly->lates, 3);
    EXPECT_EQ(both->lates, 3);
    EXPECT_EQ(both->updates, 3);
    // The base's Update called directly does nothing and the frame goes on.
    lateOnly->Update();
    // One frame disabled and one enabled again: A runs in both and goes from 3 to 5, while B runs
    // only in the second and goes from 3 to 4.
    both->enabled = false;
    tree.Frame();
    both->enabled = true;
    tree.Frame();
    EXPECT_EQ(lateOnly->lates, 5);
    EXPECT_EQ(both->updates, 4);
}
