// The command engine: runs a command's step machine, keeps its
// `command_state_record`, answers input requests and runs step handlers.
#include <deque>

#include "host/host.h"

namespace host {

// Slot indices of command_state_record.
enum : int {
  state_status = 0,
  state_status_detail = 1,
  state_resume_label = 7,
  state_previous_input = 9,
  state_current_input = 10,
  state_apply_on_finish = 11,
  state_slot_count = 12,
};

const StateSlot state_slots[6] = {
    {"status", state_status},
    {"detail", state_status_detail},
    {"resume_label", state_resume_label},
    {"previous_input", state_previous_input},
    {"current_input", state_current_input},
    {"apply_on_finish", state_apply_on_finish},
};

namespace {

struct RunningCommand {
  LAOBJ* command = nullptr;
  LAOBJ* machine = nullptr;
  LAOBJ* record = nullptr;
};

RunningCommand running;
std::deque<LAOBJ*> answers;

LAOBJ* current_state_symbol() { return intern("current_command_state"); }

// Calls the step machine with one argument, with the record held by
// `current_command_state` while it runs.
Values call_machine(LAOBJ* argument) {
  if (running.machine == nullptr) error("no command is running");
  reinterpret_cast<LSYMBOL*>(current_state_symbol())->value = running.record;
  return call_function(running.machine, {argument}, Callee{"the step machine of", running.command});
}

LSTRUCT* record_of(LAOBJ* record) { return static_cast<LSTRUCT*>(record); }

}  // namespace

bool command_running() { return running.machine != nullptr; }

LAOBJ* command_state() {
  if (!command_running()) error("no command is running");
  return running.record;
}

Values deliver_input(LAOBJ* input) {
  record_of(command_state())->slots[state_current_input] = input;
  return call_machine(nil());
}

void set_command_status(LAOBJ* status) { record_of(command_state())->slots[state_status] = status; }

Values send_finish() { return call_machine(intern("step_finish_signal")); }

void queue_answer(LAOBJ* input) { answers.push_back(input); }

Values run_handler(LAOBJ* key, bool must_exist) {
  LAOBJ* table = reinterpret_cast<LSYMBOL*>(intern("step_handler_table"))->value;
  if (table == nullptr || table->type != LType::HashTable) error("step_handler_table holds no hash table");
  bool found = false;
  LAOBJ* entry = hash_get(table, key, &found);
  if (!found && must_exist) error("handler: no handler is stored under " + trace_print(key));
  if (!found) return {nil()};
  if (!is_cons(entry)) error("the handler under " + trace_print(key) + " is not a list");
  return call_function(car(entry), {}, Callee{"the handler under", key});
}

void reset_engine() {
  running = {};
  answers.clear();
}

void define_engine_operations() {
  // Starts a command: keeps its step machine and a fresh state record, and
  // calls the machine with the start cursor.  A status queued for it goes
  // into the record of the command it started, once the machine's first
  // step is done.
  define_operation(
      "run_command_engine",
      [](const Values& a) -> Values {
        if (a.size() != 3) error("run_command_engine: expected 3 arguments, got " + std::to_string(a.size()));
        running.command = a[0];
        running.machine = a[1];
        running.record = make_struct(intern("command_state_record"), Values(state_slot_count, nil()));
        return call_machine(a[2]);
      },
      StatusTiming::as_ended);
  // Answers at once when the session queued an answer; otherwise the
  // machine waits for the next input.
  define_operation("request_step_input", [](const Values&) -> Values {
    if (answers.empty() || !command_running()) return {nil()};
    record_of(running.record)->slots[state_current_input] = answers.front();
    answers.pop_front();
    return {t()};
  });
  define_operation("signal_step_event", [](const Values& a) -> Values {
    if (a.size() != 1) error("signal_step_event: expected 1 key, got " + std::to_string(a.size()));
    Values results = run_handler(a[0]);
    return results.empty() ? Values{nil()} : Values{results[0]};
  });
  define_operation("input_is_value", [](const Values& a) -> Values {
    if (a.size() != 1) error("input_is_value: expected 1 argument, got " + std::to_string(a.size()));
    return {boolean(!is_nil(a[0]))};
  });
}

}  // namespace host
