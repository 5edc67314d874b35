// The first-use screen: shown until accepted (also after a restart), accepted once however
// often PLAY is tapped, no ads consent recorded, and links that open only web pages from the
// settings.
#include <string>
#include <vector>

#include "lobby/first_use_screen.h"
#include "lobby_fixture.h"

namespace {

class FirstUseTest : public LobbyFixture {
protected:
  TextField* terms_text() const {
    return dynamic_cast<TextField*>(at("Popup_presentation_Slides/popup_term_service_FTUX/Term_of_Service_txt"));
  }
  // A tap in the middle of the first run that links to `href`.
  bool tap_link(const std::string& href) {
    TextField* field = terms_text();
    if (!field) return false;
    const auto& lines = field->lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      double x = field->line_origin(static_cast<int>(i)).x;
      for (const TextRun& run : lines[i].runs) {
        const double w = font_metrics().line_width(run.text, field->format.size, run.bold, field->format.letterSpacing);
        if (run.href == href) {
          const double y =
              field->line_origin(static_cast<int>(i)).y + font_metrics().line_height(field->format.size) / 2;
          const Point p = field->localToGlobal({x + w / 2, y});
          tap_at(p);
          return true;
        }
        x += w;
      }
    }
    return false;
  }
  void accept() { tap("Popup_presentation_Slides/popup_term_service_FTUX/btn_accept_terms"); }
};

TEST_F(FirstUseTest, ShownUntilAcceptedAlsoAfterARestart) {
  boot();
  EXPECT_TRUE(shown("Popup_presentation_Slides/popup_term_service_FTUX"));
  EXPECT_FALSE(shown("Popup_presentation_Slides/popup_ads_consent_FTUX"));
  EXPECT_EQ(menu(), nullptr);
  EXPECT_TRUE(root->first_use_pending());
  install();  // the app is killed before the terms are answered
  boot();
  EXPECT_TRUE(shown("Popup_presentation_Slides"));
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(services().stores->open("TutoStep").get("Tutostep_number").as_number(), 1);
}

TEST_F(FirstUseTest, TermsTextIsOneParagraphWithTwoBoldLinks) {
  boot();
  TextField* field = terms_text();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(),
            "By tapping PLAY, you agree with Quillbeck Terms of Services and additionally acknowledge "
            "Quillbeck's Privacy Policy applies.");
  std::vector<std::pair<std::string, std::string>> links;
  for (const TextLine& line : field->lines()) {
    bool line_start = true;  // a link wrapped onto this line lost its space at the break
    for (const TextRun& run : line.runs) {
      if (!run.href.empty()) {
        EXPECT_TRUE(run.bold) << run.text;
        if (!links.empty() && links.back().first == run.href)
          links.back().second += (line_start ? " " : "") + run.text;
        else
          links.emplace_back(run.href, run.text);
      }
      line_start = false;
    }
  }
  const std::vector<std::pair<std::string, std::string>> want{{"event:terms", "Terms of Services"},
                                                              {"event:privacy", "Privacy"}};
  EXPECT_EQ(links, want);
}

TEST_F(FirstUseTest, LinksOpenOnlyWebPagesFromTheSettings) {
  struct Case {
    std::string terms, privacy;
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases{
      {"https://quillbeck.example/terms",
       "http://quillbeck.example/privacy",
       {"https://quillbeck.example/terms", "http://quillbeck.example/privacy"}},
      {"", "", {}},
      {"javascript:alert(1)", "file:///etc/passwd", {}},
      {"https://quillbeck.example/a b", "intent://x", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terms);
    install();
    services().settings.set("terms_url", c.terms);
    services().settings.set("privacy_url", c.privacy);
    boot();
    ASSERT_TRUE(tap_link("event:terms"));
    ASSERT_TRUE(tap_link("event:privacy"));
    EXPECT_EQ(services().browser->opened(), c.opened);
    EXPECT_TRUE(shown("Popup_presentation_Slides"));  // a link does not answer the terms
  }
  EXPECT_FALSE(open_terms_link("https://quillbeck.example/terms"));  // only the two link names
}

TEST_F(FirstUseTest, AcceptingEndsTheStepOnceAndRecordsNoAdsConsent) {
  boot();
  accept();
  advance(200);
  accept();  // a second tap during the bounce starts it again
  advance(300);
  EXPECT_TRUE(shown("Popup_presentation_Slides"));
  EXPECT_TRUE(root->first_use_pending());
  advance(150);
  EXPECT_EQ(root->getChildByName("Popup_presentation_Slides"), nullptr);
  EXPECT_FALSE(root->first_use_pending());
  EXPECT_EQ(count_named("popup_gameplay_selector"), 1);
  EXPECT_EQ(services().stores->open("TutoStep").get("Tutostep_number").as_number(), 3);
  EXPECT_FALSE(root->GLB_PERSONALIZED_ADS);
  services().lifecycle.raise_deactivate();
  EXPECT_FALSE(services().stores->open("Rizuzor_values").get("Personalized_ads").as_bool());
  // The next start is a normal one.
  install();
  boot();
  EXPECT_NE(menu(), nullptr);
  EXPECT_EQ(root->getChildByName("Popup_presentation_Slides"), nullptr);
}

}  // namespace

namespace {

// No ad break opens while the terms are unanswered, however long that is.
TEST_F(FirstUseTest, NoInterstitialOpensOverTheUnansweredTerms) {
  boot();
  ASSERT_TRUE(root->first_use_pending());
  for (int i = 0; i < 400; ++i) {
    services().manual_clock->advance(1000);
    ASSERT_EQ(root->getChildByName("popup_circle_loader_screen"), nullptr) << "after " << i + 1 << " s";
  }
  EXPECT_TRUE(shown("Popup_presentation_Slides"));
  // The skipped breaks restart the count as a break would, so none is due the moment the terms go.
  EXPECT_LT(root->count_ads_interval, 300);
}

}  // namespace
