#pragma once
// The settings' two-page language carousel (page 0 English, page 1 Vietnamese). When it starts it
// applies the page of the current language and moves there over 0.05 s; whenever it settles on a page,
// or a move ends, that page's language is applied again (Setting::ChangeLanguage). Shown again later,
// it moves to the current language's page (the language may have changed from elsewhere meanwhile).
#include "core/SwipeBase.h"
#include "engine/core/Handle.h"

namespace idlefort {

class Setting;

class Swipelanguages : public engine::Cloneable<Swipelanguages, SwipeBase> {
public:
  engine::Ref<Setting> setting;

  void Start() override;
  void OnShow() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  void SetBtnLeftRight(int indexFocus) override;
};

}  // namespace idlefort
