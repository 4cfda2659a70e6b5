#pragma once
// The tower skill: the manager SkillTower (one per battle, SkillTower::Instance()) and the base of the
// eleven skill behaviours, SkillBase.
//
// The selected tower's skill is offered as one button once that tower has SkillConst::kStarsForSkill
// stars. The button counts its cool-down on the real-time tick (it goes on while the battle is paused
// and is not shortened by the battle speed); the counter starts full, so the button is ready at the
// first tick. A press when ready starts the cast: the button leaves the ready state at once (a second
// press during the cast does nothing), the battle is held at SkillConst::kTransitionScale for one real
// second while the skill's large picture shows, then the battle speed comes back, the skill runs and
// the cool-down starts again from 0. The skill's own effect runs on after that.
//
// Which skill a tower owns, and the button's icon and picture, come from the skills table (DataSkill).
#include <string>
#include <vector>

#include "core/StaticEvent.h"
#include "data/SkillTables.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
class SpriteRenderer;
}  // namespace engine

namespace idlefort {

struct BattleObjects;

class SkillBase : public engine::Cloneable<SkillBase> {
public:
  // Runs the skill once.
  virtual void InitSkill() {}
  ESkill kind = ESkill::SkillTowerBasic;  // the skill this behaviour is
};

class SkillTower : public engine::Cloneable<SkillTower> {
public:
  static SkillTower* Instance();
  // The skill objects of every kind and the manager, in the battle's root (no look: TowerSkillArt adds
  // it). The button's widgets are linked by the HUD.
  static SkillTower& Build(engine::Runtime& rt, BattleObjects& objects);
  // The skills' look: sprites and effects of every skill object and of the cast's overlay
  // (TowerSkillArt.cpp). Changes nothing of how they play.
  static void Decorate(engine::Runtime& rt, BattleObjects& objects);

  // Game seconds that last `realSeconds` of real time at the battle speed the player has chosen (the
  // skills' "one real second at any speed").
  static double RealToGame(double realSeconds);

  // Designer-set links (the HUD's button).
  engine::Ref<engine::Image> coolDownImage, iconSkill;
  engine::Ref<engine::SpriteRenderer> iconActiveSkill;
  engine::Ref<engine::Text> textTimeSkill;
  engine::Ref<engine::Button> btnSkill;
  engine::Ref<engine::GameObject> button;       // the button's object, hidden without a skill
  engine::Ref<engine::GameObject> activeSkill;  // the transition overlay (holds iconActiveSkill)
  engine::Ref<engine::GameObject> transition;   // its particle effect
  engine::Ref<engine::GameObject> fx;           // the glow while ready
  // One skill behaviour per ESkill, and per tower the one the table gives it.
  std::vector<engine::Ref<SkillBase>> skills;
  std::vector<engine::Ref<SkillBase>> listSkill;
  std::vector<std::string> listIconSkill, listIconActive;

  int timeSkill = 0;
  int indexTower = 0;
  float timeCoolDown = 0;
  bool isActive = false;
  bool enabled = false;  // the tower has the stars: the button exists in this battle
  bool casting = false;  // between the press and the skill's start
  int casts = 0;         // skills run in this battle

  void BtnUseSkill();
  void UpdateTimeSkill();
  SkillBase* Skill() const;

  void OnCreate() override;
  void Start() override;
  void OnDestroyed() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Activate();
  void ShowCounting();
  StaticEvent::Id tick_ = 0;
};

}  // namespace idlefort
