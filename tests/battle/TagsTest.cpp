// Contact tags: a tag that a handler compares against but that no object of the scene carries would
// drop its contacts without a word, and so would an object tagged with a text no handler knows.
#include "battle/BattleFixture.h"

#include <set>

#include "battle/BattleTags.h"
#include "engine/physics/Collider2D.h"

namespace idlefort::test {
namespace {

void CollectTags(const engine::GameObject& o, std::set<std::string>& tags, std::set<std::string>& touchable) {
  tags.insert(o.tag());
  if (o.GetComponent<engine::Collider2D>()) touchable.insert(o.tag());
  for (const engine::GameObject* child : o.children()) CollectTags(*child, tags, touchable);
}

TEST_F(BattleTest, EveryTagTheHandlersLookForIsCarriedByAnObjectOfTheScene) {
  Start();
  std::set<std::string> tags, touchable;  // on any object or template; on those with a collider
  for (const engine::GameObject* root : rt->roots()) CollectTags(*root, tags, touchable);

  for (BattleTag tag : EnumValues<BattleTag>()) {
    const std::string text(TagText(tag));
    EXPECT_TRUE(touchable.contains(text)) << "nothing touchable is tagged \"" << text << "\"";
  }
  for (const std::string& text : touchable) {
    EXPECT_TRUE(text == "Untagged" || TagOf(text)) << "a collider tagged \"" << text << "\" that no handler knows";
  }
}

}  // namespace
}  // namespace idlefort::test
