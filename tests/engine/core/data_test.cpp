/*
 * Checks the reading of JSON data and the small number helpers beside it. A `DataNode` remembers
 * its file and its path, so that a fault met deep in a chain of lookups can still name both; the
 * tests also cover merging, curves, random ranges and conversion to `int`.
 */
#include "engine/core/data.hpp"

#include <set>

#include "engine/core/curve.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Data, AFaultNamesTheFileTheFieldAndWhatWasExpected) {
  const DataNode data = DataNode::Parse(
      R"({"dash": {"cooldown": "soon", "hits": [1, 2.5], "far": 1e300, "tint": "#12"}})", "a.json");
  const DataNode dash = data["dash"];
  // `Or` stands in for a missing value only, so a text where a number belongs still throws. A
  // missing node can be looked into further, which is how "jump.height" gets its full path. The
  // value 1e300 is a valid double but too large for a float.
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[&] { dash["cooldown"].Or(1.0F); }, R"(a.json: dash.cooldown: expected a number, found "s)"},
      {[&] { dash["hits"].AsList<int>(); }, "dash.hits[1]: expected a whole number, found 2.5"},
      {[&] { dash["hits"].As<Vec3>(); }, "expected a list of 3 numbers, found a list of 2"},
      {[&] { dash["far"].As<float>(); }, "dash.far: expected a smaller number"},
      {[&] { dash["tint"].As<Color>(); }, "dash.tint: expected a colour"},
      {[&] { data["jump"]["height"].As<int>(); }, "jump.height: expected a whole number, found no"},
      {[&] { data.AllowOnly({"jump"}); }, "dash: unknown field"},
      {[] { DataNode::Parse("{", "b.json"); }, "b.json: parse error at line 1"},
      {[] { DataNode::Parse(std::string(100000, '['), "c.json"); }, "c.json: nested too deeply"},
      {[] { DataNode::Load("/no/such.json"); }, "/no/such.json: No such file"}};
  for (const auto& [read, message] : cases) {
    EXPECT_THAT(read, ThrowsMessage<LoadError>(HasSubstr(message)));
  }
}

TEST(Data, MergingReplacesOnlyWhatTheOverridesName) {
  const DataNode merged = DataNode::Parse(R"({"ads": {"fill": true, "network": "a"}})", "base")
                              .MergedWith(DataNode::Parse(R"({"ads": {"fill": false}})", "mine"));
  EXPECT_EQ(merged.ToJson(), R"({"ads":{"fill":false,"network":"a"}})");
}

TEST(Curves, PassThroughTheirKeysWithoutOvershooting) {
  // A steep rise followed by a nearly flat stretch is where a common smooth spline would swing
  // above 1 and come back, which the loop below would see as a fall.
  const Curve curve = Curve::Read(DataNode::Parse(R"({"smooth": [[0,0],[0.1,1],[1,1.1]]})", "c"));
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(0.1F), 1);
  EXPECT_EQ(curve.Evaluate(2), 1.1F);
  for (int i = 0; i < 100; ++i) {
    EXPECT_LE(curve.Evaluate(i / 100.0F), curve.Evaluate((i + 1) / 100.0F));
  }
}

TEST(Numbers, RangesExcludeTheirUpperEndAndConversionsSaturate) {
  Random random(7);
  std::set<int> drawn;
  // The fixed seed gives the same 200 draws each run.
  for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(ToInt(-2.9), -2);
  // A plain cast of 1e30 or NaN to `int` would be undefined behaviour.
  EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt(NAN), 0);
}

}  // namespace
}  // namespace isles
