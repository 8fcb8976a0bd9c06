/*
 * Brings a database up to its starting content and applies two one-time changes. Tables are seeded
 * only while empty, whereas the changes depend on markers in app_kv. A failing step ends the run
 * with its error, and the caller's transaction covers what was done before it.
 */
#include "db/seeding.h"

#include "db/schema.h"
#include "db/seeds.h"
#include "json/json.h"
#include "records/widget_config.h"

namespace orvane {
namespace {

// The schema has no version number: a marker in app_kv says that a change has been made.
Result<void> migrate_once(Database& db, std::string_view marker, const std::function<Result<void>()>& change) {
  if (TRY(db.kv_get(marker)) == "1") return {};
  TRY(change());
  // Set only after the change succeeded, so a failed one stays due.
  return db.kv_set(marker, "1");
}

Result<void> install_quotations(Database& db, Connection& sql) {
  TRY(sql.exec_sql("DELETE FROM quotations WHERE is_custom = 0"));
  for (const QuotationItem& quotation : seed_quotations()) {
    // A custom quotation survives the DELETE above and may hold this id, which would block the
    // insert.
    TRY(tables::quotations.remove(sql, quotation.id));
    TRY(tables::quotations.insert(sql, quotation));
  }

  auto settings = json::parse(TRY(db.kv_get(app_settings_key)).value_or("")).value_or(json::Value());
  if (const auto lang = json::text_member(settings, "quotation_lang"); lang && lang != "vi" && lang != "en") {
    settings["quotation_lang"] = "vi";
    ignore(db.kv_set(app_settings_key, json::to_text(settings)));
  }
  return {};
}

Result<void> widen_day_widget(Connection& sql) {
  // Moving left by 32 keeps the right edge of a widget 256 wide: 1000 + 256 and 968 + 288 are both
  // 1256.
  return sql.exec_sql(
      "UPDATE widget_configs SET x = x - 32, width = 288, height = 488 "
      "WHERE widget_id = 'calendar-day' AND width < 288");
}

}  // namespace

Result<void> seed_and_migrate(Database& db, Connection& sql, Rect logical_work_area, Date today) {
  using namespace tables;
  if (TRY(holidays.is_empty(sql))) TRY(holidays.insert_all(sql, seed_holidays()));
  TRY(migrate_once(db, "quotes_seed_v2_vi_en", [&] { return install_quotations(db, sql); }));
  if (TRY(countdowns.is_empty(sql))) TRY(countdowns.insert(sql, seed_countdown(today)));
  if (TRY(widget_configs.is_empty(sql))) TRY(widget_configs.insert_all(sql, seed_widgets(logical_work_area)));
  TRY(migrate_once(db, "mig_calday_w288", [&] { return widen_day_widget(sql); }));
  if (TRY(notes.is_empty(sql))) TRY(db.save_note(seed_welcome_note()));
  return {};
}

}  // namespace orvane
