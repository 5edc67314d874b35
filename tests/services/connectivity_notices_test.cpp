// The no-network message asked for by the main menu's tournament card while offline.
#include "services/connectivity_notices.h"

#include <algorithm>

#include "../support/game_fixture.h"

namespace {

class ConnectivityNoticesTest : public GameFixture {
protected:
  ConnectivityNoticesTest() : GameFixture({.folder = "vp_offline"}) {}
};

TEST_F(ConnectivityNoticesTest, OfflineTournamentCardShowsOneMessageUntilOk) {
  static_cast<FakeHttp&>(*services().http).answer_status = 0;
  boot_normal();
  ASSERT_FALSE(root->I_C);
  ASSERT_TRUE(at("popup_gameplay_selector/UI_box/btn_tournament"));
  tap("popup_gameplay_selector/UI_box/btn_tournament");
  auto* message = root->child_as<popup_msg_IC_status>("popup_msg_IC_infostatus");
  ASSERT_TRUE(message);
  auto* field = message->child_as<TextField>("txt_popupMessage");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), "No network available... \nPlease check your Internet Connection !");
  EXPECT_GT(root->getChildIndex(message),
            root->getChildIndex(at("popup_gameplay_selector")));  // tap effects may lie above

  tap("popup_gameplay_selector/UI_box/btn_tournament");  // under the message: no second copy
  EXPECT_EQ(count_named("popup_msg_IC_infostatus"), 1);

  tap("popup_msg_IC_infostatus/btn_ok_popupBasic");
  EXPECT_FALSE(root->getChildByName("popup_msg_IC_infostatus"));
  EXPECT_TRUE(at("popup_gameplay_selector"));  // the player stays where the request was made
  EXPECT_FALSE(root->getChildByName("POPUP_TOURNAMENT_PRELEVEL"));
}

}  // namespace
