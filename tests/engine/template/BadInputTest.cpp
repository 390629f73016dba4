/*
 * Feeds faulty template files to the instantiator and checks that each fault costs one log line
 * and only the part it sits in. Most of the work is a table: each row supplies a broken child,
 * which is written into "Prefabs/Bad" in front of a healthy sibling, and the text the log must
 * contain. The parameterised test writes the files, instantiates the template, and then looks at
 * both the captured log and the surviving sibling. Separate tests cover a top-level file that
 * cannot be used, repeated copies and control characters.
 */
#include "TemplateFixture.h"

using namespace holm;
using namespace holm::test;

namespace {

// One row of the table. The name ends up in the test's name, so it may hold only letters, digits
// and underscores; otherFiles is needed only where the child refers to a second template.
struct BadCase {
  const char* name;
  std::string faultyChild;  // placed before a healthy sibling in "Prefabs/Bad"
  std::string file;         // the file the log line must name
  std::string problem;      // what the log line must say
  std::vector<std::pair<std::string, std::string>> otherFiles = {};
};

// Wraps an empty object in the given number of parents. Nested(70) passes the limit of 64 objects,
// but at two JSON levels per parent it comes to about 143 levels with its surroundings, below the
// 256 allowed for JSON, so the object limit is the one that trips.
std::string Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({ "name": "n", "children": [ )";
  text += "{}";
  for (int i = 0; i < levels; ++i) text += " ] }";
  return text;
}

// DeepArray(2) gives "[[]]". The 300 used below exceed the JSON limit without nesting a single
// object.
std::string DeepArray(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Faults that spoil a whole file sit in a second file, because in "Prefabs/Bad" itself they would
// take the healthy sibling down too. The expected file is the one holding the faulty text: when
// Bad and Loop contain each other, that is Loop, whose child closes the circle.
const std::vector<BadCase> kCases = {
    {"MalformedNestedJson",
     R"({ "template": "Prefabs/Broken" })",
     "Prefabs/Broken",
     "not valid JSON",
     {{"Prefabs/Broken", R"({ "name": "Broken", )"}}},
    {"NotAnObject",
     R"({ "template": "Prefabs/List" })",
     "Prefabs/List",
     "not a JSON object",
     {{"Prefabs/List", "[1]"}}},
    {"UnknownComponentType", R"({ "name": "X", "components": [ { "type": "NoSuchThing" } ] })", "Prefabs/Bad",
     "unknown component type 'NoSuchThing'"},
    {"ComponentWithoutType", R"({ "name": "X", "components": [ { "count": 1 } ] })", "Prefabs/Bad", "has no type"},
    {"UnknownField", R"({ "name": "X", "components": [ { "type": "Probe", "sizee": 3 } ] })", "Prefabs/Bad",
     "Probe has no field 'sizee'"},
    {"WrongValueType", R"({ "name": "X", "components": [ { "type": "Probe", "count": "three" } ] })", "Prefabs/Bad",
     "Probe field 'count' cannot take the string value"},
    {"WrongVectorLength", R"({ "name": "X", "components": [ { "type": "Probe", "offset": [1, 2] } ] })", "Prefabs/Bad",
     "Probe field 'offset' cannot take the array value"},
    {"ReferenceToNothing", R"({ "name": "X", "components": [ { "type": "Probe", "target": "Nowhere" } ] })",
     "Prefabs/Bad", "reference 'Nowhere' resolves to nothing"},
    {"SwitchingOffANonBehaviour", R"({ "name": "X", "components": [ { "type": "Marker", "enabled": false } ] })",
     "Prefabs/Bad", "Marker cannot be switched on or off"},
    {"UnknownLayer", R"({ "name": "X", "layer": "Nope" })", "Prefabs/Bad", "unknown layer 'Nope'"},
    {"LayerOutOfRange", R"({ "name": "X", "layer": 32 })", "Prefabs/Bad", "from 0 to 31"},
    {"ShortPosition", R"({ "name": "X", "transform": { "position": [1, 2] } })", "Prefabs/Bad",
     "position is not three finite numbers"},
    {"ActiveNotBool", R"({ "name": "X", "active": "no" })", "Prefabs/Bad", "active is not true or false"},
    {"MisspelledKey", R"({ "nmae": "X" })", "Prefabs/Bad", "unknown key 'nmae'"},
    {"ChildNotAnObject", "3", "Prefabs/Bad", "not a JSON object"},
    {"MissingTemplate", R"({ "template": "Prefabs/Missing" })", "Prefabs/Bad", "template 'Prefabs/Missing' not found"},
    {"PathOutOfTheStore", R"({ "template": "../../etc/passwd" })", "Prefabs/Bad", "not found"},
    {"TemplateContainingItself", R"({ "template": "Prefabs/Bad" })", "Prefabs/Bad", "would contain itself"},
    {"TemplatesContainingEachOther",
     R"({ "template": "Prefabs/Loop" })",
     "Prefabs/Loop",
     "would contain itself",
     {{"Prefabs/Loop", R"({ "children": [ { "template": "Prefabs/Bad" } ] })"}}},
    {"OverridePathToNothing",
     R"({ "template": "Prefabs/Part", "overrides": [ { "path": "Nope", "type": "Probe", "fields": { "count": 1 } } ] })",
     "Prefabs/Bad",
     "override path 'Nope' resolves to nothing",
     {{"Prefabs/Part", R"({ "children": [ { "name": "Hub" } ] })"}}},
    {"OverrideOfAMissingComponent",
     R"({ "template": "Prefabs/Part", "overrides": [ { "path": "Hub", "type": "Probe", "fields": { "count": 1 } } ] })",
     "Prefabs/Bad",
     "override path 'Hub' has no Probe",
     {{"Prefabs/Part", R"({ "children": [ { "name": "Hub" } ] })"}}},
    {"OverridesOnAPlainObject", R"({ "name": "X", "overrides": [ { "path": "" } ] })", "Prefabs/Bad",
     "overrides apply only to template instances"},
    {"ObjectsNestedTooDeep", Nested(70), "Prefabs/Bad", "nested deeper than 64 levels"},
    {"JsonNestedTooDeep",
     R"({ "template": "Prefabs/Deep" })",
     "Prefabs/Deep",
     "nests deeper than 256 levels",
     {{"Prefabs/Deep", R"({ "components": [ { "type": "Probe", "points": )" + DeepArray(300) + " } ] }"}}},
};

}  // namespace

class BadInput : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInput, LogsOneLineNamingTheFileAndTheRestLoads) {
  const BadCase& c = GetParam();
  for (const auto& [path, text] : c.otherFiles) Write(path, text);
  Write("Prefabs/Bad", R"({ "name": "Bad", "children": [ )" + c.faultyChild +
                           R"(, { "name": "Survivor", "components": [ { "type": "Probe", "label": "ok" } ] } ] })");
  // Capturing starts after the files are written, so the count covers only what instantiation
  // logs.
  LogCapture log;
  GameObject* root = Instantiate("Prefabs/Bad");
  ASSERT_NE(root, nullptr);
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  // Searching backwards from position 0 can match only at the start, so this demands that the line
  // begins with the file name and a colon.
  EXPECT_EQ(lines[0].rfind(c.file + ":", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(c.problem), std::string::npos) << lines[0];
  Probe* survivor = ProbeAt(root, "Survivor");
  ASSERT_NE(survivor, nullptr);
  EXPECT_EQ(survivor->label, "ok");
  // Probe puts its label into the recorded call, so "ok.Awake" also proves that fields are filled
  // in before Awake runs.
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "ok.Awake"), Calls().end());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInput, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadCase>& testInfo) {
                           return std::string(testInfo.param.name);
                         });

