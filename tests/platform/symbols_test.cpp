/*
 * Checks that a JSON symbol catalogue turns into the right display trees, and that unknown names
 * or a damaged catalogue yield placeholders instead of failures. A test writes symbols.json into
 * its own temporary folder, loads it, then creates clips and walks them by index, name or path.
 * Headless services go in before the test body runs, because the self-playing clips are driven by
 * their manual clock.
 */
#include "platform/symbols.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "../support/temp_folder.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

// CARD mixes the kinds of child with two frames, LOOP names itself as its own child, and SPIN has
// three empty frames at 10 fps, so 100 ms a frame. The tests below rely on these exact numbers.
const char* catalogue = R"({"symbols": {
  "CARD": {"class": "MovieClip", "width": 120, "height": 170, "reg": [60, 85], "art": "card_back.svg",
    "children": [
      {"name": "txt_value", "type": "text", "x": -50, "y": 40, "width": 100, "height": 30, "text": "A<b>",
       "size": 24, "color": "#FEF17A", "align": "center", "bold": true, "multiline": true,
       "glow": {"color": "#000000", "blur": 4, "strength": 3}},
      {"name": "hit", "type": "rect", "x": -60, "y": -85, "width": 120, "height": 170, "fill": "#000000", "alpha": 0},
      {"name": "badge", "symbol": "BADGE", "x": 30, "y": -60, "scale": 0.5, "visible": false, "mouseEnabled": false},
      {"name": "holder", "type": "sprite", "children": [{"name": "dot", "type": "circle", "radius": 5, "fill": "#FF0000"}]}
    ],
    "frames": [{"art": "gauge_0.svg"}, {"children": [{"name": "pic", "type": "picture", "art": "x.svg", "width": 10, "height": 10}]}]
  },
  "BADGE": {"width": 20, "height": 20, "reg": [10, 10], "art": "badge.svg"},
  "LOOP": {"children": [{"name": "me", "symbol": "LOOP"}, {"name": "ok", "type": "rect", "width": 5, "height": 5}]},
  "SPIN": {"playing": true, "fps": 10, "frames": [{}, {}, {}]}
}})";

class SymbolsTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = make_temp_folder("vp_symbols");
    // A fatal failure leaves SetUp here, so services are not installed with a data path that
    // starts at the root.
    ASSERT_FALSE(dir.empty());
    install_headless_services(dir + "/data", 1.7e12);
  }
  void TearDown() override {
    // The services were given a path inside dir, so they go before the folder is deleted.
    reset_services();
    std::filesystem::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // load reads it.
  void write(const std::string& text) { std::ofstream(dir + "/symbols.json", std::ios::binary) << text; }
  std::string dir;
  Symbols symbols;
};

