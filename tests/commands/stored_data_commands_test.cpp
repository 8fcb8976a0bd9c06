#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "db/database.h"
#include "records/widget_config.h"
#include "settings/theme.h"

namespace orvane {
namespace {

using namespace testing;

TEST(RecordCommands, SaveListAndDeleteEachKindAndAnnounceIt) {
  struct Kind {
    std::string name, key;
    json::Value record;
    std::vector<std::string> events;
  };
  const Kind kinds[] = {
      {"countdown", "countdown", json::to_value(CountdownItem()), {"countdowns-changed"}},
      {"holiday", "holiday", json::to_value(HolidayItem()), {"holidays-changed"}},
      {"quotation", "quotation", json::to_value(QuotationItem()), {"quotations-changed"}},
      {"contact_group", "group", json::to_value(ContactGroup()), {}},
      {"contact", "contact", json::to_value(ContactItem()), {}},
  };
  TestApp app;
  app.take_broadcasts();
  for (const auto& [name, key, record, events] : kinds) {
    SCOPED_TRACE(name);
    EXPECT_THAT(error_of(app.call("save_" + name, {{key, json::Value::object()}})), EndsWith("missing field `id`"));
    const json::Value saved = must(app.call("save_" + name, {{key, record}}));
    EXPECT_EQ(saved["id"].get<std::string>().size(), 36u);
    EXPECT_EQ(app.take_event_names(), events);
    EXPECT_THAT(must(app.call("list_" + name + "s")), Contains(saved));

    must(app.call("delete_" + name, {{"id", saved["id"]}}));
    EXPECT_EQ(app.take_event_names(), events);
    EXPECT_THAT(must(app.call("list_" + name + "s")), Not(Contains(saved)));
  }
  EXPECT_EQ(must(app.call("list_quotations", {{"lang", "en"}})).size(), 30u);
}

struct SettingsCommands : Test {
  SettingsCommands() { app.take_broadcasts(); }
  std::string save(const json::Value& settings) {
    const auto answer = app.call("save_settings", {{"settings", settings}});
    return answer ? "saved" : answer.error();
  }
  std::string stored() { return must(app.db().kv_get("app_settings")).value_or("(nothing)"); }

  TestApp app;
};

TEST_F(SettingsCommands, AnswerDefaultsUntilSomethingUsableIsStored) {
  constexpr auto defaults = R"({"onboarding_completed":false,"render_mode":"full","run_at_startup":false})";
  EXPECT_EQ(must(app.call_for_text("get_settings")), defaults);
  must(app.call("broadcast_settings_preview", {{"settings", {{"a", 1}}}}));
  EXPECT_THAT(app.take_event_names(), ElementsAre("settings-changed"));
  EXPECT_EQ(stored(), "(nothing)");

  for (const auto& [text, answer] : {std::pair{"{", defaults},
                                     {"[1]", "[1]"},
                                     {R"({"run_at_startup":true,"b":1})", R"({"b":1,"run_at_startup":false})"}}) {
    must(app.db().kv_set("app_settings", text));
    EXPECT_EQ(must(app.call_for_text("get_settings")), answer);
  }
}

TEST_F(SettingsCommands, RefuseMoreThanHalfAMebibyte) {
  EXPECT_EQ(save(std::string(524'287, 'a')), "Dữ liệu cài đặt vượt quá dung lượng cho phép.");
  EXPECT_THAT(app.take_event_names(), IsEmpty());
  EXPECT_EQ(save(std::string(524'286, 'a')), "saved");
}

TEST_F(SettingsCommands, StoreTheClientSecretProtected) {
  save({{"google_client_secret", "top secret"}});
  EXPECT_THAT(stored(), AllOf(HasSubstr("dpapi:"), Not(HasSubstr("top secret"))));
  EXPECT_EQ(must(app.call("get_settings"))["google_client_secret"], "top secret");
}

TEST_F(SettingsCommands, ReportAStartupEntryThatHadToChangeAndCouldNot) {
  EXPECT_EQ(save({{"run_at_startup", true}}), "saved");
  EXPECT_TRUE(app.desktop.runs_at_startup);
  app.desktop.startup_outcome = fail("denied");
  EXPECT_EQ(save({{"run_at_startup", true}}), "saved");

  app.take_broadcasts();
  EXPECT_EQ(save({{"run_at_startup", false}}), "denied");
  EXPECT_EQ(stored(), R"({"run_at_startup":false})");
  EXPECT_THAT(app.take_event_names(), ElementsAre("settings-changed"));
}

TEST_F(SettingsCommands, ApplyGlobalOptionsToEveryWidget) {
  const auto widgets = [&] { return must(app.db().list_widget_configs()); };
  save({{"global_locked", true}});
  save({{"global_z_mode", "desktop"}, {"global_opacity", 0.6204}});
  EXPECT_THAT(app.take_event_names(), Each("settings-changed"));

  save({{"global_z_mode", "topmost"}, {"global_locked", true}, {"global_opacity", 1}});
  EXPECT_THAT(app.take_event_names(), ElementsAre("widgets-changed", "settings-changed"));
  EXPECT_THAT(widgets(), Each(FieldsAre(_, _, _, _, _, _, 1.0, "topmost", true, _)));
  EXPECT_EQ(app.window("w_calendar_month").value().layer, WidgetLayer::Topmost);
  EXPECT_FALSE(app.window("w_weather"));
}

TEST_F(SettingsCommands, TheTwoThemeTestsDisagreeOnSomePresets) {
  const std::tuple<json::Value, bool, bool> cases[] = {
      {"crystal", false, false}, {"pearl", false, true}, {"Crystal", true, true}, {nullptr, true, false}};
  for (const auto& [preset, dark_as_preset, dark_as_setting] : cases) {
    save({{"theme_preset", preset}});
    EXPECT_EQ(stored_theme_is_dark(app.db()), dark_as_preset) << preset;
    EXPECT_EQ(is_dark_theme_setting(app.db()), dark_as_setting) << preset;
  }
}

}  // namespace
}  // namespace orvane
