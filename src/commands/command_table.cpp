/*
 * Joins the rows of every area into one table and runs the command that a call names.
 * dispatch_invoke finds the row and picks the thread, and answer turns whatever the handler does,
 * exceptions included, into one response.
 */
#include "commands/command_table.h"

#include <algorithm>

#include "base/contain.h"

namespace orvane {

// Each area lists its rows beside its handlers, in the file of the same name.
Commands alarm_commands();
Commands application_commands();
Commands attachment_commands();
Commands backup_commands();
Commands calendar_file_commands();
Commands event_commands();
Commands feed_commands();
Commands google_commands();
Commands keep_commands();
Commands lunar_commands();
Commands note_commands();
Commands record_commands();
Commands settings_commands();
Commands vault_commands();
Commands wallpaper_commands();
Commands widget_commands();

// Built on the first call and never changed afterwards, so the iterators that dispatch_invoke
// hands to other threads stay valid.
const std::vector<Command>& command_table() {
  static const auto table = [] {
    std::vector<Command> rows;
    for (const Commands area :
         {alarm_commands(), application_commands(), attachment_commands(), backup_commands(), calendar_file_commands(),
          event_commands(), feed_commands(), google_commands(), keep_commands(), lunar_commands(), note_commands(),
          record_commands(), settings_commands(), vault_commands(), wallpaper_commands(), widget_commands()}) {
      rows.insert(rows.end(), area.begin(), area.end());
    }
    return rows;
  }();
  return table;
}

// An error that the handler returns goes back as it is. Only an exception gets the row's
// treatment: the fixed JSON answer if there is one, else an error made of the prefix and the
// exception's text.
static Answer answer(App& app, const Command& command, const Invocation& call) {
  Answer result;
  const auto ended = contain_exceptions([&] { result = command.run(app, call, command.keys); });
  if (ended) return result;
  if (!command.failure_answer.empty()) return std::string(command.failure_answer);
  return fail("{}{}", command.failure_prefix, ended.error());
}

bool dispatch_invoke(App& app, Invocation call) {
  const auto command = std::ranges::find(command_table(), call.command, &Command::name);
  if (command == command_table().end()) return false;
  // The work owns the call, since on the task pool it may run after this function has returned.
  auto work = [&app, command, call = std::move(call)] { call.respond(answer(app, *command, call)); };
  command->kind == Command::Kind::Sync ? work() : app.shell.spawn(std::move(work));
  return true;
}

}  // namespace orvane
