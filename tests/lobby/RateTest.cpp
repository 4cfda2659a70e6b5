// The rating dialog against the store-review stand-in: which stars ask the store, what each answer of
// the store does to the dialog, and that hiding it stops a running request.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "lobby/LobbyFixture.h"
#include "lobby/RateController.h"

namespace idlefort {
namespace {

using Request = engine::services::ReviewScenario::Request;

class RateTest : public test::LobbyTest {
protected:
  RateController& Open() {
    Start();
    RateController& r = *o.rate;
    r.ShowUi();
    return r;
  }
  bool Shown(const RateController& r) const { return r.gameObject().activeSelf(); }
  bool Thanked(const RateController& r) const { return r.objThanks->activeSelf() && !r.objChoice->activeSelf(); }
  int Lit(const RateController& r) const {
    int n = 0;
    for (const auto& star : r.ListStarOn) n += star->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(RateTest, StarsLightUpToTheChoiceAndLowRatingsAreOnlyThanked) {
  RateController& r = Open();
  EXPECT_EQ(Lit(r), 5);  // five stars when it opens
  r.ChoiceStar(4);
  r.ChoiceStar(1);
  EXPECT_EQ(Lit(r), 2);
  EXPECT_TRUE(r.ListStarOn[1]->activeSelf());
  EXPECT_FALSE(r.ListStarOn[2]->activeSelf());
  r.ChoiceStar(7);  // not a star: ignored
  EXPECT_EQ(r.indexCache, 1);

  r.ChoiceStar(2);  // three stars
  r.SubmitClick();
  Seconds(1);
  EXPECT_TRUE(Thanked(r));
  EXPECT_TRUE(Shown(r));
  EXPECT_EQ(standIns->CountOf("review.Request"), 0);

  r.HideUi();
  r.ShowUi();  // opens on five stars again, on the choice
  EXPECT_EQ(Lit(r), 5);
  EXPECT_FALSE(r.objThanks->activeSelf());
}

TEST_F(RateTest, EachAnswerOfTheStoreLeadsWhereItShould) {
  struct Case {
    const char* what;
    Request request;
    bool launchFails;
    bool shownAfter, thankedAfter;
    int launches;
  };
  const Case cases[] = {
      {"the flow runs and ends", Request::Ok, false, true, true, 1},
      {"the request fails", Request::Error, false, false, false, 0},
      {"the launch fails", Request::Ok, true, false, false, 1},
  };
  for (const Case& c : cases) {
    test::LobbyWorld w;
    w.scenario.review.request = c.request;
    w.scenario.review.launchFails = c.launchFails;
    w.scenario.review.sheetSeconds = 1;
    w.Start();
    RateController& r = *w.o.rate;
    r.ShowUi();
    r.SubmitClick();  // untouched: five stars, the store is asked
    EXPECT_TRUE(r.reviewRunning()) << c.what;
    r.SubmitClick();  // a second press while it runs asks nothing more
    w.Seconds(3);
    EXPECT_EQ(w.standIns->CountOf("review.Request"), 1) << c.what;
    EXPECT_EQ(w.standIns->CountOf("review.Launch"), c.launches) << c.what;
    EXPECT_EQ(r.gameObject().activeSelf(), c.shownAfter) << c.what;
    EXPECT_EQ(r.objThanks->activeSelf(), c.thankedAfter) << c.what;
    EXPECT_FALSE(r.reviewRunning()) << c.what;
  }
}

TEST_F(RateTest, HidingTheDialogStopsTheRequestAndALateAnswerDoesNothing) {
  scenario.review.sheetByPlayer = true;  // the store's sheet stays until the player closes it
  RateController& r = Open();
  r.ChoiceStar(3);  // four stars
  r.SubmitClick();
  Seconds(1);
  ASSERT_TRUE(standIns->ReviewSheetOnScreen());
  r.HideUi();
  EXPECT_FALSE(r.reviewRunning());
  r.ShowUi();  // opened again meanwhile: the old flow's end must not thank here
  ASSERT_TRUE(standIns->PressReviewDone());
  Seconds(1);
  EXPECT_TRUE(Shown(r));
  EXPECT_FALSE(r.objThanks->activeSelf());
  EXPECT_TRUE(r.objChoice->activeSelf());
}

TEST_F(RateTest, OpensByNameAndThePlayerCanRateThroughTheScreen) {
  Start();
  const std::string failure = Play(
      "open rate\n"
      "tap BtnStar2\n"
      "tap BtnSubmitRate\n"
      "wait 0.5\n"
      "expect-text \"Thank you!\"\n"
      "tap BtnThanksRate\n"
      "wait 0.3\n");
  EXPECT_EQ(failure, "");
  EXPECT_FALSE(o.rate->gameObject().activeSelf());
  EXPECT_EQ(standIns->CountOf("review.Request"), 0);
}

}  // namespace
}  // namespace idlefort
