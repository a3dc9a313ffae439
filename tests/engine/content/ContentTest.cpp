/*
 * Builds objects from YAML text and from the template files, then checks what inheritance,
 * overrides, references and event lists made of them. Probes serve as the subject: their fields
 * show what was read, and the Diary records the calls made on them. Several tests also watch which
 * files stay parsed and which nodes are shared, since expanded templates are kept while their
 * source text may be let go.
 */
#include "engine/content/Content.h"
#include "engine/content/ReadAhead.h"
#include "engine/content/Templates.h"
#include "engine/scene/Probe.h"

namespace {

using ContentTest = ProbeTest;

TEST_F(ContentTest, AnObjectInheritsAndOverrides) {
    SceneObject& made = Make(R"(
        name: Mine
        like: ProbePair
        with: {Probe: {number: 5}, Probe#second: {other: .#second}}
        children:
          - {name: Holder/Inner, with: {Probe: {mood: Cross}}}
          - {like: ProbePair, with: {Probe: none}})");
    // What the text leaves out is inherited. Holder/Inner reaches an inherited grandchild by its
    // path and merges into it, so that probe keeps its number 2 and changes only its mood to
    // Cross.
    const Probe& probe = made.Need<Probe>();
    EXPECT_EQ(probe.number, 5);
    EXPECT_EQ(probe.mood, Probe::Mood::Cross);
    EXPECT_EQ(probe.other->Object().Path(), "Mine/Holder/Inner");
    EXPECT_EQ(probe.other->number, 2);
    EXPECT_EQ(probe.other->mood, Probe::Mood::Cross);
    // The second probe was told to refer to .#second, a component on its own object, and so it
    // finds the one with that alias.
    EXPECT_EQ(made.GetAllInChildren<Probe>()[1]->other->Alias(), "second");
    // Naming a component none removes the inherited one from this child.
    EXPECT_EQ(made.Find("ProbePair")->Get<Probe>(), nullptr);
    // A fresh instance is still Calm, so the overrides above did not leak into the template.
    EXPECT_EQ(Template::Named("ProbePair").Instantiate().Need<Probe>().other->mood, Probe::Mood::Calm);
}

TEST_F(ContentTest, AFileOfTemplatesIsLetGoOnceAllOfItIsExpanded) {
    const std::string_view yard = "templates/yard.yaml", probes = "templates/probes.yaml";
    TheContent().File(yard);  // As the start-up read-ahead leaves it.
    EXPECT_EQ((*Template::Named("YardTile").Source())["layer"].Text(), "Platforms");
    EXPECT_TRUE(TheContent().IsParsed(yard));
    // With YardCoin expanded as well as YardTile, nothing in the file is still needed and its
    // parsed form goes.
    Template::Named("YardCoin").Source();
    EXPECT_FALSE(TheContent().IsParsed(yard));
    // Reading ahead must not parse again a file already let go, while the expanded templates
    // remain usable without it.
    TheContent().ReadAhead(yard);
    EXPECT_FALSE(TheContent().IsParsed(yard));
    EXPECT_EQ((*Template::Named("YardTile").Source())["layer"].Text(), "Platforms");

    // A template that cannot be expanded keeps its file.
    Template::Named("ProbePair").Instantiate();
    // ProbeLoop, in the same file, inherits from itself and so can never be expanded.
    EXPECT_TRUE(TheContent().IsParsed(probes));
}

TEST_F(ContentTest, WhatIsMadeAheadWaitsUntilAllIsParsedAndTakesAStepOfItsOwn) {
    ReadAhead readAhead;
    std::vector<int> made;
    // The number is captured by value, as the loop variable is gone by the time the call runs; the
    // vector is captured by reference and has to outlive the steps.
    for (const int each : {1, 2}) readAhead.ThenMake([&made, each] { made.push_back(each); });
    // Stops at the first thing made. The bound of 1000 keeps a failure from running for ever.
    for (int step = 0; step < 1000 && made.empty(); ++step) readAhead.Step();
    EXPECT_TRUE(TheContent().IsParsed("templates/probes.yaml"));
    EXPECT_EQ(made, std::vector{1});
    readAhead.Step();
    readAhead.Step();
    EXPECT_EQ(made, (std::vector{1, 2}));
}

// Every template is held with all that it inherits, so what it leaves as it was is held once.
TEST_F(ContentTest, ATemplateHoldsOnlyWhatItChangesOfWhatItInherits) {
    Templates& templates = App().Use<Templates>();
    templates.Define(Node::Parse(R"(
        name: Base
        with: {Probe: {number: 2, mood: Calm}}
        children: [{name: Left, with: {Probe: {number: 3}}}, {name: Right}])",
                                 "base"));
    templates.Define(
        Node::Parse("{name: Derived, like: Base, children: [{name: Right, with: {Probe: {number: 4}}}]}", "derived"));
    const Node &base = templates.Named("Base"), &derived = templates.Named("Derived");
    // The return type is spelled out to hand back the child itself; a deduced one would copy the
    // node.
    const auto child = [](const Node& object, int index) -> const Node& { return object["children"].Items()[index]; };
    // Equal addresses, not merely equal contents, show that the derived template shares its
    // parent's entries.
    EXPECT_EQ(derived["with"].Entries().data(), base["with"].Entries().data());
    EXPECT_EQ(child(derived, 0).Entries().data(), child(base, 0).Entries().data());

    // Only the changed child gets entries of its own; writing into the shared ones would have
    // given the base's Right a Probe too.
    EXPECT_EQ(child(derived, 1)["with"]["Probe"]["number"].Text(), "4");
    EXPECT_EQ(child(base, 1).Find("with"), nullptr);
    EXPECT_EQ(Template::Named("Base").Instantiate().Find("Right")->Get<Probe>(), nullptr);
    EXPECT_EQ(Template::Named("Derived").Instantiate().Find("Right")->Need<Probe>().number, 4);
}

TEST_F(ContentTest, AnEventListCallsInOrderAndSkipsWhatIsGone) {
    // The yaml delimiter is needed because the text itself holds a bracket followed by a quote,
    // which would end a plain raw string.
    const Probe& probe = Make(R"yaml(
        like: ProbePair
        with: {Probe: {event: ["Inner:Probe.Say(hello, 2)", Probe.Ping, "Holder:SetActive(false)"]}})yaml")
                             .Need<Probe>();
    // Taking the diary empties it, so what was noted while the object was made does not mix with
    // the calls.
    Diary::Take();
    probe.event.Invoke();
    EXPECT_EQ(Diary::Take(), "Inner.hello2 ProbePair.Ping Inner.Disable");

    // Inner goes with its parent Holder, so the first and third calls have lost their targets and
    // only the Ping is left.
    probe.Object().Find("Holder")->Destroy();
    Diary::Take();
    probe.event.Invoke();
    EXPECT_EQ(Diary::Take(), "ProbePair.Ping");
}

TEST_F(ContentTest, CallsThatAreBoundInARingAreBrokenOff) {
    ExpectError("test:1: this call keeps calling itself");
    // The event is bound to the very operation that fires it, so one Fire would never return if
    // the ring were not broken.
    Make("{name: Ring, with: {Probe: {event: Probe.Fire}}}").Need<Probe>().Fire();
}

TEST_F(ContentTest, BadContentNamesItsLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> faults[] = {
        {"name: Twice", "test:2: duplicate key name"},
        {"colour: red", "test:2: an object has no field colour"},
        {"at: [1, 2", "test:"},
        {"at: [1, 2, 3]", "test:2: expected 2 values"},
        {"at: [nan, 0]", "test:2: nan is not a number"},
        {"---\nname: Second", "test:2: a file holds only one document"},
        {"with: {Probe: none}", "test:2: no inherited component Probe"},
        {"layer: Sky", "test:2: unknown layer Sky"},
        {"tag: MainCamra", "test:2: unknown tag MainCamra"},
        {"like: Nothing", "test:2: unknown template Nothing"},
        {"like: ProbeLoop", "templates/probes.yaml:10: ProbeLoop inherits from itself"},
        {"with: {Prob: }", "test:2: unknown class Prob"},
        {"with: {Probe: {numbr: 1}}", "test:2: Probe has no field numbr"},
        {"with: {Probe: {number: 1.5}}", "test:2: 1.5 is not a whole number"},
        {"with: {Probe: {mood: Glad}}", "test:2: Glad is none of: Calm Cross"},
        {"with: {Probe: {other: Nobody}}", "test:2: no object Nobody"},
        {"with: {Probe: {source: Nothing}}", "test:2: unknown template Nothing"},
        {"with: {Probe: {event: Probe.Pong}}", "test:2: Probe has no operation Pong"},
        {"with: {Probe: {event: 'Probe.Say(a, b)'}}", "test:2: b is not a whole number"},
    };
    for (const auto& [line, message] : faults)
        EXPECT_THAT([&] { Make(std::string("name: Bad\n") + line); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
    // An object that failed halfway must have been taken out of the world again.
    EXPECT_TRUE(TheWorld().Objects().empty());
}

}  // namespace