TEST_F(TemplateTest, AMissingOrBrokenTopLevelTemplateGivesNothingAndOneLine) {
  Write("Prefabs/Broken", "{ \"name\": ");
  LogCapture log;
  // With no enclosing object to keep, a top-level failure has nothing to return but null.
  EXPECT_EQ(Instantiate("Prefabs/Missing"), nullptr);
  EXPECT_EQ(Instantiate("Prefabs/Broken"), nullptr);
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("Template not found: 'Prefabs/Missing'"), std::string::npos);
  EXPECT_NE(lines[1].find("Prefabs/Broken: not valid JSON: parse error at line 1"), std::string::npos) << lines[1];
}

TEST_F(TemplateTest, ProblemsFoundWhileReadingAreLoggedOncePerFileNotPerCopy) {
  Write("Prefabs/Odd", R"({ "components": [ { "type": "Probe", "sizee": 1 } ] })");
  LogCapture log;
  // Each copy is still made despite the unknown field; only the report is not repeated.
  for (int i = 0; i < 3; ++i) ASSERT_NE(Instantiate("Prefabs/Odd"), nullptr);
  EXPECT_EQ(log.Count("Prefabs/Odd"), 1);
}

TEST_F(TemplateTest, ControlCharactersFromAFileCannotForgeLogLines) {
  // The doubled backslash leaves an escape for the JSON parser, which turns it into a real newline
  // inside the type name. Logged as it is, that would split one message into two lines, so a
  // question mark is expected in its place.
  Write("Prefabs/Odd", "{ \"components\": [ { \"type\": \"Nope\\nFAKE LINE\" } ] }");
  LogCapture log;
  ASSERT_NE(Instantiate("Prefabs/Odd"), nullptr);
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find('\n'), std::string::npos);
  EXPECT_NE(lines[0].find("'Nope?FAKE LINE'"), std::string::npos) << lines[0];
}