TEST_F(SymbolsTest, BuildsChildrenFramesAndNestedSymbols) {
  write(catalogue);
  ASSERT_TRUE(symbols.load(dir));
  auto card = symbols.create("CARD");
  // Frame layer, art, then the children in catalogue order.
  ASSERT_EQ(card->numChildren(), 6);
  // Index 0 is the frame layer, which puts the art at 1; with the four children that makes the six
  // counted above.
  auto* art = dynamic_cast<Bitmap*>(card->getChildAt(1));
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->name, "");
  EXPECT_EQ(art->art, "card_back.svg");
  // The registration point becomes the origin: reg x 60 moves the art to -60.
  EXPECT_DOUBLE_EQ(art->x, -60);
  EXPECT_DOUBLE_EQ(art->art_height, 170);

  auto* text = card->child_as<TextField>("txt_value");
  ASSERT_NE(text, nullptr);
  // Catalogue text is taken literally, so the tag stays visible instead of turning on bold.
  EXPECT_EQ(text->text(), "A<b>");
  EXPECT_EQ(text->format.color, 0xFEF17Au);
  EXPECT_EQ(text->format.align, TextFormat::Align::Center);
  EXPECT_TRUE(text->multiline);
  ASSERT_EQ(text->filters.size(), 1u);
  EXPECT_DOUBLE_EQ(text->filters[0].blur, 4);

  auto* hit = card->child_as<Shape>("hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->graphics.hits({1, 1}));  // transparent, yet it takes taps

  auto* badge = card->child_as<MovieClip>("badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->visible);
  EXPECT_FALSE(badge->mouseEnabled);
  // BADGE is 20 wide and placed at scale 0.5, giving 10.
  EXPECT_DOUBLE_EQ(badge->width(), 10);
  EXPECT_NE(card->find_path("holder/dot"), nullptr);

  EXPECT_EQ(card->totalFrames(), 2);
  // Frame 1 holds art alone, so the layer starts with a Bitmap; frame 2 brings the picture child
  // instead.
  EXPECT_EQ(dynamic_cast<Sprite*>(card->getChildAt(0))->getChildAt(0)->class_name(), "Bitmap");
  card->gotoAndStop(2);
  EXPECT_NE(dynamic_cast<Sprite*>(card->getChildAt(0))->getChildByName("pic"), nullptr);
  // Frame content lives inside the layer at index 0, so changing frame leaves the card's own child
  // count alone.
  EXPECT_EQ(card->numChildren(), 6);
  EXPECT_NE(symbols.create("CARD").get(), card.get());  // a fresh tree each time
}

TEST_F(SymbolsTest, UnknownNamesGiveAPlaceholderAndOneWarning) {
  write(catalogue);
  ASSERT_TRUE(symbols.load(dir));
  testing::internal::CaptureStderr();
  auto a = symbols.create("POPUP_missing");
  auto b = symbols.create("POPUP_missing");
  std::string err = testing::internal::GetCapturedStderr();
  // Equal first and last positions mean the name was printed at most once. Both would also be
  // equal if it were absent, which the next check rules out.
  EXPECT_EQ(err.find("POPUP_missing"), err.rfind("POPUP_missing"));
  EXPECT_NE(err.find("POPUP_missing"), std::string::npos);
  EXPECT_DOUBLE_EQ(a->width(), 100);
  EXPECT_DOUBLE_EQ(a->height(), 40);
  bool labelled = false;
  for (const DisplayPtr& c : a->children())
    if (auto* t = dynamic_cast<TextField*>(c.get())) labelled = t->text() == "POPUP_missing";
  EXPECT_TRUE(labelled);
  EXPECT_EQ(symbols.warned().count("POPUP_missing"), 1u);

  // A symbol that contains itself is cut off instead of recursing forever.
  testing::internal::CaptureStderr();
  auto loop = symbols.create("LOOP");
  testing::internal::GetCapturedStderr();
  // "ok" follows "me" in the list, so finding it shows that the cut does not stop the later
  // siblings from being built.
  EXPECT_NE(loop->getChildByName("ok"), nullptr);
  EXPECT_NE(loop->getChildByName("me"), nullptr);
}

TEST_F(SymbolsTest, DamagedOrMissingCataloguesGivePlaceholders) {
  // The null entry stands for no file at all. The file is removed at the start of each round, so
  // the previous round's text cannot be loaded by mistake.
  for (const char* text :
       std::vector<const char*>{"", "{\"symbols\": {\"CARD\": ", "[1, 2]", "{\"symbols\": 3}", nullptr}) {
    std::filesystem::remove(dir + "/symbols.json");
    if (text) write(text);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(symbols.load(dir)) << (text ? text : "missing");
    auto card = symbols.create("CARD");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(symbols.has("CARD"));
    // 100 is the placeholder's width; the catalogue's CARD would be 120.
    EXPECT_DOUBLE_EQ(card->width(), 100);
  }
  // Wrongly typed fields fall back to defaults.
  write(R"({"symbols": {"ODD": {"reg": "x", "art": 5, "children": [3, {"name": 1, "type": "text", "size": "big"}],
            "frames": {"a": 1}}}})");
  ASSERT_TRUE(symbols.load(dir));
  auto odd = symbols.create("ODD");
  // The numeric art, the child that is a bare 3 and the frames object add nothing, which leaves
  // just the text child with its unusable name and size.
  ASSERT_EQ(odd->numChildren(), 1);
  EXPECT_EQ(odd->getChildAt(0)->class_name(), "TextField");
}

TEST_F(SymbolsTest, SelfPlayingClipsAdvanceWithTheClock) {
  write(catalogue);
  ASSERT_TRUE(symbols.load(dir));
  auto spin = symbols.create("SPIN");
  EXPECT_TRUE(spin->playing());
  services().manual_clock->advance(250);
  // 250 ms covers two full steps of 100 ms, from frame 1 to 3. The next 100 ms brings one more
  // step, which wraps to frame 1.
  EXPECT_EQ(spin->currentFrame(), 3);
  services().manual_clock->advance(100);
  EXPECT_EQ(spin->currentFrame(), 1);

  // A screen class built from the catalogue in its constructor ticks once it is added.
  struct Spinner : MovieClip {
    // No shared_ptr owns the object yet while its constructor runs, so this covers a clip that is
    // built before it can be shared.
    explicit Spinner(Symbols& s) { s.build_into(*this, "SPIN"); }
  };
  auto holder = std::make_shared<Sprite>();
  auto own = std::make_shared<Spinner>(symbols);
  // The holder is never put on the stage here: gaining a parent is enough for the clip to tick.
  holder->addChild(own);
  services().manual_clock->advance(100);
  EXPECT_EQ(own->currentFrame(), 2);
}

}  // namespace
